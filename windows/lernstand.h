#pragma once
// The Lernstand window: a teacher picks a child and a period and sees the
// table per task kind, the chart and the tasks most often wrong; makes the
// report, the CSV table and the practice sheet; deletes a child's record;
// switches the recording off and on. It reads the record each time it
// opens; what the recording found wrong comes from outside.
#include <QDate>
#include <QLocale>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lernstand/auswertung.h"
#include "lernstand/lernstand.h"
#include "lernstand/quelle.h"
#include "schulserver/schulauskunft.h"
#include "schulserver/schulserver.h"
#include "schulserver/versand.h"
#include "lernstand/wiederholung.h"
#include "platform/canvas.h"
#include "windows/aenderungsrecht.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QThreadPool;
class QVBoxLayout;

namespace zw {

class TKlassenuebersicht;

// What the Lernstand window asks the program each time it shows its notes.
// The defaults are a program that records nothing, has no class list and
// sends nothing, on today's date.
class Lernstandumgebung {
 public:
  virtual ~Lernstandumgebung() = default;
  // What the recording found wrong; empty when it works.
  virtual std::string aufzeichnungsHinweis() const { return {}; }
  // How many answers went unrecorded in this run for want of a name.
  virtual size_t ohneNameAnzahl() const { return 0; }
  // The class list: a child in it is shown under its spelling there.
  virtual std::vector<std::string> klassenliste() const { return {}; }
  // What the window says about keeping the record: the period
  // (Aufbewahrung=) and what was deleted at start; empty: nothing.
  virtual QString aufbewahrung() const { return {}; }
  // This machine's sending to the school server; none: it does not send.
  virtual std::optional<lernstand::Versand::Stand> versandStand() const { return std::nullopt; }
  virtual QDate heute() const { return QDate::currentDate(); }
};

class TLernstand : public QWidget {
  Q_OBJECT
 public:
  explicit TLernstand(QWidget* parent = nullptr);
  ~TLernstand() override;

  // Reads the record and shows the window modally until it is closed; then
  // `herkunft` (else the window active now) has the focus again.
  void Zeigen(QWidget* herkunft = nullptr);
  // Reads the record afresh: the children's names, then the chosen child.
  // The record is read off the window thread: the window shows the names
  // and the child once they are read, and says meanwhile that it reads.
  void lesen();
  // The chosen child in the chosen period (its answers read off the window
  // thread when it is another child than the one shown).
  void kindZeigen();
  // Whether a read of the record is still running.
  bool laedt() const;

  void BerichtClick();
  void ExportClick();
  void UebungsblattClick();
  void LoeschenClick();
  // The chosen child's last 12 weeks in a window of their own.
  void VerlaufClick();
  void AuskunftClick();
  // Deletes the child's record, asked and answered "Ja".
  void loeschen(const std::string& name);

  // Filled in at start: the record's file and what the window asks the
  // program (not owned; none set: no recording, no class list, no sending,
  // the real date).
  std::string datei;
  // Today as the window's collaborator says.
  QDate heute() const { return umgebung_->heute(); }
  void umgebungSetzen(const Lernstandumgebung* umgebung) {
    umgebung_ = umgebung ? umgebung : &standardUmgebung_;
  }
  // Whether deleting and switching recording off are allowed now (the
  // teacher password); none set: always.
  void aenderungsrechtSetzen(const Aenderungsrecht* recht) { recht_ = recht; }
  bool aendernErlaubt() const { return !recht_ || recht_->aendernErlaubt(); }
  void aufzeichnenSetzen(bool ein);
  // Recording is off whatever the tick says (Aufzeichnen=nein in the
  // machine's settings file, or no folder for the record): the tick is
  // cleared and cannot be set; `grund`, when not empty, is shown.
  void aufzeichnenSperren(const QString& grund);
  // Shows the notes afresh (the recording's state has changed).
  void hinweisZeigen();
  // Says in the message line at the bottom what has happened.
  void meldungZeigen(const QString& text);

  // What the window shows, for tests and the report.
  const lernstand::Auswertung& auswertung() const { return auswertung_; }
  // The chosen child's mistakes over all its answers: open ones and learned ones.
  const lernstand::Fehlerstand& fehlerstand() const { return fehlerstand_; }
  QString hinweisText() const;
  std::string kind() const;
  // Numbers and dates are written as the language of the window's texts does.
  QLocale sprache() const;

  // The school's server (lernstand_schulserver.cpp). Filled in at start:
  // how to reach it (kauz.cfg; without a connection "Schulserver" cannot be
  // chosen).
  lernstand::Zugang schulserver;
  // "Schulserver" chosen and the teacher logged in.
  bool schulserverGewaehlt() const;
  // How the teacher reaches the server now (role and typed password), while
  // "Schulserver" is chosen and the teacher logged in; else none.
  std::optional<lernstand::Zugang> lehrkraftZugang() const;
  // The class the server's views are of, as chosen in the class overview;
  // empty until one is chosen (the first class the teacher's role may see).
  const std::string& klasseAmServer() const { return klasse_; }
  void AnmeldenClick();
  void KlasseClick();
  // The parents' evening pages of every child, saved as one PDF.
  void ElternabendClick();

 protected:
  // Closing the window forgets the teacher's password.
  void hideEvent(QHideEvent* event) override;
  // Escape closes the window like "Schließen".
  void keyPressEvent(QKeyEvent* event) override;

 signals:
  // The tick "Aufgaben aufzeichnen" was set or cleared by the user.
  void aufzeichnenGeaendert(bool ein);
  // "Klassenliste…" was pressed.
  void klassenlisteGewaehlt();
  // "Lehrerpasswort…" was pressed (and changes are allowed).
  void passwortGewaehlt();
  // A child's record was deleted.
  void geloescht(const QString& name);
  // "Wochenplan…" was pressed, the teacher logged in at the server
  // (lehrkraftZugang() says how to reach it).
  void wochenplanGewaehlt();
  // "Auskunft für dieses Kind…" was pressed (and changes are allowed).
  void auskunftGewaehlt(const QString& name);

 private:
  const Aenderungsrecht* recht_ = nullptr;
  Lernstandumgebung standardUmgebung_;
  const Lernstandumgebung* umgebung_ = &standardUmgebung_;
  // Controls.
  QComboBox* Kind = nullptr;
  QComboBox* Zeitraum = nullptr;
  QLabel* Hinweis = nullptr;
  QTableWidget* Tabelle = nullptr;
  PaintBox* Diagramm = nullptr;
  QTableWidget* Fehler = nullptr;
  // "offene Fehler" and "gelernt" of the chosen child.
  QLabel* FehlerStand = nullptr;
  QCheckBox* Aufzeichnen = nullptr;
  // Why recording is off for every user, and the record's period.
  QLabel* Datenschutz = nullptr;
  QString gesperrtGrund_;
  QPushButton* Bericht = nullptr;
  QPushButton* Export = nullptr;
  QPushButton* Uebungsblatt = nullptr;
  QPushButton* Loeschen = nullptr;
  QPushButton* Auskunft = nullptr;
  QPushButton* KlassenlisteKnopf = nullptr;
  QPushButton* Verlauf = nullptr;
  QPushButton* PasswortKnopf = nullptr;
  QPushButton* Schliessen = nullptr;
  QLabel* Meldung = nullptr;
  QComboBox* Quelle = nullptr;
  QLineEdit* Rolle = nullptr;
  QLineEdit* Passwort = nullptr;
  QPushButton* Anmelden = nullptr;
  QPushButton* Klasse = nullptr;
  QPushButton* WochenplanKnopf = nullptr;
  QLabel* ServerStatus = nullptr;
  TKlassenuebersicht* Uebersicht = nullptr;

  // Names and descriptions of the controls for screen readers.
  void zugaenglichMachen();
  // False, with a note, when the teacher password is needed and not given.
  bool darfAendern();
  void diagrammZeichnen();
  // Saves an export to a file chosen in a save dialog; says what happened.
  void speichern(const QString& titel, const QString& vorschlag, const QString& filter,
                 const QByteArray& inhalt);
  QString zeitraumText() const;
  // The row "Quelle" with the teacher's log-in and the status of sending.
  void schulserverEinrichten(QVBoxLayout* haupt);
  // This machine's file, or the server with the teacher's role and password.
  std::unique_ptr<lernstand::Quelle> quelleOeffnen();
  void serverStatusZeigen();

  // Runs `arbeit` on the window's reading thread (one read at a time, in
  // order), then `fertig` on the window thread.
  void imHintergrund(std::function<void()> arbeit, std::function<void()> fertig);
  // Shows the child read last in the chosen period.
  void anzeigen();

  // Used by one read at a time on the reading thread; by the window thread
  // only while no read runs.
  std::shared_ptr<lernstand::Quelle> auskunft_;
  std::unique_ptr<QThreadPool> leser_;
  int laufend_ = 0;  // reads started and not yet delivered
  // The newest read of the names and of a child; older ones deliver nothing.
  int lesenAuftrag_ = 0;
  int kindAuftrag_ = 0;
  // What the last read found wrong; the child whose answers are in alle_.
  std::string leseHinweis_;
  // The period of the source read (the school's server's), shown beside
  // this machine's.
  QString quellenAufbewahrung_;
  std::optional<std::string> kindGelesen_;
  std::vector<lernstand::Antwort> alle_;
  // The class overview being read from the server (lernstand_schulserver.cpp).
  std::unique_ptr<lernstand::KlassenAbruf> klassenAbruf_;
  std::string klasse_;
  // A child's record being deleted on the server (lernstand_schulserver.cpp).
  std::unique_ptr<lernstand::ServerAuftrag> loeschAuftrag_;
  // Deletes on the server off the window thread; false when the server is
  // not chosen (the record on this machine is meant).
  bool amServerLoeschen(const std::string& name);
  // After a read: a log-in the server refused forgets the password and
  // shows the log-in again.
  void anmeldungPruefen();
  // The teacher's password as typed, only while the window is open.
  std::string passwort_;
  // Logged in with the teacher's own Kerberos ticket (her role typed, no
  // password), only while the window is open.
  bool mitTicket_ = false;
  bool amServerAngemeldet() const { return !passwort_.empty() || mitTicket_; }
  std::vector<lernstand::Antwort> antworten_;
  lernstand::Auswertung auswertung_;
  lernstand::Fehlerstand fehlerstand_;
  lernstand::Stufenstand stufenstand_;
  // The child's step of "Aufgaben passend wählen" in a kind ("2 von 4"),
  // in the number range last answered; empty before any answer.
  QString stufeAnzeige(int32_t art) const;
};

}  // namespace zw
