/*
 * Shows one table row per week in a read-only window of its own. The constructor lays out the
 * heading, the four columns and the close button once; zeigen() then replaces the heading and the
 * rows, so one window can serve several children in turn. stufenText() makes the last column's
 * text from a week's levels and needs no window. The button and Escape both end in close().
 */
#include "windows/wochenverlauf.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "lernstand/csv.h"
#include "tasks/aufgabennamen.h"

namespace zw {

TWochenverlauf::TWochenverlauf(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(tr("Verlauf über 12 Wochen"));
  auto* haupt = new QVBoxLayout(this);
  Titel = new QLabel(this);
  Titel->setObjectName(QStringLiteral("Titel"));
  haupt->addWidget(Titel);
  Tabelle = new QTableWidget(0, 4, this);
  Tabelle->setObjectName(QStringLiteral("Tabelle"));
  Tabelle->setHorizontalHeaderLabels(
      {tr("Woche ab"), tr("Aufgaben"), tr("richtig"), tr("Stand je Aufgabenart")});
  Tabelle->verticalHeader()->setVisible(false);
  Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tabelle->setSelectionMode(QAbstractItemView::NoSelection);
  Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Column 3 is set after the call for all columns; in the other order that call would undo the
  // stretching.
  Tabelle->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
  Tabelle->setWordWrap(true);
  Tabelle->setMinimumSize(720, 360);
  Tabelle->setAccessibleName(tr("Wochen"));
  haupt->addWidget(Tabelle);
  auto* knoepfe = new QHBoxLayout;
  auto* schliessen = new QPushButton(tr("&Schließen"), this);
  schliessen->setObjectName(QStringLiteral("Schliessen"));
  knoepfe->addStretch();
  knoepfe->addWidget(schliessen);
  haupt->addLayout(knoepfe);
  connect(schliessen, &QPushButton::clicked, this, [this] { close(); });
}

QString TWochenverlauf::stufenText(
    const std::map<lernstand::ArtBereich, lernstand::Niveau>& niveaus) {
  QStringList teile;
  // The map's order is the order in the text. Range 0 adds no brackets, and an empty map gives an
  // empty string.
  for (const auto& [artBereich, niveau] : niveaus) {
    QString art = QString::fromStdString(AufgabenartName(artBereich.art));
    if (artBereich.bereich != 0)
      art += QStringLiteral(" (%1)").arg(
          QString::fromStdString(ZahlenbereichName(artBereich.bereich)));
    teile << QStringLiteral("%1: %2").arg(art,
                                          QString::fromStdString(lernstand::niveauText(niveau)));
  }
  return teile.join(QStringLiteral(", "));
}

void TWochenverlauf::zeigen(const QString& kind, const std::vector<lernstand::Woche>& wochen) {
  wochen_ = wochen;
  Titel->setText(tr("%1 – die letzten %2 Wochen").arg(kind).arg(wochen.size()));
  Tabelle->setRowCount(static_cast<int>(wochen.size()));
  for (int i = 0; i < Tabelle->rowCount(); ++i) {
    const lernstand::Woche& w = wochen[static_cast<size_t>(i)];
    const QDate montag = QDate::fromString(QString::fromStdString(w.beginn), Qt::ISODate);
    // The order here is the column order. With 0 tasks the third cell is a dash, so no share is
    // worked out from a total of 0.
    const QStringList felder = {
        montag.toString(QStringLiteral("dd.MM.yyyy")), QString::number(w.anzahl),
        w.anzahl ? QStringLiteral("%1 %").arg(lernstand::prozentGerundet(w.richtig, w.anzahl))
                 : QStringLiteral("–"),
        stufenText(w.niveaus)};
    for (int s = 0; s < felder.size(); ++s) {
      auto* item = new QTableWidgetItem(felder[s]);
      if (s == 1 || s == 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table takes ownership of the item and deletes the one that was in this cell before.
      Tabelle->setItem(i, s, item);
    }
  }
  // Row heights depend on the wrapped level texts, so they are fitted once the cells are filled.
  Tabelle->resizeRowsToContents();
  show();
  raise();
}

void TWochenverlauf::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace zw
