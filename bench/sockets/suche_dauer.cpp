// How long the search for a game takes from "Suchen" to the entry shown, over
// 127.0.0.1: a copy of the program waits as server, a second one in the
// client role presses "Suchen" again and again, and the time until its list
// shows the server is taken each time. Runs offscreen; prints median, 99th
// percentile and maximum in microseconds.
//
//   suche_dauer [rounds, default 200] [UDP port]
//
// With a port, the client searches a server of another process on
// 127.0.0.1 at that port (a copy of zahlenwabe in the server role: 49153)
// instead of its own.
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/programm.h"
#include "app/start.h"
#include "sockets/netzspiel.h"
#include "sockets/netzsuche.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "platform/steuerelemente.h"
#include "windows/einstellungen.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zw::anwendungEinrichten(app);
  zw::modal::setMessageHandler([](const zw::modal::Request&) { return zw::modal::Answer::Ok; });
  const int runden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

  const int fremderPort = argc > 2 ? std::atoi(argv[2]) : 0;
  std::unique_ptr<zw::Programm> server;
  uint16_t port = static_cast<uint16_t>(fremderPort);
  if (fremderPort <= 0 || fremderPort > 65535) {
    server = std::make_unique<zw::Programm>();
    zw::fensterErzeugen(*server);
    server->Netz->port = 0;
    server->Antwort->port = 0;
    server->Einstell->findChild<zw::RadioGroup*>("SpielArt")->item(3)->click();
    server->Einstell->findChild<QRadioButton*>("ServerButton")->click();
    if (!server->Antwort->antwortet()) {
      std::fprintf(stderr, "Der Server antwortet nicht.\n");
      return 1;
    }
    port = server->Antwort->gebundenerPort();
  }

  auto client = std::make_unique<zw::Programm>();
  zw::fensterErzeugen(*client);
  client->Suche->ziele = [port] { return std::vector<zw::netz::Suchziel>{{0x7F000001, port}}; };
  zw::TEinstell* e = client->Einstell;
  e->show();
  e->findChild<zw::RadioGroup*>("SpielArt")->item(3)->click();
  e->findChild<QRadioButton*>("ClientButton")->click();

  const auto gefunden = [e] {
    return e->findChild<QListWidget*>("SpieleListe")->count() == 1 &&
           e->findChild<QListWidget*>("SpieleListe")
               ->item(0)
               ->text()
               .contains(QStringLiteral(" – 127.0.0.1"));
  };
  std::vector<double> us;
  for (int i = 0; i < runden; ++i) {
    // Paused so that the server's limit of 20 answers a second is not hit.
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < 60) app.processEvents(QEventLoop::AllEvents, 10);
    QElapsedTimer t;
    t.start();
    e->findChild<QPushButton*>("SuchenButton")->click();
    while (!gefunden()) {
      app.processEvents();
      if (t.elapsed() > 2000) {
        std::fprintf(stderr, "Runde %d: nichts gefunden.\n", i);
        return 1;
      }
    }
    us.push_back(static_cast<double>(t.nsecsElapsed()) / 1000.0);
  }
  std::sort(us.begin(), us.end());
  const auto an = [&](double q) { return us[static_cast<size_t>(q * (us.size() - 1))]; };
  std::printf("Suchen bis Eintrag  n=%zu  Median %.0f us  p99 %.0f us  Max %.0f us\n", us.size(),
              an(0.5), an(0.99), us.back());
  zw::fensterFreigeben(*client);
  if (server) zw::fensterFreigeben(*server);
  return 0;
}
