/*
 * Builds the settings dialog at fixed pixel positions and turns what is entered into changed
 * copies of the settings. The dialog does not write the settings itself: aendern emits
 * einstellungenGeaendert, and later reads of p_.einstellungen count on the receiver having stored
 * the copy. Game mode and number range are passed on when clicked, while names, pointer speed and
 * the other options wait for OkButtonClick. Network choices go out as signals, and the outcome
 * comes back through methods such as spielGefunden, clientVerbunden and netzBeendet. However the
 * dialog is closed, hideEvent reports it.
 */
#include "windows/einstellungen.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <utility>

#include "common/spielername.h"
#include "protocol/nachrichten.h"
#include "platform/modal.h"
#include "platform/schrift.h"
#include "platform/zugaenglich.h"
#include "settings/konfiguration.h"
#include "settings/systemdatei.h"
#include "tasks/aufgabennamen.h"

namespace zw {

namespace {
// The same two colours mark the name labels and the network roles, so the 1. Spieler is yellow and
// the 2. Spieler pink in both places.
const QColor kGelbMarke{255, 255, 0};
const QColor kPinkMarke{255, 0, 255};
// Text colour of a name field that shows a fixed name.
const QColor kInaktiverText{128, 128, 128};
// Qt::CustomizeWindowHint switches off the default title bar hints, so each wanted one must be
// named. The second set leaves out system menu and close button; titelKnoepfe switches between the
// two.
const Qt::WindowFlags kMitKnoepfen = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
const Qt::WindowFlags kOhneKnoepfe = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
// What an entry of the list of found games holds besides its text.
constexpr int kAdresseRolle = Qt::UserRole;
// A row with no address under kAdresseRolle is a hint, not a game. The list methods tell the two
// apart by this alone.
constexpr int kNameRolle = Qt::UserRole + 1;
constexpr int kBesetztRolle = Qt::UserRole + 2;
}  // namespace

// The order matters at the end: aufbauen fills the name fields and zugaenglichMachen names and
// chains widgets from all groups, so both need everything to be created first.
TEinstell::TEinstell(const Programmdaten& programm, QWidget* parent)
    : QDialog(parent, kMitKnoepfen), p_(programm) {
  setWindowTitle(tr("Einstellungen"));
  setFixedSize(532, kHoeheOhneSpiele);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->geometry();
    // Centres the dialog: on a screen 1920 wide the left edge is 960 - 266 = 694.
    move(s.width() / 2 - width() / 2, s.height() / 2 - height() / 2);
  }

  // The order of the captions is the index that SpielArtClick switches on, 0 to 3, and the index
  // of the names in spielartUndNetzBenennen. A new mode must be added in all three places.
  SpielArt = new RadioGroup(tr("Spie&lart"),
                            {tr("&Mensch gegen Computer"), tr("M&ensch gegen Mensch"),
                             tr("C&omputer gegen Mensch"), tr("&Netzwerkspiel")},
                            this);
  SpielArt->setObjectName(QStringLiteral("SpielArt"));
  SpielArt->setGeometry(3, 3, 219, 115);
  // Set before the connection is made, so this first choice cannot reach SpielArtClick.
  SpielArt->setItemIndex(0);
  connect(SpielArt, &RadioGroup::itemClicked, this, [this](int i) { SpielArtClick(i); });

  netzBoxAufbauen();
  spieleBoxAufbauen();

  NamenBox = new QGroupBox(tr("Namen der Spieler"), this);
  NamenBox->setObjectName(QStringLiteral("NamenBox"));
  NamenBox->setGeometry(230, 3, 296, 86);
  Name1Beschriftung = new QLabel(tr("  &1. Spieler  "), NamenBox);
  Name1Beschriftung->setObjectName(QStringLiteral("Name1Beschriftung"));
  Name2Beschriftung = new QLabel(tr("  &2. Spieler  "), NamenBox);
  Name2Beschriftung->setObjectName(QStringLiteral("Name2Beschriftung"));
  Name1Feld = new QLineEdit(NamenBox);
  Name1Feld->setObjectName(QStringLiteral("Name1Feld"));
  Name2Feld = new QLineEdit(NamenBox);
  Name2Feld->setObjectName(QStringLiteral("Name2Feld"));
  for (QLineEdit* feld : {Name1Feld, Name2Feld})
    feld->setMaxLength(static_cast<int>(kNameHoechstlaenge));
  Name1Beschriftung->setBuddy(Name1Feld);
  Name2Beschriftung->setBuddy(Name2Feld);
  for (auto [label, farbe] :
       {std::pair{Name1Beschriftung, kGelbMarke}, std::pair{Name2Beschriftung, kPinkMarke}}) {
    // A QLabel normally leaves its background to its parent; only with autoFillBackground does the
    // Window colour set below show.
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, farbe);
    label->setPalette(pal);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  Name1Beschriftung->setGeometry(10, 22, 80, 24);
  Name1Feld->setGeometry(96, 22, 188, 24);
  Name2Beschriftung->setGeometry(10, 52, 80, 24);
  Name2Feld->setGeometry(96, 52, 188, 24);

  // The position in this list is the value stored as e.zahlenbereich and passed to
  // ZahlenbereichName, so reordering the captions would change what a stored number means.
  ZahlenbereichWahl =
      new RadioGroup(tr("&Zahlenbereich"),
                     {tr("&natürliche Zahlen  {1, 2, 3, 4, ... }"),
                      tr("positive und negative &ganze Zahlen { ... -2, -1, 0, 1, 2, ... }"),
                      tr("positive &Dezimalzahlen"), tr("positi&ve und negative Dezimalzahlen")},
                     this);
  ZahlenbereichWahl->setObjectName(QStringLiteral("ZahlenbereichWahl"));
  // The long captions need a slightly smaller face to fit the column.
  for (int i = 0; i < ZahlenbereichWahl->count(); ++i)
    ZahlenbereichWahl->item(i)->setFont(pixelSchrift(10));
  ZahlenbereichWahl->setGeometry(230, 93, 296, 110);
  ZahlenbereichWahl->setItemIndex(0);
  connect(ZahlenbereichWahl, &RadioGroup::itemClicked, this,
          [this](int i) { zahlenbereichGeklickt(i); });

  SpeedBox = new QGroupBox(tr("C&ursorgeschwindigkeit"), this);
  SpeedBox->setObjectName(QStringLiteral("SpeedBox"));
  SpeedBox->setGeometry(230, 207, 296, 80);
  ZeigerRegler = new QSlider(Qt::Horizontal, SpeedBox);
  ZeigerRegler->setObjectName(QStringLiteral("ZeigerRegler"));
  ZeigerRegler->setRange(kZeigertempoLangsam, kZeigertempoSchnell);
  ZeigerRegler->setSingleStep(1);
  ZeigerRegler->setPageStep(1);
  ZeigerRegler->setTickPosition(QSlider::TicksBelow);
  ZeigerRegler->setTickInterval(1);
  ZeigerRegler->setValue(3);
  ZeigerRegler->setGeometry(10, 20, 276, 30);
  ReglerLangsam = new QLabel(tr("langsam"), SpeedBox);
  ReglerLangsam->setObjectName(QStringLiteral("ReglerLangsam"));
  ReglerMittel = new QLabel(tr("mittel"), SpeedBox);
  ReglerMittel->setObjectName(QStringLiteral("ReglerMittel"));
  ReglerSchnell = new QLabel(tr("schnell"), SpeedBox);
  ReglerSchnell->setObjectName(QStringLiteral("ReglerSchnell"));
  // Three labels of 90 pixels share the slider's span from 10 to 286. The middle one is centred at
  // 103 + 45 = 148, which is also the slider's middle, 10 + 138.
  ReglerLangsam->setGeometry(10, 52, 90, 16);
  ReglerMittel->setGeometry(103, 52, 90, 16);
  ReglerLangsam->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ReglerMittel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  ReglerSchnell->setGeometry(196, 52, 90, 16);
  ReglerSchnell->setAlignment(Qt::AlignRight | Qt::AlignTop);

  EscButton = new QPushButton(tr("&Abbruch"), this);
  EscButton->setObjectName(QStringLiteral("EscButton"));
  wahlAufbauen();

  EscButton->setGeometry(356, 377, 80, 26);
  connect(EscButton, &QPushButton::clicked, this, [this] { EscButtonClick(); });
  OkButton = new QPushButton(tr("&Ok"), this);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  OkButton->setGeometry(446, 377, 80, 26);
  // Enter presses this button until NetGame(true) takes the default away.
  OkButton->setDefault(true);
  OkButton->setAutoDefault(true);
  connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  steuerelementeObenAuf(this);

  aufbauen();
  zugaenglichMachen();
}

void TEinstell::netzBoxAufbauen() {
  NetzBox = new QGroupBox(tr("&Netzwerkspiel"), this);
  NetzBox->setObjectName(QStringLiteral("NetzBox"));
  NetzBox->setGeometry(3, 124, 219, 163);
  ServerButton = new QRadioButton(tr("1. Spieler   (&Server)"), NetzBox);
  ServerButton->setObjectName(QStringLiteral("ServerButton"));
  ServerButton->setGeometry(13, 13, 111, 20);
  ClientButton = new QRadioButton(tr("2. Spieler   (&Client)"), NetzBox);
  ClientButton->setObjectName(QStringLiteral("ClientButton"));
  ClientButton->setGeometry(13, 33, 105, 20);
  TempoBox = new QCheckBox(tr("&Tempo-Spiel"), NetzBox);
  TempoBox->setObjectName(QStringLiteral("TempoBox"));
  TempoBox->setGeometry(130, 13, 85, 20);
  TempoBox->setEnabled(false);
  // toggled also fires when setChecked changes the box in code, so unticking it in
  // ClientButtonClick reports tempoGewaehlt(false) without a further call.
  connect(TempoBox, &QCheckBox::toggled, this, [this] { TempoBoxClick(); });
  GelbMarke = new Shape(NetzBox);
  GelbMarke->setObjectName(QStringLiteral("GelbMarke"));
  GelbMarke->setGeometry(130, 16, 20, 14);
  PinkMarke = new Shape(NetzBox);
  PinkMarke->setObjectName(QStringLiteral("PinkMarke"));
  PinkMarke->setGeometry(130, 36, 20, 14);
  // The yellow mark and TempoBox both begin at x 130 on the same row. The marks were created later
  // and would lie on top, so they are lowered to keep the check box visible and clickable.
  GelbMarke->lower();
  PinkMarke->lower();
  IPLabel = new QLabel(tr("IP-Adr"), NetzBox);
  IPLabel->setObjectName(QStringLiteral("IPLabel"));
  IPLabel->setGeometry(13, 59, 40, 13);
  IPEdit = new QLineEdit(NetzBox);
  IPEdit->setObjectName(QStringLiteral("IPEdit"));
  IPEdit->setGeometry(59, 55, 117, 24);
  IP_Label = new QLabel(NetzBox);
  IP_Label->setObjectName(QStringLiteral("IP_Label"));
  // Nearly the same place as IPEdit: only one of the two is shown at a time, the label for the
  // server role and the field otherwise.
  IP_Label->move(59, 59);
  IP_Label->setFont(pixelSchrift(12));
  QPalette rot = IP_Label->palette();
  rot.setColor(QPalette::WindowText, Qt::red);
  IP_Label->setPalette(rot);
  IP_Label->hide();  // shown in the address field's place for the server role
  ConnectButton = new QPushButton(tr("&Verbinden"), NetzBox);
  ConnectButton->setObjectName(QStringLiteral("ConnectButton"));
  ConnectButton->setGeometry(13, 85, 163, 20);
  // Push buttons in a QDialog are auto-default and can become the one that Enter presses; this one
  // is kept out of that.
  ConnectButton->setAutoDefault(false);
  // clicked, not toggled: it fires for the user's choice but not for setChecked, so the handlers
  // can set both buttons without calling each other.
  connect(ServerButton, &QRadioButton::clicked, this, [this] { ServerButtonClick(); });
  connect(ClientButton, &QRadioButton::clicked, this, [this] { ClientButtonClick(); });
  connect(ConnectButton, &QPushButton::clicked, this, [this] { ConnectButtonClick(); });
  IPStatus = new QLabel(tr("Status:"), NetzBox);
  IPStatus->setObjectName(QStringLiteral("IPStatus"));
  IPStatus->setGeometry(13, 117, 200, 40);
  IPStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The role captions fit their narrow places only in a slightly smaller face.
  for (QWidget* w : std::initializer_list<QWidget*>{ServerButton, ClientButton, TempoBox})
    w->setFont(pixelSchrift(10));
  // Disabling the box disables its children as well. NetGame(true) opens it when the network mode
  // is chosen.
  NetzBox->setEnabled(false);
}

void TEinstell::spieleBoxAufbauen() {
  SpieleBox = new QGroupBox(tr("Ge&fundene Spiele"), this);
  SpieleBox->setObjectName(QStringLiteral("SpieleBox"));
  // The box ends at 445 + 132 = 577, so kHoeheMitSpielen has to be larger than that.
  SpieleBox->setGeometry(3, 445, 347, 132);
  SpieleListe = new QListWidget(SpieleBox);
  SpieleListe->setObjectName(QStringLiteral("SpieleListe"));
  SpieleListe->setGeometry(8, 20, 331, 72);
  // Long rows and the multi-line hint wrap, since the horizontal scroll bar is off.
  SpieleListe->setWordWrap(true);
  SpieleListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SpieleListe->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(SpieleListe, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* i) { SpieleListeClick(i); });
  // A double click, or Enter on an entry.
  connect(SpieleListe, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* i) { SpieleListeDoppelklick(i); });
  SuchenButton = new QPushButton(tr("&Suchen"), SpieleBox);
  SuchenButton->setObjectName(QStringLiteral("SuchenButton"));
  SuchenButton->setGeometry(8, 98, 100, 26);
  SuchenButton->setAutoDefault(false);
  connect(SuchenButton, &QPushButton::clicked, this, [this] { SuchenButtonClick(); });
  // Hidden, and out of the Tab order, until the client role is chosen.
  SpieleBox->hide();
  SpieleListe->setFocusPolicy(Qt::NoFocus);
  SuchenButton->setFocusPolicy(Qt::NoFocus);
}

// Showing and hiding both empty the list, so results of an earlier search do not come back. The
// dialog has a fixed size, so its height must be switched along with the box.
void TEinstell::spieleZeigen(bool an) {
  SpieleListe->clear();
  SpieleBox->setVisible(an);
  SpieleListe->setFocusPolicy(an ? Qt::StrongFocus : Qt::NoFocus);
  SuchenButton->setFocusPolicy(an ? Qt::StrongFocus : Qt::NoFocus);
  setFixedSize(width(), an ? kHoeheMitSpielen : kHoeheOhneSpiele);
}

// Replaces the whole list by one line of text. The row carries no address, so clicks on it do
// nothing and the first game found removes it.
void TEinstell::spieleHinweis(const QString& text) {
  SpieleListe->clear();
  auto* zeile = new QListWidgetItem(text, SpieleListe);
  // Without ItemIsSelectable the hint cannot be selected like a game.
  zeile->setFlags(Qt::ItemIsEnabled);
}

void TEinstell::SuchenButtonClick() {
  // The hint is set before the signal, because it clears the list: a game reported while the
  // signal is being handled would otherwise be wiped out.
  spieleHinweis(tr("Suche läuft …"));
  emit suchenGewaehlt();
}

// Adds a found game or updates its row; the address is the key, so repeated reports from one
// address keep a single row. A busy tempo game with name N and address A reads "N – A,
// Tempo-Spiel, besetzt"; without a name the text starts with the address.
void TEinstell::spielGefunden(const QString& name, const QString& adresse, bool besetzt,
                              bool tempo) {
  // Drops late results after the client role was left. isHidden looks at the box's own state, so
  // results still count while only the dialog around it is not shown.
  if (SpieleBox->isHidden()) return;
  QString text = name.isEmpty() ? adresse : name + QStringLiteral(" – ") + adresse;
  if (tempo) text = tr("%1, Tempo-Spiel").arg(text);
  if (besetzt) text = tr("%1, besetzt").arg(text);
  QListWidgetItem* eintrag = nullptr;
  // Runs from the end, because takeItem moves the later rows up by one; going forward would skip a
  // row after each removal. takeItem also hands over ownership, hence the delete.
  for (int i = SpieleListe->count() - 1; i >= 0; --i) {
    QListWidgetItem* e = SpieleListe->item(i);
    const QString a = e->data(kAdresseRolle).toString();
    if (a.isEmpty())
      delete SpieleListe->takeItem(i);  // "searching" or the hint
    else if (a == adresse)
      eintrag = e;
  }
  if (!eintrag) {
    eintrag = new QListWidgetItem(SpieleListe);
    eintrag->setData(kAdresseRolle, adresse);
  }
  eintrag->setText(text);
  // With a game in the list nobody needs to be told how to complete the address by hand.
  adressHinweis_ = false;
  eintrag->setData(kNameRolle, name);
  eintrag->setData(kBesetztRolle, besetzt);
}

// The end of a search matters only if no row holds an address; otherwise the list stays as it is.
void TEinstell::nichtsGefunden() {
  if (SpieleBox->isHidden()) return;
  for (int i = 0; i < SpieleListe->count(); ++i)
    if (!SpieleListe->item(i)->data(kAdresseRolle).toString().isEmpty()) return;
  spieleHinweis(tr("Kein Spiel gefunden. Bitte prüfen:\n"
                   "• Auf dem ersten Rechner ist „1. Spieler (Server)“ gewählt.\n"
                   "• Beide Rechner sind im selben Netzwerk.\n"
                   "• Die Firewall lässt UDP- und TCP-Port %1 durch.\n"
                   "Dann auf „Suchen“ klicken.")
                    .arg(netz::kPort));
  // The box appears at most once for each choice of the client role: ClientButtonClick sets the
  // flag and it is cleared here before the message opens, so a further report cannot open a second
  // one.
  if (!adressHinweis_ || !ClientButton->isChecked()) return;
  adressHinweis_ = false;
  modal::message(this, tr("Bitte die letzte Stelle der gewünschten IP-Adresse "
                          "eintragen!\nAnschließend auf den \"Verbinden\"-Schalter "
                          "klicken."));
}

// A single click only copies the address into the field; connecting takes a double click, Enter or
// the button.
void TEinstell::SpieleListeClick(QListWidgetItem* eintrag) {
  const QString adresse = eintrag ? eintrag->data(kAdresseRolle).toString() : QString();
  if (adresse.isEmpty() || !ClientButton->isChecked()) return;
  IPEdit->setText(adresse);
}

void TEinstell::SpieleListeDoppelklick(QListWidgetItem* eintrag) {
  const QString adresse = eintrag ? eintrag->data(kAdresseRolle).toString() : QString();
  if (adresse.isEmpty() || !ClientButton->isChecked()) return;
  IPEdit->setText(adresse);
  // For a busy game the address has already been copied, but no connection is tried. The message
  // names the game by its address when it has no name.
  if (eintrag->data(kBesetztRolle).toBool()) {
    const QString name = eintrag->data(kNameRolle).toString();
    modal::message(this, tr("Bei %1 spielt schon ein anderes Kind.\nBitte ein anderes "
                            "Spiel wählen oder noch einmal suchen.")
                             .arg(name.isEmpty() ? adresse : name));
    return;
  }
  // Goes through the button's handler, so its checks apply here too and the pending address hint
  // is cleared.
  ConnectButtonClick();
}

// The handlers that store a typed name read the field through here, so the settings receive the
// cleaned form and not the raw text.
std::string TEinstell::feldName(const QLineEdit* feld) {
  return NameBereinigen(feld->text().toStdString());
}

void TEinstell::feldAktiv(QLineEdit* feld, bool aktiv) {
  feld->setEnabled(aktiv);
  QPalette pal = feld->palette();
  // Only the Disabled colour group is changed, so the grey shows while the field is locked and the
  // normal colour returns by itself when it is enabled.
  pal.setColor(QPalette::Disabled, QPalette::Text, kInaktiverText);
  feld->setPalette(pal);
}

std::string TEinstell::platzhalterName() {
  return tr("Mensch").toStdString();
}

// The first player's name comes from the login's display name. Without a login, or when the lookup
// gives nothing, the placeholder takes its place.
Einstellungen TEinstell::anfangsEinstellungen(const std::string& loginname) {
  Einstellungen e;
  if (!loginname.empty()) e.spieler1Name = UserDisplayName(EffectiveSettingsFile(), loginname);
  if (e.spieler1Name.empty()) e.spieler1Name = platzhalterName();
  // The placeholder above keeps the name from being empty, which taking a reference to its first
  // byte relies on. Only the letters a to z are raised: "max" becomes "Max", while a name starting
  // with a UTF-8 umlaut stays as it is.
  char& erster = e.spieler1Name[0];
  if (erster >= 'a' && erster <= 'z') erster = static_cast<char>(erster - 'a' + 'A');
  e.spieler2Name = "PC";
  e.zeigertempo = kZeigertempoLangsam;
  return e;
}

void TEinstell::namenZeigen() {
  Name1Feld->setText(QString::fromStdString(p_.einstellungen.spieler1Name));
  Name2Feld->setText(QString::fromStdString(p_.einstellungen.spieler2Name));
}

// Applies the change to a copy and announces it only if something differs, so handlers may call
// this freely. Several fields set in one call arrive as one signal. p_.einstellungen itself
// changes only when the receiver stores the copy.
void TEinstell::aendern(const std::function<void(Einstellungen&)>& aenderung) {
  Einstellungen e = p_.einstellungen;
  aenderung(e);
  if (e != p_.einstellungen) emit einstellungenGeaendert(e);
}

// Matches the game mode selected at the start, a child against the computer: the first name can be
// edited, the second is fixed.
void TEinstell::aufbauen() {
  feldAktiv(Name2Feld, false);
  feldAktiv(Name1Feld, true);
  namenZeigen();
}

void TEinstell::Zeigen() {
  // A choice left with "Abbruch" is not kept.
  staerkeZeigen(p_.einstellungen.staerke);
  grosseDarstellungZeigen(p_.einstellungen.grosseDarstellung);
  fehlerWiederholenZeigen(p_.einstellungen.fehlerWiederholen);
  // Arms the question for a name again: OkButtonClick asks it at most once between two calls of
  // Zeigen.
  nameGefragt_ = false;
  rechenhilfeZeigen(p_.einstellungen.rechenhilfe);
  aufgabenPassendZeigen(p_.einstellungen.aufgabenPassend);
  modal::show(this);
}

// Every way of closing ends here, so geschlossen has one source. Spontaneous events come from the
// window system, for instance on minimising, and are no closing. ok_ is read and reset in one
// step, so a later cancel cannot report the earlier "Ok".
void TEinstell::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  // Shown anew with another frame, the dialog stays open.
  if (!e->spontaneous() && !rahmenWechsel_) emit geschlossen(std::exchange(ok_, false));
}

// Modes 0 to 2 fill and lock the name fields, switch the network part off and store the mode. The
// names shown here are not stored yet; that happens in OkButtonClick.
void TEinstell::SpielArtClick(int index) {
  // Taken from the settings, not from the fields: changing the mode brings back the stored names
  // and drops what was typed since.
  const QString name1 = QString::fromStdString(p_.einstellungen.spieler1Name);
  const QString name2 = QString::fromStdString(p_.einstellungen.spieler2Name);
  switch (index) {
    case 0:
      // After a stored game in which the computer was first, "PC" stands in the first name; the
      // placeholder replaces it, because here a child plays that side.
      Name1Feld->setText(p_.einstellungen.spieler1Name == "PC"
                             ? QString::fromStdString(platzhalterName())
                             : name1);
      feldAktiv(Name1Feld, true);
      Name2Feld->setText(QStringLiteral("PC"));
      feldAktiv(Name2Feld, false);
      Name1Feld->setFocus();
      NetGame(false);
      aendern([](Einstellungen& e) { e.spielart = TSpielart::MenschGegenComputer; });
      break;
    case 1:
      // The computer's "PC" of another mode is no child's name: the field is
      // emptied, and "Ok" asks for a name.
      Name1Feld->setText(p_.einstellungen.spieler1Name == "PC" ? QString() : name1);
      feldAktiv(Name1Feld, true);
      Name2Feld->setText(p_.einstellungen.spieler2Name == "PC" ? QString() : name2);
      feldAktiv(Name2Feld, true);
      Name1Feld->setFocus();
      NetGame(false);
      aendern([](Einstellungen& e) { e.spielart = TSpielart::MenschGegenMensch; });
      break;
    case 2:
      Name1Feld->setText(QStringLiteral("PC"));
      feldAktiv(Name1Feld, false);
      // The child changes sides: with the stored names N and "PC" the fields show "PC" and N. A
      // second name other than "PC" is kept.
      Name2Feld->setText(p_.einstellungen.spieler2Name == "PC" ? name1 : name2);
      feldAktiv(Name2Feld, true);
      Name2Feld->setFocus();
      NetGame(false);
      aendern([](Einstellungen& e) { e.spielart = TSpielart::ComputerGegenMensch; });
      break;
    case 3:
      // The stored mode stays as it was until a role is chosen; ServerButtonClick or
      // ClientButtonClick then sets NetzServer or NetzClient.
      NetGame(true);
      break;
    default:
      break;
  }
}

// Switches the network part on or off. TempoBox is missing from the list on purpose of the roles:
// only the server role enables it, so switching the network on leaves it locked.
void TEinstell::NetGame(bool an) {
  for (QWidget* w : std::initializer_list<QWidget*>{NetzBox, ServerButton, ClientButton, IPEdit,
                                                    IPLabel, ConnectButton, IPStatus})
    w->setEnabled(an);
  if (an) {
    GelbMarke->setColors(kGelbMarke, kGelbMarke);
    PinkMarke->setColors(kPinkMarke, kPinkMarke);
    OkButton->setDefault(false);
    OkButton->setAutoDefault(false);
    // A network game is not begun with "Ok", so the button is locked here; NetGame(false) enables
    // it again.
    OkButton->setEnabled(false);
    return;
  }
  // The marks are not hidden but painted in the palette's button colour.
  const QColor grund = palette().color(QPalette::Button);
  GelbMarke->setColors(grund, grund);
  PinkMarke->setColors(grund, grund);
  OkButton->setEnabled(true);
  // Sent on each switch to off, also when no network game was set up, so the receiver must cope
  // with having nothing to end.
  emit netzAusGewaehlt();
  spieleZeigen(false);
  TempoBox->setEnabled(false);
  // If the box was ticked, toggled already reports the change here, and the call below reports
  // false a second time.
  TempoBox->setChecked(false);
  TempoBoxClick();  // also when the box was not ticked
  IP_Label->hide();
  // Back to "no role yet": neither role chosen, the address field in place.
  for (QRadioButton* b : {ServerButton, ClientButton}) {
    // Qt does not let the checked button of an auto-exclusive group be unchecked, so the
    // exclusivity is lifted for a moment.
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
  }
  // Undoes the hiding done for the server role.
  IPEdit->show();
}

void TEinstell::ServerButtonClick() {
  // Capturing feldName in the lambda reads the name before any signal goes out, so what the
  // receiver does to the fields cannot alter it.
  aendern([name = feldName(Name1Feld)](Einstellungen& e) {
    e.spielart = TSpielart::NetzServer;
    e.spieler1Name = name;
  });
  ServerButton->setChecked(true);
  ClientButton->setChecked(false);
  TempoBox->setEnabled(true);
  // The server waits to be called; connecting is the client's part.
  ConnectButton->setEnabled(false);
  spieleZeigen(false);
  IPStatus->setText(tr("Status: Warte auf Verbindung"));
  std::string host, adresse, fehler;
  // Failing to read the own address does not stop the server role: the label stays empty and
  // serverGewaehlt carries false.
  const bool ok = adresseLesen(host, adresse, fehler);
  if (ok)
    IPEdit->setText(QString::fromStdString(adresse));
  else
    adresse.clear();
  // The client's connection of an earlier choice ends; the server listens.
  emit serverGewaehlt(ok);
  IPEdit->setEnabled(false);
  IPEdit->hide();
  IP_Label->setText(QString::fromStdString(adresse));
  // The label stands in no layout and was only moved into place, so it has to be fitted to its new
  // text here.
  IP_Label->adjustSize();
  IP_Label->show();
}

// Stores the mode, ends an earlier server and starts a search before it deals with the address
// field. The player can then pick a found game or finish the address by hand.
void TEinstell::ClientButtonClick() {
  aendern([name = feldName(Name1Feld)](Einstellungen& e) {
    e.spielart = TSpielart::NetzClient;
    e.spieler1Name = name;
  });
  ServerButton->setChecked(false);
  ClientButton->setChecked(true);
  TempoBox->setEnabled(false);
  TempoBox->setChecked(false);
  ConnectButton->setEnabled(true);
  // The server of an earlier choice stops listening.
  emit clientGewaehlt();
  // Must come before the search: it empties the list, and spielGefunden ignores results while the
  // box is hidden.
  spieleZeigen(true);
  SuchenButtonClick();
  IPStatus->setText(tr("Status: Warte auf Verbindung"));
  IPEdit->show();
  IPEdit->setEnabled(true);
  IPLabel->setEnabled(true);
  IP_Label->hide();
  IP_Label->clear();
  std::string host, adresse, fehler;
  // Without an own address there is no prefix to offer. The field keeps its text, no address hint
  // is armed and the second name stays unchanged.
  if (!adresseLesen(host, adresse, fehler)) return;
  // Both machines are expected in one network, so the own address without its end is a useful
  // start. The cursor goes behind it, ready for the missing part.
  IPEdit->setText(QString::fromStdString(netz::AdressPraefix(adresse)));
  IPEdit->setFocus();
  IPEdit->setCursorPosition(IPEdit->text().size());
  // How to finish the address is said only if the search finds no game.
  adressHinweis_ = true;
  // In the client role this machine's child is the 2. Spieler, so its name is copied there. The
  // next line reads the settings again and shows the new name only because the receiver stores it
  // while the signal is being sent.
  aendern([](Einstellungen& e) { e.spieler2Name = e.spieler1Name; });
  Name2Feld->setText(QString::fromStdString(p_.einstellungen.spieler2Name));
}

// Also reached from a double click in the list. It only makes sure of the role and of some text;
// whether the address leads to a server is left to the receiver of verbindenGewaehlt.
void TEinstell::ConnectButtonClick() {
  if (!ClientButton->isChecked()) {
    modal::message(this, tr("Verbinden kann nur der 2. Spieler (Client)."));
    return;
  }
  const QString adresse = IPEdit->text().trimmed();
  if (adresse.isEmpty()) {
    modal::message(this, tr("Bitte die IP-Adresse des Servers eintragen!"));
    return;
  }
  // The address is complete: no box asks for its last part any more.
  adressHinweis_ = false;
  emit verbindenGewaehlt(adresse);
}

void TEinstell::titelKnoepfe(bool an) {
  const Qt::WindowFlags flags = an ? kMitKnoepfen : kOhneKnoepfe;
  // Nothing to change, so the window is spared being hidden and shown again.
  if (windowFlags() == flags) return;
  const bool sichtbar = isVisible();
  // setWindowFlags hides a visible window, which is why it is shown again below. The flag must be
  // set before that, or hideEvent would report the dialog as closed.
  rahmenWechsel_ = true;
  setWindowFlags(flags);
  if (sichtbar) show();
  rahmenWechsel_ = false;
}

// From here on the server decides when the game starts, so "Ok", "Abbruch" and the title bar's
// close button are taken away.
void TEinstell::clientVerbunden() {
  IPStatus->setText(tr("Verbindung hergestellt!\nDer Server wird gleich das Spiel starten."));
  OkButton->setEnabled(false);
  EscButton->setEnabled(false);
  titelKnoepfe(false);
}

// Gives back only the ways to cancel; "Ok" stays as it is, and netzBeendet is what enables it.
void TEinstell::clientBeendet() {
  EscButton->setEnabled(true);
  titelKnoepfe(true);
}

void TEinstell::netzBeendet() {
  // The first name is taken from the field, so one typed while the network game was being set up
  // is not lost. The second may hold a network player's name and goes back to "PC".
  aendern([name = feldName(Name1Feld)](Einstellungen& e) {
    e.spieler1Name = name;
    e.spieler2Name = "PC";
  });
  NetGame(false);
  IPStatus->setText(tr("Status :"));
  OkButton->setEnabled(true);
  EscButton->setEnabled(true);
  titelKnoepfe(true);
  // The game mode is back to a game against the computer; the dialog shows it.
  if (SpielArt->itemIndex() == 3) {
    // Done only while the network entry is still selected, so another mode the user has picked
    // meanwhile is left alone.
    SpielArt->setItemIndex(0);
    Name2Feld->setText(QStringLiteral("PC"));
    feldAktiv(Name2Feld, false);
    feldAktiv(Name1Feld, true);
  }
}

// Takes effect on the click, not on "Ok", so "Abbruch" does not undo it. Clicking the current
// entry changes no setting, but zahlenbereichGewaehlt is sent all the same.
void TEinstell::zahlenbereichGeklickt(int index) {
  aendern([index](Einstellungen& e) { e.zahlenbereich = index; });
  emit zahlenbereichGewaehlt(index);
}

// Checks the names first, then stores all fields in one change and closes. Each failed check puts
// the focus on a name field and returns with nothing stored. The test mode skips all three checks.
void TEinstell::OkButtonClick() {
  // Two computers may play each other only in the test mode.
  if (!p_.partie.testmodus() && feldName(Name1Feld) == "PC" && feldName(Name2Feld) == "PC") {
    Name1Feld->setFocus();
    return;
  }
  // Two children at this screen: each field needs a child's name.
  if (!p_.partie.testmodus() && p_.einstellungen.spielart == TSpielart::MenschGegenMensch) {
    for (QLineEdit* feld : {Name1Feld, Name2Feld}) {
      const std::string name = feldName(feld);
      // An empty field, "PC" and the placeholder are all refused. Unlike the question further
      // down, this one returns at each "Ok" until both names are given.
      if (!name.empty() && name != "PC" && name != platzhalterName())
        continue;
      feld->setFocus();
      modal::message(this, tr("Bitte gib deinen Namen ein!\n"
                              "Ohne Namen wird nichts aufgezeichnet."));
      return;
    }
  }
  // A child still called by the placeholder is asked once for its name
  // (when it says "Ok", not each time the dialog opens); a second "Ok"
  // plays without one.
  if (!p_.partie.testmodus() && !nameGefragt_) {
    for (QLineEdit* feld : {Name1Feld, Name2Feld}) {
      // A locked field holds a fixed name and is passed over. With the placeholder in the first
      // field against the computer, the first "Ok" selects the text and asks, and the second goes
      // through.
      if (!feld->isEnabled() || feld->text() != QString::fromStdString(platzhalterName())) continue;
      // One flag serves both fields, so there is one question even if both show the placeholder.
      nameGefragt_ = true;
      feld->setFocus();
      feld->selectAll();
      modal::message(this, tr("Bitte gib deinen Namen ein!\n"
                              "Ohne Namen wird nichts aufgezeichnet."));
      return;
    }
  }
  aendern([this](Einstellungen& e) {
    e.spieler1Name = feldName(Name1Feld);
    e.spieler2Name = feldName(Name2Feld);
    // The slider's value is brought into the permitted range before it is stored.
    e.zeigertempo = ZeigertempoBegrenzt(ZeigerRegler->value());
    e.staerke = staerke();
    e.grosseDarstellung = grosseDarstellung();
    e.fehlerWiederholen = fehlerWiederholen();
    e.rechenhilfe = rechenhilfe();
    e.aufgabenPassend = aufgabenPassend();
  });
  // close() leads to hideEvent, which takes this flag and emits geschlossen(true), so it must be
  // set first. The reset afterwards covers a close that did not hide the dialog; otherwise a later
  // cancel would count as "Ok".
  ok_ = true;
  close();
  ok_ = false;
}

// Reports the box's state, not a change: NetGame also calls it directly, so the same value can
// arrive twice.
void TEinstell::TempoBoxClick() {
  emit tempoGewaehlt(TempoBox->isChecked());
}

void TEinstell::zugaenglichMachen() {
  spielartUndNetzBenennen();
  rechteSpalteBenennen();
  tabReihenfolgeSetzen();
}

void TEinstell::spielartUndNetzBenennen() {
  benennen(SpielArt, QCoreApplication::translate("Zugaenglichkeit", "Spielart"));
  // QT_TRANSLATE_NOOP only marks the texts for the translation tools; they are translated in the
  // loop below. Both arrays are read by item index, so their order and their four entries must
  // match the captions of SpielArt.
  const char* const spielarten[] = {QT_TRANSLATE_NOOP("Zugaenglichkeit", "Mensch gegen Computer"),
                                    QT_TRANSLATE_NOOP("Zugaenglichkeit", "Mensch gegen Mensch"),
                                    QT_TRANSLATE_NOOP("Zugaenglichkeit", "Computer gegen Mensch"),
                                    QT_TRANSLATE_NOOP("Zugaenglichkeit", "Netzwerkspiel")};
  const char* const spielartHilfen[] = {
      QT_TRANSLATE_NOOP("Zugaenglichkeit", "Du spielst Gelb, der Computer Pink"),
      QT_TRANSLATE_NOOP("Zugaenglichkeit", "Zwei Kinder spielen an diesem Bildschirm"),
      QT_TRANSLATE_NOOP("Zugaenglichkeit", "Der Computer spielt Gelb und beginnt, du spielst Pink"),
      QT_TRANSLATE_NOOP("Zugaenglichkeit", "Spiel mit einem Kind an einem anderen Rechner")};
  for (int i = 0; i < 4; ++i)
    benennen(SpielArt->item(i), QCoreApplication::translate("Zugaenglichkeit", spielarten[i]),
             QCoreApplication::translate("Zugaenglichkeit", spielartHilfen[i]));

  benennen(NetzBox, QCoreApplication::translate("Zugaenglichkeit", "Netzwerkspiel"));
  benennen(ServerButton, QCoreApplication::translate("Zugaenglichkeit", "1. Spieler (Server)"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Dieser Rechner spielt Gelb und wartet auf den anderen"));
  benennen(ClientButton, QCoreApplication::translate("Zugaenglichkeit", "2. Spieler (Client)"),
           QCoreApplication::translate(
               "Zugaenglichkeit", "Dieser Rechner spielt Pink und verbindet sich mit dem anderen"));
  benennen(
      TempoBox, QCoreApplication::translate("Zugaenglichkeit", "Tempo-Spiel"),
      QCoreApplication::translate("Zugaenglichkeit", "Beide Seiten rechnen zur gleichen Zeit"));
  benennen(GelbMarke, QCoreApplication::translate("Zugaenglichkeit", "Gelb"),
           QCoreApplication::translate("Zugaenglichkeit", "Farbe des 1. Spielers"));
  benennen(PinkMarke, QCoreApplication::translate("Zugaenglichkeit", "Pink"),
           QCoreApplication::translate("Zugaenglichkeit", "Farbe des 2. Spielers"));
  benennen(IPLabel, QCoreApplication::translate("Zugaenglichkeit", "IP-Adresse"));
  benennen(IPEdit, QCoreApplication::translate("Zugaenglichkeit", "IP-Adresse des Servers"),
           QCoreApplication::translate(
               "Zugaenglichkeit", "Die Adresse des anderen Rechners, zum Beispiel 192.168.1.20"));
  anzeigeBenennen(IP_Label, QCoreApplication::translate("Zugaenglichkeit", "Eigene IP-Adresse"));
  benennen(ConnectButton, QCoreApplication::translate("Zugaenglichkeit", "Verbinden"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Verbindet mit dem Server unter dieser Adresse"));
  // IPStatus keeps its own text ("Status: ...") as its name.
  benennen(SpieleBox, QCoreApplication::translate("Zugaenglichkeit", "Gefundene Spiele"));
  benennen(SpieleListe, QCoreApplication::translate("Zugaenglichkeit", "Gefundene Spiele"),
           QCoreApplication::translate(
               "Zugaenglichkeit",
               "Die Spiele im Netzwerk, die auf einen 2. Spieler warten. Ein Klick "
               "übernimmt die Adresse, ein Doppelklick verbindet"));
  benennen(SpieleListe->verticalScrollBar(),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Bildlaufleiste der gefundenen Spiele, senkrecht"));
  // Named although spieleBoxAufbauen switches it off: the scroll bar object exists all the same.
  benennen(SpieleListe->horizontalScrollBar(),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Bildlaufleiste der gefundenen Spiele, waagerecht"));
  benennen(
      SuchenButton, QCoreApplication::translate("Zugaenglichkeit", "Suchen"),
      QCoreApplication::translate("Zugaenglichkeit", "Sucht noch einmal nach Spielen im Netzwerk"));
}

void TEinstell::rechteSpalteBenennen() {
  benennen(NamenBox, QCoreApplication::translate("Zugaenglichkeit", "Namen der Spieler"));
  benennen(Name1Beschriftung, QCoreApplication::translate("Zugaenglichkeit", "1. Spieler"),
           QCoreApplication::translate("Zugaenglichkeit", "Gelb"));
  benennen(Name1Feld, QCoreApplication::translate("Zugaenglichkeit", "Name des 1. Spielers"),
           QCoreApplication::translate("Zugaenglichkeit", "Gelb, verbindet oben und unten"));
  benennen(Name2Beschriftung, QCoreApplication::translate("Zugaenglichkeit", "2. Spieler"),
           QCoreApplication::translate("Zugaenglichkeit", "Pink"));
  benennen(Name2Feld, QCoreApplication::translate("Zugaenglichkeit", "Name des 2. Spielers"),
           QCoreApplication::translate("Zugaenglichkeit", "Pink, verbindet links und rechts"));

  benennen(ZahlenbereichWahl, QCoreApplication::translate("Zugaenglichkeit", "Zahlenbereich"));
  // Read by the index of the number range, so the order must be that of the captions in
  // ZahlenbereichWahl.
  const char* const bereichHilfen[] = {
      QT_TRANSLATE_NOOP("Zugaenglichkeit", "1, 2, 3, 4 und so weiter"),
      QT_TRANSLATE_NOOP("Zugaenglichkeit", "zum Beispiel -2, -1, 0, 1, 2"),
      QT_TRANSLATE_NOOP("Zugaenglichkeit", "Zahlen mit Komma, zum Beispiel 0,5"),
      QT_TRANSLATE_NOOP("Zugaenglichkeit", "Zahlen mit Komma, auch unter null")};
  // The names come from ZahlenbereichName, as the visible captions contain braces and shortcut
  // marks that are of no use when read aloud.
  for (int i = 0; i < 4; ++i)
    benennen(ZahlenbereichWahl->item(i), QString::fromStdString(ZahlenbereichName(i)),
             QCoreApplication::translate("Zugaenglichkeit", bereichHilfen[i]));

  benennen(SpeedBox, QCoreApplication::translate("Zugaenglichkeit", "Cursorgeschwindigkeit"));
  benennen(
      ZeigerRegler, QCoreApplication::translate("Zugaenglichkeit", "Cursorgeschwindigkeit"),
      QCoreApplication::translate("Zugaenglichkeit",
                                  "Wie schnell der Computer den Mauszeiger bewegt: 1 langsam bis "
                                  "7 schnell"));
  benennen(ReglerLangsam, QCoreApplication::translate("Zugaenglichkeit", "langsam"));
  benennen(ReglerMittel, QCoreApplication::translate("Zugaenglichkeit", "mittel"));
  benennen(ReglerSchnell, QCoreApplication::translate("Zugaenglichkeit", "schnell"));
  benennen(StaerkeBox, QCoreApplication::translate("Zugaenglichkeit", "Stärke des Computers"));
  // Both arrays follow the item order of StaerkeBox, from strong at 0 to easy at 2; the loop's
  // bound of 3 has to grow with them.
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
  for (int i = 0; i < 3; ++i)
    benennen(StaerkeBox->item(i), QCoreApplication::translate("Zugaenglichkeit", staerken[i]),
             QCoreApplication::translate("Zugaenglichkeit", staerkeHilfen[i]));
  benennen(DarstellungBox, QCoreApplication::translate("Zugaenglichkeit", "Darstellung"));
  benennen(GrossBox, QCoreApplication::translate("Zugaenglichkeit", "Große Darstellung"),
           QCoreApplication::translate(
               "Zugaenglichkeit", "Zeigt die Fenster um die Hälfte größer, ab dem nächsten Start"));
  benennen(FehlerBox, QCoreApplication::translate("Zugaenglichkeit", "Fehleraufgaben wiederholen"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Falsch gerechnete Aufgaben kommen in späteren Spielen "
                                       "wieder, bis sie in zwei Spielen und nach 1, 3 und 7 "
                                       "Tagen richtig sind"));
  benennen(RechenhilfeBox, QCoreApplication::translate("Zugaenglichkeit", "Rechenhilfe zeigen"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Nach einer falschen Antwort zeigt die Korrektur die "
                                       "Aufgabe auch als Bild"));
  benennen(PassendBox, QCoreApplication::translate("Zugaenglichkeit", "Aufgaben passend wählen"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Die Aufgaben werden so schwer, wie das Kind sie "
                                       "meistens richtig rechnet"));
  benennen(EscButton, QCoreApplication::translate("Zugaenglichkeit", "Abbruch"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Schließt, ohne die Namen und das Tempo zu übernehmen"));
  benennen(OkButton, QCoreApplication::translate("Zugaenglichkeit", "Ok"),
           QCoreApplication::translate("Zugaenglichkeit", "Übernimmt die Namen und das Tempo"));
}

void TEinstell::tabReihenfolgeSetzen() {
  // Tab goes down the left column (game mode, network, strength, mistakes), then down
  // the right one (names, number range, speed, view), then to the buttons at
  // the bottom right.
  std::vector<QWidget*> reihe;
  // Each radio button enters the chain by itself, because the tab order is set between single
  // widgets and not between groups.
  for (int i = 0; i < SpielArt->count(); ++i) reihe.push_back(SpielArt->item(i));
  // TempoBox stands on the server button's row at y 13 and so comes before ClientButton at y 33.
  // The casts give the braced list one element type, which the loop needs to deduce it.
  for (QWidget* w : {static_cast<QWidget*>(ServerButton), static_cast<QWidget*>(TempoBox),
                     static_cast<QWidget*>(ClientButton), static_cast<QWidget*>(IPEdit),
                     static_cast<QWidget*>(ConnectButton), static_cast<QWidget*>(SpieleListe),
                     static_cast<QWidget*>(SuchenButton)})
    reihe.push_back(w);
  for (int i = 0; i < StaerkeBox->count(); ++i) reihe.push_back(StaerkeBox->item(i));
  reihe.push_back(FehlerBox);
  reihe.push_back(RechenhilfeBox);
  reihe.push_back(PassendBox);
  for (QWidget* w : {static_cast<QWidget*>(Name1Feld), static_cast<QWidget*>(Name2Feld)})
    reihe.push_back(w);
  for (int i = 0; i < ZahlenbereichWahl->count(); ++i) reihe.push_back(ZahlenbereichWahl->item(i));
  for (QWidget* w : {static_cast<QWidget*>(ZeigerRegler), static_cast<QWidget*>(GrossBox),
                     static_cast<QWidget*>(EscButton), static_cast<QWidget*>(OkButton)})
    reihe.push_back(w);
  // Links neighbours from front to back: for a, b, c the calls are (a, b) and (b, c). Each call
  // puts the second widget behind the first, so the pairs must run in this direction for the chain
  // to hold.
  for (size_t i = 1; i < reihe.size(); ++i) QWidget::setTabOrder(reihe[i - 1], reihe[i]);
}

}  // namespace zw
