#pragma once
// One copy of the program with all its windows, for tests that run one or
// two copies in one process: the computer's pointer and its waits are
// replaced (the real pointer stays where it is, no real time passes), the
// own address is 127.0.0.1 and the port is the test's.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "app/lernstandsitzung.h"
#include "app/programm.h"
#include "app/start.h"
#include "sockets/netzspiel.h"
#include "tests/common/freier_port.h"
#include "tests/windows/festeadresse.h"
#include "tests/windows/steuerelement.h"
#include "tests/windows/testumgebung.h"
#include "windows/computerzug.h"
#include "windows/einstellungen.h"
#include "windows/klassenliste.h"
#include "windows/korrektur.h"
#include "windows/lehrerpasswort.h"
#include "windows/lernstand.h"
#include "windows/spielfeld.h"
#include "windows/titelbild.h"
#include "windows/werspielt.h"

namespace zw::testhilfe {

struct Kopie {
  // The game window's pointer and time; its client connection is the real one.
  testhilfe::Testumgebung umgebung;
  testhilfe::FesteAdresse adresse{"schule", "127.0.0.1"};
  std::unique_ptr<Programm> p = std::make_unique<Programm>();
  QPoint zeiger{100, 100};

  // `lernstandOrdner`, when given, holds this copy's record, opened as the
  // program opens it at start, with the settings file `einstellungen` (when
  // given) in place of the working folder's.
  Kopie(const QStringList& argumente, const QString& name, uint16_t port,
        const QString& lernstandOrdner = {}, const QString& einstellungen = {}) {
    p->argumente = argumente;
    if (!einstellungen.isEmpty()) p->einstellungsDatei = einstellungen.toStdString();
    if (!lernstandOrdner.isEmpty()) aufzeichnungOeffnen(*p, lernstandOrdner);
    fensterErzeugen(*p);
    p->Netz->port = port;
    p->Netz->verbindungsFrist = 3000;
    p->Einstell->adressquelleSetzen(&adresse);
    if (!p->partie.testmodus()) {
      control<QLineEdit>(p->Einstell, "Name1Feld")->setText(name);
      p->einstellungen.spieler1Name = name.toStdString();
    }
    Spielfenster* f = p->Spielfeld;
    umgebung.verbindung = [this] { return p->Netz->clientAktiv(); };
    f->umgebungSetzen(&umgebung);
    umgebung.zeigerLesen = [this] { return zeiger; };
    umgebung.zeigerSetzen = [this](QPoint q) { zeiger = q; };
    // Each pointer step and pause of the computer passes at the next turn of
    // the event loop.
    umgebung.wartezeit = [](uint32_t) { return 0u; };
  }
  ~Kopie() { fensterFreigeben(*p); }
  Kopie(const Kopie&) = delete;
  Kopie& operator=(const Kopie&) = delete;

  Spielfenster* f() const { return p->Spielfeld; }
  uint8_t zelle(int r, int c) const { return p->partie.brett().Zellen[r][c].Zustand; }
  bool spielOffen() const { return p->Spielfeld->isVisible(); }
  bool korrekturOffen() const { return p->Korrektur->isVisible(); }
  bool gehoertZu(const QWidget* w) const {
    if (!w) return false;
    const QWidget* top = w->window();
    return top == p->Spielfeld || top == p->Einstell || top == p->Titelbild ||
           top == p->Korrektur || top == p->Lernstand || top == p->Klassenliste ||
           top == p->WerSpielt || top == p->Passwort;
  }
  bool bretterGleich(const Kopie& andere) const {
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 10; ++c)
        if (zelle(r, c) != andere.zelle(r, c)) return false;
    return true;
  }
  QString brettText() const {
    QString t;
    for (int r = 1; r <= 10; ++r) {
      for (int c = 1; c <= 10; ++c) t += QString::number(zelle(r, c));
      t += QLatin1Char(r < 10 ? '/' : ' ');
    }
    return t;
  }
  // The keys that type text on the keypad.
  QPushButton* tasteFuer(char ch) const {
    if (ch == ',') return control<QPushButton>(f(), "Taste_Komma");
    if (ch == '-') return control<QPushButton>(f(), "Taste_PM");
    return f()->zifferTaste(ch - '0');
  }
  // A turn of the computer runs (its pointer moves).
  bool zugLaeuft() const { return p->Spielfeld->computer().laeuft(); }
  // Closes every window this copy has open, as a closed program would.
  void allesSchliessen() {
    p->Korrektur->hide();
    for (QWidget* w : {static_cast<QWidget*>(p->WerSpielt), static_cast<QWidget*>(p->Klassenliste),
                       static_cast<QWidget*>(p->Passwort), static_cast<QWidget*>(p->Lernstand)})
      if (w) w->hide();
    f()->schliessenOhneNachricht();
    p->Einstell->hide();
  }
};

// A script of steps, one tick after the other on the test's event loop.
class Regie : public QObject {
 public:
  struct Schritt {
    QString name;
    std::function<bool()> bereit;
    std::function<void()> tun;
  };
  std::vector<Schritt> schritte;
  size_t naechster = 0;
  QString haengtBei;
  QStringList fehler;
  std::function<void()> notaus;

  void dann(QString name, std::function<bool()> bereit, std::function<void()> tun) {
    schritte.push_back({std::move(name), std::move(bereit), std::move(tun)});
  }
  void sofort(QString name, std::function<void()> tun) {
    dann(
        std::move(name), [] { return true; }, std::move(tun));
  }
  void pruefe(bool ok, const QString& was) {
    if (!ok) fehler << QStringLiteral("%1: %2").arg(aktuell_, was);
  }

  // Runs the script; false when a step waited too long (the windows are
  // closed then, so that every loop ends).
  bool laufen(int ms = 20000) {
    frist_.start();
    fristMs_ = ms;
    tick();
    // An event loop that sleeps only while no event is due; the ticks keep
    // coming until the script ends or hangs.
    QElapsedTimer sicher;
    sicher.start();
    while (!fertig() && haengtBei.isEmpty() && sicher.elapsed() < ms + 5000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Let the loops the steps opened unwind.
    QTest::qWait(20);
    return haengtBei.isEmpty() && fertig();
  }
  bool fertig() const { return naechster >= schritte.size(); }

 private:
  void tick() {
    if (fertig() || !haengtBei.isEmpty()) return;
    QTimer::singleShot(2, this, [this] { tick(); });
    Schritt& s = schritte[naechster];
    if (frist_.elapsed() > fristMs_) {
      haengtBei = s.name;
      if (notaus) notaus();
      return;
    }
    if (!s.bereit()) return;
    ++naechster;
    aktuell_ = s.name;
    s.tun();
  }
  QElapsedTimer frist_;
  int fristMs_ = 0;
  QString aktuell_;
};

}  // namespace zw::testhilfe
