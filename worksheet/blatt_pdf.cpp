/*
 * Lays out a printable sheet as PDF bytes: task pages in two columns, then answer pages in three,
 * numbered alike. blattPdf sets up a writer over a memory buffer and hands it to a Blatt, whose
 * constructor splits the entries into pages before anything is drawn, because the footer on page
 * one already needs the total. zeichnen then walks the two page lists, and each page gets its
 * heading, its entries and its footer in turn. An empty title, subtitle or footnote in the
 * BlattAngaben is replaced by text made from task kind, number range or seed.
 */
#include "worksheet/blatt_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QPdfWriter>
#include <algorithm>

#include "common/version.h"
#include "tasks/aufgabennamen.h"
#include "worksheet/pdf_stil.h"

namespace zw {

namespace {

using namespace pdf;

// Task pages: two columns, a row for each task with room to write.
constexpr int kAufgabenSpalten = 2;
constexpr double kAufgabenZeile = 14;
// A baseline measured from the same origin as kRandOben, not from the margin itself. The headings
// are placed relative to kRandOben, so a changed margin moves them towards or away from the rows
// unless this start moves too.
constexpr double kAufgabenStartErste = 62;  // below heading, name and date
constexpr double kAufgabenStartWeitere = 32;
// Answer pages: three narrower columns.
constexpr int kLoesungSpalten = 3;
constexpr double kLoesungZeile = 7.5;
constexpr double kLoesungStart = 34;

// Rows that fit between the first baseline start and the bottom of the page.
int zeilenAufSeite(double start, double zeile) {
  // The + 1 counts the row that sits on the start itself: with 30 units of room and rows 14 apart,
  // 30 / 14 is cut to 2, and baselines at 0, 14 and 28 make 3 rows.
  return static_cast<int>((kInhaltUnten - start) / zeile) + 1;
}

// How many entries each page of a run of pages takes: the first page has
// `erste` rows, the following ones `weitere`, each with `spalten` columns.
std::vector<int> seitenAufteilen(int anzahl, int erste, int weitere, int spalten) {
  std::vector<int> seiten;
  int rest = anzahl;
  // The body runs once even for no entries, which gives one page with 0 of them. With 15 rows on
  // the first page, 17 on the others and two columns, 70 entries become 30, 34 and 6. Each page
  // must have room for at least one entry, or rest would never shrink.
  do {
    const int platz = (seiten.empty() ? erste : weitere) * spalten;
    const int hier = std::min(rest, platz);
    seiten.push_back(hier);
    rest -= hier;
  } while (rest > 0);
  return seiten;
}

class Blatt {
 public:
  // The entries are kept by reference, so the caller's vector must outlive this object; the
  // details are copied. Row counts come from the same start and row height constants that aufgaben
  // and loesungen draw with, and the two uses must stay in step.
  Blatt(QPdfWriter& writer, const std::vector<BlattEintrag>& eintraege, const BlattAngaben& a)
      : eintraege_(eintraege), angaben_(a), m_(writer) {
    const int n = static_cast<int>(eintraege.size());
    aufgabenSeiten_ =
        seitenAufteilen(n, zeilenAufSeite(kAufgabenStartErste, kAufgabenZeile),
                        zeilenAufSeite(kAufgabenStartWeitere, kAufgabenZeile), kAufgabenSpalten);
    const int loesungZeilen = zeilenAufSeite(kLoesungStart, kLoesungZeile);
    loesungSeiten_ = seitenAufteilen(n, loesungZeilen, loesungZeilen, kLoesungSpalten);
    seitenGesamt_ = static_cast<int>(aufgabenSeiten_.size() + loesungSeiten_.size());
  }

  bool zeichnen() {
    // A false result here or from ende() makes blattPdf return an empty array, which the caller
    // takes as failure.
    if (!m_.aktiv()) return false;
    int erster = 0;
    for (size_t s = 0; s < aufgabenSeiten_.size(); ++s) {
      // The painter starts on an open first page, so a new one is begun only from the second on.
      if (s > 0) m_.neueSeite();
      if (s == 0)
        kopfErsteSeite();
      else
        kopfWeitereSeite(
            QCoreApplication::translate("Rechenblatt", "%1 (Fortsetzung)").arg(titelText()));
      aufgaben(erster, aufgabenSeiten_[s], s == 0 ? kAufgabenStartErste : kAufgabenStartWeitere);
      fuss();
      erster += aufgabenSeiten_[s];
    }
    // The answers run through the same entries again from the first.
    erster = 0;
    for (size_t s = 0; s < loesungSeiten_.size(); ++s) {
      m_.neueSeite();
      kopfWeitereSeite(loesungTitel(s > 0));
      loesungen(erster, loesungSeiten_[s]);
      fuss();
      erster += loesungSeiten_[s];
    }
    return m_.ende();
  }

 private:
  QString artText() const { return aufgabenartName(angaben_.art); }
  QString bereichText() const { return zahlenbereichName(angaben_.bereich); }
  QString titelText() const {
    return angaben_.titel.isEmpty()
               ? QCoreApplication::translate("Rechenblatt", "Rechenblatt: %1").arg(artText())
               : angaben_.titel;
  }
  // The heading of an answer page; `fortsetzung` for the second and later.
  QString loesungTitel(bool fortsetzung) const {
    if (!angaben_.titel.isEmpty())
      return (fortsetzung ? QCoreApplication::translate("Rechenblatt", "Lösungen (Fortsetzung): %1")
                          : QCoreApplication::translate("Rechenblatt", "Lösungen: %1"))
          .arg(angaben_.titel);
    // Both names go in with one arg call, so a percent sign in the first is not taken for the
    // place of the second.
    return (fortsetzung
                ? QCoreApplication::translate("Rechenblatt", "Lösungen (Fortsetzung): %1, %2")
                : QCoreApplication::translate("Rechenblatt", "Lösungen: %1, %2"))
        .arg(artText(), bereichText());
  }

  // f, or smaller until t fits across the page: long names of task kinds
  // and number ranges, or a long title, stay on the paper. A heading that
  // fits keeps its size.
  QFont passend(const QString& t, QFont f) const {
    // Shrinks in half point steps and stops at 8 points, even if the text is still wider than the
    // page.
    while (m_.breite(t, f) > kInhaltBreite && f.pointSizeF() > 8)
      f.setPointSizeF(f.pointSizeF() - 0.5);
    return f;
  }
  void kopfErsteSeite() {
    const double x = kRandLinks;
    m_.text(x, kRandOben + 7, titelText(), passend(titelText(), schrift(20, true)));
    const QString untertitel =
        angaben_.untertitel.isEmpty()
            ? QCoreApplication::translate("Rechenblatt", "Zahlenbereich: %1").arg(bereichText())
            : angaben_.untertitel;
    m_.text(x, kRandOben + 16, untertitel, passend(untertitel, schrift(13)));
    const QFont f = schrift(13);
    const double zeile = kRandOben + 30;
    const QString name = QCoreApplication::translate("Rechenblatt", "Name:");
    const QString datum = QCoreApplication::translate("Rechenblatt", "Datum:");
    const double datumX = x + 112;
    m_.text(x, zeile, name, f);
    // The line starts after the measured label and ends 8 before the fixed date column, so a
    // longer translated label shortens the line and does not push the date aside.
    m_.linie(x + m_.breite(name, f) + 2, zeile + 1, datumX - 8, zeile + 1, 0.3, Qt::black);
    m_.text(datumX, zeile, datum, f);
    m_.linie(datumX + m_.breite(datum, f) + 2, zeile + 1, x + kInhaltBreite, zeile + 1, 0.3,
             Qt::black);
    m_.linie(x, kRandOben + 36, x + kInhaltBreite, kRandOben + 36, 0.5, Qt::black);
  }

  void kopfWeitereSeite(const QString& titel) {
    m_.text(kRandLinks, kRandOben + 6, titel, passend(titel, schrift(14, true)));
    m_.linie(kRandLinks, kRandOben + 10, kRandLinks + kInhaltBreite, kRandOben + 10, 0.5,
             Qt::black);
  }

  void fuss() {
    // Counts through task and answer pages alike. Exactly one call per page keeps the number in
    // line with seitenGesamt_.
    ++seite_;
    m_.fuss(
        QStringLiteral("Zahlenwabe %1 \u00b7 %2")
            .arg(QString::fromUtf8(kVersion),
                 angaben_.fussnote.isEmpty()
                     ? QCoreApplication::translate("Rechenblatt", "Startwert %1").arg(angaben_.seed)
                     : angaben_.fussnote),
        QCoreApplication::translate("Rechenblatt", "Seite %1 von %2")
            .arg(seite_)
            .arg(seitenGesamt_));
  }

  // Entries [erster, erster + anzahl) down the columns of one page.
  template <typename Zeichne>
  void spaltenweise(int erster, int anzahl, int spalten, Zeichne zeichne) {
    // Rounded up, so the earlier columns fill first: 7 entries in 3 columns give 3 rows, filled 3,
    // 3 and 1. For no entries it is 0, but then the loop never divides by it.
    const int zeilen = (anzahl + spalten - 1) / spalten;
    for (int k = 0; k < anzahl; ++k) zeichne(erster + k, k / zeilen, k % zeilen);
  }
  // Width of the widest task in each column, so that the answers of a column
  // start level with each other.
  std::vector<double> spaltenBreiten(int erster, int anzahl, int spalten, const QFont& f) const {
    std::vector<double> b(static_cast<size_t>(spalten), 0.0);
    // Must split the entries exactly as spaltenweise does, or a width would be applied to the
    // wrong column. Widths are taken per page, so the answers may start elsewhere on the next one.
    const int zeilen = (anzahl + spalten - 1) / spalten;
    for (int k = 0; k < anzahl; ++k) {
      const auto& t = eintraege_[static_cast<size_t>(erster + k)].aufgabe;
      double& w = b[static_cast<size_t>(k / zeilen)];
      w = std::max(w, m_.breite(QString::fromStdString(t), f));
    }
    return b;
  }

  void aufgaben(int erster, int anzahl, double start) {
    const double spaltenBreite = kInhaltBreite / kAufgabenSpalten;
    const QFont nummer = schrift(12);
    const QFont aufgabe = schrift(17);
    const std::vector<double> b = spaltenBreiten(erster, anzahl, kAufgabenSpalten, aufgabe);
    spaltenweise(erster, anzahl, kAufgabenSpalten, [&](int i, int spalte, int zeile) {
      const double x = kRandLinks + spalte * spaltenBreite;
      const double y = start + zeile * kAufgabenZeile;
      // i counts over the whole sheet, not the page, so a task and its answer carry the same
      // number.
      m_.rechts(x + 10, y, QStringLiteral("%1.").arg(i + 1), nummer, kGrau);
      const QString t = QString::fromStdString(eintraege_[static_cast<size_t>(i)].aufgabe);
      m_.text(x + 13, y, t, aufgabe);
      // The line to write the answer on.
      const double links = x + 13 + b[static_cast<size_t>(spalte)] + 3;
      // Ends 8 before the next column, but is at least 20 long: once the widest task exceeds the
      // column width less 44, the minimum decides.
      m_.linie(links, y + 1, std::max(links + 20, x + spaltenBreite - 8), y + 1, 0.25, kLinie);
    });
  }

  void loesungen(int erster, int anzahl) {
    const double spaltenBreite = kInhaltBreite / kLoesungSpalten;
    const QFont nummer = schrift(9);
    const QFont aufgabe = schrift(11);
    const QFont loesung = schrift(11, true);
    const std::vector<double> b = spaltenBreiten(erster, anzahl, kLoesungSpalten, aufgabe);
    spaltenweise(erster, anzahl, kLoesungSpalten, [&](int i, int spalte, int zeile) {
      const double x = kRandLinks + spalte * spaltenBreite;
      const double y = kLoesungStart + zeile * kLoesungZeile;
      const BlattEintrag& e = eintraege_[static_cast<size_t>(i)];
      m_.rechts(x + 9, y, QStringLiteral("%1.").arg(i + 1), nummer, kGrau);
      const QString t = QString::fromStdString(e.aufgabe);
      m_.text(x + 11, y, t, aufgabe);
      m_.text(x + 11 + b[static_cast<size_t>(spalte)] + 1.5, y, QString::fromStdString(e.loesung),
              loesung);
    });
  }

  const std::vector<BlattEintrag>& eintraege_;
  BlattAngaben angaben_;
  Maler m_;
  std::vector<int> aufgabenSeiten_;
  std::vector<int> loesungSeiten_;
  int seitenGesamt_ = 0;
  int seite_ = 0;
};

}  // namespace

QString aufgabenartName(int32_t art) {
  return QString::fromStdString(AufgabenartName(art));
}

QString zahlenbereichName(int32_t bereich) {
  return QString::fromStdString(ZahlenbereichName(bereich));
}

QByteArray blattPdf(const std::vector<BlattEintrag>& eintraege, const BlattAngaben& angaben) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&puffer);
    seiteEinrichten(writer,
                    angaben.titel.isEmpty()
                        ? QCoreApplication::translate("Rechenblatt", "Rechenblatt: %1 (%2)")
                              .arg(aufgabenartName(angaben.art), zahlenbereichName(angaben.bereich))
                        : angaben.titel);
    writer.setCreator(QStringLiteral("zahlenwabe-blatt %1").arg(QString::fromUtf8(kVersion)));
    Blatt blatt(writer, eintraege, angaben);
    // The block ends the drawing object first and the writer after it, both before the buffer is
    // read below.
    if (!blatt.zeichnen()) return {};
  }
  return puffer.data();
}

}  // namespace zw
