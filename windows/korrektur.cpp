/*
 * Builds the window that shows the solution of a task in one line under a fixed heading. The
 * constructor places the controls at pixel positions and then calls setzeText, which fits the
 * window around whatever text it is given.
 */
#include "windows/korrektur.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "platform/schrift.h"
#include "platform/steuerelemente.h"
#include "platform/zugaenglich.h"

namespace zw {

Korrekturfenster::Korrekturfenster(QWidget* parent) : QDialog(parent, Qt::Window) {
  setWindowTitle(tr("Korrektur"));
  setFont(pixelSchrift(10));
  QPalette pal = palette();
  // The window takes the colour of the buttons; it is painted because autoFillBackground is
  // switched on below.
  pal.setColor(QPalette::Window, pal.color(QPalette::Button));
  setPalette(pal);
  setAutoFillBackground(true);

  Ueberschrift = new QLabel(tr("   So wird die Aufgabe richtig gelöst:   "), this);
  Ueberschrift->setObjectName(QStringLiteral("Ueberschrift"));
  Ueberschrift->setFont(pixelSchrift(16));
  Ueberschrift->move(0, 0);
  Ueberschrift->adjustSize();
  Loesungszeile = new QLabel(this);
  Loesungszeile->setObjectName(QStringLiteral("Loesungszeile"));
  Loesungszeile->setFont(pixelSchrift(16));
  Loesungszeile->move(13, 33);
  SchliessenKnopf = new QPushButton(tr("&Schließen"), this);
  SchliessenKnopf->setObjectName(QStringLiteral("SchliessenKnopf"));
  SchliessenKnopf->setGeometry(98, 78, 65, 27);
  SchliessenKnopf->setDefault(true);
  connect(SchliessenKnopf, &QPushButton::clicked, this, [this] { schliessenGeklickt(); });
  // setzeText measures all three controls, so it may run only once they exist.
  setzeText(QString());
  steuerelementeObenAuf(this);
  zugaenglichMachen();
}

void Korrekturfenster::setzeText(const QString& text) {
  Loesungszeile->setText(text);
  Loesungszeile->adjustSize();
  // QRect::right() is the last pixel inside, hence the final + 1. A text 200 wide at x 13 ends at
  // 212; with the margin of 13 and the 1 the window becomes 226 wide, unless another control
  // reaches further.
  const int breite =
      std::max({Ueberschrift->geometry().right(), Loesungszeile->geometry().right() + 13,
                SchliessenKnopf->geometry().right()}) +
      1;
  // The button's last row is 78 + 27 - 1 = 104, so the height is 104 + 1 + 13 = 118.
  resize(breite, SchliessenKnopf->geometry().bottom() + 1 + 13);
  // The button centred below the text.
  SchliessenKnopf->move(breite / 2 - SchliessenKnopf->width() / 2, SchliessenKnopf->y());
}

void Korrekturfenster::zugaenglichMachen() {
  // The spoken names leave out the padding spaces and the "&" of the visible texts.
  benennen(Ueberschrift,
           QCoreApplication::translate("Zugaenglichkeit", "So wird die Aufgabe richtig gelöst:"));
  anzeigeBenennen(Loesungszeile, QCoreApplication::translate("Zugaenglichkeit", "Richtige Lösung"));
  benennen(SchliessenKnopf, QCoreApplication::translate("Zugaenglichkeit", "Schließen"));
}

}  // namespace zw
