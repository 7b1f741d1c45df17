#pragma once
// How strong the computer plays. "stark" is the computer's own choice and
// always the right answer; "mittel" and "leicht" sometimes take another free
// cell, sometimes answer wrong and wait a little longer before a move. At
// "stark" none of these functions draws from the random source, so a game
// replays exactly as without them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/brett.h"
#include "common/zufall.h"

namespace zw {

enum class Staerke : uint8_t { Stark = 0, Mittel = 1, Leicht = 2 };

struct StaerkeWerte {
  double andereZelle = 0;     // share of moves that take a random free cell instead
  double falscheAntwort = 0;  // share of answers that are wrong
  uint32_t pauseMs = 0;       // extra wait before the pointer starts
};

StaerkeWerte WerteFuer(Staerke staerke);

// "stark", "mittel", "leicht" and back; nothing for any other text.
std::string_view StaerkeName(Staerke staerke);
std::optional<Staerke> StaerkeAusName(std::string_view name);

// After the move choice: sometimes a random free cell instead of
// (zeile, spalte). Leaves the cell as it is at "stark" and on a full board.
void ZelleSchwaechen(Staerke staerke, const TFeld& brett, Zufall& zufall, uint16_t& zeile,
                     uint16_t& spalte);

// Whether this answer of the computer is wrong: never at "stark".
bool FalschAntworten(Staerke staerke, Zufall& zufall);

// The text the computer types for a task with this solution: the solution
// itself, or at "mittel"/"leicht" sometimes a plausible wrong answer.
std::string ComputerAntwort(Staerke staerke, const std::string& loesung, Zufall& zufall);

// A plausible wrong answer to a solution in the answers' form ("-12", "3,75"):
// off by one in the last place, or a slip of a digit (two neighbouring digits
// swapped, or one digit one too high or low). Always a number in the same
// form whose answer check (NormalizeNumber) differs from the solution's. A text that is no number
// gives "1" when it is not "1", else "2".
std::string FalscheAntwort(const std::string& loesung, Zufall& zufall);

}  // namespace zw
