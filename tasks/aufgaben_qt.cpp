/*
 * Supplies the task generator with what it needs from the running program: a width measure built
 * on the board font and a seed taken from the clock.
 */
#include "tasks/aufgaben_qt.h"

#include <QFontMetrics>
#include <QString>

#include "platform/schrift.h"
#include "platform/uhr.h"

namespace zw {

TextBreite BrettTextBreite() {
  // The metrics are built once and kept, since the generator measures each attempt.
  return [metrik = QFontMetrics(punktSchrift(8))](const std::string& text) {
    return metrik.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  };
}

long long NeueAufgabeImSpiel(TAufgabe& aufgabe, int32_t zahlenbereich, int32_t feldgroesse,
                             Mt64Zufall& zufall) {
  zufall.seed(millisekundenSeitMitternacht());
  return NeueAufgabe(aufgabe, zahlenbereich, feldgroesse, BrettTextBreite(), zufall);
}

}  // namespace zw
