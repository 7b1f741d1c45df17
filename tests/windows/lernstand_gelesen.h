#pragma once
// The Lernstand window reads the record off the window thread: a test waits
// until what it asked for is read and shown. What the window asks the
// program, a test sets as values.
#include <QDate>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "windows/lernstand.h"

namespace zw::testhilfe {

// `f`: the window, by pointer or unique_ptr.
template <class Zeiger>
bool gelesen(const Zeiger& f) {
  const TLernstand* fenster = &*f;
  return QTest::qWaitFor([fenster] { return !fenster->laedt(); }, 20000);
}

struct Lernstandwerte : Lernstandumgebung {
  std::string hinweis;
  size_t ohneName = 0;
  std::vector<std::string> klasse;
  QString frist;
  std::optional<lernstand::Versand::Stand> versand;
  QDate tag = QDate::currentDate();

  std::string aufzeichnungsHinweis() const override { return hinweis; }
  size_t ohneNameAnzahl() const override { return ohneName; }
  std::vector<std::string> klassenliste() const override { return klasse; }
  QString aufbewahrung() const override { return frist; }
  std::optional<lernstand::Versand::Stand> versandStand() const override { return versand; }
  QDate heute() const override { return tag; }
};

}  // namespace zw::testhilfe
