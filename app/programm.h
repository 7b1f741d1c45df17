#pragma once
// The program-wide state, owned by the start routine and handed to every
// window. A test makes a fresh one.
#include <QStringList>
#include <cstdint>
#include <string>

#include "board/brett.h"
#include "board/suche.h"
#include "computer/computerspieler.h"
#include "common/zufall.h"
#include "tasks/aufgaben.h"

namespace zw {

class TTitelbild;
class TBackGr;
class TEinstell;
class TForm2;
class TForm1;
class Netzspiel;

struct Programm {
  // Command line (without the program name).
  QStringList argumente;

  // Settings: names ("PC" is the computer), pointer speed, login name.
  std::string Spieler1Name;
  std::string Spieler2Name;
  int32_t Zeigertempo = 0;
  std::string Loginname;
  // Game mode: 0 human vs computer, 1 computer vs human, 2 human vs human,
  // 3 network server, 4 network client.
  uint8_t Spielart = 0;

  // The current task.
  TAufgabe Aufgabe;

  // Game window state shared with the keypad and the computer.
  TBrett Brett;
  TSuchfeld Suchfeld;
  bool Testmodus = false;
  bool Beantwortet = false;
  bool ZelleGewaehlt = false;
  int32_t SiegeGelb = 0;
  int32_t SiegePink = 0;
  std::string Eingabe;

  // The computer player's move counters and bridge targets.
  Computerspieler computer;

  // The one random generator of the program.
  Mt64Zufall zufall;

  // The windows, each created once at start.
  TBackGr* BackGr = nullptr;
  TTitelbild* Titelbild = nullptr;
  TEinstell* Einstell = nullptr;
  TForm2* Form2 = nullptr;
  TForm1* Form1 = nullptr;
  // The network sockets and their handlers.
  Netzspiel* Netz = nullptr;
};

}  // namespace zw
