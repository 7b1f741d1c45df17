#pragma once
// The game window as the program builds it, for a test that drives it: a
// fresh program with two players, the game window and its correction window,
// wired as at start. What a test needs beyond that it sets in `vorher` (on
// the program, before the windows are made), in `vorDemVerbinden` (other
// windows of its own) and afterwards on `f`.
#include <QSize>
#include <functional>
#include <memory>

#include "app/programm.h"
#include "app/start.h"
#include "windows/korrektur.h"
#include "windows/spielfeld.h"

namespace zw::testhilfe {

struct Spielaufbau {
  std::unique_ptr<Programm> p;
  std::unique_ptr<Spielfenster> f;
  std::unique_ptr<Korrekturfenster> korrektur;

  struct Wahl {
    TSpielart spielart = TSpielart::MenschGegenMensch;
    const char* name1 = "Anna";
    const char* name2 = "Ben";
    int32_t aufgabenart = 100;
    int bildschirmHoehe = 800;
  };

  void aufbauen(const Wahl& wahl, const std::function<void(Programm&)>& vorher = {},
                const std::function<void(Programm&)>& vorDemVerbinden = {}) {
    f.reset();
    korrektur.reset();
    p = std::make_unique<Programm>();
    p->einstellungen.spieler1Name = wahl.name1;
    p->einstellungen.spieler2Name = wahl.name2;
    p->einstellungen.spielart = wahl.spielart;
    p->partie.aufgabenartSetzen(wahl.aufgabenart);
    if (vorher) vorher(*p);
    f = std::make_unique<Spielfenster>(*p, QSize(1280, wahl.bildschirmHoehe));
    korrektur = std::make_unique<Korrekturfenster>();
    p->Spielfeld = f.get();
    p->Korrektur = korrektur.get();
    if (vorDemVerbinden) vorDemVerbinden(*p);
    fensterVerbinden(*p);
  }
};

}  // namespace zw::testhilfe
