// Qt's own texts after qtTexteDeutsch: the context menu of an edit field, the
// standard buttons of dialogs and the labels of Qt's file dialog are German.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "platform/uebersetzung.h"

namespace {

// A text as the user reads it: without the mnemonic marks and without the
// shortcut that Qt appends after a tab.
QString ohneKuerzel(QString text) {
  text = text.section(QLatin1Char('\t'), 0, 0);
  text.remove(QLatin1Char('&'));
  return text;
}

QStringList kontextmenueTexte() {
  QLineEdit feld(QStringLiteral("12 + 7"));
  feld.selectAll();
  const std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
  QStringList texte;
  for (const QAction* aktion : menue->actions())
    if (!aktion->isSeparator()) texte << ohneKuerzel(aktion->text());
  return texte;
}

}  // namespace

class UebersetzungTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt's texts are English until the program asks for German: the German ones
  // below come from qtTexteDeutsch, not from the machine's language.
  void initTestCase() {
    QVERIFY2(kontextmenueTexte().contains(QStringLiteral("Copy")),
             qPrintable(kontextmenueTexte().join(QLatin1Char('|'))));
    QVERIFY2(zw::qtTexteDeutsch(*QCoreApplication::instance()),
             "qtbase_de.qm fehlt (Paket qt6-translations-l10n)");
  }

  void kontextmenue_data() {
    QTest::addColumn<QString>("text");
    for (const char* text : {"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren",
                             "Einfügen", "Löschen", "Alles auswählen"})
      QTest::newRow(text) << QString::fromUtf8(text);
  }
  void kontextmenue() {
    QFETCH(QString, text);
    const QStringList texte = kontextmenueTexte();
    QVERIFY2(texte.contains(text), qPrintable(texte.join(QLatin1Char('|'))));
  }

  void knoepfe_data() {
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QString>("text");
    const struct {
      QDialogButtonBox::StandardButton knopf;
      const char* text;
    } faelle[] = {{QDialogButtonBox::Ok, "OK"},          {QDialogButtonBox::Cancel, "Abbrechen"},
                  {QDialogButtonBox::Yes, "Ja"},         {QDialogButtonBox::No, "Nein"},
                  {QDialogButtonBox::Save, "Speichern"}, {QDialogButtonBox::Close, "Schließen"},
                  {QDialogButtonBox::Open, "Öffnen"}};
    for (const auto& f : faelle) QTest::newRow(f.text) << int(f.knopf) << QString::fromUtf8(f.text);
  }
  void knoepfe() {
    QFETCH(int, knopf);
    QFETCH(QString, text);
    const auto art = static_cast<QDialogButtonBox::StandardButton>(knopf);
    QDialogButtonBox leiste(art);
    QCOMPARE(ohneKuerzel(leiste.button(art)->text()), text);
  }

  // Qt's own file dialog (the one drawn by Qt, not the desktop's).
  void dateidialog_data() {
    QTest::addColumn<int>("beschriftung");
    QTest::addColumn<QString>("text");
    QTest::newRow("Suchen in") << int(QFileDialog::LookIn) << QStringLiteral("Suchen in:");
    QTest::newRow("Dateiname") << int(QFileDialog::FileName) << QStringLiteral("Dateiname:");
    QTest::newRow("Dateityp") << int(QFileDialog::FileType) << QStringLiteral("Dateien des Typs:");
    QTest::newRow("Abbrechen") << int(QFileDialog::Reject) << QStringLiteral("Abbrechen");
  }
  void dateidialog() {
    QFETCH(int, beschriftung);
    QFETCH(QString, text);
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(ohneKuerzel(dialog.labelText(QFileDialog::DialogLabel(beschriftung))), text);
  }
};

QTEST_MAIN(UebersetzungTest)
#include "uebersetzung_test.moc"
