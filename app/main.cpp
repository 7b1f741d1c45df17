// Zahlenwabe: arithmetic practice on a hexagonal board.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/befehlszeile.h"
#include "app/benutzerwahl.h"
#include "app/darstellung.h"
#include "app/lernstandsitzung.h"
#include "app/programm.h"
#include "app/spielsuche.h"
#include "app/start.h"
#include "app/verzeichnissitzung.h"
#include "common/uebersetzbar.h"
#include "common/uhr.h"
#include "platform/anwendung.h"
#include "platform/bildschirm.h"
#include "platform/datenort.h"
#include "platform/uebersetzung.h"

namespace {

// The application as the program uses it: its names, texts and fonts.
QString einrichten(QApplication& app) {
  zw::programmAngabenSetzen(app);
  zw::texteLaden(app, zw::systemSprache());
  // The rules layer's texts (task kinds, refusal reasons, the record's notes)
  // through the same catalogue.
  zw::setTranslateFunction(&zw::translateWithQt);
  return zw::anwendungEinrichten(app);
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto antwort = zw::befehlszeileBeantworten(argc, argv)) return *antwort;
  // The larger view needs the scale factor before the application starts:
  // the largest at which the windows fit this screen.
  if (zw::grosseDarstellungMessen())
    zw::grosseDarstellungSetzen(
        zw::erlaubteProzentMessen(argc, argv, [](QApplication& a) { einrichten(a); }));
  QApplication app(argc, argv);
  const QString fehler = einrichten(app);
  if (!fehler.isEmpty()) std::fprintf(stderr, "%s", fehler.toLocal8Bit().constData());
  // No window is placed beyond the screen.
  zw::fensterAufBildschirmHalten(app);
  auto programm = std::make_unique<zw::Programm>();
  programm->argumente = app.arguments().mid(1);
  // The one random generator, seeded once per start.
  programm->zufall.seed(zw::uhrSeed());
  // Every answered task goes to the record in the user's data folder.
  zw::aufzeichnungOeffnen(*programm, zw::datenOrdner());
  // The title window first; every other window when it is first needed.
  zw::titelfensterErzeugen(*programm);
  // Who is logged in, asked of the school's directory in the background.
  zw::verzeichnisFragen(*programm, zw::datenOrdner());
  zw::spielsucheInsNetz(*programm);
  // The window icon on the event loop's first turn: the first window does not
  // wait for its pictures.
  QTimer::singleShot(0, &app, [&app] { zw::programmSymbolSetzen(app); });
  const int rc = zw::programmAusfuehren(app, *programm);
  // Nothing the record could not keep is lost without a word.
  if (const std::string rest = zw::aufzeichnungBeenden(*programm); !rest.empty())
    std::fprintf(stderr, "%s\n", rest.c_str());
  zw::fensterFreigeben(*programm);
  return rc;
}
