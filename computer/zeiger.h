#pragma once
// The path of the computer's mouse pointer toward a target: the pointer
// moves in steps of T pixels along its main axis and one pixel along the
// other, bending toward the straight line as it goes, and stops within
// T + 5 pixels of the target.
#include <algorithm>
#include <cstdint>
#include <functional>

namespace zw {

// The pointer's speed is the step size T: 1 (slow) to 7 (fast). A speed from
// anywhere else (an unset value, a slider, a test) is brought into that range,
// so that every walk ends.
inline constexpr int32_t kZeigertempoLangsam = 1;
inline constexpr int32_t kZeigertempoSchnell = 7;
constexpr int32_t ZeigertempoBegrenzt(int32_t tempo) {
  return std::clamp(tempo, kZeigertempoLangsam, kZeigertempoSchnell);
}

// Calls schritt(x, y) for every pointer update on the way from (x, y) to
// (tx, ty); tempo() gives the step size T and is read afresh at each use,
// brought into 1..7 (ZeigertempoBegrenzt).
// When abbrechen is given and holds after a step, the walk ends there.
void ZeigerWeg(int32_t x, int32_t y, int32_t tx, int32_t ty, const std::function<int32_t()>& tempo,
               const std::function<void(int32_t, int32_t)>& schritt,
               const std::function<bool()>& abbrechen = {});

}  // namespace zw
