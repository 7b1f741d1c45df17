/*
 * Chooses a picture that explains a task and its solution, and fills in the picture's numbers and
 * a translated sentence. RechenhilfeFuer reads both texts and goes through the cases in a fixed
 * order: dot field for 'x' and ':', place value table for decimals, number line with zero for
 * negative numbers, then rods of ten, the field of twenty, and jumps on a number line for the
 * rest. The order matters, because the later cases rely on whole numbers that are not negative.
 * The result of the task is taken from the solution text, not calculated here.
 */
#include "tasks/rechenhilfe.h"

#include <algorithm>
#include <cstdlib>

#include "common/uebersetzbar.h"

namespace zw {

namespace {

// Marks a text for the translation tools; it is looked up where it is used.
#define QT_TRANSLATE_NOOP(kontext, text) text

std::string z(int64_t n) {
  return std::to_string(n);
}

// AufgabeLesen has dropped the brackets and the '=', so the brackets are put back here:
// "-17+(-37)=" becomes "-17 + (-37)".
std::string aufgabeGesprochen(const GeleseneAufgabe& g) {
  std::string text = ZahlText(g.a);
  text.push_back(' ');
  text.push_back(g.zeichen);
  text.push_back(' ');
  if (g.b.mantisse < 0) text.push_back('(');
  text.append(ZahlText(g.b));
  if (g.b.mantisse < 0) text.push_back(')');
  return text;
}

// Goes by the written form: "2,0" has exponent -1 and does not count as whole.
bool ganz(const Zahl& x) {
  return x.exponent == 0;
}

// "1 Punkt" / "7 Punkte", "1 Reihe" / "7 Reihen", "je 1 Punkt" / "je 7 Punkten".
std::string punkte(int64_t n) {
  return n == 1 ? translate("Rechenhilfe", "1 Punkt")
                : formatText(translate("Rechenhilfe", "%1 Punkte"), {z(n)});
}
std::string reihen(int64_t n) {
  return n == 1 ? translate("Rechenhilfe", "1 Reihe")
                : formatText(translate("Rechenhilfe", "%1 Reihen"), {z(n)});
}
std::string jePunkte(int64_t n) {
  return n == 1 ? translate("Rechenhilfe", "je 1 Punkt")
                : formatText(translate("Rechenhilfe", "je %1 Punkten"), {z(n)});
}

std::string wieVieleName(int64_t n) {
  static const char* const kNamen[] = {
      QT_TRANSLATE_NOOP("Rechenhilfe", "Nuller"),  QT_TRANSLATE_NOOP("Rechenhilfe", "Einer"),
      QT_TRANSLATE_NOOP("Rechenhilfe", "Zweier"),  QT_TRANSLATE_NOOP("Rechenhilfe", "Dreier"),
      QT_TRANSLATE_NOOP("Rechenhilfe", "Vierer"),  QT_TRANSLATE_NOOP("Rechenhilfe", "Fünfer"),
      QT_TRANSLATE_NOOP("Rechenhilfe", "Sechser"), QT_TRANSLATE_NOOP("Rechenhilfe", "Siebener"),
      QT_TRANSLATE_NOOP("Rechenhilfe", "Achter"),  QT_TRANSLATE_NOOP("Rechenhilfe", "Neuner"),
      QT_TRANSLATE_NOOP("Rechenhilfe", "Zehner"),  QT_TRANSLATE_NOOP("Rechenhilfe", "Elfer"),
      QT_TRANSLATE_NOOP("Rechenhilfe", "Zwölfer")};
  // The check guards the table, which ends at 12; a larger number gets its digits, so 15 becomes
  // "15er".
  if (n >= 0 && n <= 12) return translate("Rechenhilfe", kNamen[n]);
  return formatText(translate("Rechenhilfe", "%1er"), {z(n)});
}

// The jumps of a child from a to a + b (vorwaerts) or a - b on the empty
// number line: the hundreds and tens of b, then the ones, split at the next
// ten when they cross it.
std::vector<Sprung> spruengeVon(int64_t a, int64_t b, bool vorwaerts) {
  std::vector<Sprung> s;
  int64_t x = a;
  // Each jump starts where the last one ended, so x is the child's current place on the line.
  auto springen = [&](int64_t weite) {
    const int64_t ziel = vorwaerts ? x + weite : x - weite;
    s.push_back({x, ziel});
    x = ziel;
  };
  const int64_t einer = b % 10;
  // Finds the highest power of ten within b. Below 10 it stays 1 and the loop over tens and
  // hundreds is skipped.
  int64_t stelle = 1;
  while (stelle * 10 <= b) stelle *= 10;
  for (; stelle >= 10; stelle /= 10) {
    const int64_t ziffer = b / stelle % 10;
    if (ziffer > 0) springen(ziffer * stelle);
  }
  // The jumps so far were whole tens, so x still has the ones digit of a. 47 + 38 goes 47 to 77,
  // then 3 to 80 and 5 to 85; 52 - 17 goes 52 to 42, then 2 to 40 and 5 to 35.
  if (einer > 0) {
    const int64_t rest = x % 10;
    const int64_t bisZehn = vorwaerts ? (rest == 0 ? 10 : 10 - rest) : (rest == 0 ? 10 : rest);
    // From a full ten, at most 9 ones cannot pass the next ten, and ones that end exactly on a ten
    // need no split either.
    if (rest != 0 && einer > bisZehn) {
      springen(bisZehn);
      springen(einer - bisZehn);
    } else {
      springen(einer);
    }
  }
  return s;
}

std::string spruengeSatz(const std::string& aufgabe, const std::vector<Sprung>& s) {
  // Backward jumps have bis below von, but the sentence names the plain distance.
  auto weite = [](const Sprung& x) { return z(std::llabs(x.bis - x.von)); };
  if (s.size() == 1)
    return formatText(translate("Rechenhilfe", "%1: in einem Sprung %2 bis %3"),
                      {aufgabe, weite(s[0]), z(s[0].bis)});
  std::string satz = formatText(translate("Rechenhilfe", "%1: erst %2 bis %3"),
                                {aufgabe, weite(s[0]), z(s[0].bis)});
  for (size_t i = 1; i < s.size(); ++i)
    satz += formatText(translate("Rechenhilfe", ", dann %1 bis %2"), {weite(s[i]), z(s[i].bis)});
  return satz;
}

Rechenhilfe mitNull(Rechenhilfe h, int64_t a, int64_t summand, int64_t c) {
  h.bild = Bildart::ZahlenstrahlMitNull;
  const std::string richtung = summand >= 0 ? translate("Rechenhilfe", "nach rechts")
                                            : translate("Rechenhilfe", "nach links");
  // The way is split at 0 only when start and result lie on opposite sides of it. -17 + 40 = 23
  // gives 17 to the right up to 0, then 23 to the right; together the two parts are the summand.
  if (a != 0 && c != 0 && (a < 0) != (c < 0)) {
    h.spruenge = {{a, 0}, {0, c}};
    h.satz =
        formatText(translate("Rechenhilfe", "%1: von %2 erst um %3 %4 bis 0, dann um %5 %4 bis %6"),
                   {h.aufgabe, z(a), z(std::llabs(a)), richtung, z(std::llabs(c)), z(c)});
  } else {
    h.spruenge = {{a, c}};
    h.satz = formatText(translate("Rechenhilfe", "%1: von %2 um %3 %4 bis %5"),
                        {h.aufgabe, z(a), z(std::llabs(summand)), richtung, z(c)});
  }
  return h;
}

// The digits of |x| at exponent `e` for the columns `stellen`.
Tafelzeile zeile(const Zahl& x, int32_t e, const std::vector<int32_t>& stellen) {
  Tafelzeile r;
  r.negativ = x.mantisse < 0;
  const int64_t m = std::llabs(MantisseBei(x, e));
  for (const int32_t s : stellen) {
    // Dividing once per place between e and s brings the column's digit to the end. For 2,75 at e
    // = -2 the ones column gets 275 / 100 = 2 and the tens column gets -1, which marks it as
    // blank. A 0 in the ones column stays, as in 0,05.
    int64_t q = m;
    for (int32_t i = e; i < s; ++i) q /= 10;
    // No leading zeros before the ones.
    r.ziffern.push_back(q == 0 && s > 0 ? -1 : static_cast<int>(q % 10));
  }
  return r;
}

// Drops the decimals and counts the digits left, at least 1, so the table has a ones column even
// for 0,5.
int32_t stellenVorKomma(int64_t betrag, int32_t e) {
  for (int32_t i = e; i < 0; ++i) betrag /= 10;
  int32_t n = 1;
  while (betrag >= 10) {
    betrag /= 10;
    ++n;
  }
  return n;
}

Rechenhilfe tafel(Rechenhilfe h, const GeleseneAufgabe& g, const Zahl& c) {
  h.bild = Bildart::Stellenwerttafel;
  // The solution takes part too, so that no decimal of the three numbers falls outside the table.
  const int32_t e = std::min({g.a.exponent, g.b.exponent, c.exponent});
  const int64_t ma = MantisseBei(g.a, e);
  // From here on a subtraction is the addition of the opposite number, so one sign comparison
  // covers both operations.
  const int64_t mb = (g.zeichen == '-' ? -1 : 1) * MantisseBei(g.b, e);
  // The amounts are added when the signs agree, else the smaller is taken
  // from the larger.
  Zahl oben = g.a;
  // The second row carries the sign it has in that addition: in 2,75 - 1,5 it is -1,5, in 2,75 -
  // (-1,5) it is +1,5.
  Zahl unten{std::llabs(g.b.mantisse) * (mb < 0 ? -1 : 1), g.b.exponent};
  const bool addieren = (ma < 0) == (mb < 0);
  h.tafelZeichen = addieren ? '+' : '-';
  // With the larger amount on top, the subtraction by columns does not end with an open borrow.
  if (!addieren && std::llabs(mb) > std::llabs(ma)) std::swap(oben, unten);
  const int64_t x = std::llabs(MantisseBei(oben, e));
  const int64_t y = std::llabs(MantisseBei(unten, e));
  // The result can be wider than both operands: 9,5 + 0,7 = 10,2 needs a tens column.
  const int32_t vorKomma = std::max({stellenVorKomma(x, e), stellenVorKomma(y, e),
                                     stellenVorKomma(std::llabs(MantisseBei(c, e)), e)});
  // Each entry is the power of ten of its column, from the highest place down to e.
  for (int32_t s = vorKomma - 1; s >= e; --s) h.stellen.push_back(s);
  h.oben = zeile(oben, e, h.stellen);
  h.unten = zeile(unten, e, h.stellen);
  h.summe = zeile(c, e, h.stellen);
  h.uebertrag.assign(h.stellen.size(), false);
  // Column by column from the last one.
  int64_t xa = x, ya = y;
  int uebertrag = 0;
  int anzahl = 0;
  // Only the carries are worked out here; the digits of the result row come from the solution. A
  // carry, or in a subtraction a borrow, is marked one column to the left of where it arises. In
  // 9,5 + 0,7 the tenths give 12 and the ones 9 + 0 + 1 = 10, so two are marked.
  for (size_t i = h.stellen.size(); i-- > 0;) {
    const int dx = static_cast<int>(xa % 10), dy = static_cast<int>(ya % 10);
    xa /= 10;
    ya /= 10;
    const int s = addieren ? dx + dy + uebertrag : dx - dy - uebertrag;
    uebertrag = addieren ? (s >= 10) : (s < 0);
    if (uebertrag && i > 0) {
      h.uebertrag[i - 1] = true;
      ++anzahl;
    }
  }
  // Both amounts are written at the common exponent, so 1,5 beside 2,75 appears as 1,50.
  const std::string gerechnet = ZahlText({x, e}) + " " + h.tafelZeichen + " " + ZahlText({y, e});
  const std::string uebertraege =
      anzahl == 0   ? translate("Rechenhilfe", "kein Übertrag")
      : anzahl == 1 ? translate("Rechenhilfe", "1 Übertrag")
                    : formatText(translate("Rechenhilfe", "%1 Überträge"), {z(anzahl)});
  h.satz =
      formatText(translate("Rechenhilfe",
                           "%1 in der Stellenwerttafel: %2, Komma unter Komma, %3, Ergebnis %4"),
                 {h.aufgabe, gerechnet, uebertraege, ZahlText(c)});
  return h;
}

}  // namespace

// Capital letters name the places from the ones upwards, small letters the decimals, so case
// matters in the translations. Other places show the power itself, such as "10^4".
std::string StellenName(int32_t exponent) {
  switch (exponent) {
    case 3:
      return translate("Rechenhilfe", "T");
    case 2:
      return translate("Rechenhilfe", "H");
    case 1:
      return translate("Rechenhilfe", "Z");
    case 0:
      return translate("Rechenhilfe", "E");
    case -1:
      return translate("Rechenhilfe", "z");
    case -2:
      return translate("Rechenhilfe", "h");
    case -3:
      return translate("Rechenhilfe", "t");
    default:
      break;
  }
  return "10^" + std::to_string(exponent);
}

std::optional<Rechenhilfe> RechenhilfeFuer(const std::string& aufgabeText,
                                           const std::string& loesungText) {
  const auto g = AufgabeLesen(aufgabeText);
  const auto c = ZahlLesen(loesungText);
  // A text that cannot be read gives no help at all, rather than a picture with wrong numbers.
  if (!g || !c) return std::nullopt;
  Rechenhilfe h;
  h.zeichen = g->zeichen;
  h.aufgabe = aufgabeGesprochen(*g);
  // These are bare mantissas, and e is the one of the solution, not an exponent. They equal the
  // values only when alleGanz holds.
  const int64_t a = g->a.mantisse, b = g->b.mantisse, e = c->mantisse;
  const bool alleGanz = ganz(g->a) && ganz(g->b) && ganz(*c);

  if (g->zeichen == 'x' || g->zeichen == ':') {
    h.bild = Bildart::Punktefeld;
    const int64_t spalten = std::llabs(b);
    // In a division the answer gives the rows and the divisor the columns: 56 : 8 = 7 is 7 rows of
    // 8.
    const int64_t zeilen = g->zeichen == 'x' ? std::llabs(a) : std::llabs(e);
    // The dots count the digits (the product of the mantissas); the comma
    // and the sign come after.
    const Zahl& produkt = g->zeichen == 'x' ? *c : g->a;
    // The exponent the dot count has as a product. In 0,5 x 4 = 2 there are 5 x 4 = 20 dots at
    // exponent -1; the solution 2 brought to -1 is also 20, so they agree.
    const int32_t exponent = g->b.exponent + (g->zeichen == 'x' ? g->a.exponent : c->exponent);
    // Zero has no dots to show, and more than 200 rows or columns get no picture. These tests come
    // first, so the product below stays at 40000 or less. The comparison ignores signs; a solution
    // whose amount does not match the dots gives no help.
    if (zeilen == 0 || spalten == 0 || zeilen > 200 || spalten > 200 ||
        std::llabs(MantisseBei(produkt, std::min(produkt.exponent, exponent))) !=
            MantisseBei({zeilen * spalten, exponent}, std::min(produkt.exponent, exponent)))
      return std::nullopt;
    const int64_t menge = zeilen * spalten;
    h.zeilen = zeilen;
    h.spalten = spalten;
    const std::string anzahl = z(menge);
    if (g->zeichen == 'x') {
      h.satz = formatText(translate("Rechenhilfe", "%1: %2 mit %3, zusammen %4"),
                          {h.aufgabe, reihen(zeilen), jePunkte(spalten), anzahl});
      // The real answer is added when the comma or sign makes it differ from the dot count: 20
      // dots, also 2.
      if (ZahlText(*c) != anzahl)
        h.satz += formatText(translate("Rechenhilfe", ", also %1"), {ZahlText(*c)});
    } else {
      h.satz = formatText(
          translate("Rechenhilfe", "%1 — wie viele %2 sind %3? %4 mit %5"),
          {h.aufgabe, wieVieleName(spalten), z(menge), reihen(zeilen), jePunkte(spalten)});
      // Here the answer is compared with the rows: 1,2 : 4 shows 3 rows, also 0,3.
      if (ZahlText(*c) != z(zeilen))
        h.satz += formatText(translate("Rechenhilfe", ", also %1"), {ZahlText(*c)});
    }
    return h;
  }

  // Decimals go to the table whatever their signs, so all cases below may use the mantissas as
  // values.
  if (!alleGanz) return tafel(h, *g, *c);
  // Subtracting a negative number thus moves to the right: 5 - (-3) has the summand 3.
  const int64_t summand = g->zeichen == '+' ? b : -b;
  // A negative result is enough, as in 4 - 9 = -5.
  if (a < 0 || b < 0 || e < 0) return mitNull(h, a, summand, e);

  // Tested before the field of twenty, so 10 + 10 is shown in rods although it would fit there.
  if (a % 10 == 0 && b % 10 == 0 && a > 0 && b > 0) {
    h.bild = Bildart::Zehnerstangen;
    // In a subtraction the first part is what remains and the second what is taken away: 70 - 30
    // gives 40 and 30, together the 70 at the start.
    h.erste = g->zeichen == '+' ? a : e;
    h.zweite = b;
    h.ergebnis = e;
    h.satz = formatText(
        g->zeichen == '+'
            ? translate("Rechenhilfe", "%1: %2 Zehner und %3 Zehner sind %4 Zehner, also %5")
            : translate("Rechenhilfe", "%1: %2 Zehner weniger %3 Zehner sind %4 Zehner, also %5"),
        {h.aufgabe, z(a / 10), z(b / 10), z(e / 10), z(e)});
    return h;
  }
  // The largest number of the task must fit the field: the sum in an addition, the number taken
  // from in a subtraction.
  if (g->zeichen == '+' ? e <= 20 : a <= 20) {
    h.bild = Bildart::Zwanzigerfeld;
    if (g->zeichen == '+') {
      h.erste = a;
      h.zweite = b;
      h.satz = formatText(translate("Rechenhilfe", "%1: %2 und %3 sind %4"),
                          {h.aufgabe, punkte(a), punkte(b), z(e)});
    } else {
      // As with the rods, the remaining points come first and the removed ones second: 15 - 7
      // gives 8 and 7.
      h.erste = e;
      h.zweite = b;
      h.satz = formatText(translate("Rechenhilfe", "%1: von %2 Punkten %3 weg, es bleiben %4"),
                          {h.aufgabe, z(a), z(b), z(e)});
    }
    h.ergebnis = e;
    return h;
  }
  h.bild = Bildart::Zahlenstrahl;
  h.spruenge = spruengeVon(a, b, g->zeichen == '+');
  h.satz = spruengeSatz(h.aufgabe, h.spruenge);
  return h;
}

}  // namespace zw
