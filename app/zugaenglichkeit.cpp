#include "app/zugaenglichkeit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <initializer_list>
#include <vector>

#include "windows/einstellungen.h"
#include "windows/korrektur.h"
#include "windows/lernstand.h"
#include "windows/spielfeld.h"
#include "windows/spielregeln.h"
#include "windows/titelbild.h"

namespace zw {

namespace {

constexpr const char* kAnzeigeWort = "zwAnzeigeWort";

class BenannteAnzeige : public QAccessibleWidget {
 public:
  BenannteAnzeige(QLabel* label, QString wort)
      : QAccessibleWidget(label, QAccessible::StaticText), wort_(std::move(wort)) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QString inhalt = static_cast<const QLabel*>(widget())->text();
    return inhalt.isEmpty() ? wort_ : wort_ + QStringLiteral(": ") + inhalt;
  }

 private:
  QString wort_;
};

QAccessibleInterface* anzeigeFabrik(const QString& klasse, QObject* objekt) {
  if (klasse != QLatin1String("QLabel")) return nullptr;
  auto* label = qobject_cast<QLabel*>(objekt);
  if (!label) return nullptr;
  const QVariant wort = label->property(kAnzeigeWort);
  return wort.isValid() ? new BenannteAnzeige(label, wort.toString()) : nullptr;
}

void benennen(QWidget* w, const QString& name, const QString& beschreibung = {}) {
  w->setAccessibleName(name);
  if (!beschreibung.isEmpty()) w->setAccessibleDescription(beschreibung);
}

}  // namespace

void anzeigeBenennen(QLabel* label, const QString& wort) {
  static const bool eingerichtet = [] {
    QAccessible::installFactory(&anzeigeFabrik);
    return true;
  }();
  Q_UNUSED(eingerichtet);
  label->setProperty(kAnzeigeWort, wort);
  // Qt may already have made the plain interface, for an event while the
  // window was built; it is dropped so that the next query gets this one.
  QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(label);
  if (alt && !dynamic_cast<BenannteAnzeige*>(alt))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

void zugaenglichMachen(TTitelbild& titel) {
  benennen(titel.menuBar(), QStringLiteral("Menü"));
  // The drop-down menus are named like their entries in the menu bar; the one
  // without a title is Qt's menu for entries that do not fit the bar.
  for (QMenu* menue : titel.findChildren<QMenu*>()) {
    const QString name = QString(menue->title()).remove(QLatin1Char('&'));
    benennen(menue, name.isEmpty() ? QStringLiteral("Weitere Menüeinträge") : name);
  }
  benennen(titel.flaeche(), QStringLiteral("Titelbild"),
           QStringLiteral("Eine Wabe mit vier gelben und vier pinken Feldern. Die Spiele "
                          "beginnen im Menü Spielstart."));
}

void zugaenglichMachen(TEinstell& e) {
  benennen(e.SpielArt, QStringLiteral("Spielart"));
  const char* const spielarten[] = {"Mensch gegen Computer", "Mensch gegen Mensch",
                                    "Computer gegen Mensch", "Netzwerkspiel"};
  const char* const spielartHilfen[] = {"Du spielst Gelb, der Computer Pink",
                                        "Zwei Kinder spielen an diesem Bildschirm",
                                        "Der Computer spielt Gelb und beginnt, du spielst Pink",
                                        "Spiel mit einem Kind an einem anderen Rechner"};
  for (int i = 0; i < 4; ++i)
    benennen(e.SpielArt->item(i), QString::fromUtf8(spielarten[i]),
             QString::fromUtf8(spielartHilfen[i]));

  benennen(e.NamenBox, QStringLiteral("Namen der Spieler"));
  benennen(e.Label1, QStringLiteral("1. Spieler"), QStringLiteral("Gelb"));
  benennen(e.Edit1, QStringLiteral("Name des 1. Spielers"),
           QStringLiteral("Gelb, verbindet oben und unten"));
  benennen(e.Label2, QStringLiteral("2. Spieler"), QStringLiteral("Pink"));
  benennen(e.Edit2, QStringLiteral("Name des 2. Spielers"),
           QStringLiteral("Pink, verbindet links und rechts"));

  benennen(e.NetzBox, QStringLiteral("Netzwerkspiel"));
  benennen(e.ServerButton, QStringLiteral("1. Spieler (Server)"),
           QStringLiteral("Dieser Rechner spielt Gelb und wartet auf den anderen"));
  benennen(e.ClientButton, QStringLiteral("2. Spieler (Client)"),
           QStringLiteral("Dieser Rechner spielt Pink und verbindet sich mit dem anderen"));
  benennen(e.TempoBox, QStringLiteral("Tempo-Spiel"),
           QStringLiteral("Beide Seiten rechnen zur gleichen Zeit"));
  benennen(e.Shape1, QStringLiteral("Gelb"), QStringLiteral("Farbe des 1. Spielers"));
  benennen(e.Shape2, QStringLiteral("Pink"), QStringLiteral("Farbe des 2. Spielers"));
  benennen(e.IPLabel, QStringLiteral("IP-Adresse"));
  benennen(e.IPEdit, QStringLiteral("IP-Adresse des Servers"),
           QStringLiteral("Die Adresse des anderen Rechners, zum Beispiel 192.168.1.20"));
  anzeigeBenennen(e.IP_Label, QStringLiteral("Eigene IP-Adresse"));
  benennen(e.ConnectButton, QStringLiteral("Verbinden"),
           QStringLiteral("Verbindet mit dem Server unter dieser Adresse"));
  // IPStatus keeps its own text ("Status: ...") as its name.
  benennen(e.SpieleBox, QStringLiteral("Gefundene Spiele"));
  benennen(e.SpieleListe, QStringLiteral("Gefundene Spiele"),
           QStringLiteral("Die Spiele im Netzwerk, die auf einen 2. Spieler warten. Ein Klick "
                          "übernimmt die Adresse, ein Doppelklick verbindet"));
  benennen(e.SpieleListe->verticalScrollBar(),
           QStringLiteral("Bildlaufleiste der gefundenen Spiele, senkrecht"));
  benennen(e.SpieleListe->horizontalScrollBar(),
           QStringLiteral("Bildlaufleiste der gefundenen Spiele, waagerecht"));
  benennen(e.SuchenButton, QStringLiteral("Suchen"),
           QStringLiteral("Sucht noch einmal nach Spielen im Netzwerk"));

  benennen(e.RadioGroup1, QStringLiteral("Zahlenbereich"));
  const char* const bereiche[] = {"natürliche Zahlen", "positive und negative ganze Zahlen",
                                  "positive Dezimalzahlen", "positive und negative Dezimalzahlen"};
  const char* const bereichHilfen[] = {"1, 2, 3, 4 und so weiter", "zum Beispiel -2, -1, 0, 1, 2",
                                       "Zahlen mit Komma, zum Beispiel 0,5",
                                       "Zahlen mit Komma, auch unter null"};
  for (int i = 0; i < 4; ++i)
    benennen(e.RadioGroup1->item(i), QString::fromUtf8(bereiche[i]),
             QString::fromUtf8(bereichHilfen[i]));

  benennen(e.SpeedBox, QStringLiteral("Cursorgeschwindigkeit"));
  benennen(e.TrackBar1, QStringLiteral("Cursorgeschwindigkeit"),
           QStringLiteral("Wie schnell der Computer den Mauszeiger bewegt: 1 langsam bis "
                          "7 schnell"));
  benennen(e.Label3, QStringLiteral("langsam"));
  benennen(e.Label4, QStringLiteral("mittel"));
  benennen(e.Label5, QStringLiteral("schnell"));
  benennen(e.StaerkeBox, QStringLiteral("Stärke des Computers"));
  const char* const staerken[] = {"stark", "mittel", "leicht"};
  const char* const staerkeHilfen[] = {
      "Der Computer spielt so gut er kann und rechnet immer richtig",
      "Der Computer nimmt manchmal ein anderes Feld und rechnet manchmal falsch",
      "Der Computer nimmt oft ein anderes Feld und rechnet öfter falsch"};
  for (int i = 0; i < 3; ++i)
    benennen(e.StaerkeBox->item(i), QString::fromUtf8(staerken[i]),
             QString::fromUtf8(staerkeHilfen[i]));
  benennen(e.DarstellungBox, QStringLiteral("Darstellung"));
  benennen(e.GrossBox, QStringLiteral("Große Darstellung"),
           QStringLiteral("Zeigt die Fenster um die Hälfte größer, ab dem nächsten Start"));
  benennen(e.EscButton, QStringLiteral("Abbruch"),
           QStringLiteral("Schließt, ohne die Namen und das Tempo zu übernehmen"));
  benennen(e.OkButton, QStringLiteral("Ok"), QStringLiteral("Übernimmt die Namen und das Tempo"));

  // Tab goes down the left column (game mode, network, strength), then down
  // the right one (names, number range, speed, view), then to the buttons at
  // the bottom right.
  std::vector<QWidget*> reihe;
  for (int i = 0; i < e.SpielArt->count(); ++i) reihe.push_back(e.SpielArt->item(i));
  for (QWidget* w : {static_cast<QWidget*>(e.ServerButton), static_cast<QWidget*>(e.TempoBox),
                     static_cast<QWidget*>(e.ClientButton), static_cast<QWidget*>(e.IPEdit),
                     static_cast<QWidget*>(e.ConnectButton), static_cast<QWidget*>(e.SpieleListe),
                     static_cast<QWidget*>(e.SuchenButton)})
    reihe.push_back(w);
  for (int i = 0; i < e.StaerkeBox->count(); ++i) reihe.push_back(e.StaerkeBox->item(i));
  for (QWidget* w : {static_cast<QWidget*>(e.Edit1), static_cast<QWidget*>(e.Edit2)})
    reihe.push_back(w);
  for (int i = 0; i < e.RadioGroup1->count(); ++i) reihe.push_back(e.RadioGroup1->item(i));
  for (QWidget* w : {static_cast<QWidget*>(e.TrackBar1), static_cast<QWidget*>(e.GrossBox),
                     static_cast<QWidget*>(e.EscButton), static_cast<QWidget*>(e.OkButton)})
    reihe.push_back(w);
  for (size_t i = 1; i < reihe.size(); ++i) QWidget::setTabOrder(reihe[i - 1], reihe[i]);
}

void zugaenglichMachen(TForm2& f) {
  f.setAccessibleDescription(
      QStringLiteral("Gelb verbindet oben und unten, Pink links und rechts. Ein Feld gehört "
                     "dem, der die Aufgabe darin richtig löst."));
  // Its description is the status line; StatusZeigen keeps it current.
  benennen(f.PaintBox1, QStringLiteral("Spielbrett"));
  benennen(f.BEnde, QStringLiteral("Ende"),
           QStringLiteral("Beendet das Spiel und schließt das Fenster"));
  benennen(f.BNeu, QStringLiteral("Neu"), QStringLiteral("Beginnt ein neues Spiel"));
  benennen(f.GroupBox1, QStringLiteral("Tastenfeld"),
           QStringLiteral("Tasten für die Antwort, solange eine Aufgabe offen ist"));
  anzeigeBenennen(f.Anzeige, QStringLiteral("Anzeige"));
  f.Anzeige->setAccessibleDescription(QStringLiteral("Die Aufgabe und deine Antwort"));
  for (int z = 0; z <= 9; ++z) benennen(f.zifferTaste(z), QStringLiteral("Ziffer %1").arg(z));
  benennen(f.Taste_Komma, QStringLiteral("Komma"));
  benennen(f.Taste_Enter, QStringLiteral("Eingabe bestätigen"),
           QStringLiteral("Prüft die Antwort"));
  benennen(f.Taste_BS, QStringLiteral("Löschen"),
           QStringLiteral("Löscht das letzte Zeichen der Antwort"));
  benennen(f.Taste_PM, QStringLiteral("Vorzeichen"),
           QStringLiteral("Hängt ein Minuszeichen an die Antwort an"));
}

void zugaenglichMachen(TSpielregeln& r) {
  benennen(&r, QStringLiteral("Spielregeln"));
  benennen(r.OkButton, QStringLiteral("Ok"), QStringLiteral("Schließt die Spielregeln"));
}

void zugaenglichMachen(TForm1& k) {
  benennen(k.Label1, QStringLiteral("So wird die Aufgabe richtig gelöst:"));
  anzeigeBenennen(k.Label2, QStringLiteral("Richtige Lösung"));
  benennen(k.Button1, QStringLiteral("Schließen"));
}

void zugaenglichMachen(TLernstand& l) {
  benennen(l.Kind, QStringLiteral("Kind"));
  benennen(l.Zeitraum, QStringLiteral("Zeitraum"));
  benennen(l.Tabelle, QStringLiteral("Aufgaben je Aufgabenart"),
           QStringLiteral("Anzahl, Anteil richtig und Median der Sekunden"));
  benennen(l.Diagramm, QStringLiteral("Diagramm"),
           QStringLiteral("Richtig und falsch je Aufgabenart, Anteil richtig je Tag"));
  benennen(l.Fehler, QStringLiteral("Am häufigsten falsch"),
           QStringLiteral("Aufgabe, Antworten des Kindes, richtige Antwort, wie oft"));
  benennen(l.Hinweis, QStringLiteral("Hinweis"));
}

}  // namespace zw
