/*
 * Shows a solved task as one line of text and, where the settings ask for it and one can be made,
 * a picture below it. The controls stand at fixed places without a layout, so setzeText() works
 * out the button's place and the window's size anew for each text. It calls rechenhilfeSetzen()
 * first, because the height that returns decides where the button goes. The constructor makes the
 * controls before its own call of setzeText(), which measures them.
 */
#include "windows/korrektur.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "platform/bildschirm.h"
#include "platform/schrift.h"
#include "platform/steuerelemente.h"
#include "platform/zugaenglich.h"
#include "tasks/rechenhilfe.h"
#include "windows/rechenhilfebild.h"

namespace zw {

Korrekturfenster::Korrekturfenster(QWidget* parent) : QDialog(parent, Qt::Window) {
  setWindowTitle(tr("Korrektur"));
  setFont(pixelSchrift(10));
  QPalette pal = palette();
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
  Rechenhilfe = new QLabel(this);
  Rechenhilfe->setObjectName(QStringLiteral("Rechenhilfe"));
  Rechenhilfe->hide();
  SchliessenKnopf = new QPushButton(tr("&Schließen"), this);
  SchliessenKnopf->setObjectName(QStringLiteral("SchliessenKnopf"));
  SchliessenKnopf->setGeometry(98, 78, 65, 27);
  SchliessenKnopf->setDefault(true);
  connect(SchliessenKnopf, &QPushButton::clicked, this, [this] { schliessenGeklickt(); });
  // Gives the window a size before the first task. einstellungen_ is still null here, so this call
  // shows no picture.
  setzeText(QString());
  steuerelementeObenAuf(this);
  zugaenglichMachen();
}

void Korrekturfenster::setzeText(const QString& text) {
  Loesungszeile->setText(text);
  Loesungszeile->adjustSize();
  // Without a picture the button stands where it always did.
  constexpr int kKnopfOben = 78, kBildOben = 70;
  const int bildHoehe = rechenhilfeSetzen(text);
  // A picture 100 high puts the button at 70 + 100 + 10 = 180; height 0 means no picture and
  // leaves it at 78.
  SchliessenKnopf->move(SchliessenKnopf->x(),
                        bildHoehe > 0 ? kBildOben + bildHoehe + 10 : kKnopfOben);
  // right() is the last column inside a rectangle, so the + 1 at the end turns it into a width.
  // isVisibleTo(this) also counts the picture while the window itself is not shown yet, when
  // isVisible() would be false.
  const int breite =
      std::max({Ueberschrift->geometry().right(), Loesungszeile->geometry().right() + 13,
                SchliessenKnopf->geometry().right(),
                Rechenhilfe->isVisibleTo(this) ? Rechenhilfe->geometry().right() + 13 : 0}) +
      1;
  // Without a picture a button 27 high ends at 104, which makes the window 104 + 1 + 13 = 118
  // high.
  resize(breite, SchliessenKnopf->geometry().bottom() + 1 + 13);
  // The button centred below the text.
  SchliessenKnopf->move(breite / 2 - SchliessenKnopf->width() / 2, SchliessenKnopf->y());
}

int Korrekturfenster::rechenhilfeSetzen(const QString& text) {
  // Picture and description go before the early returns below, so nothing of the previous task
  // stays when this one has no picture.
  Rechenhilfe->hide();
  Rechenhilfe->clear();
  benennen(Rechenhilfe, QCoreApplication::translate("Zugaenglichkeit", "Rechenhilfe"));
  if (!einstellungen_ || !einstellungen_->rechenhilfe) return 0;
  // "task= solution": the task ends with its "=".
  const qsizetype gleich = text.lastIndexOf(QStringLiteral("= "));
  if (gleich < 0) return 0;
  // In "36+7= 43" the "= " is found at 4: left(5) gives "36+7=" and the rest from 6 on gives "43".
  const auto hilfe = RechenhilfeFuer(text.left(gleich + 1).toStdString(),
                                     text.mid(gleich + 2).trimmed().toStdString());
  if (!hilfe) return 0;
  const qreal verhaeltnis = devicePixelRatioF();
  QImage bild = RechenhilfeBild(*hilfe, verhaeltnis);
  // The image is counted in device pixels, the label in logical ones: 600 pixels at a ratio of 2
  // take 300 in the window.
  QSize groesse = (QSizeF(bild.size()) / verhaeltnis).toSize();
  // The window with its frame fits the screen's free area: the picture
  // takes what the texts and the button leave.
  QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
  if (schirm) {
    const QRect frei = schirm->availableGeometry();
    const QSize platz(frei.width() - kGeschaetzterRahmen.left() - kGeschaetzterRahmen.right() - 26,
                      frei.height() - kGeschaetzterRahmen.top() - kGeschaetzterRahmen.bottom() -
                          70 - 10 - SchliessenKnopf->height() - 13);
    if (groesse.width() > platz.width() || groesse.height() > platz.height()) {
      // expandedTo() keeps the room at least 1 by 1, as the subtraction above can go below zero on
      // a very small screen.
      groesse = groesse.scaled(platz.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
      bild = bild.scaled(groesse * verhaeltnis, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      bild.setDevicePixelRatio(verhaeltnis);
    }
  }
  Rechenhilfe->setPixmap(QPixmap::fromImage(bild));
  Rechenhilfe->setGeometry(13, 70, groesse.width(), groesse.height());
  Rechenhilfe->show();
  benennen(Rechenhilfe, QCoreApplication::translate("Zugaenglichkeit", "Rechenhilfe"),
           QString::fromStdString(hilfe->satz));
  return groesse.height();
}

void Korrekturfenster::zugaenglichMachen() {
  benennen(Ueberschrift,
           QCoreApplication::translate("Zugaenglichkeit", "So wird die Aufgabe richtig gelöst:"));
  anzeigeBenennen(Loesungszeile, QCoreApplication::translate("Zugaenglichkeit", "Richtige Lösung"));
  benennen(SchliessenKnopf, QCoreApplication::translate("Zugaenglichkeit", "Schließen"));
}

}  // namespace zw
