/*
 * Holds the task kinds as a constant table and answers questions about them by code, number range
 * or operation. A code is looked up here, and the row found carries the function that draws the
 * numbers, so a caller needs no switch over codes. Signs and group titles depend on the operation
 * alone, which several kinds share. The table's texts stay German until a function translates them
 * on request.
 */
#include "tasks/aufgabenarten.h"

#include "common/uebersetzbar.h"

// Marks a text of the table for the translation tools (lupdate); the text is
// looked up where it is shown.
#define QT_TRANSLATE_NOOP(kontext, text) text

namespace zw {

namespace {

// The first row also serves as the fallback for unknown codes, so moving it changes what they
// produce. The lambdas capture nothing and thus convert to plain function pointers. Their numbers
// are bounds before any scaling: 110 may draw 7 and 8 and show 70+80. Kind 410 draws one of 8
// quotients from 12 on, so 12 to 19.
constexpr Aufgabenart kArten[] = {
    {100, QT_TRANSLATE_NOOP("Aufgabenart", "Addition bis 100"), Rechenart::Plus,
     QT_TRANSLATE_NOOP("Aufgabenmenue", "&Addition bis 100"), false,
     [](Rechnung& r, Bereich b, Zufall& zf) { Addieren(r, 100, false, b, zf); }},
    {110, QT_TRANSLATE_NOOP("Aufgabenart", "ganze Zehner addieren"), Rechenart::Plus,
     QT_TRANSLATE_NOOP("Aufgabenmenue", "&ganze Zehner addieren"), true,
     [](Rechnung& r, Bereich b, Zufall& zf) { Addieren(r, 100, true, b, zf); }},
    {120, QT_TRANSLATE_NOOP("Aufgabenart", "Addition bis 1000"), Rechenart::Plus,
     QT_TRANSLATE_NOOP("Aufgabenmenue", "Aufgaben bis 1000"), true,
     [](Rechnung& r, Bereich b, Zufall& zf) { Addieren(r, 1000, false, b, zf); }},
    {200, QT_TRANSLATE_NOOP("Aufgabenart", "Subtraktion bis 100"), Rechenart::Minus,
     QT_TRANSLATE_NOOP("Aufgabenmenue", "&Subtraktion bis 100"), false,
     [](Rechnung& r, Bereich b, Zufall& zf) { Subtrahieren(r, false, b, zf); }},
    {210, QT_TRANSLATE_NOOP("Aufgabenart", "ganze Zehner subtrahieren"), Rechenart::Minus,
     QT_TRANSLATE_NOOP("Aufgabenmenue", "&ganze Zehner subtrahieren"), true,
     [](Rechnung& r, Bereich b, Zufall& zf) { Subtrahieren(r, true, b, zf); }},
    {300, QT_TRANSLATE_NOOP("Aufgabenart", "Kleines 1x1"), Rechenart::Mal,
     QT_TRANSLATE_NOOP("Aufgabenmenue", "&Kleines 1 x 1"), false,
     [](Rechnung& r, Bereich b, Zufall& zf) { Malnehmen(r, 10, b, zf); }},
    {310, QT_TRANSLATE_NOOP("Aufgabenart", "1x1 bis 20"), Rechenart::Mal,
     QT_TRANSLATE_NOOP("Aufgabenmenue", "1 x 1 bis &20"), false,
     [](Rechnung& r, Bereich b, Zufall& zf) { Malnehmen(r, 20, b, zf); }},
    {320, QT_TRANSLATE_NOOP("Aufgabenart", "1x1 bis 100"), Rechenart::Mal,
     QT_TRANSLATE_NOOP("Aufgabenmenue", "1 x 1 bis &100"), false,
     [](Rechnung& r, Bereich b, Zufall& zf) { Malnehmen(r, 100, b, zf); }},
    {400, QT_TRANSLATE_NOOP("Aufgabenart", "einfache Division"), Rechenart::Geteilt,
     QT_TRANSLATE_NOOP("Aufgabenmenue", "&einfache Aufgaben"), false,
     [](Rechnung& r, Bereich b, Zufall& zf) { Teilen(r, 1, 10, b, zf); }},
    {410, QT_TRANSLATE_NOOP("Aufgabenart", "große Zahlen teilen"), Rechenart::Geteilt,
     QT_TRANSLATE_NOOP("Aufgabenmenue", "&große Zahlen teilen"), false,
     [](Rechnung& r, Bereich b, Zufall& zf) { Teilen(r, 12, 8, b, zf); }},
};

}  // namespace

std::span<const Aufgabenart> Aufgabenarten() {
  return kArten;
}

// The pointer leads into the static table and stays valid for the whole run.
const Aufgabenart* AufgabenartVon(int32_t code) {
  for (const Aufgabenart& art : kArten)
    if (art.code == code) return &art;
  return nullptr;
}

bool ImZahlenbereich(const Aufgabenart& art, int32_t zahlenbereich) {
  // Kind 120 is refused in ranges 2 and 3, while kind 100 passes in all four.
  return !art.nurGanzeZahlen || !BereichVon(zahlenbereich).dez;
}

char Rechenzeichen(Rechenart r) {
  switch (r) {
    case Rechenart::Minus:
      return '-';
    case Rechenart::Mal:
      return 'x';
    case Rechenart::Geteilt:
      return ':';
    case Rechenart::Plus:
      break;
  }
  return '+';
}

std::string AufgabenartMenuetext(const Aufgabenart& art) {
  // The context must equal the one marked in the table, or the lookup misses the entry.
  return translate("Aufgabenmenue", art.menuetext);
}

std::string RechenartMenuetext(Rechenart r) {
  switch (r) {
    case Rechenart::Minus:
      return translate("Aufgabenmenue", "M&inus");
    case Rechenart::Mal:
      return translate("Aufgabenmenue", "&Mal");
    case Rechenart::Geteilt:
      return translate("Aufgabenmenue", "&Geteilt");
    case Rechenart::Plus:
      // Plus leaves the switch and shares the final return, so the function yields a title for any
      // value.
      break;
  }
  return translate("Aufgabenmenue", "&Plus");
}

}  // namespace zw
