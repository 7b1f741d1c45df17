/*
 * Makes two PDFs in memory: the report on one or more children, and a practice sheet from a
 * child's wrong answers. For the report, berichtPdf() hands the children one by one to
 * Bericht::kind(), which draws downwards with a running height `y` in millimetres and starts a new
 * page when the next part does not fit. The page count runs on through all children. If drawing
 * fails, the result is empty bytes, not half a report. The practice sheet only picks the tasks and
 * titles here and leaves the drawing to blattPdf().
 */
#include "worksheet/bericht_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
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

// Height in millimetres kept free for the chart; the page check, the drawing area and the step
// below it all use it.
constexpr double kDiagrammHoehe = 92;

class Bericht {
 public:
  Bericht(QPdfWriter& writer, const QString& stand, const QLocale& sprache)
      : stand_(stand), sprache_(sprache), m_(writer) {}

  // Draws one child from heading to last footer. False means the painter is no longer active, and
  // the caller then gives up the whole report.
  bool kind(const BerichtKind& k) {
    if (!m_.aktiv()) return false;
    // The first child uses the page that is already open; a new page here would leave a blank one
    // in front.
    if (seiten_ > 0) m_.neueSeite();
    ++seiten_;
    const QString name = QString::fromStdString(k.name);
    const lernstand::Auswertung& a = k.auswertung;
    m_.text(kRandLinks, kRandOben + 7,
            QCoreApplication::translate("Lernstandbericht", "Lernstand: %1").arg(name),
            schrift(20, true));
    m_.text(kRandLinks, kRandOben + 16,
            QCoreApplication::translate("Lernstandbericht", "Zeitraum: %1 · Stand: %2")
                .arg(k.zeitraum, stand_),
            schrift(12));
    m_.linie(kRandLinks, kRandOben + 20, kRandLinks + kInhaltBreite, kRandOben + 20, 0.5);
    // A table that goes on on the next page, under the heading there.
    const auto weiter = [&] {
      // The footer belongs to the page being left, so it is written before the page changes and
      // before the count goes up.
      fuss();
      m_.neueSeite();
      ++seiten_;
      const double y = kRandOben + 7;
      m_.text(
          kRandLinks, y,
          QCoreApplication::translate("Lernstandbericht", "Lernstand: %1 (Fortsetzung)").arg(name),
          schrift(14, true));
      // The height at which the content goes on below the repeated heading; callers must take it
      // over as their new `y`.
      return y + Maler::kZeile + 3;
    };

    // The table per task kind, with the sum in bold.
    std::vector<Tabellenzeile> arten;
    for (const auto& z : a.arten)
      arten.push_back(
          {{QString::fromStdString(AufgabenartName(z.art)), sprache_.toString(z.anzahl),
            anteilAnzeige(z.anteilRichtig, sprache_), sekundenAnzeige(z.medianSekunden, sprache_),
            QString::fromStdString(lernstand::niveauText(z.niveau))}});
    // The sum fills three of the five columns, with no median or level. Without tasks the share is
    // set to 0.0 instead of dividing by 0; 45 right of 60 give 0.75.
    arten.push_back(
        {{QCoreApplication::translate("Lernstandbericht", "zusammen"), sprache_.toString(a.anzahl),
          anteilAnzeige(a.anzahl ? static_cast<double>(a.richtig) / a.anzahl : 0.0, sprache_)},
         true});
    // The last column starts 151 mm in and takes the rest of the content width, so it ends at the
    // right edge. The returned height is where the chart may start, possibly on a later page.
    double y = m_.tabelle(kRandOben + 30,
                          {{kRandLinks, 66},
                           {kRandLinks + 68, 20, true},
                           {kRandLinks + 86, 20, true},
                           {kRandLinks + 116, 30, true},
                           {kRandLinks + 151, kInhaltBreite - 151}},
                          {QCoreApplication::translate("Lernstandbericht", "Aufgabenart"),
                           QCoreApplication::translate("Lernstandbericht", "Aufgaben"),
                           QCoreApplication::translate("Lernstandbericht", "richtig"),
                           QCoreApplication::translate("Lernstandbericht", "Median Sekunden"),
                           QCoreApplication::translate("Lernstandbericht", "Stand")},
                          arten, weiter);

    // The chart, drawn by the window's own function.
    if (y + kDiagrammHoehe > kInhaltUnten) y = weiter();
    // The chart is not split: if fewer than 92 mm were left, `y` is already on a new page here.
    const QRectF flaeche(mm(kRandLinks), mm(y), mm(kInhaltBreite), mm(kDiagrammHoehe));
    lernstandDiagramm(m_.painter(), flaeche, a, sprache_);
    y += kDiagrammHoehe + 10;

    // The tasks most often wrong, the heading kept with the table's start.
    const QString ueberschrift =
        QCoreApplication::translate("Lernstandbericht", "Am häufigsten falsch");
    // Room for the heading, which takes kZeile + 1 below, and for one more line, hence 2 * kZeile
    // + 1.
    if (y + 2 * Maler::kZeile + 1 > kInhaltUnten) y = weiter();
    m_.text(kRandLinks, y, ueberschrift, schrift(14, true));
    y += Maler::kZeile + 1;
    if (a.fehler.empty()) {
      m_.text(kRandLinks, y,
              QCoreApplication::translate("Lernstandbericht", "keine falschen Antworten"),
              schrift(11));
      // This way out skips the table, so it writes the footer of the last page itself.
      fuss();
      return m_.aktiv();
    }
    std::vector<Tabellenzeile> fehler;
    for (const auto& f : a.fehler) {
      QStringList antworten;
      for (const auto& x : f.antworten) antworten << QString::fromStdString(x);
      // Wrong answers 54 and 63, given 3 times in all, read "54, 63 (3-mal falsch)".
      fehler.push_back(
          {{QString::fromStdString(f.aufgabe),
            QCoreApplication::translate("Lernstandbericht", "%1 (%2-mal falsch)")
                .arg(antworten.join(QStringLiteral(", ")), sprache_.toString(f.anzahl)),
            QString::fromStdString(f.loesung)}});
    }
    m_.tabelle(y,
               {{kRandLinks, 48},
                {kRandLinks + 50, 78},
                {kRandLinks + 130, kInhaltBreite - 130, false, true}},
               {QCoreApplication::translate("Lernstandbericht", "Aufgabe"),
                QCoreApplication::translate("Lernstandbericht", "Antworten des Kindes"),
                QCoreApplication::translate("Lernstandbericht", "richtig")},
               fehler, weiter);
    fuss();
    // Asked again at the end because drawing may have failed since the check at the top.
    return m_.aktiv();
  }

  bool ende() { return m_.ende(); }

 private:
  // Reads seiten_ as it stands, so it must run once per page, before the count is raised for the
  // next.
  void fuss() {
    m_.fuss(QCoreApplication::translate("Lernstandbericht", "Zahlenwabe %1 · Lernstand")
                .arg(QString::fromUtf8(kVersion)),
            QCoreApplication::translate("Lernstandbericht", "Seite %1").arg(seiten_));
  }

  QString stand_;
  QLocale sprache_;
  Maler m_;
  int seiten_ = 0;
};

}  // namespace

QByteArray berichtPdf(const std::vector<BerichtKind>& kinder, const QString& stand,
                      const QLocale& sprache) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&puffer);
    // The name goes into the title only for exactly one child, which also keeps front() off an
    // empty list.
    seiteEinrichten(writer, kinder.size() == 1
                                ? QCoreApplication::translate("Lernstandbericht", "Lernstand: %1")
                                      .arg(QString::fromStdString(kinder.front().name))
                                : QCoreApplication::translate("Lernstandbericht", "Lernstand"));
    Bericht bericht(writer, stand, sprache);
    for (const BerichtKind& k : kinder)
      if (!bericht.kind(k)) return {};
    // Must come after the last child and before the buffer is read; a failure here also gives
    // empty bytes.
    if (!bericht.ende()) return {};
  }
  // Read after the block, when the report and then the writer are destroyed and nothing more is
  // written to the buffer.
  return puffer.data();
}

QByteArray uebungsblattPdf(const std::string& name,
                           const std::vector<lernstand::Antwort>& antworten, size_t hoechstens) {
  const std::vector<lernstand::Antwort> aufgaben =
      lernstand::uebungsaufgaben(antworten, hoechstens);
  // Without tasks to practise there is no sheet: the caller gets empty bytes. The front() calls
  // below rely on this check.
  if (aufgaben.empty()) return {};
  std::vector<BlattEintrag> eintraege;
  // The sheet gets the task and its right solution, not what the child answered.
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
