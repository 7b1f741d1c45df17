#include "computer/staerke.h"

#include "common/zahltext.h"
#include "computer/regeln.h"

namespace zw {

StaerkeWerte WerteFuer(Staerke staerke) {
  switch (staerke) {
    case Staerke::Mittel:
      return {0.2, 0.15, 500};
    case Staerke::Leicht:
      return {0.35, 0.3, 1000};
    default:
      return {};
  }
}

std::string_view StaerkeName(Staerke staerke) {
  switch (staerke) {
    case Staerke::Mittel:
      return "mittel";
    case Staerke::Leicht:
      return "leicht";
    default:
      return "stark";
  }
}

std::optional<Staerke> StaerkeAusName(std::string_view name) {
  for (Staerke s : {Staerke::Stark, Staerke::Mittel, Staerke::Leicht})
    if (StaerkeName(s) == name) return s;
  return std::nullopt;
}

void ZelleSchwaechen(Staerke staerke, const TFeld& brett, Zufall& zufall, uint16_t& zeile,
                     uint16_t& spalte) {
  const StaerkeWerte w = WerteFuer(staerke);
  if (w.andereZelle <= 0 || !aufBrett(zeile, spalte)) return;
  if (zufall.U() >= w.andereZelle) return;
  ZufallsFeld(brett, zufall, zeile, spalte);
}

bool FalschAntworten(Staerke staerke, Zufall& zufall) {
  const StaerkeWerte w = WerteFuer(staerke);
  return w.falscheAntwort > 0 && zufall.U() < w.falscheAntwort;
}

std::string ComputerAntwort(Staerke staerke, const std::string& loesung, Zufall& zufall) {
  return FalschAntworten(staerke, zufall) ? FalscheAntwort(loesung, zufall) : loesung;
}

namespace {

// A number in the answers' form: its sign, all its digits without the comma
// and how many of them stand after the comma.
struct Zahl {
  bool negativ = false;
  std::string ziffern;
  size_t nachkomma = 0;
};

bool IstZiffer(char c) {
  return c >= '0' && c <= '9';
}

std::optional<Zahl> Lesen(const std::string& text) {
  Zahl z;
  size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    z.negativ = true;
    ++i;
  }
  size_t vorKomma = 0;
  for (; i < text.size() && IstZiffer(text[i]); ++i, ++vorKomma) z.ziffern += text[i];
  if (vorKomma == 0) return std::nullopt;
  if (i < text.size() && text[i] == ',') {
    for (++i; i < text.size() && IstZiffer(text[i]); ++i, ++z.nachkomma) z.ziffern += text[i];
    if (z.nachkomma == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  return z;
}

// Without leading zeros before the comma, trailing zeros after it, an empty
// comma or the sign of zero.
std::string Schreiben(Zahl z) {
  if (z.ziffern.size() < z.nachkomma + 1)
    z.ziffern = std::string(z.nachkomma + 1 - z.ziffern.size(), '0') + z.ziffern;
  std::string ganz = z.ziffern.substr(0, z.ziffern.size() - z.nachkomma);
  std::string rest = z.ziffern.substr(ganz.size());
  while (ganz.size() > 1 && ganz[0] == '0') ganz.erase(0, 1);
  while (!rest.empty() && rest.back() == '0') rest.pop_back();
  const bool null = ganz == "0" && rest.empty();
  std::string text = (z.negativ && !null ? "-" : "") + ganz;
  if (!rest.empty()) text += "," + rest;
  return text;
}

// The digit string as a magnitude, one more or one less (not below zero).
void PlusEins(std::string& d) {
  for (size_t i = d.size(); i-- > 0;) {
    if (d[i] != '9') {
      ++d[i];
      return;
    }
    d[i] = '0';
  }
  d = "1" + d;
}

void MinusEins(std::string& d) {
  for (size_t i = d.size(); i-- > 0;) {
    if (d[i] != '0') {
      --d[i];
      return;
    }
    d[i] = '9';
  }
}

bool IstNull(const std::string& d) {
  return d.find_first_not_of('0') == std::string::npos;
}

// One unit of the last place added (richtung +1) or taken (-1).
Zahl UmEinsDaneben(Zahl z, int richtung) {
  const bool groesser = (richtung > 0) != z.negativ;  // the magnitude grows
  if (groesser) {
    PlusEins(z.ziffern);
  } else if (IstNull(z.ziffern)) {
    z.ziffern.back() = '1';
    z.negativ = !z.negativ;
  } else {
    MinusEins(z.ziffern);
  }
  return z;
}

// Two neighbouring different digits swapped; when all digits are the same,
// one of them one higher or lower.
Zahl Zahlendreher(Zahl z, Zufall& zufall) {
  std::string& d = z.ziffern;
  int paare = 0;
  for (size_t i = 0; i + 1 < d.size(); ++i) paare += d[i] != d[i + 1];
  if (paare > 0) {
    int k = zufall.R(paare);
    for (size_t i = 0; i + 1 < d.size(); ++i)
      if (d[i] != d[i + 1] && k-- == 0) {
        std::swap(d[i], d[i + 1]);
        break;
      }
    return z;
  }
  const size_t i = static_cast<size_t>(zufall.R(static_cast<int32_t>(d.size())));
  d[i] = d[i] == '9' ? '8' : d[i] == '0' ? '1' : static_cast<char>(d[i] + (zufall.R(2) ? 1 : -1));
  return z;
}

}  // namespace

std::string FalscheAntwort(const std::string& loesung, Zufall& zufall) {
  const std::optional<Zahl> z = Lesen(loesung);
  if (!z) return loesung == "1" ? "2" : "1";
  const std::string richtig = NormalizeNumber(loesung);
  std::string falsch;
  switch (zufall.R(3)) {
    case 0:
      falsch = Schreiben(UmEinsDaneben(*z, +1));
      break;
    case 1:
      falsch = Schreiben(UmEinsDaneben(*z, -1));
      break;
    default:
      falsch = Schreiben(Zahlendreher(*z, zufall));
      break;
  }
  // Off by one always differs; a slip may not when the solution is written
  // with zeros the answer check drops.
  if (NormalizeNumber(falsch) == richtig) falsch = Schreiben(UmEinsDaneben(*z, +1));
  return falsch;
}

}  // namespace zw
