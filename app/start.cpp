#include "app/start.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "windows/hintergrund.h"
#include "app/programm.h"
#include "windows/titelbild.h"
#include "app/zugaenglichkeit.h"
#include "windows/korrektur.h"
#include "windows/spielfeld.h"
#include "connection/netzspiel.h"
#include "windows/einstellungen.h"

namespace zw {

bool mitHintergrund(const QStringList& argumente) {
  return !argumente.isEmpty() && argumente.first() == QLatin1String("-bkg");
}

bool istTestmodus(const QStringList& argumente) {
  return !argumente.isEmpty() && argumente.first().toLower() == QLatin1String("test");
}

void fensterErzeugen(Programm& p) {
  if (mitHintergrund(p.argumente)) p.BackGr = new TBackGr(p);
  p.Titelbild = new TTitelbild(p);
  p.Einstell = new TEinstell(p);
  QSize bildschirm(1024, 768);
  if (QScreen* screen = QGuiApplication::primaryScreen()) bildschirm = screen->size();
  p.Form2 = new TForm2(p, bildschirm);
  p.Form2->zahlenbereichLesen = [e = p.Einstell] { return e->zahlenbereich(); };
  p.Form1 = new TForm1();
  p.Netz = new Netzspiel(p);
  p.Form2->netzSenden = [n = p.Netz](const std::string& nachricht) { n->senden(nachricht); };
  zugaenglichMachen(*p.Titelbild);
  zugaenglichMachen(*p.Einstell);
  zugaenglichMachen(*p.Form2);
  zugaenglichMachen(*p.Form1);
}

void fensterFreigeben(Programm& p) {
  delete p.Netz;
  p.Netz = nullptr;
  delete p.Form1;
  p.Form1 = nullptr;
  delete p.Form2;
  p.Form2 = nullptr;
  delete p.Einstell;
  p.Einstell = nullptr;
  delete p.Titelbild;
  p.Titelbild = nullptr;
  delete p.BackGr;
  p.BackGr = nullptr;
}

int programmAusfuehren(QApplication& app, Programm& p) {
  if (p.BackGr) {
    p.BackGr->show();
    QTimer::singleShot(0, p.BackGr, [&p] { p.BackGr->FormActivate(); });
  } else {
    p.Titelbild->show();
  }
  return app.exec();
}

}  // namespace zw
