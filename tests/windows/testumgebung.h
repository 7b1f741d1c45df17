#pragma once
// The game window's pointer and time in a test: read and moved by the
// test's functions; waits last what wartezeit says (unset: as the
// program's); the client's connection stands as verbindung says (unset: it
// stands).
#include <QPoint>
#include <cstdint>
#include <functional>

#include "windows/spielfeld.h"

namespace zw::testhilfe {

struct Testumgebung : Spielumgebung {
  std::function<QPoint()> zeigerLesen;
  std::function<void(QPoint)> zeigerSetzen;
  std::function<uint32_t(uint32_t)> wartezeit;
  std::function<bool()> verbindung;

  QPoint zeigerPosition() const override { return zeigerLesen ? zeigerLesen() : QPoint(); }
  void zeigerBewegen(QPoint nach) override {
    if (zeigerSetzen) zeigerSetzen(nach);
  }
  uint32_t warteDauer(uint32_t ms) const override {
    return wartezeit ? wartezeit(ms) : Spielumgebung::warteDauer(ms);
  }
  bool clientVerbindungSteht() const override { return !verbindung || verbindung(); }
};

}  // namespace zw::testhilfe
