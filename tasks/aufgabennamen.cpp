#include "tasks/aufgabennamen.h"

namespace zw {

std::string AufgabenartName(int32_t art) {
  switch (art) {
    case 100:
      return "Addition bis 100";
    case 110:
      return "ganze Zehner addieren";
    case 120:
      return "Addition bis 1000";
    case 200:
      return "Subtraktion bis 100";
    case 210:
      return "ganze Zehner subtrahieren";
    case 300:
      return "Kleines 1x1";
    case 310:
      return "1x1 bis 20";
    case 320:
      return "1x1 bis 100";
    case 400:
      return "einfache Division";
    case 410:
      return "große Zahlen teilen";
    default:
      return "Aufgaben";
  }
}

std::string ZahlenbereichName(int32_t bereich) {
  switch (bereich) {
    case 1:
      return "positive und negative ganze Zahlen";
    case 2:
      return "positive Dezimalzahlen";
    case 3:
      return "positive und negative Dezimalzahlen";
    default:
      return "natürliche Zahlen";
  }
}

}  // namespace zw
