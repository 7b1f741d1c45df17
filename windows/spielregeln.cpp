/*
 * Builds the rules dialog from top to bottom: the text, a painted example board and the Ok button,
 * each placed from the bottom edge of the one above. The constructor then marks the yellow and
 * pink cells in brett_, and bildZeichnen paints from that board. The winning outline is computed
 * from the same cells, so a changed example needs no second list.
 */
#include "windows/spielregeln.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "platform/anwendung.h"
#include "platform/modal.h"
#include "platform/schrift.h"
#include "platform/zugaenglich.h"
#include "windows/zeichnen.h"

namespace zw {

namespace {
constexpr int kFeldgroesse = 12;
constexpr int kBreite = 460;
// Fixed, not derived from kFeldgroesse: larger cells need a larger value here too.
constexpr int kBildHoehe = 222;
}  // namespace

TSpielregeln::TSpielregeln(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(tr("Spielregeln"));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, farbe::kGrund);
  setPalette(pal);
  setAutoFillBackground(true);

  Text = new QLabel(regelText(), this);
  Text->setObjectName(QStringLiteral("Text"));
  Text->setFont(pixelSchrift(14));
  Text->setWordWrap(true);
  Text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Text->setGeometry(12, 10, kBreite - 24, 10);
  // The 10 above is only a placeholder. The real height comes from wrapping the text at 436
  // pixels, so font and word wrap must be set before; a longer text pushes the picture and the
  // button down.
  Text->setFixedHeight(Text->heightForWidth(kBreite - 24));

  Bild = new PaintBox(this, farbe::kGrund);
  Bild->setObjectName(QStringLiteral("Bild"));
  Bild->setSize(kBreite - 24, kBildHoehe);
  Bild->move(12, Text->geometry().bottom() + 10);
  Bild->setAccessibleName(tr("Beispiel"));
  Bild->setAccessibleDescription(
      tr("Eine gelbe Kette verbindet oben und unten, eine pinke Kette ist "
         "von links gekommen und aufgehalten worden."));

  OkButton = new QPushButton(tr("&Ok"), this);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  OkButton->setDefault(true);
  // Starts at x = 460 - 92 = 368 and is 80 wide, which leaves 12 pixels on the right, the same
  // margin as on the left.
  OkButton->setGeometry(kBreite - 92, Bild->geometry().bottom() + 10, 80, 26);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::close);
  setFixedSize(kBreite, OkButton->geometry().bottom() + 12);

  brett_.Feldgroesse = kFeldgroesse;
  brett_.UrsprungX = 2;
  brett_.UrsprungY = 6;
  // Needs cell size and origin set, and must come before the states. The yellow column 7 - r / 2
  // steps left at each even row: rows 1 to 4 take columns 7, 6, 6 and 5, row 10 takes column 2.
  BrettAufbauen(brett_);
  // Yellow from row 1 to row 10, each cell a neighbour of the one before.
  for (int r = 1; r <= 10; ++r) brett_.Zellen[r][7 - r / 2].Zustand = kGelb;
  // Pink from the left edge, stopped by the yellow chain.
  for (const auto& [r, c] : {std::pair{7, 1}, {7, 2}, {6, 3}, {5, 4}, {6, 2}, {3, 9}, {3, 10}})
    brett_.Zellen[r][c].Zustand = kPink;
  bildZeichnen();
  zugaenglichMachen();
}

QString TSpielregeln::regelText() {
  return tr(
      "Gelb verbindet oben und unten, Pink links und rechts.\n\n"
      "Ein Feld gehört dir, wenn du die Aufgabe darin richtig rechnest: Klicke ein freies "
      "Feld an, tippe das Ergebnis ein und drücke die Eingabetaste. Ist es falsch, bleibt das "
      "Feld frei, und du siehst die richtige Lösung. Mit den Pfeiltasten und der Leertaste geht "
      "es auch ohne Maus.\n\n"
      "Dann ist der andere dran. Wer zuerst eine Kette von Feldern von einem seiner Ränder "
      "zum anderen hat, gewinnt.\n\n"
      "Hier hat Gelb gewonnen: Die gelbe Kette reicht von oben bis unten, Pink kommt nicht "
      "mehr durch.");
}

// The outline goes on last, as painting the board afterwards would cover it.
void TSpielregeln::bildZeichnen() {
  Bild->clear();
  BrettZeichnen(brett_, Bild->canvas());
  // Outlined as a won game shows its chain.
  SiegKetteUmranden(brett_, SiegKette(FeldVon(brett_), kGelb), Bild->canvas());
}

void TSpielregeln::zugaenglichMachen() {
  benennen(this, QCoreApplication::translate("Zugaenglichkeit", "Spielregeln"));
  benennen(OkButton, QCoreApplication::translate("Zugaenglichkeit", "Ok"),
           QCoreApplication::translate("Zugaenglichkeit", "Schließt die Spielregeln"));
}

}  // namespace zw
