#include "windows/korrektur.h"

#include <QLabel>
#include <QPushButton>

#include "platform/schrift.h"
#include "platform/steuerelemente.h"

namespace zw {

TForm1::TForm1(QWidget* parent) : QDialog(parent, Qt::Window) {
  setWindowTitle(tr("Korrektur"));
  setFont(pixelSchrift(10));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Button));
  setPalette(pal);
  setAutoFillBackground(true);

  Label1 = new QLabel(tr("   So wird die Aufgabe richtig gelöst:   "), this);
  Label1->setFont(pixelSchrift(16));
  Label1->move(0, 0);
  Label1->adjustSize();
  Label2 = new QLabel(this);
  Label2->setFont(pixelSchrift(16));
  Label2->move(13, 33);
  Button1 = new QPushButton(tr("&Schließen"), this);
  Button1->setGeometry(98, 78, 65, 27);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  setzeText(QString());
  steuerelementeObenAuf(this);
}

void TForm1::setzeText(const QString& text) {
  Label2->setText(text);
  Label2->adjustSize();
  const int breite = std::max({Label1->geometry().right(), Label2->geometry().right() + 13,
                               Button1->geometry().right()}) +
                     1;
  resize(breite, Button1->geometry().bottom() + 1 + 13);
}

}  // namespace zw
