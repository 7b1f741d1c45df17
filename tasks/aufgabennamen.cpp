/*
 * Turns the numeric codes of a task into translated words, with a general name for codes it does
 * not know.
 */
#include "tasks/aufgabennamen.h"

#include "common/uebersetzbar.h"
#include "tasks/aufgabenarten.h"

namespace zw {

std::string AufgabenartName(int32_t art) {
  if (const Aufgabenart* a = AufgabenartVon(art)) return translate("Aufgabenart", a->name);
  return translate("Aufgabenart", "Aufgaben");
}

std::string ZahlenbereichName(int32_t bereich) {
  switch (bereich) {
    case 1:
      return translate("Zahlenbereich", "positive und negative ganze Zahlen");
    case 2:
      return translate("Zahlenbereich", "positive Dezimalzahlen");
    case 3:
      return translate("Zahlenbereich", "positive und negative Dezimalzahlen");
    // Takes 0 and any value outside 1 to 3, in agreement with BereichVon, which treats those as
    // unsigned whole numbers.
    default:
      return translate("Zahlenbereich", "natürliche Zahlen");
  }
}

}  // namespace zw
