/*
 * Prints the figures of a class as one table, continued over further pages where needed.
 * klassenuebersichtPdf sets up a writer on a memory buffer and lets Seiten do the drawing through
 * a Maler. Seiten turns the records into rows of text and leaves line breaks and page breaks to
 * Maler::tabelle, which calls back whenever a page is full. Heading and footer share the page
 * counter, so on each page the heading, which raises it, must come before the footer.
 */
#include "worksheet/klassen_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>

#include "common/version.h"
#include "tasks/aufgabennamen.h"
#include "worksheet/pdf_stil.h"

namespace zw {

namespace {

using namespace pdf;

// Rounds to the nearest whole percent by adding 0.5 before the cut to int: 2 of 3 gives 66.67 +
// 0.5, so 67. With no tasks it gives 0 instead of dividing by zero.
QString prozent(int64_t richtig, int64_t anzahl) {
  return QStringLiteral("%1 %").arg(
      anzahl ? static_cast<int>(static_cast<double>(richtig) * 100 / anzahl + 0.5) : 0);
}

class Seiten {
 public:
  // Constructing m_ starts the painting, so the writer must have its page set up beforehand.
  Seiten(QPdfWriter& writer, const QString& zeitraum, const QString& stand)
      : zeitraum_(zeitraum), stand_(stand), m_(writer) {}

  // Draws the whole document and ends it, so it can be used only once per object.
  bool zeilen(const std::vector<lernstand::KindZeile>& zeilen) {
    if (!m_.aktiv()) return false;
    std::vector<Tabellenzeile> tabelle;
    // The cells must keep the order of kSpalten and of the head row. The time of the last practice
    // is cut to at most 16 characters, and a negative schwaechsteArt leaves the last cell empty.
    for (const auto& z : zeilen)
      tabelle.push_back(
          {{QString::fromStdString(z.name), QString::number(z.anzahl), prozent(z.richtig, z.anzahl),
            QString::fromStdString(z.zuletzt.substr(0, 16)),
            z.schwaechsteArt >= 0 ? QStringLiteral("%1 (%2)").arg(
                                        QString::fromStdString(AufgabenartName(z.schwaechsteArt)),
                                        prozent(z.schwaechsteRichtig, z.schwaechsteAnzahl))
                                  : QString()}});
    // kopf() draws the first page's heading while the arguments are worked out, so the table
    // starts below it. On a full page the callback draws the footer first, since neueSeite leaves
    // that page for good and kopf then raises the number.
    const double y =
        m_.tabelle(kopf(), kSpalten,
                   {QCoreApplication::translate("Lernstandbericht", "Kind"),
                    QCoreApplication::translate("Lernstandbericht", "Aufgaben"),
                    QCoreApplication::translate("Lernstandbericht", "richtig"),
                    QCoreApplication::translate("Lernstandbericht", "zuletzt geübt"),
                    QCoreApplication::translate("Lernstandbericht", "schwächste Aufgabenart")},
                   tabelle, [this] {
                     fuss();
                     m_.neueSeite();
                     return kopf();
                   });
    // Even without rows the table draws its head row and returns the baseline below it, where this
    // sentence goes.
    if (zeilen.empty())
      m_.text(kRandLinks, y,
              QCoreApplication::translate("Lernstandbericht", "keine Antworten im Zeitraum"),
              schrift(11));
    // The callback gives a footer only to pages that are left, so the last page gets its own here.
    fuss();
    return m_.ende();
  }

 private:
  // x and width in millimetres, with gaps of 2 to 6 mm between columns. The last one runs from 146
  // mm to the right margin at 192 mm; the two number columns are set flush right.
  inline static const std::vector<Spalte> kSpalten = {{kRandLinks, 48},
                                                      {kRandLinks + 50, 18, true},
                                                      {kRandLinks + 72, 16, true},
                                                      {kRandLinks + 94, 32},
                                                      {kRandLinks + 128, kInhaltBreite - 128}};

  // The heading of a page; the head row's baseline.
  double kopf() {
    // Counted first, because the choice between the plain heading and the continued one depends on
    // it.
    ++seiten_;
    m_.text(kRandLinks, kRandOben + 7,
            seiten_ == 1
                ? QCoreApplication::translate("Lernstandbericht", "Klassenübersicht")
                : QCoreApplication::translate("Lernstandbericht", "Klassenübersicht (Fortsetzung)"),
            schrift(20, true));
    m_.text(kRandLinks, kRandOben + 16,
            QCoreApplication::translate("Lernstandbericht", "Zeitraum: %1 · Stand: %2")
                .arg(zeitraum_, stand_),
            schrift(12));
    m_.linie(kRandLinks, kRandOben + 20, kRandLinks + kInhaltBreite, kRandOben + 20, 0.5);
    return kRandOben + 30;
  }
  void fuss() {
    m_.fuss(QCoreApplication::translate("Lernstandbericht", "Zahlenwabe %1 · Lernstand")
                .arg(QString::fromUtf8(kVersion)),
            QCoreApplication::translate("Lernstandbericht", "Seite %1").arg(seiten_));
  }

  QString zeitraum_;
  QString stand_;
  Maler m_;
  int seiten_ = 0;
};

}  // namespace

// An empty list still gives a page with a sentence saying so; an empty result means that painting
// could not start or end.
QByteArray klassenuebersichtPdf(const std::vector<lernstand::KindZeile>& zeilen,
                                const QString& zeitraum, const QString& stand) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    // The inner block ends painter and writer before the buffer is read.
    QPdfWriter writer(&puffer);
    seiteEinrichten(writer, QCoreApplication::translate("Lernstandbericht", "Klassenübersicht"));
    Seiten seiten(writer, zeitraum, stand);
    if (!seiten.zeilen(zeilen)) return {};
  }
  return puffer.data();
}

}  // namespace zw
