// The rules layer's shown texts: looked up through the installed function,
// values put into their places.
#include "common/uebersetzbar.h"

#include <gtest/gtest.h>

namespace {

struct FormatFall {
  const char* muster;
  std::initializer_list<std::string_view> werte;
  const char* ergebnis;
};

TEST(FormatTextTest, SetztWerteAnIhreStellen) {
  const FormatFall faelle[] = {
      {"Zeile %1, Spalte %2", {"3", "5"}, "Zeile 3, Spalte 5"},
      {"row %2 of %1", {"A", "B"}, "row B of A"},  // reordered by a translation
      {"%1%1", {"x"}, "xx"},
      {"100 %", {"x"}, "100 %"},          // "%" before a blank stays
      {"%3 fehlt", {"a"}, "%3 fehlt"},    // no value for it
      {"%0 und %a", {"a"}, "%0 und %a"},  // not a placeholder
      {"am Ende %", {}, "am Ende %"},
      // A value holding "%2" is not read again.
      {"Datei %1 und %2", {"C:/%2/x", "y"}, "Datei C:/%2/x und y"},
      {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "neun"}, "neun"},
  };
  for (const FormatFall& f : faelle)
    EXPECT_EQ(zw::formatText(f.muster, f.werte), f.ergebnis) << f.muster;
}

std::string klein(const char* kontext, const char* text) {
  return std::string(kontext) + ":" + text;
}

TEST(TranslateTest, OhneNachschlagenBleibtDerText) {
  zw::setTranslateFunction(nullptr);
  EXPECT_EQ(zw::translate("Brett", "frei"), "frei");
  zw::setTranslateFunction(&klein);
  EXPECT_EQ(zw::translate("Brett", "frei"), "Brett:frei");
  zw::setTranslateFunction(nullptr);
  EXPECT_EQ(zw::translate("Brett", "frei"), "frei");
}

}  // namespace
