#pragma once
// The week plan on a machine of a class: read from the school's server for
// the child playing (player 1) off the window thread, with the child's
// progress counted from this machine's record; the title window shows the
// plan's kinds first in its menu and the progress in a small line. Read at
// start and each time the title window has the focus again (after a game).
#include <QObject>
#include <memory>
#include <string>

#include "schulserver/schulwochenplan.h"

namespace zw {

struct Programm;

class Wochenplansitzung : public QObject {
  Q_OBJECT
 public:
  explicit Wochenplansitzung(Programm& p);
  ~Wochenplansitzung() override;

  // Reads the plan again; nothing while a read runs, or without a server or
  // a class.
  void lesen();
  bool laeuft() const { return auftrag_ != nullptr; }

 signals:
  // The title window shows what was read.
  void gezeigt();

 private:
  Programm& p_;
  std::unique_ptr<lernstand::WochenplanAuftrag> auftrag_;
};

// The class whose plan counts: the one of the children at this screen
// (Programm::klasse), else Klasse= in kauz.cfg; empty without one.
std::string planKlasse(const Programm& p);
// Makes the week plan's session when the machine knows a school server and
// its class, and reads the plan once.
void wochenplanVerbinden(Programm& p);
// Reads the plan again (another child or class at this screen), or makes the
// session when there was no class before.
void wochenplanNeuLesen(Programm& p);

}  // namespace zw
