#include "tasks/aufgabennamen.h"

#include "common/uebersetzbar.h"

namespace zw {

std::string AufgabenartName(int32_t art) {
  switch (art) {
    case 100:
      return translate("Aufgabenart", "Addition bis 100");
    case 110:
      return translate("Aufgabenart", "ganze Zehner addieren");
    case 120:
      return translate("Aufgabenart", "Addition bis 1000");
    case 200:
      return translate("Aufgabenart", "Subtraktion bis 100");
    case 210:
      return translate("Aufgabenart", "ganze Zehner subtrahieren");
    case 300:
      return translate("Aufgabenart", "Kleines 1x1");
    case 310:
      return translate("Aufgabenart", "1x1 bis 20");
    case 320:
      return translate("Aufgabenart", "1x1 bis 100");
    case 400:
      return translate("Aufgabenart", "einfache Division");
    case 410:
      return translate("Aufgabenart", "große Zahlen teilen");
    default:
      return translate("Aufgabenart", "Aufgaben");
  }
}

std::string ZahlenbereichName(int32_t bereich) {
  switch (bereich) {
    case 1:
      return translate("Zahlenbereich", "positive und negative ganze Zahlen");
    case 2:
      return translate("Zahlenbereich", "positive Dezimalzahlen");
    case 3:
      return translate("Zahlenbereich", "positive und negative Dezimalzahlen");
    default:
      return translate("Zahlenbereich", "natürliche Zahlen");
  }
}

}  // namespace zw
