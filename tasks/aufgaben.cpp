#include "tasks/aufgaben.h"

#include <stdexcept>

#include "common/zahltext.h"
#include "tasks/aufgabenarten.h"

namespace zw {

namespace {

// The kind NeueAufgabe makes for a code: its own, or the first of the table.
const Aufgabenart& gemachteArt(int32_t aufgabenart) {
  const Aufgabenart* art = AufgabenartVon(aufgabenart);
  return art ? *art : Aufgabenarten().front();
}

}  // namespace

int32_t GueltigeAufgabenart(int32_t aufgabenart) {
  return gemachteArt(aufgabenart).code;
}

char RechenzeichenVon(int32_t aufgabenart) {
  return Rechenzeichen(gemachteArt(aufgabenart).rechenart);
}

bool PasstInZelle(const std::string& aufgabeText, int32_t feldgroesse, const TextBreite& breite) {
  return breite(aufgabeText) < 2LL * feldgroesse;
}

long long NeueAufgabe(TAufgabe& aufgabe, int32_t zahlenbereich, int32_t feldgroesse,
                      const TextBreite& breite, Zufall& zufall) {
  // Tasks are made for the board's two cell sizes. In another one no task
  // may fit (12, 0), and the attempts would run up to their bound.
  if (feldgroesse != 24 && feldgroesse != 32)
    throw std::invalid_argument("NeueAufgabe: Feldgröße " + std::to_string(feldgroesse) +
                                " (nur 24 und 32)");
  const Aufgabenart& art = gemachteArt(aufgabe.Aufgabenart);
  const Bereich b = BereichVon(zahlenbereich);

  const char zeichen = Rechenzeichen(art.rechenart);
  // Products and quotients have a blank either side of the sign.
  const char* abstand = zeichen == 'x' || zeichen == ':' ? " " : "";
  aufgabe.Rechenzeichen = zeichen;

  Rechnung z;
  long long versuche = 0;
  for (;;) {
    ++versuche;
    art.erzeugen(z, b, zufall);
    // Only a negative second operand is put in brackets.
    const std::string zweiter = z.B.Mantisse < 0 ? "(" + z.B.Text + ")" : z.B.Text;
    aufgabe.AufgabeText = z.A.Text + abstand + zeichen + abstand + zweiter + "=";
    const bool passt = PasstInZelle(aufgabe.AufgabeText, feldgroesse, breite);
    if (passt || versuche >= kMaxVersuche) break;
  }
  aufgabe.LoesungText = NormalizeNumber(z.C.Text);
  return versuche;
}

}  // namespace zw
