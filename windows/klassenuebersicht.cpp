/*
 * Shows a table of the children's results and saves the same data as PDF or CSV. zeigen fills the
 * table and keeps copies of the rows, the period and the date; both export buttons build their
 * content from these copies, not from the table's texts. The class selector is filled separately
 * by klassenZeigen. Choosing a class there only emits klasseGewaehlt, and the rows stay as they
 * are until zeigen is called again.
 */
#include "windows/klassenuebersicht.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "lernstand/csv.h"
#include "tasks/aufgabennamen.h"
#include "windows/export_file.h"
#include "worksheet/klassen_pdf.h"

namespace zw {

namespace {

// Appends the sign to the value prozentGerundet returns, so 75 becomes "75 %". The total and the
// weakest kind of task share it and are therefore rounded alike.
QString prozent(int64_t richtig, int64_t anzahl) {
  return QStringLiteral("%1 %").arg(lernstand::prozentGerundet(richtig, anzahl));
}

}  // namespace

TKlassenuebersicht::TKlassenuebersicht(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(tr("Klassenübersicht"));
  auto* haupt = new QVBoxLayout(this);
  auto* kopf = new QHBoxLayout;
  KlasseText = new QLabel(tr("&Klasse:"), this);
  KlassenWahl = new QComboBox(this);
  KlassenWahl->setObjectName(QStringLiteral("KlassenWahl"));
  KlassenWahl->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  KlasseText->setBuddy(KlassenWahl);
  // Label and selector stay hidden until klassenZeigen gets at least one class.
  KlasseText->hide();
  KlassenWahl->hide();
  kopf->addWidget(KlasseText);
  kopf->addWidget(KlassenWahl);
  Titel = new QLabel(this);
  Titel->setObjectName(QStringLiteral("Titel"));
  kopf->addWidget(Titel, 1);
  haupt->addLayout(kopf);
  // activated is sent for a choice by the user, not when code sets the index, so filling the
  // selector does not request a class.
  connect(KlassenWahl, &QComboBox::activated, this,
          [this](int i) { emit klasseGewaehlt(KlassenWahl->itemText(i)); });
  Tabelle = new QTableWidget(0, 5, this);
  Tabelle->setObjectName(QStringLiteral("Tabelle"));
  Tabelle->setHorizontalHeaderLabels({tr("Kind"), tr("Aufgaben"), tr("richtig"),
                                      tr("zuletzt geübt"), tr("schwächste Aufgabenart")});
  Tabelle->verticalHeader()->setVisible(false);
  Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tabelle->setSelectionMode(QAbstractItemView::NoSelection);
  Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Must follow the call above, which sets the mode of all columns and would undo this exception
  // for the last one.
  Tabelle->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
  Tabelle->setMinimumSize(640, 300);
  haupt->addWidget(Tabelle);
  auto* knoepfe = new QHBoxLayout;
  Pdf = new QPushButton(tr("Als &PDF speichern…"), this);
  Pdf->setObjectName(QStringLiteral("Pdf"));
  Csv = new QPushButton(tr("Als &CSV speichern…"), this);
  Csv->setObjectName(QStringLiteral("Csv"));
  Schliessen = new QPushButton(tr("&Schließen"), this);
  Schliessen->setObjectName(QStringLiteral("Schliessen"));
  knoepfe->addWidget(Pdf);
  knoepfe->addWidget(Csv);
  knoepfe->addStretch();
  knoepfe->addWidget(Schliessen);
  haupt->addLayout(knoepfe);
  Meldung = new QLabel(this);
  Meldung->setObjectName(QStringLiteral("Meldung"));
  Meldung->setWordWrap(true);
  haupt->addWidget(Meldung);
  connect(Pdf, &QPushButton::clicked, this, [this] { PdfClick(); });
  connect(Csv, &QPushButton::clicked, this, [this] { CsvClick(); });
  connect(Schliessen, &QPushButton::clicked, this, [this] { close(); });
}

void TKlassenuebersicht::klassenZeigen(const QStringList& klassen, const QString& gewaehlt) {
  // Clearing and filling change the current index several times; the blocker keeps these steps
  // from listeners until the method returns.
  const QSignalBlocker still(KlassenWahl);
  KlassenWahl->clear();
  KlassenWahl->addItems(klassen);
  // indexOf returns -1 for a class that is not in the list, and the selector then shows no choice.
  KlassenWahl->setCurrentIndex(static_cast<int>(klassen.indexOf(gewaehlt)));
  KlasseText->setVisible(!klassen.isEmpty());
  KlassenWahl->setVisible(!klassen.isEmpty());
}

void TKlassenuebersicht::zeigen(const std::vector<lernstand::KindZeile>& zeilen,
                                const QString& zeitraum, const QDate& stand) {
  zeilen_ = zeilen;
  zeitraum_ = zeitraum;
  stand_ = stand;
  Titel->setText(
      tr("Zeitraum: %1 · zuerst die Kinder, die am meisten Hilfe brauchen").arg(zeitraum));
  Tabelle->setRowCount(static_cast<int>(zeilen.size()));
  for (int i = 0; i < Tabelle->rowCount(); ++i) {
    const auto& z = zeilen[static_cast<size_t>(i)];
    // The five fields follow the order of the column headers. substr keeps the first 16 characters
    // and passes a shorter or empty text whole. A negative schwaechsteArt means there is no
    // weakest kind, and its cell stays empty.
    const QStringList felder = {
        QString::fromStdString(z.name), QString::number(z.anzahl), prozent(z.richtig, z.anzahl),
        QString::fromStdString(z.zuletzt.substr(0, 16)),
        z.schwaechsteArt < 0 ? QString()
                             : QStringLiteral("%1 (%2)").arg(
                                   QString::fromStdString(AufgabenartName(z.schwaechsteArt)),
                                   prozent(z.schwaechsteRichtig, z.schwaechsteAnzahl))};
    for (int s = 0; s < felder.size(); ++s) {
      auto* item = new QTableWidgetItem(felder[s]);
      if (s == 1 || s == 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table takes ownership of the item and deletes the one that was in this cell, so
      // repeated calls do not pile up items.
      Tabelle->setItem(i, s, item);
    }
  }
  // Answers whose id another machine sent with a different content: one
  // of the two may be forged (a child with the machines' password).
  QStringList bestritten;
  // Collects the children concerned with their number of such answers; two of them read like "A
  // (2), B (1)". Without any, the line is cleared, which also removes an earlier "Gespeichert"
  // note.
  for (const auto& z : zeilen)
    if (z.bestritten > 0)
      bestritten << QStringLiteral("%1 (%2)").arg(QString::fromStdString(z.name)).arg(z.bestritten);
  if (bestritten.isEmpty())
    Meldung->clear();
  else
    Meldung->setText(tr("Zweifelhafte Antworten – dieselbe Kennung kam von zwei Rechnern mit "
                        "verschiedenem Inhalt, eine davon ist vielleicht gefälscht: %1.")
                         .arg(bestritten.join(QStringLiteral(", "))));
  // Both exports need at least one row, so the buttons follow each new set of rows.
  Pdf->setEnabled(!zeilen.empty());
  Csv->setEnabled(!zeilen.empty());
  show();
  raise();
}

// `inhalt` is complete before the dialog opens, so the file shows the state at the click even if
// zeigen runs meanwhile. The callback may use `this`, because saveExportAs drops the dialog's
// answer once the window is gone.
void TKlassenuebersicht::speichern(const QString& titel, const QString& vorschlag,
                                   const QString& filter, const QByteArray& inhalt) {
  saveExportAs(this, titel, vorschlag, filter, inhalt, [this](const QString& pfad) {
    Meldung->setText(tr("Gespeichert: %1").arg(QDir::toNativeSeparators(pfad)));
  });
}

void TKlassenuebersicht::PdfClick() {
  // The locale name goes through tr, so the month's name follows the translation in use and not
  // the system's language.
  const QLocale sprache(tr("de_DE", "locale of the report's date"));
  speichern(tr("Klassenübersicht als PDF speichern"),
            QDir::home().filePath(tr("Klassenübersicht") + QStringLiteral(".pdf")),
            tr("PDF-Dateien (*.pdf)"),
            klassenuebersichtPdf(zeilen_, zeitraum_, sprache.toString(stand_, tr("d. MMMM yyyy"))));
}

// Passes on the rows alone; the period and the date go only into the PDF.
void TKlassenuebersicht::CsvClick() {
  speichern(tr("Klassenübersicht als CSV speichern"),
            QDir::home().filePath(tr("Klassenübersicht") + QStringLiteral(".csv")),
            tr("CSV-Dateien (*.csv)"), QByteArray::fromStdString(lernstand::klassenCsv(zeilen_)));
}

}  // namespace zw
