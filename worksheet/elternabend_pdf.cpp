/*
 * Gathers one child's practice results and draws them as one PDF page a child. elternabendKind
 * turns a list of answers and a plan into plain data, and elternabendPdf hands such records to
 * Seiten, which paints them into a memory buffer. On a page a single baseline y, in millimetres,
 * runs down from block to block, so each block must leave y where the next may begin. The page
 * must be set up before Seiten is constructed, and the painter ended before the buffer is read.
 */
#include "worksheet/elternabend_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "common/version.h"
#include "lernstand/csv.h"
#include "lernstand/lernniveau.h"
#include "lernstand/wiederholung.h"
#include "tasks/aufgabennamen.h"
#include "worksheet/lernstand_diagramm.h"
#include "worksheet/pdf_stil.h"

namespace zw {

namespace {

using namespace pdf;

// Row distance in millimetres for this report; the tables in Maler have their own kZeile of 7.
constexpr double kZeile = 6.5;
constexpr double kDiagrammHoehe = 62;
// At two to a row, 12 mistakes take at most 6 rows, which is 39 mm.
constexpr size_t kHoechstensFehler = 12;

class Seiten {
 public:
  // The painter starts on the writer right here, so resolution, margins and title must already be
  // set.
  Seiten(QPdfWriter& writer, const QString& stand, const QLocale& sprache)
      : writer_(writer), stand_(stand), sprache_(sprache), p_(&writer) {}

  // Draws one child from heading to footer without any page break inside, so a block added here
  // uses up height on the same page. Returns false if the painter is not active, and
  // elternabendPdf then gives up the whole document.
  bool kind(const ElternabendKind& k) {
    if (!p_.isActive()) return false;
    // The painter already stands on a first page, so a new one is begun only from the second child
    // on; otherwise the document would open with a blank page.
    if (seiten_ > 0) writer_.newPage();
    ++seiten_;
    text(kRandLinks, kRandOben + 7,
         QCoreApplication::translate("Elternabend", "Lernstand: %1")
             .arg(QString::fromStdString(k.name)),
         schrift(20, true));
    // Class and date go into one arg call, which fills both places in one pass. With two chained
    // calls a percent sign and digit in the class name could be taken for a place to fill.
    text(kRandLinks, kRandOben + 16,
         k.klasse.empty() ? QCoreApplication::translate("Elternabend", "Stand: %1").arg(stand_)
                          : QCoreApplication::translate("Elternabend", "Klasse %1 · Stand: %2")
                                .arg(QString::fromStdString(k.klasse), stand_),
         schrift(12));
    linie(kRandLinks, kRandOben + 20, kRandLinks + kInhaltBreite, kRandOben + 20, 0.5);
    double y = kRandOben + 30;
    const QFont kopf = schrift(11, true);
    const QFont zelle = schrift(10.5);

    // The week plan.
    text(kRandLinks, y, QCoreApplication::translate("Elternabend", "Wochenplan"),
         schrift(14, true));
    y += kZeile + 1;
    if (k.plan.empty()) {
      text(kRandLinks, y, QCoreApplication::translate("Elternabend", "kein Wochenplan"), zelle,
           kGrau);
      y += kZeile;
    } else {
      const QDate ende = QDate::fromString(QString::fromStdString(k.planEnde), Qt::ISODate);
      text(kRandLinks, y,
           QCoreApplication::translate("Elternabend", "bis %1")
               .arg(sprache_.toString(ende, QLocale::ShortFormat)),
           zelle, kGrau);
      y += kZeile;
      for (const lernstand::PlanFortschritt& f : k.plan) {
        text(kRandLinks, y, QString::fromStdString(f.text), zelle);
        // Only a reached goal gets a mark, 120 mm right of the margin; an open one shows its text
        // alone.
        if (f.erreicht)
          text(kRandLinks + 120, y, QCoreApplication::translate("Elternabend", "erreicht"), kopf);
        y += kZeile;
      }
    }
    y += 3;

    // The level of every kind.
    text(kRandLinks, y, QCoreApplication::translate("Elternabend", "Stand je Aufgabenart"),
         schrift(14, true));
    y += kZeile + 1;
    if (k.niveaus.empty()) {
      text(kRandLinks, y, QCoreApplication::translate("Elternabend", "noch keine Aufgaben"), zelle,
           kGrau);
      y += kZeile;
    }
    for (const auto& [artBereich, niveau] : k.niveaus) {
      QString art = QString::fromStdString(AufgabenartName(artBereich.art));
      // Range 0 adds nothing to the kind's name; any other range follows in brackets.
      if (artBereich.bereich != 0)
        art += QStringLiteral(" (%1)").arg(
            QString::fromStdString(ZahlenbereichName(artBereich.bereich)));
      text(kRandLinks, y, art, zelle);
      text(kRandLinks + 110, y, QString::fromStdString(lernstand::niveauText(niveau)), zelle);
      y += kZeile;
    }
    // These lines follow the levels directly, without a heading of their own, and take no room
    // when there are none.
    for (const std::string& grund : k.hilfe) {
      text(kRandLinks, y,
           QCoreApplication::translate("Elternabend", "Braucht Hilfe: %1")
               .arg(QString::fromStdString(grund)),
           kopf);
      y += kZeile;
    }
    y += 3;

    // The weeks' chart.
    text(kRandLinks, y, QCoreApplication::translate("Elternabend", "Die letzten 12 Wochen"),
         schrift(14, true));
    y += 3;
    // wochenDiagramm works in the writer's units, so the rectangle is converted here, while text
    // and linie convert their millimetres themselves.
    wochenDiagramm(QRectF(mm(kRandLinks), mm(y), mm(kInhaltBreite), mm(kDiagrammHoehe)), k.wochen);
    // Skips the chart and 10 mm more, because y is the baseline of the next heading and its
    // letters rise above it.
    y += kDiagrammHoehe + 10;

    // The mistakes still open.
    text(kRandLinks, y, QCoreApplication::translate("Elternabend", "Offene Fehler"),
         schrift(14, true));
    y += kZeile + 1;
    if (k.offeneFehler.empty()) {
      text(kRandLinks, y, QCoreApplication::translate("Elternabend", "keine offenen Fehler"), zelle,
           kGrau);
    } else {
      // Two columns of tasks with their right answers, on this one page.
      const size_t n = std::min(k.offeneFehler.size(), kHoechstensFehler);
      // Fills row by row: even indexes stand at 18 mm, odd ones half the content width further, at
      // 105 mm.
      for (size_t i = 0; i < n; ++i) {
        const double x = kRandLinks + (i % 2) * (kInhaltBreite / 2);
        const auto& [aufgabe, loesung] = k.offeneFehler[i];
        text(x, y, QString::fromStdString(aufgabe + " " + loesung), zelle);
        // y moves on after the right-hand task or after the last one, so an odd count closes its
        // row too. With 5 tasks it moves after indexes 1, 3 and 4, making 3 rows.
        if (i % 2 == 1 || i + 1 == n) y += kZeile;
      }
      if (k.offeneFehler.size() > n)
        text(kRandLinks, y,
             QCoreApplication::translate("Elternabend", "und %1 weitere")
                 .arg(k.offeneFehler.size() - n),
             zelle, kGrau);
    }
    fuss();
    return p_.isActive();
  }

  // Ending the painter finishes the PDF, so this comes once, after the last child; kind returns
  // false from then on.
  bool ende() { return p_.end(); }

 private:
  // Bars of the tasks per week (right ones green, wrong ones red), the
  // week's Monday under each.
  void wochenDiagramm(const QRectF& r, const std::vector<lernstand::Woche>& wochen) {
    // Without weeks the bar width below would be a division by zero.
    if (wochen.empty()) return;
    // Starting at 1 keeps the scale from dividing by zero when no week has any tasks.
    int hoechstens = 1;
    for (const auto& w : wochen) hoechstens = std::max(hoechstens, w.anzahl);
    // Keeps 8 mm below the axis for the dates and, in the next line, 6 mm above the tallest bar
    // for its label. Of the 62 mm given by kind, 48 remain for the bars.
    const double unten = r.bottom() - mm(8);
    const double hoehe = unten - r.top() - mm(6);
    const double breite = r.width() / static_cast<double>(wochen.size());
    p_.setPen(QPen(kLinie, mm(0.25)));
    p_.drawLine(QPointF(r.left(), unten), QPointF(r.right(), unten));
    const QFont klein = schrift(7.5);
    for (size_t i = 0; i < wochen.size(); ++i) {
      const lernstand::Woche& w = wochen[i];
      // The bar takes 70 % of its week's share of the width, with 15 % free on either side. For 12
      // weeks on 174 mm that is 10.15 mm out of 14.5.
      const double x = r.left() + breite * static_cast<double>(i) + breite * 0.15;
      const double b = breite * 0.7;
      // All weeks share one scale, set by the week with the most tasks. If that is 40 and this
      // week has 15 right out of 20, the green part is 48 * 15 / 40 = 18 mm and the red part 6 mm.
      const double hr = hoehe * w.richtig / hoechstens;
      const double hf = hoehe * (w.anzahl - w.richtig) / hoechstens;
      p_.fillRect(QRectF(x, unten - hr, b, hr), kDiagrammRichtig);
      // Stands on top of the green part, so the whole bar's height shows the number of tasks.
      p_.fillRect(QRectF(x, unten - hr - hf, b, hf), kDiagrammFalsch);
      mitte(x + b / 2, unten + mm(4), tagAnzeige(w.beginn, sprache_), klein, kGrau);
      // A week without tasks keeps its place and date but gets no figures.
      if (w.anzahl > 0) {
        mitte(x + b / 2, unten - hr - hf - mm(1.5),
              QStringLiteral("%1 · %2 %")
                  .arg(w.anzahl)
                  .arg(lernstand::prozentGerundet(w.richtig, w.anzahl)),
              klein, Qt::black);
      }
    }
  }
  // Takes x and the baseline in the writer's units, unlike text, which takes millimetres. x is the
  // middle of the text.
  void mitte(double x, double grundlinie, const QString& t, const QFont& f, const QColor& farbe) {
    p_.setFont(f);
    p_.setPen(farbe);
    // Measured for the writer's resolution, so the width is in the same units as x.
    const double b = QFontMetricsF(f, &writer_).horizontalAdvance(t);
    p_.drawText(QPointF(x - b / 2, grundlinie), t);
  }
  void text(double x, double grundlinie, const QString& t, const QFont& f,
            const QColor& farbe = Qt::black) {
    p_.setFont(f);
    p_.setPen(farbe);
    p_.drawText(QPointF(mm(x), mm(grundlinie)), t);
  }
  void linie(double x1, double y1, double x2, double y2, double staerke) {
    p_.setPen(QPen(Qt::black, mm(staerke)));
    p_.drawLine(QPointF(mm(x1), mm(y1)), QPointF(mm(x2), mm(y2)));
  }
  void fuss() {
    const QFont f = schrift(8);
    text(kRandLinks, kFussLinie,
         QCoreApplication::translate("Elternabend", "Zahlenwabe %1 · Elternabend")
             .arg(QString::fromUtf8(kVersion)),
         f, kGrau);
    const QString seite = QCoreApplication::translate("Elternabend", "Seite %1").arg(seiten_);
    // Turned back into millimetres, because text multiplies its position by mm again.
    const double b = QFontMetricsF(f, &writer_).horizontalAdvance(seite) / mm(1);
    text(kRandLinks + kInhaltBreite - b, kFussLinie, seite, f, kGrau);
  }

  QPdfWriter& writer_;
  QString stand_;
  QLocale sprache_;
  QPainter p_;
  // Raised by kind before it draws anything, so it is also the current page's number in the
  // footer.
  int seiten_ = 0;
};

}  // namespace

// Leaves klasse empty for the caller to fill; without it the page's heading shows the date alone.
ElternabendKind elternabendKind(const std::string& name,
                                const std::vector<lernstand::Antwort>& antworten,
                                const std::optional<lernstand::Wochenplan>& plan,
                                std::chrono::year_month_day heute) {
  ElternabendKind k;
  k.name = name;
  // A missing plan, or one that planGilt rejects for today, leaves plan and planEnde empty, and
  // the page then says that there is none.
  if (plan && lernstand::planGilt(*plan, heute)) {
    k.plan = lernstand::planFortschritt(*plan, antworten);
    k.planEnde = plan->ende;
  }
  k.niveaus = lernstand::niveaus(antworten);
  k.wochen = lernstand::wochenVerlauf(antworten, heute);
  k.hilfe = lernstand::hilfeGruende(antworten, heute);
  lernstand::Fehlerstand fehler;
  // The answers are fed in one at a time in the order given, which the header asks to be oldest
  // first.
  for (const lernstand::Antwort& a : antworten) fehler.antwort(a);
  // Both texts are copied into k, so nothing in the result points into the local fehler.
  for (const lernstand::Fehleraufgabe* f : fehler.offeneAufgaben())
    k.offeneFehler.emplace_back(f->aufgabe, f->loesung);
  return k;
}

QByteArray elternabendPdf(const std::vector<ElternabendKind>& kinder, const QString& klasse,
                          const QString& stand, const QLocale& sprache) {
  // No children means no document, so an empty result does not always stand for a failure.
  if (kinder.empty()) return {};
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    // Lives in an inner block so that painter and writer are gone before the buffer's bytes are
    // returned. puffer is declared outside because the writer writes into it until then.
    QPdfWriter writer(&puffer);
    seiteEinrichten(
        writer,
        klasse.isEmpty()
            ? QCoreApplication::translate("Elternabend", "Elternabend")
            : QCoreApplication::translate("Elternabend", "Elternabend: Klasse %1").arg(klasse));
    Seiten seiten(writer, stand, sprache);
    for (const ElternabendKind& k : kinder)
      if (!seiten.kind(k)) return {};
    if (!seiten.ende()) return {};
  }
  return puffer.data();
}

}  // namespace zw
