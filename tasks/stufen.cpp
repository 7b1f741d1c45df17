#include "tasks/stufen.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>

#include "tasks/aufgabentext.h"

namespace zw {

namespace {

// The row of a factor: 0 for 1, 2, 5, 10; 1 for 3, 4, 11; 2 for 6 to 9;
// 3 beyond 11.
int32_t reihe(int64_t faktor) {
  switch (faktor) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 10:
      return 0;
    case 3:
    case 4:
    case 11:
      return 1;
    default:
      break;
  }
  return faktor < 11 ? 2 : 3;
}

int32_t zeilenSchwierigkeit(int64_t x, int64_t y) {
  x = std::llabs(x);
  y = std::llabs(y);
  const int32_t rx = reihe(x), ry = reihe(y);
  // The easier row tells (7 x 5 is in the row of 5); a factor beyond 11
  // puts the task three steps higher.
  if (rx == 3 || ry == 3) return 3 + std::min({rx, ry, 2});
  return std::min(rx, ry);
}

int32_t groessenKlasse(const Zahl& z) {
  // The amount's whole part.
  int64_t ganz = std::llabs(z.mantisse);
  for (int32_t e = z.exponent; e < 0; ++e) ganz /= 10;
  // Up to 20, 50, 100, 500, beyond; the bounds themselves included.
  const bool mehr = z.exponent < 0 && MantisseBei({ganz, 0}, z.exponent) != std::llabs(z.mantisse);
  int32_t klasse = 0;
  for (const int64_t grenze : {20, 50, 100, 500}) {
    if (ganz < grenze || (ganz == grenze && !mehr)) return klasse;
    ++klasse;
  }
  return klasse;
}

}  // namespace

std::optional<int32_t> Schwierigkeit(const std::string& aufgabeText) {
  const auto g = AufgabeLesen(aufgabeText);
  if (!g) return std::nullopt;
  if (g->zeichen == 'x') return zeilenSchwierigkeit(g->a.mantisse, g->b.mantisse);
  if (g->zeichen == ':') {
    // A : B = C: the rows of B and C, C's digits being A's over B's.
    const int64_t b = std::llabs(g->b.mantisse);
    if (b == 0) return std::nullopt;
    int64_t m = std::llabs(g->a.mantisse);
    for (int k = 0; k < 4 && m % b != 0; ++k) m *= 10;
    int64_t c = m / b;
    while (c > 19 && c % 10 == 0) c /= 10;
    return zeilenSchwierigkeit(b, c);
  }
  // Addition and subtraction: the amounts are added when the signs agree,
  // else the smaller is taken from the larger; a carry or borrow in any
  // column makes the step above.
  const int32_t e = GemeinsamerExponent(g->a, g->b);
  const int64_t a = MantisseBei(g->a, e);
  const int64_t b = (g->zeichen == '-' ? -1 : 1) * MantisseBei(g->b, e);
  const bool addieren = (a < 0) == (b < 0);
  int64_t x = std::llabs(a), y = std::llabs(b);
  if (!addieren && y > x) std::swap(x, y);
  const int64_t c = addieren ? x + y : x - y;
  bool uebertrag = false;
  int rest = 0;
  for (int64_t u = x, v = y; u > 0 || v > 0; u /= 10, v /= 10) {
    const int s = addieren ? static_cast<int>(u % 10 + v % 10) + rest
                           : static_cast<int>(u % 10 - v % 10) - rest;
    rest = addieren ? (s >= 10) : (s < 0);
    if (rest) uebertrag = true;
  }
  const int32_t groesse =
      std::max({groessenKlasse({x, e}), groessenKlasse({y, e}), groessenKlasse({c, e})});
  return 2 * groesse + (uebertrag ? 1 : 0);
}

const std::vector<int32_t>& Stufen(int32_t aufgabenart, int32_t zahlenbereich) {
  static std::mutex sperre;
  static std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> bekannt;
  const int32_t art = GueltigeAufgabenart(aufgabenart);
  const int32_t bereich = zahlenbereich >= 0 && zahlenbereich <= 3 ? zahlenbereich : 0;
  std::lock_guard<std::mutex> halten(sperre);
  auto it = bekannt.find({art, bereich});
  if (it != bekannt.end()) return it->second;
  // The generator's own tasks with a fixed seed: the same steps every time.
  constexpr int kProbe = 4000;
  constexpr int kSeltensteStufeProzent = 3;
  Mt64Zufall zufall(20270103);
  std::map<int32_t, int> anzahl;
  TAufgabe a;
  a.Aufgabenart = art;
  const TextBreite keineGrenze = [](const std::string&) { return 0; };
  for (int i = 0; i < kProbe; ++i) {
    NeueAufgabe(a, bereich, 32, keineGrenze, zufall);
    if (const auto s = Schwierigkeit(a.AufgabeText)) ++anzahl[*s];
  }
  std::vector<int32_t> stufen;
  for (const auto& [s, n] : anzahl)
    if (n * 100 >= kProbe * kSeltensteStufeProzent) stufen.push_back(s);
  if (stufen.empty()) stufen.push_back(0);
  return bekannt.emplace(std::pair{art, bereich}, std::move(stufen)).first->second;
}

int32_t StufeVon(int32_t aufgabenart, int32_t zahlenbereich, const std::string& aufgabeText) {
  const std::vector<int32_t>& stufen = Stufen(aufgabenart, zahlenbereich);
  const auto s = Schwierigkeit(aufgabeText);
  if (!s) return 0;
  int32_t stufe = 0;
  for (size_t i = 0; i < stufen.size(); ++i)
    if (stufen[i] <= *s) stufe = static_cast<int32_t>(i);
  return stufe;
}

int NeueAufgabeInStufe(TAufgabe& aufgabe, int32_t zahlenbereich, int32_t feldgroesse,
                       const TextBreite& breite, Zufall& zufall, int32_t stufe) {
  const std::vector<int32_t>& stufen = Stufen(aufgabe.Aufgabenart, zahlenbereich);
  stufe = std::clamp<int32_t>(stufe, 0, static_cast<int32_t>(stufen.size()) - 1);
  TAufgabe beste;
  int besterAbstand = -1;
  int ziehungen = 0;
  while (ziehungen < kStufenZiehungen) {
    TAufgabe a;
    a.Aufgabenart = aufgabe.Aufgabenart;
    NeueAufgabe(a, zahlenbereich, feldgroesse, breite, zufall);
    ++ziehungen;
    const int32_t s = StufeVon(aufgabe.Aufgabenart, zahlenbereich, a.AufgabeText);
    // Nearest, below before above.
    const int abstand = 2 * std::abs(s - stufe) + (s > stufe ? 1 : 0);
    if (besterAbstand < 0 || abstand < besterAbstand) {
      beste = a;
      besterAbstand = abstand;
    }
    if (abstand == 0) break;
  }
  aufgabe = beste;
  return ziehungen;
}

}  // namespace zw
