#include "worksheet/bericht_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "common/version.h"
#include "tasks/aufgabennamen.h"
#include "worksheet/blatt_pdf.h"
#include "worksheet/lernstand_diagramm.h"
#include "worksheet/pdf_stil.h"

namespace zw {

namespace {

using namespace pdf;

constexpr double kZeile = 7;
constexpr double kDiagrammHoehe = 92;

class Bericht {
 public:
  Bericht(QPdfWriter& writer, const QString& stand, const QLocale& sprache)
      : writer_(writer), stand_(stand), sprache_(sprache), p_(&writer) {}

  bool kind(const BerichtKind& k) {
    if (!p_.isActive()) return false;
    if (seiten_ > 0) writer_.newPage();
    ++seiten_;
    const QString name = QString::fromStdString(k.name);
    const lernstand::Auswertung& a = k.auswertung;
    text(kRandLinks, kRandOben + 7,
         QCoreApplication::translate("Lernstandbericht", "Lernstand: %1").arg(name),
         schrift(20, true));
    text(kRandLinks, kRandOben + 16,
         QCoreApplication::translate("Lernstandbericht", "Zeitraum: %1 · Stand: %2")
             .arg(k.zeitraum, stand_),
         schrift(12));
    linie(kRandLinks, kRandOben + 20, kRandLinks + kInhaltBreite, kRandOben + 20, 0.5);
    double y = kRandOben + 30;

    // The table per task kind.
    const double spalten[] = {kRandLinks, kRandLinks + 68, kRandLinks + 86, kRandLinks + 116,
                              kRandLinks + 151};
    const QFont kopf = schrift(11, true);
    const QFont zelle = schrift(11);
    text(spalten[0], y, QCoreApplication::translate("Lernstandbericht", "Aufgabenart"), kopf);
    rechts(spalten[1] + 20, y, QCoreApplication::translate("Lernstandbericht", "Aufgaben"), kopf);
    rechts(spalten[2] + 20, y, QCoreApplication::translate("Lernstandbericht", "richtig"), kopf);
    rechts(spalten[3] + 30, y, QCoreApplication::translate("Lernstandbericht", "Median Sekunden"),
           kopf);
    text(spalten[4], y, QCoreApplication::translate("Lernstandbericht", "Stand"), kopf);
    linie(kRandLinks, y + 2, kRandLinks + kInhaltBreite, y + 2, 0.25);
    y += kZeile;
    for (const auto& z : a.arten) {
      text(spalten[0], y, QString::fromStdString(AufgabenartName(z.art)), zelle);
      rechts(spalten[1] + 20, y, sprache_.toString(z.anzahl), zelle);
      rechts(spalten[2] + 20, y, anteilAnzeige(z.anteilRichtig, sprache_), zelle);
      rechts(spalten[3] + 30, y, sekundenAnzeige(z.medianSekunden, sprache_), zelle);
      text(spalten[4], y, QString::fromStdString(lernstand::niveauText(z.niveau)), zelle);
      y += kZeile;
    }
    text(spalten[0], y, QCoreApplication::translate("Lernstandbericht", "zusammen"), kopf);
    rechts(spalten[1] + 20, y, sprache_.toString(a.anzahl), kopf);
    rechts(spalten[2] + 20, y,
           anteilAnzeige(a.anzahl ? static_cast<double>(a.richtig) / a.anzahl : 0.0, sprache_),
           kopf);
    y += kZeile;

    // The chart, drawn by the window's own function.
    const QRectF flaeche(mm(kRandLinks), mm(y), mm(kInhaltBreite), mm(kDiagrammHoehe));
    lernstandDiagramm(p_, flaeche, a, sprache_);
    y += kDiagrammHoehe + 10;

    // The tasks most often wrong.
    text(kRandLinks, y, QCoreApplication::translate("Lernstandbericht", "Am häufigsten falsch"),
         schrift(14, true));
    y += kZeile + 1;
    if (a.fehler.empty()) {
      text(kRandLinks, y,
           QCoreApplication::translate("Lernstandbericht", "keine falschen Antworten"), zelle);
      fuss();
      return p_.isActive();
    }
    const double fx[] = {kRandLinks, kRandLinks + 50, kRandLinks + 130};
    auto fehlerKopf = [&] {
      text(fx[0], y, QCoreApplication::translate("Lernstandbericht", "Aufgabe"), kopf);
      text(fx[1], y, QCoreApplication::translate("Lernstandbericht", "Antworten des Kindes"), kopf);
      text(fx[2], y, QCoreApplication::translate("Lernstandbericht", "richtig"), kopf);
      linie(kRandLinks, y + 2, kRandLinks + kInhaltBreite, y + 2, 0.25);
      y += kZeile;
    };
    fehlerKopf();
    for (const auto& f : a.fehler) {
      if (y > kInhaltUnten) {
        fuss();
        writer_.newPage();
        ++seiten_;
        y = kRandOben + 7;
        text(kRandLinks, y,
             QCoreApplication::translate("Lernstandbericht", "Lernstand: %1 (Fortsetzung)")
                 .arg(name),
             schrift(14, true));
        y += kZeile + 3;
        fehlerKopf();
      }
      QStringList antworten;
      for (const auto& x : f.antworten) antworten << QString::fromStdString(x);
      text(fx[0], y, QString::fromStdString(f.aufgabe), zelle);
      text(fx[1], y,
           QCoreApplication::translate("Lernstandbericht", "%1 (%2-mal falsch)")
               .arg(antworten.join(QStringLiteral(", ")), sprache_.toString(f.anzahl)),
           zelle);
      text(fx[2], y, QString::fromStdString(f.loesung), kopf);
      y += kZeile;
    }
    fuss();
    return p_.isActive();
  }

  bool ende() { return p_.end(); }

 private:
  void text(double x, double grundlinie, const QString& t, const QFont& f,
            const QColor& farbe = Qt::black) {
    p_.setFont(f);
    p_.setPen(farbe);
    p_.drawText(QPointF(mm(x), mm(grundlinie)), t);
  }
  void rechts(double rechtsRand, double grundlinie, const QString& t, const QFont& f,
              const QColor& farbe = Qt::black) {
    const double b = QFontMetricsF(f, &writer_).horizontalAdvance(t) / mm(1);
    text(rechtsRand - b, grundlinie, t, f, farbe);
  }
  void linie(double x1, double y1, double x2, double y2, double staerke) {
    p_.setPen(QPen(Qt::black, mm(staerke)));
    p_.drawLine(QPointF(mm(x1), mm(y1)), QPointF(mm(x2), mm(y2)));
  }
  void fuss() {
    const QFont f = schrift(8);
    text(kRandLinks, kFussLinie,
         QCoreApplication::translate("Lernstandbericht", "Zahlenwabe %1 · Lernstand")
             .arg(QString::fromUtf8(kVersion)),
         f, kGrau);
    rechts(kRandLinks + kInhaltBreite, kFussLinie,
           QCoreApplication::translate("Lernstandbericht", "Seite %1").arg(seiten_), f, kGrau);
  }

  QPdfWriter& writer_;
  QString stand_;
  QLocale sprache_;
  QPainter p_;
  int seiten_ = 0;
};

}  // namespace

QByteArray berichtPdf(const std::vector<BerichtKind>& kinder, const QString& stand,
                      const QLocale& sprache) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&puffer);
    seiteEinrichten(writer, kinder.size() == 1
                                ? QCoreApplication::translate("Lernstandbericht", "Lernstand: %1")
                                      .arg(QString::fromStdString(kinder.front().name))
                                : QCoreApplication::translate("Lernstandbericht", "Lernstand"));
    Bericht bericht(writer, stand, sprache);
    for (const BerichtKind& k : kinder)
      if (!bericht.kind(k)) return {};
    if (!bericht.ende()) return {};
  }
  return puffer.data();
}

QByteArray uebungsblattPdf(const std::string& name,
                           const std::vector<lernstand::Antwort>& antworten, size_t hoechstens) {
  const std::vector<lernstand::Antwort> aufgaben =
      lernstand::uebungsaufgaben(antworten, hoechstens);
  if (aufgaben.empty()) return {};
  std::vector<BlattEintrag> eintraege;
  for (const auto& a : aufgaben) eintraege.push_back({a.aufgabe, a.loesung});
  BlattAngaben angaben;
  angaben.art = aufgaben.front().art;
  angaben.bereich = aufgaben.front().bereich;
  const QString kind = QString::fromStdString(name);
  angaben.titel = QCoreApplication::translate("Lernstandbericht", "Übungsblatt für %1").arg(kind);
  angaben.untertitel = QCoreApplication::translate(
      "Lernstandbericht", "Aufgaben, die beim Spielen falsch gelöst wurden");
  angaben.fussnote =
      QCoreApplication::translate("Lernstandbericht", "Übungsblatt aus Fehlern von %1").arg(kind);
  return blattPdf(eintraege, angaben);
}

}  // namespace zw
