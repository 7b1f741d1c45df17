#pragma once
// An independent check of a finished task: reads the task text back into
// integers scaled by 10^4, computes the exact answer and compares it with the
// answer text, and checks the form of the text and the rules of the kind and
// number range. Shared by the generator tests and the worksheet test.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zw::pruefung {

inline constexpr long long kSkala = 10000;  // 4 decimal places

struct Zahl {
  long long wert = 0;  // value x 10^4
  int stellen = 0;     // decimals as written
  bool komma = false;
};

// Reads a number text: optional "-", digits without a superfluous leading
// zero, then optionally "," and at most 4 decimals with a blank after every
// third one when more follow (without any blank for a normalised answer,
// gruppiert false). Returns false for anything else.
inline bool liesZahl(std::string_view s, Zahl& z, bool gruppiert = true) {
  z = Zahl{};
  bool negativ = false;
  if (!s.empty() && s.front() == '-') {
    negativ = true;
    s.remove_prefix(1);
  }
  size_t i = 0;
  long long ganz = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ganz = ganz * 10 + (s[i++] - '0');
  if (i == 0 || (i > 1 && s[0] == '0')) return false;
  long long bruch = 0;
  if (i < s.size()) {
    if (s[i] != ',') return false;
    z.komma = true;
    ++i;
    int seitBlank = 0;
    while (i < s.size()) {
      if (s[i] == ' ') {
        if (!gruppiert || seitBlank != 3 || i + 1 >= s.size()) return false;
        seitBlank = 0;
      } else if (s[i] >= '0' && s[i] <= '9') {
        if (gruppiert && seitBlank == 3) return false;  // group blank missing
        bruch = bruch * 10 + (s[i] - '0');
        ++z.stellen;
        ++seitBlank;
      } else {
        return false;
      }
      ++i;
    }
    if (z.stellen == 0 || z.stellen > 4) return false;
  }
  long long faktor = kSkala;
  for (int k = 0; k < z.stellen; ++k) faktor /= 10;
  z.wert = ganz * kSkala + bruch * faktor;
  if (negativ) {
    if (z.wert == 0) return false;  // no "-0"
    z.wert = -z.wert;
  }
  return true;
}

// The normalised text of wert / 10^stellen: no group blanks, no trailing
// zeros after the comma, no comma for an integer.
inline std::string normalText(long long wert, int stellen) {
  long long teiler = 1;
  for (int k = 0; k < stellen; ++k) teiler *= 10;
  const bool negativ = wert < 0;
  const long long betrag = std::llabs(wert);
  std::string bruch = std::to_string(betrag % teiler + teiler).substr(1);
  while (!bruch.empty() && bruch.back() == '0') bruch.pop_back();
  std::string t;
  if (negativ) t += '-';
  t += std::to_string(betrag / teiler);
  if (!bruch.empty()) {
    t += ',';
    t += bruch;
  }
  return t;
}

struct Zerlegung {
  Zahl a;
  Zahl b;
  char zeichen = 0;
  bool klammer = false;
};

// Splits a task text into its two operands; empty result when it is well
// formed, otherwise what is wrong.
inline std::string zerlegen(const std::string& text, Zerlegung& z) {
  if (text.size() < 4 || text.back() != '=') return "endet nicht mit =";
  if (text[text.size() - 2] == ' ') return "Blank vor =";
  const std::string rumpf = text.substr(0, text.size() - 1);
  size_t pos = std::string::npos;
  size_t laenge = 1;
  if ((pos = rumpf.find(" x ")) != std::string::npos) {
    z.zeichen = 'x';
    laenge = 3;
  } else if ((pos = rumpf.find(" : ")) != std::string::npos) {
    z.zeichen = ':';
    laenge = 3;
  } else {
    pos = rumpf.find_first_of("+-", 1);
    if (pos == std::string::npos) return "kein Rechenzeichen";
    z.zeichen = rumpf[pos];
  }
  const std::string a = rumpf.substr(0, pos);
  std::string b = rumpf.substr(pos + laenge);
  if (!b.empty() && b.front() == '(') {
    if (b.size() < 3 || b.back() != ')') return "Klammer nicht geschlossen";
    b = b.substr(1, b.size() - 2);
    z.klammer = true;
  }
  if (!liesZahl(a, z.a)) return "erste Zahl unlesbar: '" + a + "'";
  if (!liesZahl(b, z.b)) return "zweite Zahl unlesbar: '" + b + "'";
  if (z.klammer != (z.b.wert < 0)) return "Klammer passt nicht zum Vorzeichen";
  return {};
}

inline bool zwischen(long long x, long long von, long long bis) {
  return x >= von && x <= bis;
}

// One factor from 1..l1 and the other from 2..l2 (integer ranges only).
inline bool faktorenPassen(long long x, long long y, long long v1, long long b1, long long v2,
                           long long b2) {
  x = std::llabs(x) / kSkala;
  y = std::llabs(y) / kSkala;
  return (zwischen(x, v1, b1) && zwischen(y, v2, b2)) ||
         (zwischen(y, v1, b1) && zwischen(x, v2, b2));
}

// Checks one finished task with the sign soll in number range bereich, by
// the rules every kind of that operation keeps: the form, the exact answer,
// signs and commas as the range allows, decimals where the range asks for
// them, no quotient equal to its divisor. Returns an empty text when
// everything holds, otherwise the first fault found.
inline std::string pruefeRechnung(char soll, int32_t bereich, const std::string& text,
                                  const std::string& loesung) {
  Zerlegung z;
  if (std::string f = zerlegen(text, z); !f.empty()) return f;
  if (z.zeichen != soll) return "falsches Rechenzeichen";

  Zahl c;
  // The answer text is normalised: no group blanks, no trailing zeros.
  if (!liesZahl(loesung, c, false)) return "Loesung unlesbar";
  if (normalText(c.wert, 4) != loesung) return "Loesung nicht normalisiert";

  const bool neg = bereich == 1 || bereich == 3;
  const bool dez = bereich == 2 || bereich == 3;
  if (!neg && (z.a.wert < 0 || z.b.wert < 0 || c.wert < 0)) return "negative Zahl";
  if (!dez && (text + loesung).find(',') != std::string::npos) return "Komma";

  const long long a = z.a.wert;
  const long long b = z.b.wert;
  switch (soll) {
    case '+':
    case '-': {
      const long long exakt = soll == '+' ? a + b : a - b;
      if (normalText(exakt, 4) != loesung) return "Ergebnis falsch";
      if (dez && !(z.a.komma && z.b.komma)) return "Operand ohne Komma";
      break;
    }
    case 'x':
      if (normalText(a * b, 8) != loesung) return "Produkt falsch";
      if (dez && !(z.a.komma || z.b.komma)) return "Produkt ohne Dezimalen";
      break;
    default:
      // A : B = C with A = B x C exactly and C != B.
      if (b == 0 || a * kSkala != b * c.wert) return "A ist nicht B x C";
      if (b == c.wert) return "Quotient gleich Divisor";
      break;
  }
  return {};
}

// Checks one finished task of kind art in number range bereich: the rules of
// its operation and, in the whole-number ranges, the bounds of the kind.
// Returns an empty text when everything holds, otherwise the first fault.
inline std::string pruefeAufgabe(int32_t art, int32_t bereich, const std::string& text,
                                 const std::string& loesung) {
  const char soll = art < 200 ? '+' : art < 300 ? '-' : art < 400 ? 'x' : ':';
  if (std::string f = pruefeRechnung(soll, bereich, text, loesung); !f.empty()) return f;
  if (bereich == 2 || bereich == 3) return {};
  Zerlegung z;
  zerlegen(text, z);
  Zahl c;
  liesZahl(loesung, c, false);
  const long long a = z.a.wert;
  const long long b = z.b.wert;
  switch (soll) {
    case '+':
    case '-': {
      const long long aa = std::llabs(a) / kSkala;
      const long long bb = std::llabs(b) / kSkala;
      const long long f = art == 110 || art == 210 ? 10 : 1;
      if (aa % f != 0 || bb % f != 0) return "keine ganzen Zehner";
      const long long grenze = (art == 120 ? 1000 : 100) * f;
      if (soll == '+' && !(zwischen(aa, 5 * f, grenze - f) && bb >= f && aa + bb <= grenze))
        return "Summanden ausserhalb des Bereichs";
      if (soll == '-' && !(zwischen(aa, 5 * f, 99 * f) && zwischen(bb, f, aa)))
        return "Subtraktion ausserhalb des Bereichs";
      break;
    }
    case 'x': {
      const long long l = art == 300 ? 10 : art == 310 ? 20 : 100;
      if (!faktorenPassen(a, b, 1, l, 2, 11)) return "Faktoren ausserhalb des Bereichs";
      break;
    }
    default:
      if (!(art == 400 ? faktorenPassen(c.wert, b, 1, 10, 2, 11)
                       : faktorenPassen(c.wert, b, 12, 19, 2, 11)))
        return "Quotient oder Divisor ausserhalb des Bereichs";
      break;
  }
  return {};
}

}  // namespace zw::pruefung
