#pragma once
// The tasks of a worksheet: drawn from the game's generator, none twice on
// one sheet while the task kind and number range have enough different ones.
#include <cstdint>
#include <vector>

#include "common/zufall.h"
#include "tasks/aufgaben.h"
#include "worksheet/blatt_pdf.h"

namespace zw {

// A task already on the sheet is drawn again, up to this many times; when
// even that many draws give only tasks already there, the kind and range
// have run out and the rest of the sheet takes the tasks as they come.
inline constexpr int kNeueAufgabeVersuche = 200;

std::vector<BlattEintrag> blattAufgaben(int32_t art, int32_t bereich, int32_t anzahl,
                                        int32_t feldgroesse, const TextBreite& breite,
                                        Zufall& zufall);

}  // namespace zw
