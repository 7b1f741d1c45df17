// How long a move takes from the peer's send to its cell drawn here, over
// 127.0.0.1: a scripted server sends "W" (cell and task) and then "L" to a
// real client, and the time until the client's board shows the cell is
// taken for each message. Runs offscreen; prints median, 99th percentile
// and maximum in microseconds.
#include <QApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/programm.h"
#include "app/start.h"
#include "sockets/netzspiel.h"
#include "protocol/nachrichten.h"
#include "platform/anwendung.h"
#include "windows/einstellungen.h"
#include "windows/spielfeld.h"

namespace {

void zeigen(const char* was, std::vector<double> us) {
  std::sort(us.begin(), us.end());
  const auto an = [&](double q) { return us[static_cast<size_t>(q * (us.size() - 1))]; };
  std::printf("%-4s n=%zu  Median %.0f us  p99 %.0f us  Max %.0f us\n", was, us.size(), an(0.5),
              an(0.99), us.back());
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zw::anwendungEinrichten(app);
  const int runden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

  QTcpServer lauscher;
  if (!lauscher.listen(QHostAddress::LocalHost, 0)) return 1;
  auto p = std::make_unique<zw::Programm>();
  zw::fensterErzeugen(*p);
  p->Netz->port = lauscher.serverPort();
  p->einstellungen.spielart = zw::TSpielart::NetzClient;
  p->Netz->clientAn(QStringLiteral("127.0.0.1"));
  QTcpSocket* peer = nullptr;
  while (!peer) {
    app.processEvents(QEventLoop::WaitForMoreEvents);
    if (lauscher.hasPendingConnections()) peer = lauscher.nextPendingConnection();
  }
  while (!p->Netz->clientVerbunden()) app.processEvents();

  std::vector<double> wahl, loesung;
  const auto messen = [&](const std::string& bytes, int r, int c, uint8_t ziel) {
    QElapsedTimer t;
    t.start();
    peer->write(bytes.data(), static_cast<qint64>(bytes.size()));
    peer->flush();
    while (p->partie.brett().Zellen[r][c].Zustand != ziel) app.processEvents();
    return static_cast<double>(t.nsecsElapsed()) / 1000.0;
  };
  for (int runde = 0; runde < runden; ++runde) {
    const zw::TBrett& b = p->partie.brett();
    p->partie.brettEinrichten(b.Feldgroesse, b.UrsprungX, b.UrsprungY);
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 10; ++c) {
        const zw::netz::Zellcode z{static_cast<uint8_t>(r), static_cast<uint8_t>(c), 3};
        wahl.push_back(messen(zw::netz::WahlNachricht(z, "47+38="), r, c, zw::kGewaehlt));
        loesung.push_back(messen(zw::netz::LoesungNachricht(z), r, c, zw::kGelb));
      }
  }
  zeigen("W", wahl);
  zeigen("L", loesung);
  p->Netz->clientStill();
  zw::fensterFreigeben(*p);
  return 0;
}
