#include "app/start.h"

#include <QApplication>
#include <QTimer>

#include "app/hintergrund.h"
#include "app/programm.h"
#include "app/titelbild.h"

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
}

void fensterFreigeben(Programm& p) {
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
