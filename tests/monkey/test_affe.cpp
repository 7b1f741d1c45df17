// A long random session: a seeded "monkey" drives the real windows with
// random but valid user actions: the title menu, every control of the
// settings dialog, cells, keypad and keyboard, "Ende" and "Neu", right and
// wrong answers, message boxes and the correction window. It plays the local
// game modes, the self-playing test mode and two copies of the program in
// network play over 127.0.0.1, and after every action it checks what must
// always hold. Each copy keeps its own record in a temporary folder, some
// rounds with a class list (then "Wer spielt?" asks for the names) and some
// with a teacher password; the monkey opens the Lernstand window, its class
// list and the password dialog as a teacher would. At the end of each round
// every answer the game reported to the record is in the record exactly
// once (read with the program's own reader). Some rounds send to a school
// server, a throw-away PostgreSQL the process starts once: after the last
// send every reported answer is on the server exactly once.
//
// Count and seed: `test_affe -aktionen N -seed S` or the environment
// variables AFFE_AKTIONEN and AFFE_SEED. A failure prints its seed and its
// round R; `-ab R` (or AFFE_AB) replays from that round on, and
// AFFE_PROTOKOLL=1 prints every action.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <thread>

#include "lernstand/klassenliste.h"
#include "lernstand/lehrerpasswort.h"
#include "lernstand/lernstand.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "platform/steuerelemente.h"
#include "tests/sockets/zwei_programme.h"
#include "tests/schulserver/testserver.h"
#include "tests/windows/bildschirm.h"
#include "tests/windows/lernstand_gelesen.h"
#include "tests/windows/steuerelement.h"
#include "windows/titelbild.h"

namespace zw {

using testhilfe::control;

using testhilfe::freierPort;
using testhilfe::Kopie;

namespace {

long g_aktionen = 2000;
uint64_t g_seed = 1;
// The round to begin with (1 = the first): a failure in a late round is
// replayed without the rounds before it, from the same random state.
long g_ab = 1;

// Actions of one round, and the time a round may wait for the program
// before it counts as hanging.
constexpr long kRunde = 250;
constexpr qint64 kFristMs = 15000;

std::atomic<uint64_t> g_herzschlag{0};
std::atomic<bool> g_ende{false};

// A hang that no event loop ever returns from cannot be caught by a timer
// of that loop: a thread watches the heartbeat of the monkey's ticks.
void waechterStarten() {
  std::thread([] {
    uint64_t zuletzt = g_herzschlag.load();
    int still = 0;
    while (!g_ende.load()) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const uint64_t jetzt = g_herzschlag.load();
      still = jetzt == zuletzt ? still + 1 : 0;
      zuletzt = jetzt;
      if (still >= 60) {
        std::fprintf(stderr, "Affe: das Programm antwortet seit 60 s nicht (Seed %llu)\n",
                     static_cast<unsigned long long>(g_seed));
        std::fflush(stderr);
        std::_Exit(3);
      }
    }
  }).detach();
}

enum class Art { Lokal, Testmodus, Netz };

class Affe : public QObject {
 public:
  Affe(uint64_t seed, Art art) : rng_(seed), art_(art) {}

  std::vector<Kopie*> kopien;
  long budget = 0;
  long getan = 0;
  QString fehler;
  std::deque<QString> protokoll;
  // Counters for the report.
  long spiele = 0;
  long antworten = 0;
  long siege = 0;
  long verbindungsfehler = 0;
  long nachrichten = 0;
  long nameUndStart = 0;
  long bildschirmBlicke = 0;
  long aufgezeichnet = 0;
  long lernstandOeffnungen = 0;
  long listenAenderungen = 0;
  long werSpieltWahlen = 0;
  long passwortVersuche = 0;
  long geprueft = 0;
  // The teacher password of this round's copies; empty: none.
  std::string passwort;
  // The copies send to a school server: the answers then stay on the
  // server whatever happens to the machine's record, so the monkey keeps
  // every child's record and name (no deletion, no renaming) in such rounds.
  bool mitServer = false;
  long amServerGeprueft = 0;

  // What the record must hold: (name key, task, answer) of every answer the
  // game reported while the recording was on and that had a name.
  using Eintrag = std::tuple<std::string, std::string, std::string>;
  std::map<const Kopie*, std::multiset<Eintrag>> erwartet;

  void beantwortet(const Kopie& k, const BeantworteteAufgabe& b) {
    ++aufgezeichnet;
    erwartet[&k].insert({lernstand::kindSchluessel(b.name), b.aufgabe, b.antwort});
  }

  // After the last send (nothing waits in any copy's outbox) the server
  // holds every answer the copies reported, each exactly once.
  QString serverPruefen(lernstand::TestServer& server) {
    const bool gesendet = QTest::qWaitFor(
        [this] {
          for (Kopie* k : kopien)
            if (k->p->aufzeichnung &&
                lernstand::Auskunft(k->p->aufzeichnung->pfad()).ungesendet() > 0)
              return false;
          return true;
        },
        30000);
    if (!gesendet) {
      QString stand;
      for (Kopie* k : kopien)
        if (k->p->versand)
          stand += QLatin1Char(' ') + QString::fromStdString(k->p->versand->stand().meldung);
      return QStringLiteral("Antworten bleiben ungesendet:") + stand;
    }
    std::multiset<Eintrag> soll, ist;
    for (const auto& [k, e] : erwartet) soll.insert(e.begin(), e.end());
    const std::string zeilen =
        server.sql("SELECT schluessel || chr(31) || aufgabe || chr(31) || antwort FROM antworten;");
    for (const QString& z :
         QString::fromStdString(zeilen).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      const QStringList f = z.split(QChar(31));
      if (f.size() != 3) return QStringLiteral("Zeile des Servers: ") + z;
      ist.insert({f[0].toStdString(), f[1].toStdString(), f[2].toStdString()});
    }
    amServerGeprueft += long(ist.size());
    if (ist != soll)
      return QStringLiteral("der Server hält %1 Antworten, gemeldet %2")
          .arg(ist.size())
          .arg(soll.size());
    return {};
  }

  // The record of each copy, read with the program's own reader, holds
  // exactly what was reported (as a multiset).
  QString aufzeichnungPruefen() {
    // An answer held up by a lock (another reader, the sender marking what
    // it sent) waits in memory; the program's timer writes it soon after.
    (void)QTest::qWaitFor(
        [this] {
          for (Kopie* k : kopien)
            if (k->p->aufzeichnung && k->p->aufzeichnung->wartend() > 0) return false;
          return true;
        },
        30000);
    for (size_t i = 0; i < kopien.size(); ++i) {
      Kopie& k = *kopien[i];
      if (!k.p->aufzeichnung) continue;
      if (k.p->aufzeichnung->wartend() > 0)
        return QStringLiteral("Kopie %1: %2 Antworten warten noch")
            .arg(i)
            .arg(k.p->aufzeichnung->wartend());
      std::multiset<Eintrag> ist;
      lernstand::Auskunft auskunft(k.p->aufzeichnung->pfad());
      if (auskunft.zustand() != lernstand::Zustand::Bereit &&
          auskunft.zustand() != lernstand::Zustand::KeineDatei)
        return QStringLiteral("Kopie %1: Lernstand nicht lesbar: %2")
            .arg(i)
            .arg(QString::fromStdString(auskunft.hinweis()));
      if (auskunft.zustand() == lernstand::Zustand::Bereit)
        for (const std::string& name : auskunft.namen())
          for (const lernstand::Antwort& a : auskunft.antworten(name))
            ist.insert({lernstand::kindSchluessel(a.name), a.aufgabe, a.antwort});
      const std::multiset<Eintrag>& soll = erwartet[&k];
      geprueft += long(ist.size());
      if (ist != soll) {
        QString unterschied;
        std::vector<Eintrag> fehlt, zuviel;
        std::set_difference(soll.begin(), soll.end(), ist.begin(), ist.end(),
                            std::back_inserter(fehlt));
        std::set_difference(ist.begin(), ist.end(), soll.begin(), soll.end(),
                            std::back_inserter(zuviel));
        for (const Eintrag& e : fehlt)
          unterschied += QStringLiteral(" fehlt (%1, %2, %3)")
                             .arg(QString::fromStdString(std::get<0>(e)),
                                  QString::fromStdString(std::get<1>(e)),
                                  QString::fromStdString(std::get<2>(e)));
        for (const Eintrag& e : zuviel)
          unterschied += QStringLiteral(" zu viel (%1, %2, %3)")
                             .arg(QString::fromStdString(std::get<0>(e)),
                                  QString::fromStdString(std::get<1>(e)),
                                  QString::fromStdString(std::get<2>(e)));
        return QStringLiteral("Kopie %1: der Lernstand hält %2 Antworten, gemeldet %3:%4")
            .arg(i)
            .arg(ist.size())
            .arg(soll.size())
            .arg(unterschied.left(2000));
      }
    }
    return {};
  }

  uint32_t zahl(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(rng_() % n); }
  bool muenze(uint32_t eins_von) { return zahl(eins_von) == 0; }

  modal::Answer antwort(const modal::Request& req) {
    if (req.text.startsWith(QLatin1String("Gratulation!"))) ++siege;
    if (req.text.startsWith(QLatin1String("Verbindungsfehler"))) ++verbindungsfehler;
    if (req.kind != modal::Kind::Question) return modal::Answer::Ok;
    if (req.text.startsWith(QStringLiteral("Soll auch der Lernstand von „"))) {
      // The record of a child removed from the class list goes with it now
      // and then: its answers are expected gone.
      const bool ja = muenze(3) && !mitServer;
      if (ja && kopieAmZug_) {
        const qsizetype von = req.text.indexOf(QStringLiteral("„")) + 1;
        const QString name = req.text.mid(von, req.text.indexOf(QStringLiteral("“")) - von);
        std::erase_if(erwartet[kopieAmZug_],
                      [key = lernstand::kindSchluessel(name.toStdString())](const Eintrag& e) {
                        return std::get<0>(e) == key;
                      });
      }
      log(ja ? "Lernstand mit löschen" : "Lernstand behalten");
      return ja ? modal::Answer::Yes : modal::Answer::No;
    }
    if (schluss_) return modal::Answer::Yes;
    return muenze(2) ? modal::Answer::Yes : modal::Answer::No;
  }

  // The game window takes input only once its activation has run: the
  // monkey, faster than any child, waits for that. (The activation itself
  // may show the window again, with other title-bar buttons; the hook
  // comes after it.)
  void beobachten(Kopie& k) { k.p->Spielfeld->installEventFilter(this); }
  void aktiviert(QWidget* w) { aktiviert_.insert(w); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) aktiviert_.erase(static_cast<QWidget*>(o));
    return false;
  }

  bool laufen() {
    seitFortschritt_.start();
    tick();
    // The ticks keep this loop busy until the round ends.
    while (!fertig_ && fehler.isEmpty())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The loops the actions opened unwind.
    (void)QTest::qWaitFor([this] { return tiefe_ == 0; }, 20000);
    beendet_ = true;
    return fehler.isEmpty();
  }

 private:
  void log(const QString& s) {
    const QString z = QStringLiteral("%1 [%2] %3").arg(getan).arg(wer_).arg(s);
    if (std::getenv("AFFE_PROTOKOLL")) std::fprintf(stderr, "%s\n", qPrintable(z));
    protokoll.push_back(z);
    if (protokoll.size() > 40) protokoll.pop_front();
  }
  void scheitern(const QString& was) {
    if (!fehler.isEmpty()) return;
    fehler = QStringLiteral("nach %1 Aktionen: %2").arg(getan).arg(was);
    std::fprintf(stderr, "Affe: %s\n", qPrintable(fehler));
    aufraeumen();
  }
  // After a failure every copy goes offline and closes its windows, also
  // those a message still on its way would open, so that every loop ends.
  void aufraeumen() {
    for (Kopie* k : kopien) {
      k->p->Netz->clientStill();
      k->p->Netz->serverAus();
      k->allesSchliessen();
    }
  }

  void tick() {
    if (beendet_) return;
    QTimer::singleShot(0, this, [this] { tick(); });
    if (!fehler.isEmpty()) return aufraeumen();
    if (fertig_) return;
    ++g_herzschlag;
    pruefen();
    if (!fehler.isEmpty()) return;
    if (!erwartungenErfuellt()) {
      if (seitFortschritt_.elapsed() > kFristMs) scheitern("wartet auf " + wartetAuf_);
      return;
    }
    if (seitFortschritt_.elapsed() > kFristMs) {
      QString lage;
      for (Kopie* k : kopien) {
        Programm& p = *k->p;
        lage += QStringLiteral(
                    " | Spielart %1, Spiel %2 (Ende %3, aktiviert %4, Computerzug %5), "
                    "Korrektur %6, Einstellungen %7, Client %8, Peer %9")
                    .arg(int(p.einstellungen.spielart))
                    .arg(p.Spielfeld->isVisible())
                    .arg(control<QPushButton>(p.Spielfeld, "BEnde")->isVisible())
                    .arg(aktiviert_.count(p.Spielfeld))
                    .arg(k->zugLaeuft())
                    .arg(p.Korrektur->isVisible())
                    .arg(p.Einstell->isVisible())
                    .arg(p.Netz->clientVerbunden())
                    .arg(p.Netz->peerVerbunden());
      }
      scheitern(QStringLiteral("keine Aktion mehr möglich") + lage);
      return;
    }
    if (schluss_) {
      schliessen();
      return;
    }
    if (getan >= budget) {
      schluss_ = true;
      return;
    }
    // While the computer moves its pointer the user rarely acts.
    for (Kopie* k : kopien)
      if (k->zugLaeuft() && !muenze(400)) return;
    const uint32_t welche = zahl(static_cast<uint32_t>(kopien.size()));
    Kopie& k = *kopien[welche];
    wer_ = int(welche);
    ++getan;
    seitFortschritt_.restart();
    ++tiefe_;
    // Two children who want to play over the network mostly go straight
    // to it; now and then they wander.
    if (art_ != Art::Netz || muenze(3) || !netzSchritt()) handeln(k);
    --tiefe_;
    seitFortschritt_.restart();
  }

  // --- What must always hold ----------------------------------------------

  void pruefen() {
    for (size_t i = 0; i < kopien.size(); ++i) {
      Kopie& k = *kopien[i];
      const QString wer = QStringLiteral("Kopie %1: ").arg(i);
      // A turn of the computer runs only in an open window.
      if (k.zugLaeuft() && !k.spielOffen())
        return scheitern(wer + "ein Computerzug läuft im geschlossenen Fenster");
      for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
          if (k.zelle(r, c) < 1 || k.zelle(r, c) > 4)
            return scheitern(wer + QStringLiteral("Feldzustand %1").arg(k.zelle(r, c)));
      Spielfenster* f = k.f();
      // A game window shown again holds the last game until its activation.
      if (!bereit(k)) continue;
      if (f->isVisible()) {
        // On one machine a child's task and a computer turn are never open
        // at once: both would be for the player to move.
        if (!IstNetzspiel(k.p->einstellungen.spielart) && f->partie().aufgabeOffen() &&
            k.zugLaeuft())
          return scheitern(wer + "Aufgabe eines Kindes während eines Computerzugs");
        // Every chosen cell belongs to an open task: the game checks it.
        if (const auto fehler = f->partie().zustandFehler())
          return scheitern(wer + QString::fromStdString(*fehler) + ": " + k.brettText());
        if (const auto fehler = bildschirmPruefen(k))
          return scheitern(wer + *fehler + ": " + k.brettText());
      } else {
        blicke_.erase(&k);
      }
      if (QString w = unschliessbar(k); !w.isEmpty()) return scheitern(wer + w);
    }
    if (art_ == Art::Netz && kopien.size() == 2 && erwartungen_.empty()) {
      Kopie& a = *kopien[0];
      Kopie& b = *kopien[1];
      if (!a.spielOffen()) nameUndStart_ = false;
      // A game window shown again holds the last game until its activation.
      const bool ruhig = !pcImNetz() && !nameUndStart_ && a.spielOffen() && b.spielOffen() &&
                         bereit(a) && bereit(b) && !a.f()->partie().aufgabeOffen() &&
                         !b.f()->partie().aufgabeOffen() && !a.korrekturOffen() &&
                         !b.korrekturOffen() && verbunden();
      if (ruhig && !a.bretterGleich(b))
        return scheitern("Bretter verschieden: " + a.brettText() + " | " + b.brettText());
    }
  }

  // The screen of an open game window shows every cell in the game's
  // colour. The repaints the window has asked for reach the screen first
  // (only those events are delivered); a cell counts as wrong when it shows
  // another colour than the game's in three looks in a row while the game's
  // state of it stays: a change the window was never told of, or drew
  // without asking for a repaint. (A repaint deferred to the next events,
  // as after the window was uncovered, has come by then.)
  // The screen is read when the game's board changed since the last look,
  // while a cell differs, and otherwise every 50 ms.
  struct Abweichung {
    uint8_t soll = 0;
    int blicke = 0;
  };
  struct Blick {
    std::map<std::pair<int, int>, Abweichung> abweichungen;
    std::string brett;
    QElapsedTimer zuletzt;
  };
  std::map<const Kopie*, Blick> blicke_;

  std::optional<QString> bildschirmPruefen(Kopie& k) {
    Blick& b = blicke_[&k];
    auto& abweichungen = b.abweichungen;
    const Spielfenster& f = *k.f();
    std::string brett(100, '\0');
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 10; ++c)
        brett[(r - 1) * 10 + c - 1] = char(f.partie().brett().Zellen[r][c].Zustand);
    if (abweichungen.empty() && brett == b.brett && b.zuletzt.isValid() && b.zuletzt.elapsed() < 50)
      return std::nullopt;
    b.brett = brett;
    b.zuletzt.start();
    ++bildschirmBlicke;
    QCoreApplication::sendPostedEvents(const_cast<Spielfenster*>(&f), QEvent::UpdateRequest);
    const QImage bild = testhilfe::bildschirmBild(&f);
    if (bild.isNull()) return std::nullopt;
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 10; ++c) {
        const uint8_t soll = f.partie().brett().Zellen[r][c].Zustand;
        const std::optional<uint8_t> ist = testhilfe::zustandAufDemBildschirm(bild, f, r, c);
        const auto it = abweichungen.find({r, c});
        if (ist == soll) {
          if (it != abweichungen.end()) abweichungen.erase(it);
          continue;
        }
        if (it == abweichungen.end() || it->second.soll != soll) {
          abweichungen[{r, c}] = {soll, 1};
          continue;
        }
        if (++it->second.blicke >= 3)
          return QStringLiteral("Feld (%1, %2) ist auf dem Bildschirm %3, im Spiel %4")
              .arg(r)
              .arg(c)
              .arg(testhilfe::zustandsName(ist), testhilfe::zustandsName(soll));
      }
    return std::nullopt;
  }

  // The window on top, if nobody can close it, says why.
  QString unschliessbar(Kopie& k) {
    Programm& p = *k.p;
    if (p.Korrektur->isVisible())
      return control<QPushButton>(p.Korrektur, "SchliessenKnopf")->isEnabled()
                 ? QString()
                 : QStringLiteral("Korrektur ohne Knopf");
    if (p.Spielfeld->isVisible()) {
      if (control<QPushButton>(p.Spielfeld, "BEnde")->isVisible() &&
          control<QPushButton>(p.Spielfeld, "BEnde")->isEnabled())
        return {};
      if (p.einstellungen.spielart == TSpielart::NetzClient && p.Netz->clientAktiv())
        return {};  // the server ends it
      return QStringLiteral("Spielfenster ohne Ende (Spielart %1)")
          .arg(int(p.einstellungen.spielart));
    }
    if (p.Einstell->isVisible()) {
      if (control<QPushButton>(p.Einstell, "OkButton")->isEnabled() ||
          control<QPushButton>(p.Einstell, "EscButton")->isEnabled())
        return {};
      if (p.Netz->clientAktiv()) return {};  // the server's name closes it
      return QStringLiteral("Einstellungen ohne Ok und Abbruch");
    }
    return {};
  }

  // A player named "PC" in a network game is played by the computer on one
  // side only and its moves are never sent: the boards part by design.
  bool pcImNetz() const {
    for (const Kopie* k : kopien)
      if (k->p->einstellungen.spieler1Name == "PC" || k->p->einstellungen.spieler2Name == "PC")
        return true;
    return false;
  }

  bool verbunden() const {
    return kopien.size() == 2 && kopien[0]->p->Netz->peerVerbunden() &&
           kopien[1]->p->Netz->clientVerbunden();
  }

  // --- Network: each message sent must have arrived before the next action --

 public:
  struct Erwartung {
    QString was;
    std::function<bool()> erfuellt;
  };
  void gesendet(Kopie& von, const std::string& n) {
    if (kopien.size() != 2 || n.empty()) return;
    const bool offen =
        von.p->einstellungen.spielart == TSpielart::NetzServer   ? von.p->Netz->peerVerbunden()
        : von.p->einstellungen.spielart == TSpielart::NetzClient ? von.p->Netz->clientVerbunden()
                                                                 : false;
    if (!offen) return;
    log(QStringLiteral("sendet %1").arg(QChar(n[0])));
    ++nachrichten;
    Kopie* an = &von == kopien[0] ? kopien[1] : kopien[0];
    const char tag = n[0];
    // A server that started its game before the client came plays it alone.
    if ((tag == 'W' || tag == 'L' || tag == 'F') && !an->spielOffen()) return;
    if (tag == 'W' || tag == 'L' || tag == 'F') {
      const netz::Zellcode z{uint8_t(n[1]), uint8_t(n[2]), uint8_t(n[3])};
      const uint8_t ziel = tag == 'W' ? kGewaehlt : tag == 'L' ? z.spieler : kFrei;
      erwartungen_.push_back(
          {QStringLiteral("%1 %2,%3").arg(tag).arg(z.zeile).arg(z.spalte), [an, z, tag, ziel] {
             const bool offen = an->f()->partie().offenerPeerZug().has_value() &&
                                *an->f()->partie().offenerPeerZug() == z;
             return an->zelle(z.zeile, z.spalte) == ziel && (tag == 'W' ? offen : !offen);
           }});
    } else if ((tag == 'S' || tag == 'T') && an->p->Titelbild->spielstartFrei()) {
      // The server's name is still on its way, and a name has no end mark:
      // the start joins it and the client takes both for the name. This
      // happens when the connection came while the server's user was in
      // the settings dialog that a menu choice opened (a player still named
      // "Mensch"); the game then runs on the server alone.
      ++nameUndStart;
      nameUndStart_ = true;
    } else if (tag == 'S' || tag == 'T') {
      erwartungen_.push_back({QStringLiteral("Spielstart"), [an] {
                                if (!an->spielOffen()) return false;
                                for (int r = 1; r <= 10; ++r)
                                  for (int c = 1; c <= 10; ++c)
                                    if (an->zelle(r, c) != kFrei) return false;
                                return true;
                              }});
    } else if (tag == 'X') {
      // A move the client sent before the "X" reached it belongs to the
      // game that ended; the protocol has no game number, so the server's
      // next game must not start before that move has come in. A child is
      // never that fast; the monkey lets the loopback deliver for a few
      // more ticks.
      auto ticks = std::make_shared<int>(0);
      erwartungen_.push_back(
          {QStringLiteral("X"), [an, ticks] { return !an->spielOffen() && ++*ticks > 10; }});
    }
  }

 private:
  bool erwartungenErfuellt() {
    // The server's name travels without an end mark: nothing may follow it
    // before it has arrived.
    if (verbunden() && kopien[1]->p->Titelbild->spielstartFrei()) {
      wartetAuf_ = QStringLiteral("Name des Servers");
      return false;
    }
    if (erwartungen_.empty()) return true;
    // A broken connection delivers nothing more.
    if (!verbunden() || pcImNetz() || nameUndStart_) {
      erwartungen_.clear();
      return true;
    }
    while (!erwartungen_.empty() && erwartungen_.front().erfuellt()) erwartungen_.pop_front();
    if (erwartungen_.empty()) return true;
    wartetAuf_ = erwartungen_.front().was;
    return false;
  }

  // --- Actions ------------------------------------------------------------

  // The next step toward a network game: the server listens, the client
  // connects, the server starts a game. False when there is none.
  bool netzSchritt() {
    Kopie& s = *kopien[0];
    Kopie& c = *kopien[1];
    // A window over the others (a name to pick, the teacher's windows) is
    // answered first, by the usual actions.
    for (Kopie* k : kopien) {
      const Programm& p = *k->p;
      if (p.WerSpielt->isVisible() || p.Passwort->isVisible() || p.Klassenliste->isVisible() ||
          p.Lernstand->isVisible())
        return false;
    }
    if (verbunden()) {
      Programm& p = *s.p;
      if (!bereit(s)) return false;
      if (p.Korrektur->isVisible() || p.Spielfeld->isVisible() || p.Einstell->isVisible())
        return false;
      wer_ = 0;
      titelHandeln(s, true);
      return true;
    }
    if (!s.p->Netz->hoert() || s.p->einstellungen.spielart != TSpielart::NetzServer)
      return netzRolle(s, true);
    if (!c.p->Netz->clientAktiv()) return netzRolle(c, false);
    return false;
  }
  bool netzRolle(Kopie& k, bool server) {
    Programm& p = *k.p;
    wer_ = server ? 0 : 1;
    if (!bereit(k)) return false;
    if (p.Korrektur->isVisible()) {
      log("Schließen (Netz)");
      control<QPushButton>(p.Korrektur, "SchliessenKnopf")->click();
    } else if (p.Spielfeld->isVisible()) {
      if (!control<QPushButton>(p.Spielfeld, "BEnde")->isVisible()) return false;
      log("Ende (Netz)");
      control<QPushButton>(p.Spielfeld, "BEnde")->click();
    } else if (!p.Einstell->isVisible()) {
      log("Menü Einstellungen (Netz)");
      control<QAction>(p.Titelbild, "Einstell")->trigger();
    } else if (TEinstell* e = p.Einstell; !control<QGroupBox>(e, "NetzBox")->isEnabled()) {
      log("Spielart 3 (Netz)");
      control<RadioGroup>(e, "SpielArt")->item(3)->click();
    } else if (server) {
      log("Server (Netz)");
      control<QRadioButton>(e, "ServerButton")->click();
      if (muenze(3)) control<QCheckBox>(e, "TempoBox")->click();
    } else if (!control<QRadioButton>(e, "ClientButton")->isChecked()) {
      log("Client (Netz)");
      control<QRadioButton>(e, "ClientButton")->click();
    } else {
      log("Verbinden 127.0.0.1 (Netz)");
      control<QLineEdit>(e, "IPEdit")->setText(QStringLiteral("127.0.0.1"));
      control<QPushButton>(e, "ConnectButton")->click();
    }
    return true;
  }

  // The game window on top of this copy has had its activation, which sets
  // up the board.
  bool bereit(const Kopie& k) const {
    const Programm& p = *k.p;
    return p.Korrektur->isVisible() || !p.Spielfeld->isVisible() || aktiviert_.count(p.Spielfeld);
  }

  void handeln(Kopie& k) {
    Programm& p = *k.p;
    if (!bereit(k)) {
      --getan;
      return;
    }
    kopieAmZug_ = &k;
    // The Lernstand window reads the record in the background: the teacher
    // waits for what it shows.
    if (p.Lernstand->isVisible() && p.Lernstand->laedt()) {
      --getan;
      return;
    }
    if (p.WerSpielt->isVisible())
      werSpieltHandeln(k);
    else if (p.Passwort->isVisible())
      passwortHandeln(k);
    else if (p.Klassenliste->isVisible())
      klassenlisteHandeln(k);
    else if (p.Lernstand->isVisible())
      lernstandHandeln(k);
    else if (p.Korrektur->isVisible())
      korrekturHandeln(k);
    else if (p.Spielfeld->isVisible())
      spielHandeln(k);
    else if (p.Einstell->isVisible())
      einstellHandeln(k);
    else
      titelHandeln(k);
  }

  void titelHandeln(Kopie& k, bool spielen = false) {
    TTitelbild* t = k.p->Titelbild;
    // Now and then the teacher looks at the record; the other choices keep
    // their shares.
    if (!spielen && k.p->aufzeichnung && muenze(5)) {
      log("Menü Lernstand");
      ++lernstandOeffnungen;
      control<QAction>(t, "Lernstand")->trigger();
      return;
    }
    const uint32_t w = spielen ? 0 : zahl(10);
    if (w < 6) {
      if (!t->spielstartFrei()) return log("Spielstart gesperrt");
      // The task kinds sit in submenus of "Spielstart".
      QList<QAction*> arten;
      for (QAction* m : control<QMenu>(t, "SpielstartMenue")->actions()) {
        if (!m->isEnabled()) continue;
        const QList<QAction*> unten = m->menu() ? m->menu()->actions() : QList<QAction*>{m};
        for (QAction* a : unten)
          if (a->isEnabled() && !a->isSeparator() && !a->menu()) arten << a;
      }
      if (arten.isEmpty()) return;
      QAction* a = arten[zahl(arten.size())];
      log("Menü " + a->text());
      ++spiele;
      a->trigger();
    } else if (w < 9) {
      log("Menü Einstellungen");
      control<QAction>(t, "Einstell")->trigger();
    } else {
      log("Menü Info");
      control<QAction>(t, "Info")->trigger();
    }
  }

  // Names as a teacher or a child might type them: valid ones, the
  // reserved ones, blanks, a name too long, control characters.
  QString zufallsName() {
    static const char* namen[] = {"Anna", "Ben",    "Zoë", "Jürgen", "tom",   " TOM ", "PC",
                                  "pc",   "Mensch", "",    "Lena",   "Émile", "Ali"};
    const uint32_t w = zahl(16);
    if (w < 13) return QString::fromUtf8(namen[w]);
    if (w == 13) return QString(60, QLatin1Char('x'));
    if (w == 14) return QStringLiteral("Ma") + QChar(9) + QStringLiteral("x");
    return QStringLiteral("Li") + QChar(0x1b) + QStringLiteral("sa") + QChar(0);
  }

  void lernstandHandeln(Kopie& k) {
    TLernstand* l = k.p->Lernstand;
    const uint32_t w = zahl(20);
    if (w < 5) {
      auto* kind = control<QComboBox>(l, "Kind");
      if (kind->count() == 0 || !kind->isEnabled()) return log("kein Kind zur Wahl");
      const int i = int(zahl(uint32_t(kind->count())));
      log(QStringLiteral("Kind %1").arg(kind->itemText(i)));
      kind->setCurrentIndex(i);
    } else if (w < 8) {
      auto* zeitraum = control<QComboBox>(l, "Zeitraum");
      const int i = int(zahl(uint32_t(zeitraum->count())));
      log(QStringLiteral("Zeitraum %1").arg(i));
      zeitraum->setCurrentIndex(i);
    } else if (w < 10) {
      auto* ein = control<QCheckBox>(l, "Aufzeichnen");
      if (!ein->isEnabled()) return log("Aufzeichnen gesperrt");
      log(ein->isChecked() ? "Aufzeichnen aus" : "Aufzeichnen ein");
      QTest::mouseClick(ein, Qt::LeftButton, {}, QPoint(4, ein->height() / 2));
    } else if (w < 15) {
      auto* knopf = control<QPushButton>(l, "KlassenlisteKnopf");
      if (!knopf->isEnabled() || !knopf->isVisible()) return log("Klassenliste gesperrt");
      log("Klassenliste");
      knopf->click();
    } else {
      log("Lernstand schließen");
      if (muenze(3))
        l->close();
      else
        control<QPushButton>(l, "Schliessen")->click();
    }
  }

  void klassenlisteHandeln(Kopie& k) {
    TKlassenliste* kl = k.p->Klassenliste;
    auto* liste = control<QListWidget>(kl, "Liste");
    auto* feld = control<QLineEdit>(kl, "NameFeld");
    const QStringList vorher = kl->namen();
    const uint32_t w = zahl(20);
    if (w < 6) {
      const QString name = zufallsName();
      log("Hinzufügen " + name);
      feld->setText(name);
      control<QPushButton>(kl, "Hinzufuegen")->click();
    } else if (w < 9) {
      if (liste->count() == 0 || mitServer) return log("Liste leer oder Schulserver");
      liste->setCurrentRow(int(zahl(uint32_t(liste->count()))));
      const QString alt = liste->currentItem()->text();
      const QString neu = zufallsName();
      log(QStringLiteral("Umbenennen %1 in %2").arg(alt, neu));
      feld->setText(neu);
      control<QPushButton>(kl, "Umbenennen")->click();
      // The record is renamed with the list: its answers go under the new name.
      const QStringList nachher = kl->namen();
      QStringList weg, dazu;
      for (const QString& n : vorher)
        if (!nachher.contains(n)) weg << n;
      for (const QString& n : nachher)
        if (!vorher.contains(n)) dazu << n;
      if (weg.size() == 1 && dazu.size() == 1) {
        ++listenAenderungen;
        const std::string von = lernstand::kindSchluessel(weg[0].toStdString());
        const std::string zu = lernstand::kindSchluessel(dazu[0].toStdString());
        std::multiset<Eintrag>& soll = erwartet[&k];
        std::multiset<Eintrag> neu_;
        for (const Eintrag& e : soll)
          neu_.insert(std::get<0>(e) == von ? Eintrag{zu, std::get<1>(e), std::get<2>(e)} : e);
        soll = std::move(neu_);
      }
      return;
    } else if (w < 12) {
      if (liste->count() == 0) return log("Liste leer");
      liste->setCurrentRow(int(zahl(uint32_t(liste->count()))));
      log("Entfernen " + liste->currentItem()->text());
      control<QPushButton>(kl, "Entfernen")->click();
    } else if (w < 14) {
      const QString name = zufallsName();
      log("Tippen " + name);
      feld->selectAll();
      feld->insert(name);
    } else {
      log("Klassenliste schließen");
      if (muenze(3))
        kl->close();
      else
        control<QPushButton>(kl, "Schliessen")->click();
    }
    if (kl->namen() != vorher) ++listenAenderungen;
  }

  void passwortHandeln(Kopie& k) {
    TLehrerpasswort* pw = k.p->Passwort;
    const uint32_t w = zahl(10);
    auto* feld = control<QLineEdit>(pw, "Passwort");
    if (w < 7) {
      // The teacher's password, or a wrong one (then the wait grows).
      const bool richtig = !passwort.empty() && !muenze(3);
      const QString text = richtig ? QString::fromStdString(passwort) : QStringLiteral("falsch");
      log(richtig ? "Passwort richtig" : "Passwort falsch");
      ++passwortVersuche;
      feld->setText(text);
      if (auto* wieder = control<QLineEdit>(pw, "Wiederholung"); wieder->isVisible())
        wieder->setText(text);
      auto* ok = control<QPushButton>(pw, "Ok");
      if (!ok->isEnabled()) return log("Ok gesperrt (Wartezeit)");
      ok->click();
    } else if (w < 9) {
      log("Escape im Passwort");
      QTest::keyClick(feld, Qt::Key_Escape);
    } else {
      log("Abbrechen im Passwort");
      control<QPushButton>(pw, "Abbrechen")->click();
    }
  }

  void werSpieltHandeln(Kopie& k) {
    TWerSpielt* ws = k.p->WerSpielt;
    const uint32_t w = zahl(20);
    if (w < 12) {
      std::vector<QPushButton*> knoepfe;
      for (int i = 0; i < 64; ++i) {
        const QByteArray name = QStringLiteral("Name_%1").arg(i).toLatin1();
        auto* b = testhilfe::findControl<QPushButton>(ws, name.constData());
        if (!b) break;
        if (b->isVisible() && b->isEnabled()) knoepfe.push_back(b);
      }
      if (knoepfe.empty()) return log("kein Name zur Wahl");
      QPushButton* b = knoepfe[zahl(uint32_t(knoepfe.size()))];
      log("Wer spielt: " + b->text());
      ++werSpieltWahlen;
      b->click();
    } else if (w < 16) {
      static const char buchstaben[] = "abjltz";
      const char ch = buchstaben[zahl(sizeof buchstaben - 1)];
      log(QStringLiteral("Wer spielt: Taste %1").arg(QChar(ch)));
      QTest::keyClick(ws, ch);
    } else if (w < 17) {
      for (const char* n : {"Weiter", "Zurueck"})
        if (auto* b = control<QPushButton>(ws, n); b->isVisible() && b->isEnabled()) {
          log(QStringLiteral("Wer spielt: %1").arg(QString::fromLatin1(n)));
          b->click();
          return;
        }
    } else if (w < 19) {
      log("Wer spielt: Escape");
      QTest::keyClick(ws, Qt::Key_Escape);
    } else {
      log("Wer spielt: Abbrechen");
      control<QPushButton>(ws, "Abbrechen")->click();
    }
  }

  void einstellHandeln(Kopie& k) {
    TEinstell* e = k.p->Einstell;
    static const char* namen[] = {"Anna", "PC", "pc", "Mensch", "", "Jürgen", "Ben", "Zoë"};
    const uint32_t w = zahl(20);
    if (w < 3) {
      // In a local round the network group is tried, too, but rarely.
      uint32_t i = zahl(4);
      if (i == 3 && art_ != Art::Netz && !muenze(4)) i = zahl(3);
      log(QStringLiteral("Spielart %1").arg(i));
      control<RadioGroup>(e, "SpielArt")->item(int(i))->click();
    } else if (w < 5) {
      const int i = int(zahl(4));
      log(QStringLiteral("Zahlenbereich %1").arg(i));
      control<RadioGroup>(e, "ZahlenbereichWahl")->item(i)->click();
    } else if (w < 7) {
      QLineEdit* feld =
          muenze(2) ? control<QLineEdit>(e, "Name1Feld") : control<QLineEdit>(e, "Name2Feld");
      if (!feld->isEnabled()) return log("Namensfeld gesperrt");
      const QString name = QString::fromUtf8(namen[zahl(8)]);
      log("Name " + name);
      feld->selectAll();
      if (name.isEmpty())
        QTest::keyClick(feld, Qt::Key_Delete);
      else if (name.toLatin1() == name.toUtf8())
        QTest::keyClicks(feld, name);
      else
        feld->insert(name);  // typed through an input method
    } else if (w < 8) {
      const int v = 1 + int(zahl(7));
      log(QStringLiteral("Tempo %1").arg(v));
      control<QSlider>(e, "ZeigerRegler")->setValue(v);
    } else if (w < 11) {
      log("Ok");
      control<QPushButton>(e, "OkButton")->click();
    } else if (w < 12) {
      log("Abbruch");
      control<QPushButton>(e, "EscButton")->click();
    } else if (w < 13) {
      log("Schließfeld der Einstellungen");
      if (control<QPushButton>(e, "OkButton")->isEnabled() ||
          control<QPushButton>(e, "EscButton")->isEnabled())
        e->close();
    } else if (w < 15) {
      if (art_ != Art::Netz && !muenze(3)) return;
      log("Server");
      control<QRadioButton>(e, "ServerButton")->click();
    } else if (w < 17) {
      if (art_ != Art::Netz && !muenze(3)) return;
      log("Client");
      control<QRadioButton>(e, "ClientButton")->click();
    } else if (w < 18) {
      log("Tempo-Spiel");
      control<QCheckBox>(e, "TempoBox")->click();
    } else {
      // Only the loopback address, or texts that are no address at all.
      static const char* adressen[] = {"127.0.0.1", "127.0.0.1", "127.0.0.1",
                                       "",          "schule-pc", "127.0.0."};
      const QString a = QString::fromLatin1(adressen[zahl(6)]);
      if (control<QLineEdit>(e, "IPEdit")->isEnabled() &&
          !control<QLineEdit>(e, "IPEdit")->isHidden())
        control<QLineEdit>(e, "IPEdit")->setText(a);
      log("Verbinden " + control<QLineEdit>(e, "IPEdit")->text());
      control<QPushButton>(e, "ConnectButton")->click();
    }
  }

  void spielHandeln(Kopie& k) {
    Spielfenster* f = k.f();
    const uint32_t w = zahl(100);
    if (w < 35 || (w >= 97 && !control<QTimer>(f, "NeustartUhr")->isActive())) {
      // A cell, mostly a free one; now and then a point between cells.
      int r = 1 + int(zahl(10)), c = 1 + int(zahl(10));
      for (int versuch = 0; versuch < 20 && k.zelle(r, c) != kFrei; ++versuch) {
        r = 1 + int(zahl(10));
        c = 1 + int(zahl(10));
      }
      const TPunkt m = ZellMitte(k.p->partie.brett().Zellen[r][c]);
      QPoint punkt(m.x, m.y);
      if (muenze(10))
        punkt = QPoint(int(zahl(control<PaintBox>(f, "BrettFlaeche")->width())),
                       int(zahl(control<PaintBox>(f, "BrettFlaeche")->height())));
      log(QStringLiteral("Klick %1,%2").arg(punkt.x()).arg(punkt.y()));
      QTest::mouseClick(control<PaintBox>(f, "BrettFlaeche"), Qt::LeftButton, {}, punkt);
    } else if (w < 65) {
      if (!f->partie().aufgabeOffen() || !control<QGroupBox>(f, "Tastenfeld")->isEnabled())
        return tasteHandeln(k);
      // An answer on the keypad or the keyboard, right or wrong.
      std::string text = k.p->partie.aufgabe().LoesungText;
      const bool richtig = !muenze(3);
      if (!richtig) text += muenze(2) ? "1" : "";
      const bool tastatur = muenze(2);
      log(QStringLiteral("Antwort %1 %2 (%3)")
              .arg(QString::fromStdString(text), richtig ? "richtig" : "falsch",
                   tastatur ? "Tastatur" : "Tasten"));
      ++antworten;
      for (char ch : text) {
        if (tastatur)
          QTest::keyClick(f, ch);
        else if (QPushButton* b = k.tasteFuer(ch))
          b->click();
        if (!f->isVisible()) return;
      }
      if (tastatur && !text.empty())
        QTest::keyClick(f, Qt::Key_Return);
      else
        control<QPushButton>(f, "Taste_Enter")->click();
    } else if (w < 77) {
      tasteHandeln(k);
    } else if (w < 94) {
      static const char tasten[] = "0123456789,-\b\ra+ ";
      const char ch = tasten[zahl(sizeof tasten - 1)];
      log(QStringLiteral("Taste %1").arg(int(ch)));
      if (ch == '\b')
        QTest::keyClick(f, Qt::Key_Backspace);
      else if (ch == '\r')
        QTest::keyClick(f, Qt::Key_Return);
      else
        QTest::keyClick(f, ch);
    } else if (w < 95) {
      if (!control<QPushButton>(f, "BNeu")->isVisible()) return;
      log("Neu");
      if (control<QPushButton>(f, "BNeu")->isEnabled()) ++spiele;
      control<QPushButton>(f, "BNeu")->click();
    } else if (w < 96) {
      if (!control<QPushButton>(f, "BEnde")->isVisible()) return;
      log("Ende");
      control<QPushButton>(f, "BEnde")->click();
    } else if (w < 97) {
      // No close box on a network client.
      if (!control<QPushButton>(f, "BEnde")->isVisible() || muenze(2)) return;
      log("Schließfeld des Spiels");
      f->close();
    } else {
      // The test mode's timer: its tick comes now instead of after 9 s.
      if (!control<QTimer>(f, "NeustartUhr")->isActive()) return;
      log("Zeitgeber");
      ++spiele;
      f->neustartUhrAbgelaufen();
    }
  }

  // A key of the on-screen keypad, enabled or not.
  void tasteHandeln(Kopie& k) {
    Spielfenster* f = k.f();
    QPushButton* tasten[] = {
        control<QPushButton>(f, "Taste_0"),     control<QPushButton>(f, "Taste_1"),
        control<QPushButton>(f, "Taste_2"),     control<QPushButton>(f, "Taste_3"),
        control<QPushButton>(f, "Taste_4"),     control<QPushButton>(f, "Taste_5"),
        control<QPushButton>(f, "Taste_6"),     control<QPushButton>(f, "Taste_7"),
        control<QPushButton>(f, "Taste_8"),     control<QPushButton>(f, "Taste_9"),
        control<QPushButton>(f, "Taste_Komma"), control<QPushButton>(f, "Taste_Enter"),
        control<QPushButton>(f, "Taste_BS"),    control<QPushButton>(f, "Taste_PM")};
    QPushButton* b = tasten[zahl(14)];
    log("Knopf " + b->text());
    QTest::mouseClick(b, Qt::LeftButton);
  }

  void korrekturHandeln(Kopie& k) {
    if (muenze(4)) {
      log("Schließfeld der Korrektur");
      k.p->Korrektur->close();
    } else {
      log("Schließen");
      QTest::mouseClick(control<QPushButton>(k.p->Korrektur, "SchliessenKnopf"), Qt::LeftButton);
    }
  }

  // --- The end of a round: everything closed as a user closes it ----------

  void schliessen() {
    bool offen = false;
    for (Kopie* k : kopien) {
      Programm& p = *k->p;
      if (!bereit(*k)) {
        offen = true;
      } else if (p.WerSpielt->isVisible()) {
        offen = true;
        control<QPushButton>(p.WerSpielt, "Abbrechen")->click();
      } else if (p.Passwort->isVisible()) {
        offen = true;
        control<QPushButton>(p.Passwort, "Abbrechen")->click();
      } else if (p.Klassenliste->isVisible()) {
        offen = true;
        control<QPushButton>(p.Klassenliste, "Schliessen")->click();
      } else if (p.Lernstand->isVisible()) {
        offen = true;
        if (!p.Lernstand->laedt()) control<QPushButton>(p.Lernstand, "Schliessen")->click();
      } else if (p.Korrektur->isVisible()) {
        offen = true;
        control<QPushButton>(p.Korrektur, "SchliessenKnopf")->click();
      } else if (p.Spielfeld->isVisible()) {
        offen = true;
        if (control<QPushButton>(p.Spielfeld, "BEnde")->isVisible())
          control<QPushButton>(p.Spielfeld, "BEnde")->click();
      } else if (p.Einstell->isVisible()) {
        offen = true;
        if (control<QPushButton>(p.Einstell, "EscButton")->isEnabled())
          control<QPushButton>(p.Einstell, "EscButton")->click();
        else
          control<RadioGroup>(p.Einstell, "SpielArt")->item(0)->click();  // leaves the network game
      }
    }
    if (!offen) fertig_ = true;
  }

  std::mt19937_64 rng_;
  Art art_;
  bool schluss_ = false;
  bool fertig_ = false;
  bool beendet_ = false;
  bool nameUndStart_ = false;
  int wer_ = 0;
  int tiefe_ = 0;
  Kopie* kopieAmZug_ = nullptr;
  QElapsedTimer seitFortschritt_;
  std::deque<Erwartung> erwartungen_;
  std::set<QWidget*> aktiviert_;
  QString wartetAuf_;
};

}  // namespace

class AffeTest : public QObject {
  Q_OBJECT

  Affe* affe_ = nullptr;

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    modal::setMessageHandler([this](const modal::Request& req) {
      return affe_ ? affe_->antwort(req) : modal::Answer::Ok;
    });
    modal::setWindowHook([this](QWidget* w) {
      if (affe_) affe_->aktiviert(w);
    });
    waechterStarten();
  }
  void cleanupTestCase() { g_ende = true; }

  void langeSitzung() {
    std::mt19937_64 rundenSeeds(g_seed);
    long rest = g_aktionen;
    long runden = 0, spiele = 0, antworten = 0, siege = 0, fehler = 0, nachrichten = 0;
    long nameUndStart = 0, blicke = 0;
    std::unique_ptr<lernstand::TestServer> server;
    long serverRunden = 0, amServer = 0;
    long aufgezeichnet = 0, oeffnungen = 0, aenderungen = 0, wahlen = 0, versuche = 0, geprueft = 0;
    const Art arten[] = {Art::Lokal, Art::Netz, Art::Testmodus, Art::Lokal, Art::Netz};
    QElapsedTimer uhr;
    uhr.start();
    // Every full round takes its budget of actions.
    for (; runden + 1 < g_ab && rest > 0; ++runden) {
      (void)rundenSeeds();
      rest -= std::min(rest, kRunde);
    }
    while (rest > 0) {
      const Art art = arten[runden % 5];
      const uint64_t seed = rundenSeeds();
      Affe affe(seed, art);
      affe.budget = std::min(rest, kRunde);
      const uint16_t port = freierPort();
      std::vector<std::unique_ptr<Kopie>> kopien;
      // Each copy's record in a folder of its own; in some rounds a class
      // list (then "Wer spielt?" asks for the names) and a teacher password.
      // The choice comes from the round's seed, apart from the actions'.
      std::mt19937_64 lage(seed ^ 0x5a17u);
      const bool mitListe = lage() % 2 == 0;
      const bool mitPasswort = lage() % 3 == 0;
      if (mitPasswort) affe.passwort = "Lehrer-" + std::to_string(lage() % 1000);
      // A part of the rounds sends to the school server, the same for every
      // copy; it starts with the first such round and starts empty each.
      affe.mitServer = lage() % 4 == 0;
      if (affe.mitServer) {
        if (!server) server = std::make_unique<lernstand::TestServer>();
        server->sql(
            "TRUNCATE antworten, antworten_je_tag, antworten_je_kind; "
            "UPDATE zw_grenzen SET antworten_je_stunde = 1000000;");
      }
      std::vector<std::unique_ptr<QTemporaryDir>> ordner;
      const auto neueKopie = [&](const QStringList& argumente, const QString& name) {
        ordner.push_back(std::make_unique<QTemporaryDir>());
        const QString o = ordner.back()->path();
        if (mitListe) {
          QFile f(QDir(o).filePath(QString::fromUtf8(lernstand::kKlassenlisteDatei)));
          if (f.open(QIODevice::WriteOnly))
            f.write(QStringLiteral("Anna\nBen\nZoë\nJürgen\nLena\n").toUtf8());
        }
        if (mitPasswort)
          lernstand::passwortSetzen(
              QDir(o).filePath(QString::fromUtf8(lernstand::kPasswortDatei)).toStdString(),
              affe.passwort);
        const QString einstellungen = QDir(o).filePath(QStringLiteral("kauz.cfg"));
        if (affe.mitServer) {
          QFile f(einstellungen);
          if (f.open(QIODevice::WriteOnly))
            f.write(QString::fromStdString(
                        "LernstandServer=" + server->kind().verbindung +
                        "\nLernstandPasswortDatei=" + server->kind().passwortDatei + "\n")
                        .toUtf8());
        }
        kopien.push_back(std::make_unique<Kopie>(argumente, name, port, o, einstellungen));
      };
      if (art == Art::Testmodus) {
        neueKopie(QStringList{"test"}, QString());
      } else {
        neueKopie(QStringList{}, QStringLiteral("Anna"));
        if (art == Art::Netz) neueKopie(QStringList{}, QStringLiteral("Jürgen"));
      }
      for (auto& k : kopien) {
        affe.kopien.push_back(k.get());
        affe.beobachten(*k);
        Kopie* kp = k.get();
        auto senden = kp->p->peer.sendeweg();
        kp->p->peer.sendenUeber([&affe, kp, senden](const std::string& n) {
          affe.gesendet(*kp, n);
          senden(n);
        });
        // Every answer the game reports goes on to the record; what the
        // record took (switched on, under a name) is expected in its file.
        auto melden = kp->p->partie.beantwortetMeldung();
        kp->p->partie.beantwortetMeldenAn([&affe, kp, melden](const BeantworteteAufgabe& b) {
          Programm& p = *kp->p;
          const bool ein = p.aufzeichnung && p.aufzeichnung->ein;
          const size_t ohneName = p.aufzeichnung ? p.aufzeichnung->ohneName() : 0;
          if (melden) melden(b);
          if (ein && p.aufzeichnung->ohneName() == ohneName) affe.beantwortet(*kp, b);
        });
      }
      affe_ = &affe;
      const bool ok = affe.laufen();
      affe_ = nullptr;
      QString aufzeichnung;
      if (ok) aufzeichnung = affe.aufzeichnungPruefen();
      if (ok && aufzeichnung.isEmpty() && affe.mitServer) {
        aufzeichnung = affe.serverPruefen(*server);
        ++serverRunden;
      }
      if (!aufzeichnung.isEmpty())
        affe.fehler = QStringLiteral("am Ende der Runde: ") + aufzeichnung;
      const bool ok2 = ok && aufzeichnung.isEmpty();
      rest -= affe.getan;
      ++runden;
      spiele += affe.spiele;
      antworten += affe.antworten;
      siege += affe.siege;
      fehler += affe.verbindungsfehler;
      nachrichten += affe.nachrichten;
      nameUndStart += affe.nameUndStart;
      blicke += affe.bildschirmBlicke;
      aufgezeichnet += affe.aufgezeichnet;
      oeffnungen += affe.lernstandOeffnungen;
      aenderungen += affe.listenAenderungen;
      wahlen += affe.werSpieltWahlen;
      versuche += affe.passwortVersuche;
      geprueft += affe.geprueft;
      amServer += affe.amServerGeprueft;
      if (!ok2) {
        std::fprintf(stderr, "Affe: Fehler in Runde %ld (Seed %llu, Aktionen %ld): %s\n", runden,
                     static_cast<unsigned long long>(g_seed), g_aktionen, qPrintable(affe.fehler));
        std::fprintf(stderr, "Die letzten Aktionen:\n");
        for (const QString& s : affe.protokoll) std::fprintf(stderr, "  %s\n", qPrintable(s));
        std::fprintf(stderr, "Wiederholen: tools/monkey.sh %ld %llu\n", g_aktionen,
                     static_cast<unsigned long long>(g_seed));
        std::fprintf(stderr, "Nur diese Runde: AFFE_AB=%ld tools/monkey.sh %ld %llu\n", runden,
                     runden * kRunde, static_cast<unsigned long long>(g_seed));
        QFAIL(qPrintable(affe.fehler));
      }
      kopien.clear();
      QTest::qWait(1);  // deferred deletions of the closed sockets
    }
    std::printf(
        "Affe: %ld Aktionen in %ld Runden, %ld Spiele, %ld Antworten, %ld Siege, %ld Züge übers "
        "Netz, %ld Verbindungsfehler, %ld Spielstarts mit dem Namen zusammen, %ld Blicke auf den "
        "Bildschirm, %ld Antworten aufgezeichnet, %ld im Lernstand geprüft, %ld mal das "
        "Lernstand-Fenster, %ld Änderungen der Klassenliste, %ld Namen bei „Wer spielt?“, %ld "
        "Passworteingaben, %ld Runden mit dem Schulserver, %ld Antworten auf dem Server geprüft, "
        "Seed %llu, %.1f s\n",
        g_aktionen - rest, runden, spiele, antworten, siege, nachrichten, fehler, nameUndStart,
        blicke, aufgezeichnet, geprueft, oeffnungen, aenderungen, wahlen, versuche, serverRunden,
        amServer, static_cast<unsigned long long>(g_seed), uhr.elapsed() / 1000.0);
  }
};

}  // namespace zw

int main(int argc, char** argv) {
  if (const char* a = std::getenv("AFFE_AKTIONEN")) zw::g_aktionen = std::atol(a);
  if (const char* s = std::getenv("AFFE_SEED")) zw::g_seed = std::strtoull(s, nullptr, 10);
  if (const char* r = std::getenv("AFFE_AB")) zw::g_ab = std::max(1L, std::atol(r));
  // Our own arguments are taken out before Qt Test sees the rest.
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-aktionen" && i + 1 < argc) {
      zw::g_aktionen = std::atol(argv[++i]);
    } else if (a == "-ab" && i + 1 < argc) {
      zw::g_ab = std::max(1L, std::atol(argv[++i]));
    } else if (a == "-seed" && i + 1 < argc) {
      zw::g_seed = std::strtoull(argv[++i], nullptr, 10);
    } else {
      rest.push_back(argv[i]);
    }
  }
  int n = static_cast<int>(rest.size());
  // A long run takes longer than Qt Test's five minutes per function; the
  // monkey's own watchdogs catch a hang.
  if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
    qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
  QApplication app(n, rest.data());
  zw::AffeTest test;
  return QTest::qExec(&test, n, rest.data());
}

#include "test_affe.moc"
