/*
 * Gives the windows' controls the names and descriptions a screen reader announces. Most controls
 * get fixed texts through benennen; labels whose text changes and windows built on a plain QWidget
 * get accessible interfaces of their own, which work out the name when it is asked for. A dynamic
 * property on the widget marks it for one of the two factories, and each factory is installed at
 * its first use. The zugaenglichMachen overloads take a window whose controls all exist, and run
 * after the language is loaded, because the texts are translated at the call. The one for the
 * settings dialog also sets the tab order.
 */
#include "app/zugaenglichkeit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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

#include "tasks/aufgabennamen.h"
#include "windows/einstellungen.h"
#include "windows/korrektur.h"
#include "windows/lernstand.h"
#include "windows/spielfeld.h"
#include "windows/spielregeln.h"
#include "windows/titelbild.h"

namespace zw {

namespace {

// Marks a label as a display and carries its word. anzeigeFabrik tests whether the property is
// there, so a label without it keeps Qt's usual interface.
constexpr const char* kAnzeigeWort = "zwAnzeigeWort";

// Interface for a label whose text changes: the name is put together from the fixed word and the
// label's text at the moment of the question, so code that changes the text need not renew the
// name. An accessibleName set on the label has no effect here, while its description still comes
// through the base class.
class BenannteAnzeige : public QAccessibleWidget {
 public:
  BenannteAnzeige(QLabel* label, QString wort)
      : QAccessibleWidget(label, QAccessible::StaticText), wort_(std::move(wort)) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    // The cast holds because the constructor takes nothing but a QLabel.
    const QString inhalt = static_cast<const QLabel*>(widget())->text();
    // An empty display is announced by its word alone, "Anzeige", without a dangling colon.
    if (inhalt.isEmpty()) return wort_;
    // What it is, then what it shows: "Anzeige: 2+3=5".
    return QCoreApplication::translate("Zugaenglichkeit", "%1: %2").arg(wort_, inhalt);
  }

 private:
  // A copy taken when the interface is made; the label's property is not read again afterwards.
  QString wort_;
};

// Qt asks a factory with the object's own class name first and then with those of its base
// classes, until one returns an interface. A class derived from QLabel therefore gets here too,
// once the walk reaches "QLabel". Null passes the question on to the other factories.
QAccessibleInterface* anzeigeFabrik(const QString& klasse, QObject* objekt) {
  if (klasse != QLatin1String("QLabel")) return nullptr;
  auto* label = qobject_cast<QLabel*>(objekt);
  if (!label) return nullptr;
  const QVariant wort = label->property(kAnzeigeWort);
  // Tests for presence, not content: an unset property gives an invalid QVariant, an empty word a
  // valid one. Qt's accessibility cache takes over the new interface and deletes it.
  return wort.isValid() ? new BenannteAnzeige(label, wort.toString()) : nullptr;
}

// Marks a widget that fensterFabrik is to report as a window. It is a plain flag; the name comes
// from the window itself.
constexpr const char* kFensterRolle = "zwFensterRolle";

// A window built on a plain QWidget: Qt gives it the role of a client area
// (a "filler" on the desktop's accessibility bus); a screen reader is to
// announce it as a window with its title.
class Fenster : public QAccessibleWidget {
 public:
  explicit Fenster(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}

  // A name set by hand wins; otherwise the title is read at each question. A title changed later,
  // as when the game window gets the caption of the chosen task kind, is thus announced without
  // further work.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return widget()->windowTitle();
    return QAccessibleWidget::text(t);
  }
};

// Called for objects of many kinds, so the cast may give null, and a missing property reads as
// false. Qt asks with the object's own class name first, so a marked window is caught at the first
// question and its base classes need no answer.
QAccessibleInterface* fensterFabrik(const QString& klasse, QObject* objekt) {
  auto* w = qobject_cast<QWidget*>(objekt);
  // Only for the window's own class, not for the classes it derives from.
  if (!w || !w->property(kFensterRolle).toBool() ||
      klasse != QLatin1String(objekt->metaObject()->className()))
    return nullptr;
  return new Fenster(w);
}

// Makes a screen reader see `w` as a window. The order matters: factory, then mark, then query,
// because the query itself builds an interface through the factories when none exists yet. In that
// case it already returns a Fenster and nothing is dropped; an older plain interface is deleted,
// and the next query builds the right one.
void alsFensterMelden(QWidget* w) {
  // The initializer of a static local runs once per process, so the factory is installed once
  // however many windows are marked.
  static const bool eingerichtet = [] {
    QAccessible::installFactory(&fensterFabrik);
    return true;
  }();
  Q_UNUSED(eingerichtet);
  w->setProperty(kFensterRolle, true);
  QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(w);
  if (alt && !dynamic_cast<Fenster*>(alt))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

// Sets fixed texts, which stay in the language that was loaded at the call. An empty description
// leaves one set earlier as it is rather than clearing it. `w` must not be null.
void benennen(QWidget* w, const QString& name, const QString& beschreibung = {}) {
  w->setAccessibleName(name);
  if (!beschreibung.isEmpty()) w->setAccessibleDescription(beschreibung);
}

}  // namespace

// Gives a label with changing text a name made of `wort` and that text. Call it instead of
// benennen for such labels: a name fixed with benennen would hide what the label shows. It works
// like alsFensterMelden, with its own factory and property.
void anzeigeBenennen(QLabel* label, const QString& wort) {
  static const bool eingerichtet = [] {
    QAccessible::installFactory(&anzeigeFabrik);
    return true;
  }();
  Q_UNUSED(eingerichtet);
  // Has to come before the query below: the factory looks for this property when the query makes
  // the interface.
  label->setProperty(kAnzeigeWort, wort);
  // Qt may already have made the plain interface, for an event while the
  // window was built; it is dropped so that the next query gets this one.
  QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(label);
  if (alt && !dynamic_cast<BenannteAnzeige*>(alt))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

// Names the menus that exist at the call, submenus included since findChildren searches all
// levels. A menu added to the window later has to be named separately.
void zugaenglichMachen(TTitelbild& titel) {
  benennen(titel.menuBar(), QCoreApplication::translate("Zugaenglichkeit", "Menü"));
  // The drop-down menus are named like their entries in the menu bar; the one
  // without a title is Qt's menu for entries that do not fit the bar.
  for (QMenu* menue : titel.findChildren<QMenu*>()) {
    // The '&' marks the shortcut letter and does not belong in a spoken name: a title "&Start"
    // gives "Start". A menu without a title gives an empty name and takes the fallback below.
    const QString name = QString(menue->title()).remove(QLatin1Char('&'));
    benennen(menue, name.isEmpty()
                        ? QCoreApplication::translate("Zugaenglichkeit", "Weitere Menüeinträge")
                        : name);
  }
  benennen(
      titel.flaeche(), QCoreApplication::translate("Zugaenglichkeit", "Titelbild"),
      QCoreApplication::translate("Zugaenglichkeit",
                                  "Eine Wabe mit vier gelben und vier pinken Feldern. Die Spiele "
                                  "beginnen im Menü Spielstart."));
}

// Names the controls of the settings dialog and then chains them for the Tab key. Options in
// groups are named by index from tables, so the order of a table has to match the order of the
// items in its group.
void zugaenglichMachen(TEinstell& e) {
  benennen(e.SpielArt, QCoreApplication::translate("Zugaenglichkeit", "Spielart"));
  // QT_TRANSLATE_NOOP only marks the literals for the translation catalogue and leaves them
  // unchanged; the lookup happens in the loop below.
  const char* const spielarten[] = {QT_TRANSLATE_NOOP("Zugaenglichkeit", "Mensch gegen Computer"),
                                    QT_TRANSLATE_NOOP("Zugaenglichkeit", "Mensch gegen Mensch"),
                                    QT_TRANSLATE_NOOP("Zugaenglichkeit", "Computer gegen Mensch"),
                                    QT_TRANSLATE_NOOP("Zugaenglichkeit", "Netzwerkspiel")};
  // Read with the same index as the table above: 2 pairs "Computer gegen Mensch" with the hint
  // that the computer plays yellow and begins.
  const char* const spielartHilfen[] = {
      QT_TRANSLATE_NOOP("Zugaenglichkeit", "Du spielst Gelb, der Computer Pink"),
      QT_TRANSLATE_NOOP("Zugaenglichkeit", "Zwei Kinder spielen an diesem Bildschirm"),
      QT_TRANSLATE_NOOP("Zugaenglichkeit", "Der Computer spielt Gelb und beginnt, du spielst Pink"),
      QT_TRANSLATE_NOOP("Zugaenglichkeit", "Spiel mit einem Kind an einem anderen Rechner")};
  // The bound is fixed, so the group must have at least four items, and a further game mode needs
  // an entry in both tables as well as a higher bound.
  for (int i = 0; i < 4; ++i)
    benennen(e.SpielArt->item(i), QCoreApplication::translate("Zugaenglichkeit", spielarten[i]),
             QCoreApplication::translate("Zugaenglichkeit", spielartHilfen[i]));

  benennen(e.NamenBox, QCoreApplication::translate("Zugaenglichkeit", "Namen der Spieler"));
  benennen(e.Name1Beschriftung, QCoreApplication::translate("Zugaenglichkeit", "1. Spieler"),
           QCoreApplication::translate("Zugaenglichkeit", "Gelb"));
  // The description carries the goal of the colour, which the window of the game repeats in its
  // own description; the two have to agree.
  benennen(e.Name1Feld, QCoreApplication::translate("Zugaenglichkeit", "Name des 1. Spielers"),
           QCoreApplication::translate("Zugaenglichkeit", "Gelb, verbindet oben und unten"));
  benennen(e.Name2Beschriftung, QCoreApplication::translate("Zugaenglichkeit", "2. Spieler"),
           QCoreApplication::translate("Zugaenglichkeit", "Pink"));
  benennen(e.Name2Feld, QCoreApplication::translate("Zugaenglichkeit", "Name des 2. Spielers"),
           QCoreApplication::translate("Zugaenglichkeit", "Pink, verbindet links und rechts"));

  benennen(e.NetzBox, QCoreApplication::translate("Zugaenglichkeit", "Netzwerkspiel"));
  // The same words that Netzsitzung hands to "Wer spielt?" as this side's place. Keep them in
  // step, so that a child hears one name for the role in both windows.
  benennen(e.ServerButton, QCoreApplication::translate("Zugaenglichkeit", "1. Spieler (Server)"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Dieser Rechner spielt Gelb und wartet auf den anderen"));
  benennen(e.ClientButton, QCoreApplication::translate("Zugaenglichkeit", "2. Spieler (Client)"),
           QCoreApplication::translate(
               "Zugaenglichkeit", "Dieser Rechner spielt Pink und verbindet sich mit dem anderen"));
  benennen(
      e.TempoBox, QCoreApplication::translate("Zugaenglichkeit", "Tempo-Spiel"),
      QCoreApplication::translate("Zugaenglichkeit", "Beide Seiten rechnen zur gleichen Zeit"));
  // The marks are announced in words, since a colour by itself tells a listener nothing: the name
  // says which colour, the description whose.
  benennen(e.GelbMarke, QCoreApplication::translate("Zugaenglichkeit", "Gelb"),
           QCoreApplication::translate("Zugaenglichkeit", "Farbe des 1. Spielers"));
  benennen(e.PinkMarke, QCoreApplication::translate("Zugaenglichkeit", "Pink"),
           QCoreApplication::translate("Zugaenglichkeit", "Farbe des 2. Spielers"));
  benennen(e.IPLabel, QCoreApplication::translate("Zugaenglichkeit", "IP-Adresse"));
  benennen(e.IPEdit, QCoreApplication::translate("Zugaenglichkeit", "IP-Adresse des Servers"),
           QCoreApplication::translate(
               "Zugaenglichkeit", "Die Adresse des anderen Rechners, zum Beispiel 192.168.1.20"));
  // Not to be confused with IPLabel above, which has a fixed name. This label shows this machine's
  // own address, so its name is the word followed by what the label holds at the time.
  anzeigeBenennen(e.IP_Label, QCoreApplication::translate("Zugaenglichkeit", "Eigene IP-Adresse"));
  benennen(e.ConnectButton, QCoreApplication::translate("Zugaenglichkeit", "Verbinden"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Verbindet mit dem Server unter dieser Adresse"));
  // IPStatus keeps its own text ("Status: ...") as its name.
  benennen(e.SpieleBox, QCoreApplication::translate("Zugaenglichkeit", "Gefundene Spiele"));
  benennen(e.SpieleListe, QCoreApplication::translate("Zugaenglichkeit", "Gefundene Spiele"),
           QCoreApplication::translate(
               "Zugaenglichkeit",
               "Die Spiele im Netzwerk, die auf einen 2. Spieler warten. Ein Klick "
               "übernimmt die Adresse, ein Doppelklick verbindet"));
  // The scroll bars are widgets of their own inside the list and are named separately. Qt keeps
  // both even while they are hidden, so the pointers are valid with an empty list too.
  benennen(e.SpieleListe->verticalScrollBar(),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Bildlaufleiste der gefundenen Spiele, senkrecht"));
  benennen(e.SpieleListe->horizontalScrollBar(),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Bildlaufleiste der gefundenen Spiele, waagerecht"));
  benennen(
      e.SuchenButton, QCoreApplication::translate("Zugaenglichkeit", "Suchen"),
      QCoreApplication::translate("Zugaenglichkeit", "Sucht noch einmal nach Spielen im Netzwerk"));

  benennen(e.ZahlenbereichWahl, QCoreApplication::translate("Zugaenglichkeit", "Zahlenbereich"));
  // The index is the number range's code: 0 and 1 are whole numbers, 2 and 3 have a comma.
  // fensterVerbinden relies on the same split when it releases the comma key.
  const char* const bereichHilfen[] = {
      QT_TRANSLATE_NOOP("Zugaenglichkeit", "1, 2, 3, 4 und so weiter"),
      QT_TRANSLATE_NOOP("Zugaenglichkeit", "zum Beispiel -2, -1, 0, 1, 2"),
      QT_TRANSLATE_NOOP("Zugaenglichkeit", "Zahlen mit Komma, zum Beispiel 0,5"),
      QT_TRANSLATE_NOOP("Zugaenglichkeit", "Zahlen mit Komma, auch unter null")};
  // The names come from the tasks layer, so that a range is called the same here as there; only
  // the hints belong to this table. Range 1, for instance, gets the hint with -2 to 2.
  for (int i = 0; i < 4; ++i)
    benennen(e.ZahlenbereichWahl->item(i), QString::fromStdString(ZahlenbereichName(i)),
             QCoreApplication::translate("Zugaenglichkeit", bereichHilfen[i]));

  benennen(e.SpeedBox, QCoreApplication::translate("Zugaenglichkeit", "Cursorgeschwindigkeit"));
  // The limits 1 and 7 are written into the text, not read from the slider; a change of its range
  // has to be made here as well.
  benennen(
      e.ZeigerRegler, QCoreApplication::translate("Zugaenglichkeit", "Cursorgeschwindigkeit"),
      QCoreApplication::translate("Zugaenglichkeit",
                                  "Wie schnell der Computer den Mauszeiger bewegt: 1 langsam bis "
                                  "7 schnell"));
  benennen(e.ReglerLangsam, QCoreApplication::translate("Zugaenglichkeit", "langsam"));
  benennen(e.ReglerMittel, QCoreApplication::translate("Zugaenglichkeit", "mittel"));
  benennen(e.ReglerSchnell, QCoreApplication::translate("Zugaenglichkeit", "schnell"));
  benennen(e.StaerkeBox, QCoreApplication::translate("Zugaenglichkeit", "Stärke des Computers"));
  // Runs from strong to easy, so index 0 is the strongest computer, not the weakest. The hints
  // below follow the same order.
  const char* const staerken[] = {QT_TRANSLATE_NOOP("Zugaenglichkeit", "stark"),
                                  QT_TRANSLATE_NOOP("Zugaenglichkeit", "mittel"),
                                  QT_TRANSLATE_NOOP("Zugaenglichkeit", "leicht")};
  const char* const staerkeHilfen[] = {
      QT_TRANSLATE_NOOP("Zugaenglichkeit",
                        "Der Computer spielt so gut er kann und rechnet immer richtig"),
      QT_TRANSLATE_NOOP("Zugaenglichkeit",
                        "Der Computer nimmt manchmal ein anderes Feld und rechnet manchmal falsch"),
      QT_TRANSLATE_NOOP("Zugaenglichkeit",
                        "Der Computer nimmt oft ein anderes Feld und rechnet öfter falsch")};
  // Three strengths, again with a fixed bound: the group needs at least that many items, and both
  // tables an entry for each.
  for (int i = 0; i < 3; ++i)
    benennen(e.StaerkeBox->item(i), QCoreApplication::translate("Zugaenglichkeit", staerken[i]),
             QCoreApplication::translate("Zugaenglichkeit", staerkeHilfen[i]));
  benennen(e.DarstellungBox, QCoreApplication::translate("Zugaenglichkeit", "Darstellung"));
  // The new size waits for the next start because main sets the scale factor before it creates the
  // QApplication.
  benennen(e.GrossBox, QCoreApplication::translate("Zugaenglichkeit", "Große Darstellung"),
           QCoreApplication::translate(
               "Zugaenglichkeit", "Zeigt die Fenster um die Hälfte größer, ab dem nächsten Start"));
  // The "zwei Spielen" in this text states a rule that is kept elsewhere, by the repetition of
  // mistakes; if that rule changes, this sentence has to follow.
  benennen(e.FehlerBox,
           QCoreApplication::translate("Zugaenglichkeit", "Fehleraufgaben wiederholen"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Falsch gerechnete Aufgaben kommen in späteren Spielen "
                                       "wieder, bis sie in zwei Spielen richtig sind"));
  benennen(e.EscButton, QCoreApplication::translate("Zugaenglichkeit", "Abbruch"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Schließt, ohne die Namen und das Tempo zu übernehmen"));
  benennen(e.OkButton, QCoreApplication::translate("Zugaenglichkeit", "Ok"),
           QCoreApplication::translate("Zugaenglichkeit", "Übernimmt die Namen und das Tempo"));

  // Tab goes down the left column (game mode, network, strength, mistakes), then down
  // the right one (names, number range, speed, view), then to the buttons at
  // the bottom right.
  std::vector<QWidget*> reihe;
  // Here the groups' own counts are used, so an added item joins the tab order even though the
  // naming loops above have fixed bounds.
  for (int i = 0; i < e.SpielArt->count(); ++i) reihe.push_back(e.SpielArt->item(i));
  // The casts give the braced list one element type; with the different widget classes side by
  // side the compiler could not deduce it. The speed game's box stands between the two roles on
  // purpose of the order, so moving an entry moves its place for the Tab key.
  for (QWidget* w : {static_cast<QWidget*>(e.ServerButton), static_cast<QWidget*>(e.TempoBox),
                     static_cast<QWidget*>(e.ClientButton), static_cast<QWidget*>(e.IPEdit),
                     static_cast<QWidget*>(e.ConnectButton), static_cast<QWidget*>(e.SpieleListe),
                     static_cast<QWidget*>(e.SuchenButton)})
    reihe.push_back(w);
  for (int i = 0; i < e.StaerkeBox->count(); ++i) reihe.push_back(e.StaerkeBox->item(i));
  reihe.push_back(e.FehlerBox);
  for (QWidget* w : {static_cast<QWidget*>(e.Name1Feld), static_cast<QWidget*>(e.Name2Feld)})
    reihe.push_back(w);
  for (int i = 0; i < e.ZahlenbereichWahl->count(); ++i)
    reihe.push_back(e.ZahlenbereichWahl->item(i));
  for (QWidget* w : {static_cast<QWidget*>(e.ZeigerRegler), static_cast<QWidget*>(e.GrossBox),
                     static_cast<QWidget*>(e.EscButton), static_cast<QWidget*>(e.OkButton)})
    reihe.push_back(w);
  // Each call puts the second widget right behind the first, so the pairs are joined from the
  // front: for A, B, C first A to B, then B to C. Starting at 1 leaves a list of one or none
  // untouched. The widgets must belong to the same window.
  for (size_t i = 1; i < reihe.size(); ++i) QWidget::setTabOrder(reihe[i - 1], reihe[i]);
}

// The window gets a description but no accessible name, so that Fenster announces its title, which
// changes with the task kind or, in a network game, with the player. Setting a name here would
// hide that title.
void zugaenglichMachen(Spielfenster& f) {
  alsFensterMelden(&f);
  f.setAccessibleDescription(QCoreApplication::translate(
      "Zugaenglichkeit",
      "Gelb verbindet oben und unten, Pink links und rechts. Ein Feld gehört "
      "dem, der die Aufgabe darin richtig löst."));
  // Its description is the status line; StatusZeigen keeps it current.
  benennen(f.BrettFlaeche, QCoreApplication::translate("Zugaenglichkeit", "Spielbrett"));
  benennen(
      f.BEnde, QCoreApplication::translate("Zugaenglichkeit", "Ende"),
      QCoreApplication::translate("Zugaenglichkeit", "Beendet das Spiel und schließt das Fenster"));
  benennen(f.BNeu, QCoreApplication::translate("Zugaenglichkeit", "Neu"),
           QCoreApplication::translate("Zugaenglichkeit", "Beginnt ein neues Spiel"));
  benennen(f.Tastenfeld, QCoreApplication::translate("Zugaenglichkeit", "Tastenfeld"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Tasten für die Antwort, solange eine Aufgabe offen ist"));
  // The display is announced with its current content, for example "Anzeige: 2+3=5".
  anzeigeBenennen(f.Anzeige, QCoreApplication::translate("Zugaenglichkeit", "Anzeige"));
  // Set directly, not through benennen, which would also set a name that this label's interface
  // ignores. The description does reach the reader, through the base class.
  f.Anzeige->setAccessibleDescription(
      QCoreApplication::translate("Zugaenglichkeit", "Die Aufgabe und deine Antwort"));
  // The digit is put into one translated pattern, so 7 gives "Ziffer 7" and the catalogue needs a
  // single entry. zifferTaste has to return a key for every value from 0 to 9.
  for (int z = 0; z <= 9; ++z)
    benennen(f.zifferTaste(z), QCoreApplication::translate("Zugaenglichkeit", "Ziffer %1").arg(z));
  benennen(f.Taste_Komma, QCoreApplication::translate("Zugaenglichkeit", "Komma"));
  benennen(f.Taste_Enter, QCoreApplication::translate("Zugaenglichkeit", "Eingabe bestätigen"),
           QCoreApplication::translate("Zugaenglichkeit", "Prüft die Antwort"));
  benennen(f.Taste_BS, QCoreApplication::translate("Zugaenglichkeit", "Löschen"),
           QCoreApplication::translate("Zugaenglichkeit", "Löscht das letzte Zeichen der Antwort"));
  benennen(
      f.Taste_PM, QCoreApplication::translate("Zugaenglichkeit", "Vorzeichen"),
      QCoreApplication::translate("Zugaenglichkeit", "Hängt ein Minuszeichen an die Antwort an"));
}

// This window gets a fixed name instead of going through alsFensterMelden, so a changed title
// would not change what is announced.
void zugaenglichMachen(TSpielregeln& r) {
  benennen(&r, QCoreApplication::translate("Zugaenglichkeit", "Spielregeln"));
  benennen(r.OkButton, QCoreApplication::translate("Zugaenglichkeit", "Ok"),
           QCoreApplication::translate("Zugaenglichkeit", "Schließt die Spielregeln"));
}

// The heading and the button have fixed names, while the solution line changes with the task and
// is therefore named as a display: the word, then the solution it shows at the time.
void zugaenglichMachen(Korrekturfenster& k) {
  benennen(k.Ueberschrift,
           QCoreApplication::translate("Zugaenglichkeit", "So wird die Aufgabe richtig gelöst:"));
  anzeigeBenennen(k.Loesungszeile,
                  QCoreApplication::translate("Zugaenglichkeit", "Richtige Lösung"));
  benennen(k.SchliessenKnopf, QCoreApplication::translate("Zugaenglichkeit", "Schließen"));
}

// Reported as a window under its own title, like the game window. The names of the controls are
// fixed; the descriptions of the tables list what the columns hold, so they have to be changed
// together with the columns.
void zugaenglichMachen(TLernstand& l) {
  alsFensterMelden(&l);
  benennen(l.Kind, QCoreApplication::translate("Zugaenglichkeit", "Kind"));
  benennen(l.Zeitraum, QCoreApplication::translate("Zugaenglichkeit", "Zeitraum"));
  benennen(l.Tabelle, QCoreApplication::translate("Zugaenglichkeit", "Aufgaben je Aufgabenart"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Anzahl, Anteil richtig und Median der Sekunden"));
  // Says what the chart compares, not its present values, so it stays true when another child or
  // period is chosen.
  benennen(l.Diagramm, QCoreApplication::translate("Zugaenglichkeit", "Diagramm"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Richtig und falsch je Aufgabenart, Anteil richtig je Tag"));
  benennen(l.Fehler, QCoreApplication::translate("Zugaenglichkeit", "Am häufigsten falsch"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Aufgabe, Antworten des Kindes, richtige Antwort, wie oft"));
  benennen(l.Hinweis, QCoreApplication::translate("Zugaenglichkeit", "Hinweis"));
}

}  // namespace zw
