// Zahlenwabe: arithmetic practice on a hexagonal board.
#include <QApplication>
#include <cstdio>
#include <memory>

#include "app/befehlszeile.h"
#include "app/benutzerwahl.h"
#include "app/lernstandsitzung.h"
#include "app/programm.h"
#include "app/spielsuche.h"
#include "app/start.h"
#include "common/uebersetzbar.h"
#include "common/uhr.h"
#include "platform/anwendung.h"
#include "platform/datenort.h"
#include "platform/uebersetzung.h"

int main(int argc, char** argv) {
  if (const auto antwort = zw::befehlszeileBeantworten(argc, argv)) return *antwort;
  // The larger view needs the scale factor before the application starts.
  zw::GrosseDarstellungVorbereiten();
  QApplication app(argc, argv);
  zw::programmAngabenSetzen(app);
  zw::texteLaden(app, zw::systemSprache());
  // The rules layer's texts (task kinds, refusal reasons, the record's notes)
  // through the same catalogue.
  zw::setTranslateFunction(&zw::translateWithQt);
  const QString fehler = zw::anwendungEinrichten(app);
  if (!fehler.isEmpty()) std::fprintf(stderr, "%s", fehler.toLocal8Bit().constData());
  auto programm = std::make_unique<zw::Programm>();
  programm->argumente = app.arguments().mid(1);
  // The one random generator, seeded once per start.
  programm->zufall.seed(zw::uhrSeed());
  // Every answered task goes to the record in the user's data folder.
  zw::aufzeichnungOeffnen(*programm, zw::datenOrdner());
  zw::fensterErzeugen(*programm);
  zw::spielsucheInsNetz(*programm);
  const int rc = zw::programmAusfuehren(app, *programm);
  zw::fensterFreigeben(*programm);
  return rc;
}
