#include "app/lernstandsitzung.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSysInfo>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <random>
#include <utility>

#include "app/programm.h"
#include "app/start.h"
#include "app/verzeichnissitzung.h"
#include "common/uebersetzbar.h"
#include "common/zufall.h"
#include "lernstand/aufbewahrung.h"
#include "lernstand/klassenliste.h"
#include "lernstand/lehrerpasswort.h"
#include "platform/modal.h"
#include "schulserver/schulklassenliste.h"
#include "settings/ini.h"
#include "settings/konfiguration.h"
#include "settings/systemdatei.h"
#include "tasks/stufen.h"
#include "windows/datenauskunft.h"
#include "windows/klassenliste.h"
#include "windows/lehrerpasswort.h"
#include "windows/lernstand.h"
#include "windows/spielfeld.h"
#include "windows/titelbild.h"
#include "windows/werspielt.h"

namespace zw {

namespace {

// The switch lives beside the record, in a file of its own: it holds even
// when the record cannot be read.
QString schalterDatei(const Programm& p) {
  return QFileInfo(QString::fromStdString(p.aufzeichnung->pfad()))
      .dir()
      .filePath(QStringLiteral("lernstand.ini"));
}

constexpr const char* kNachholTimer = "aufzeichnungNachholen";

// The timer lives in the game window, or in the Lernstand window when that
// was made first.
QTimer* nachholTimer(const Programm& p) {
  for (QObject* eltern : {static_cast<QObject*>(p.Spielfeld), static_cast<QObject*>(p.Lernstand)})
    if (eltern)
      if (auto* t = eltern->findChild<QTimer*>(QString::fromLatin1(kNachholTimer))) return t;
  return nullptr;
}

// What the recording found, where it shows: the game window's mark and the
// Lernstand window's note; answers held up by a lock are tried again every
// second until they are in the file.
void aufzeichnungZeigen(Programm& p) {
  const bool ein = p.aufzeichnung && p.aufzeichnung->ein;
  std::string hinweis = ein ? p.aufzeichnung->hinweis() : std::string();
  // Without a folder for the record, nothing is recorded anywhere.
  if (!p.aufzeichnung) hinweis = p.aufzeichnungGesperrt;
  if (p.Spielfeld) p.Spielfeld->aufzeichnungsHinweisSetzen(QString::fromStdString(hinweis));
  if (p.Lernstand && p.Lernstand->isVisible()) p.Lernstand->hinweisZeigen();
  if (QTimer* t = nachholTimer(p)) {
    if (p.aufzeichnung && p.aufzeichnung->wartend() > 0) {
      if (!t->isActive()) t->start();
    } else {
      t->stop();
    }
  }
}

// A child's answers for the mistakes that come back, read on the
// repetition's own thread: nothing when the record is locked, damaged or
// newer (the game then draws new tasks); no file yet, no answers.
std::optional<std::vector<lernstand::Antwort>> fehlerLesen(const std::string& pfad,
                                                           const std::string& name) {
  // Another program's lock is waited for briefly: the next game tries again.
  lernstand::Auskunft auskunft(pfad, 200);
  if (auskunft.zustand() == lernstand::Zustand::KeineDatei)
    return std::vector<lernstand::Antwort>{};
  if (auskunft.zustand() != lernstand::Zustand::Bereit) return std::nullopt;
  std::vector<lernstand::Antwort> antworten = auskunft.antworten(name);
  if (auskunft.zustand() != lernstand::Zustand::Bereit) return std::nullopt;
  return antworten;
}

// The game's number as the record keeps it.
int64_t partieImLernstand(Programm& p) {
  return p.fehlerwiederholung ? p.fehlerwiederholung->partie(p.partie.partieNummer()) : 0;
}

// The teacher password's file beside the record; empty without a record.
std::string passwortDatei(const Programm& p) {
  if (!p.aufzeichnung) return {};
  return QFileInfo(QString::fromStdString(p.aufzeichnung->pfad()))
      .dir()
      .filePath(QString::fromUtf8(lernstand::kPasswortDatei))
      .toStdString();
}

// Which settings file counts for the program: the working folder's, else
// the machine's.
SettingsChoice einstellungenWaehlen(const Programm& p) {
  return ChooseSettingsFile(p.einstellungsDatei, p.systemEinstellungsDatei);
}

// Whether a file can be made in the folder: a unique empty file is made
// there and removed again.
bool beschreibbar(const std::string& ordner) {
  std::string probe = ordner + "/.zahlenwabe-XXXXXX";
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// The record's folder: the one Lernstand= names, else `vorgabe` (the user's
// data folder). A named folder that is missing is made, readable by its user
// only, when the folder above it exists (a server home that is not mounted
// is not made on the local disk); one that cannot be used gives an empty
// folder and in `fehler` the German reason: then nothing is recorded.
QString lernstandOrdner(const SettingsChoice& wahl, const QString& vorgabe, std::string& fehler) {
  const SettingValue wert = LookupSetting(wahl, "Lernstand");
  if (wert.raw.empty()) return vorgabe;
  const std::string ordner = ExpandFolder(wert.file, wert.raw);
  const auto melden = [&](const std::string& text) {
    fehler = formatText(text, {ordner.empty() ? wert.raw : ordner, wert.file});
    return QString();
  };
  if (ordner.empty())
    return melden(
        translate("Lernstand",
                  "Der Ordner %1 für den Lernstand (Lernstand= in %2) lässt sich nicht "
                  "bestimmen: der Heimatordner oder der Anmeldename fehlt. Es wird nichts "
                  "aufgezeichnet."));
  struct stat info {};
  if (::stat(ordner.c_str(), &info) != 0) {
    if (errno != ENOENT || ::mkdir(ordner.c_str(), 0700) != 0)
      return melden(
          translate("Lernstand",
                    "Den Ordner %1 für den Lernstand (Lernstand= in %2) gibt es nicht, und er "
                    "lässt sich nicht anlegen. Es wird nichts aufgezeichnet."));
    // Whatever the umask: the record's folder is its user's alone.
    ::chmod(ordner.c_str(), 0700);
  } else if (!S_ISDIR(info.st_mode)) {
    return melden(translate(
        "Lernstand", "%1 (Lernstand= in %2) ist kein Ordner. Es wird nichts aufgezeichnet."));
  }
  if (!beschreibbar(ordner))
    return melden(
        translate("Lernstand",
                  "In den Ordner %1 für den Lernstand (Lernstand= in %2) kann nicht geschrieben "
                  "werden. Es wird nichts aufgezeichnet."));
  return QString::fromStdString(ordner);
}

std::chrono::year_month_day heuteLokal() {
  const QDate d = QDate::currentDate();
  return std::chrono::year{d.year()} / std::chrono::month{static_cast<unsigned>(d.month())} /
         std::chrono::day{static_cast<unsigned>(d.day())};
}

// Aufzeichnen=nein and Aufbewahrung= of the settings: recording switched off
// for every user, and the answers past their period deleted from the record.
void datenschutzAnwenden(Programm& p, const SettingsChoice& wahl) {
  const SettingValue aufzeichnen = LookupSetting(wahl, "Aufzeichnen");
  if (!RecordingOn(aufzeichnen)) {
    p.aufzeichnung->ein = false;
    p.aufzeichnungGesperrt = formatText(
        translate("Lernstand",
                  "Die Aufzeichnung ist auf diesem Rechner für jeden Benutzer abgeschaltet "
                  "(Aufzeichnen=nein in %1)."),
        {aufzeichnen.file});
  }
  const SettingValue frist = LookupSetting(wahl, "Aufbewahrung");
  if (!frist.set()) return;
  const std::optional<lernstand::Aufbewahrung> a = lernstand::aufbewahrungLesen(frist.raw);
  if (!a) {
    p.aufbewahrung =
        formatText(translate("Lernstand",
                             "Die Angabe Aufbewahrung=%1 in %2 ist keine Frist (Monate oder "
                             "schuljahr+1); es wird nichts nach einer Frist gelöscht."),
                   {frist.raw, frist.file});
    return;
  }
  p.aufbewahrung = lernstand::aufbewahrungText(*a);
  p.aufbewahrtAb = lernstand::aufbewahrtAb(*a, heuteLokal());
  if (!p.aufbewahrtAb.empty())
    p.aufraeumen = std::make_unique<lernstand::Aufraeumen>(p.aufzeichnung->pfad(), p.aufbewahrtAb);
}

// The period and what left the record at start, for the Lernstand window.
QString aufbewahrungZeigen(const Programm& p) {
  QString text = QString::fromStdString(p.aufbewahrung);
  if (p.aufraeumen && p.aufraeumen->fertig()) {
    const int64_t n = p.aufraeumen->geloescht();
    if (n == 1)
      text += QLatin1Char(' ') +
              QCoreApplication::translate(
                  "Lernstandsitzung",
                  "Beim Start wurde 1 Antwort gelöscht, deren Frist abgelaufen war.");
    else if (n > 1)
      text += QLatin1Char(' ') +
              QCoreApplication::translate(
                  "Lernstandsitzung",
                  "Beim Start wurden %1 Antworten gelöscht, deren Frist abgelaufen war.")
                  .arg(n);
    else if (n < 0)
      text += QLatin1Char(' ') +
              QCoreApplication::translate("Lernstandsitzung",
                                          "Beim Start ließen sich abgelaufene Antworten nicht "
                                          "löschen; beim nächsten Start wird es wieder versucht.");
  }
  return text;
}

bool passwortGesetzt(const Programm& p) {
  const std::string datei = passwortDatei(p);
  return !datei.empty() && lernstand::passwortGesetzt(datei);
}

// Deleting, switching recording off, changing the class list and the
// password: free without a password, else only in the window opened with it.
bool aendernErlaubt(const Programm& p) {
  return p.lernstandFrei || !passwortGesetzt(p);
}

// The teacher's right to change, as the Lernstand and class list windows
// ask it.
class Lehrerrecht : public QObject, public Aenderungsrecht {
 public:
  Lehrerrecht(const Programm& p, QObject* eltern) : QObject(eltern), p_(p) {}
  bool aendernErlaubt() const override { return zw::aendernErlaubt(p_); }

 private:
  const Programm& p_;
};

// The Lernstand window, open until it is closed; changes are allowed while
// it is open after the password.
void lernstandZeigen(Programm& p, bool frei) {
  p.lernstandFrei = frei;
  modal::afterHidden(p.Lernstand, [&p] { p.lernstandFrei = false; });
  p.Lernstand->Zeigen(p.Titelbild);
}

}  // namespace

void passwortVerbinden(Programm& p) {
  TLehrerpasswort* fenster = p.Passwort;
  QObject::connect(
      fenster, &TLehrerpasswort::eingegeben, fenster, [&p, fenster](const QString& passwort) {
        const std::string datei = passwortDatei(p);
        switch (lernstand::passwortPruefen(datei, passwort.toStdString())) {
          case lernstand::Passwortpruefung::Richtig:
          case lernstand::Passwortpruefung::KeinPasswort:
            fenster->richtig();
            if (p.Lernstand) lernstandZeigen(p, true);
            break;
          case lernstand::Passwortpruefung::Falsch:
            fenster->falsch(
                QCoreApplication::translate("Lernstandsitzung", "Das Passwort stimmt nicht."));
            break;
          case lernstand::Passwortpruefung::Unbrauchbar:
            fenster->fehler(QCoreApplication::translate(
                                "Lernstandsitzung",
                                "Die Passwort-Datei %1 ist beschädigt. Erst wenn sie entfernt "
                                "ist, öffnet sich das Lernstand-Fenster wieder.")
                                .arg(QDir::toNativeSeparators(QString::fromStdString(datei))));
            break;
        }
      });
  QObject::connect(
      fenster, &TLehrerpasswort::neuesPasswort, fenster, [&p, fenster](const QString& passwort) {
        if (!aendernErlaubt(p)) return;
        if (!lernstand::passwortSetzen(passwortDatei(p), passwort.toStdString())) {
          fenster->fehler(QCoreApplication::translate(
              "Lernstandsitzung", "Das Lehrerpasswort konnte nicht gespeichert werden."));
          return;
        }
        fenster->hide();
        // The window stays open for the teacher who set it.
        p.lernstandFrei = true;
        if (p.Lernstand)
          p.Lernstand->meldungZeigen(QCoreApplication::translate(
              "Lernstandsitzung", "Das Lehrerpasswort ist gespeichert."));
      });
  QObject::connect(fenster, &TLehrerpasswort::entfernenGewaehlt, fenster, [&p, fenster] {
    if (!aendernErlaubt(p)) return;
    if (!lernstand::passwortEntfernen(passwortDatei(p))) {
      fenster->fehler(QCoreApplication::translate(
          "Lernstandsitzung", "Das Lehrerpasswort konnte nicht entfernt werden."));
      return;
    }
    fenster->hide();
    if (p.Lernstand)
      p.Lernstand->meldungZeigen(
          QCoreApplication::translate("Lernstandsitzung", "Das Lehrerpasswort ist entfernt."));
  });
}

bool klassenlisteOeffnen(Programm& p, TKlassenliste& liste,
                         const std::optional<lernstand::Zugang>& lehrkraft) {
  const KlassenlisteOrt ort = klassenlisteOrt(p);
  // A list the settings file names wins, read-only, as without a server.
  if (ort.nurLesen && !ort.vomServer) {
    liste.oeffnen(ort.pfad, p.aufzeichnung ? p.aufzeichnung->pfad() : std::string(), true,
                  p.Lernstand);
    return false;
  }
  if (!p.serverKlassenliste.empty() && lehrkraft) {
    auto server = std::make_unique<lernstand::Schulklassenliste>(*lehrkraft);
    // A server of the first schema version keeps no class list: the
    // machine's own list, as without a server.
    const bool alt = server->fehler() == lernstand::ServerFehler::Keiner && !server->bereit();
    if (!alt) {
      const bool bereit = server->bereit();
      const std::string warum = bereit ? std::string() : server->hinweis();
      liste.oeffnen(std::move(server), false,
                    QCoreApplication::translate(
                        "Lernstandsitzung",
                        "Die Klassenliste liegt auf dem Schulserver und gilt für jeden Rechner. "
                        "Zu Beginn eines Spiels wählt jedes Kind seinen Namen aus dieser Liste."),
                    p.Lernstand);
      if (!bereit) liste.meldungZeigen(QString::fromStdString(warum));
      if (bereit) klassenlisteMerken(p, liste.namen());
      return bereit;
    }
  } else if (ort.vomServer) {
    liste.oeffnen(std::make_unique<lernstand::Klassenliste>(ort.pfad, std::string()), true,
                  QCoreApplication::translate(
                      "Lernstandsitzung",
                      "Die Klassenliste liegt auf dem Schulserver; hier steht, was dieser Rechner "
                      "zuletzt von dort gelesen hat. Ändern lässt sie sich, wenn im "
                      "Lernstand-Fenster die Quelle „Schulserver“ gewählt und die Lehrkraft "
                      "angemeldet ist."),
                  p.Lernstand);
    return false;
  }
  if (!p.aufzeichnung) return false;
  const QString neben = QFileInfo(QString::fromStdString(p.aufzeichnung->pfad()))
                            .dir()
                            .filePath(QString::fromUtf8(lernstand::kKlassenlisteDatei));
  liste.oeffnen(neben.toStdString(), p.aufzeichnung->pfad(), false, p.Lernstand);
  return false;
}

void klassenlisteMerken(Programm& p, const QStringList& namen) {
  // The read at start writes the same file; it is not written twice at once.
  if (p.serverKlassenliste.empty() || (p.klassenlisteAbruf && !p.klassenlisteAbruf->fertig()))
    return;
  std::vector<std::string> liste;
  for (const QString& n : namen) liste.push_back(n.toStdString());
  lernstand::klassenlisteSchreiben(p.serverKlassenliste, liste);
}

void aufzeichnungNachholen(Programm& p) {
  if (!p.aufzeichnung) return;
  try {
    p.aufzeichnung->nachholen();
  } catch (...) {
  }
  aufzeichnungZeigen(p);
}

KlassenlisteOrt klassenlisteOrt(const Programm& p) {
  if (std::string datei = CfgFilePath(einstellungenWaehlen(p).path(), "Klassenliste");
      !datei.empty())
    return {datei, true};
  if (!p.serverKlassenliste.empty() &&
      QFileInfo::exists(QString::fromStdString(p.serverKlassenliste)))
    return {p.serverKlassenliste, true, true};
  if (!p.aufzeichnung) return {};
  const QString neben = QFileInfo(QString::fromStdString(p.aufzeichnung->pfad()))
                            .dir()
                            .filePath(QString::fromUtf8(lernstand::kKlassenlisteDatei));
  return {neben.toStdString(), false};
}

std::vector<std::string> klassenlisteNamen(const Programm& p) {
  const KlassenlisteOrt ort = klassenlisteOrt(p);
  return ort.pfad.empty() ? std::vector<std::string>{} : lernstand::klassenlisteLesen(ort.pfad);
}

bool werSpieltFragen(Programm& p, const QStringList& plaetze,
                     std::function<void(const QStringList&)> weiter, std::function<void()> abbruch,
                     const std::vector<std::string>* auswahl) {
  if ((!p.WerSpielt && !p.fensterBeiBedarf) || p.partie.testmodus() || plaetze.isEmpty())
    return false;
  if (!auswahl && verzeichnisKind(p)) return false;
  std::vector<std::string> namen;
  if (auswahl) {
    namen = *auswahl;
  } else {
    const KlassenlisteOrt ort = klassenlisteOrt(p);
    if (ort.pfad.empty()) return false;
    lernstand::KlassenlisteDatei liste = lernstand::klassenlisteDateiLesen(ort.pfad);
    // A list named in kauz.cfg that is missing, or any list that cannot be
    // read: said once (the game then opens as without a list).
    const QString warum = TKlassenliste::lesefehlerText(liste.stand, liste.fehler, ort.pfad,
                                                        ort.nurLesen && !ort.vomServer);
    if (!warum.isEmpty() && p.klassenlisteFehlerGesagt != ort.pfad) {
      p.klassenlisteFehlerGesagt = ort.pfad;
      modal::message(p.Titelbild, warum);
    }
    namen = std::move(liste.namen);
  }
  // Two children need two names a child can take.
  const auto waehlbar = static_cast<size_t>(std::count_if(
      namen.begin(), namen.end(), [](const std::string& n) { return !lernstand::reserviert(n); }));
  if (waehlbar < static_cast<size_t>(plaetze.size())) return false;
  TWerSpielt* fenster = werSpieltFenster(p);
  if (!fenster) return false;
  p.nachWerSpielt = std::move(weiter);
  p.nachWerSpieltAbbruch = std::move(abbruch);
  fenster->fragen(namen, plaetze);
  return true;
}

void aufzeichnungOeffnen(Programm& p, const QString& datenordner) {
  p.versand.reset();
  p.klassenlisteAbruf.reset();
  p.serverKlassenliste.clear();
  p.aufraeumen.reset();
  p.aufbewahrung.clear();
  p.aufbewahrtAb.clear();
  p.aufzeichnungGesperrt.clear();
  const SettingsChoice wahl = einstellungenWaehlen(p);
  const QString ordner = lernstandOrdner(wahl, datenordner, p.aufzeichnungGesperrt);
  if (ordner.isEmpty()) {
    // Nothing is recorded, and nothing is written beside a record.
    p.aufzeichnung.reset();
    p.fehlerwiederholung.reset();
    return;
  }
  const QString datei = QDir(ordner).filePath(QString::fromUtf8(lernstand::kDateiname));
  p.aufzeichnung = std::make_unique<lernstand::Aufzeichnung>(datei.toStdString(), [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  });
  // Only a regular file of sane size is read: a FIFO or a huge file there
  // never stops the start; the recording then stays on.
  IniValues schalter;
  ReadIniFile(QFile::encodeName(schalterDatei(p)).toStdString(), schalter);
  p.aufzeichnung->ein = IniBool(schalter, "aufzeichnen", true);
  datenschutzAnwenden(p, wahl);
  // Answers past their period do not come back, also while the start still
  // deletes them.
  p.fehlerwiederholung = std::make_unique<lernstand::Fehlerwiederholung>(
      [pfad = datei.toStdString(), ab = p.aufbewahrtAb](const std::string& name) {
        auto antworten = fehlerLesen(pfad, name);
        if (antworten && !ab.empty())
          std::erase_if(*antworten, [&](const lernstand::Antwort& a) { return a.zeit < ab; });
        return antworten;
      },
      [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
      });
  const lernstand::Zugang zugang = schulserverZugang(p);
  if (zugang.verbindung.empty()) return;
  // The class list lives on the server; the last one read stays beside the
  // record for a start without the server.
  p.serverKlassenliste =
      QDir(ordner).filePath(QString::fromUtf8(lernstand::kServerKlassenlisteDatei)).toStdString();
  p.klassenlisteAbruf = std::make_unique<lernstand::KlassenlisteAbruf>(zugang, p.serverKlassenliste,
                                                                       datei.toStdString());
  // The file is the outbox: its answers go to the server in the background,
  // the first time at once.
  p.versand = std::make_unique<lernstand::Versand>(
      datei.toStdString(), zugang, QSysInfo::machineHostName().toStdString(), [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
      });
  p.aufzeichnung->eingetragen = [&p] {
    if (p.versand) p.versand->anstossen();
  };
}

lernstand::Zugang schulserverZugang(const Programm& p) {
  const std::string einstellungen = einstellungenWaehlen(p).path();
  lernstand::Zugang z;
  z.verbindung = CfgRawValue(einstellungen, "LernstandServer");
  const std::string datei = CfgRawValue(einstellungen, "LernstandPasswortDatei");
  // Taken from the folder of the file that names it.
  if (!datei.empty()) z.passwortDatei = ResolveFrom(einstellungen, datei);
  return z;
}

namespace {

// The game reports each answer of a child at this screen to the record, and
// asks it for a mistake to come back.
void antwortenAufzeichnen(Programm& p) {
  p.partie.uhrSetzen([] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  });
  p.partie.beantwortetMeldenAn([&p](const BeantworteteAufgabe& b) {
    if (!p.aufzeichnung) return;
    // The id is made here, so that the mistakes followed in the game know the
    // answer when the record's read finds it too.
    const lernstand::Antwort a{
        b, lernstand::neueAntwortId(),
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString(),
        partieImLernstand(p)};
    // The record never stops a game: what goes wrong shows as a mark in the
    // game window and as a note in the Lernstand window.
    try {
      p.aufzeichnung->aufzeichnen(a);
      // Only what reaches the record (now, or after another program's lock)
      // counts for the mistakes that come back.
      const lernstand::Zustand z = p.aufzeichnung->zustand();
      if ((p.einstellungen.fehlerWiederholen || p.einstellungen.aufgabenPassend) &&
          p.fehlerwiederholung && p.aufzeichnung->ein &&
          (z == lernstand::Zustand::Bereit || z == lernstand::Zustand::Gesperrt))
        p.fehlerwiederholung->beantwortet(a);
    } catch (...) {
    }
    aufzeichnungZeigen(p);
  });
  // With the tick on, a mistake of an earlier game may come back for a child
  // at this screen; with "Aufgaben passend wählen" its other tasks come at
  // its step; otherwise, and whenever the record cannot tell, the generator
  // draws as always (from the game's own random source: nothing is drawn
  // here).
  auto zufall = std::make_shared<Mt64Zufall>(std::random_device{}());
  p.partie.wiederholungSetzen(
      [&p, zufall](const Wiederholungsfrage& frage) -> std::optional<WiederholteAufgabe> {
        if ((!p.einstellungen.fehlerWiederholen && !p.einstellungen.aufgabenPassend) ||
            !p.fehlerwiederholung || !p.aufzeichnung || !p.aufzeichnung->ein)
          return std::nullopt;
        try {
          const int64_t partie = p.fehlerwiederholung->partie(frage.partie);
          if (p.einstellungen.fehlerWiederholen) {
            const auto f = p.fehlerwiederholung->ziehen(frage.name, frage.art, frage.bereich,
                                                        partie, frage.feldgroesse, frage.breite);
            if (f) return WiederholteAufgabe{f->aufgabe, f->loesung};
          }
          if (p.einstellungen.aufgabenPassend) {
            const auto stufe = p.fehlerwiederholung->stufe(frage.name, frage.art, frage.bereich);
            if (stufe) {
              TAufgabe a;
              a.Aufgabenart = frage.art;
              NeueAufgabeInStufe(a, frage.bereich, frage.feldgroesse, frage.breite, *zufall,
                                 *stufe);
              return WiederholteAufgabe{a.AufgabeText, a.LoesungText};
            }
          }
        } catch (...) {
        }
        return std::nullopt;
      });
}

}  // namespace

void werSpieltVerbinden(Programm& p) {
  if (TWerSpielt* wer = p.WerSpielt) {
    QObject::connect(wer, &TWerSpielt::gewaehlt, wer, [&p](const QStringList& namen) {
      if (auto weiter = std::exchange(p.nachWerSpielt, {})) weiter(namen);
      p.nachWerSpieltAbbruch = nullptr;
    });
    QObject::connect(wer, &TWerSpielt::abgebrochen, wer, [&p] {
      p.nachWerSpielt = nullptr;
      if (auto abbruch = std::exchange(p.nachWerSpieltAbbruch, {})) abbruch();
    });
  }
}

namespace {

void nachholTimerMachen(Programm& p) {
  if (nachholTimer(p)) return;
  QObject* eltern = p.Spielfeld ? static_cast<QObject*>(p.Spielfeld) : p.Lernstand;
  if (!eltern) return;
  auto* timer = new QTimer(eltern);
  timer->setObjectName(QString::fromLatin1(kNachholTimer));
  timer->setInterval(1000);
  QObject::connect(timer, &QTimer::timeout, timer, [&p] { aufzeichnungNachholen(p); });
}

// The Lernstand window with the record, the class list, the school's server
// and the teacher password.
void lernstandFensterVerbinden(Programm& p, TLernstand* fenster) {
  if (p.aufzeichnung) {
    fenster->datei = p.aufzeichnung->pfad();
    fenster->aufzeichnungsHinweis = [&p] {
      return p.aufzeichnung ? p.aufzeichnung->hinweis() : std::string();
    };
    fenster->aufzeichnenSetzen(p.aufzeichnung->ein);
    fenster->ohneNameAnzahl = [&p] { return p.aufzeichnung ? p.aufzeichnung->ohneName() : 0; };
    if (!p.aufzeichnungGesperrt.empty())
      fenster->aufzeichnenSperren(QString::fromStdString(p.aufzeichnungGesperrt));
  } else if (!p.aufzeichnungGesperrt.empty()) {
    // No folder for the record: the window says why, in red.
    fenster->aufzeichnungsHinweis = [&p] { return p.aufzeichnungGesperrt; };
    fenster->aufzeichnenSperren(QString());
  }
  fenster->aufbewahrung = [&p] { return aufbewahrungZeigen(p); };
  fenster->klassenliste = [&p] { return klassenlisteNamen(p); };
  if (TKlassenliste* liste = p.Klassenliste) {
    // Whether the window shows the server's list (its changes then become
    // this machine's last list read).
    auto amServer = std::make_shared<bool>(false);
    QObject::connect(fenster, &TLernstand::klassenlisteGewaehlt, liste,
                     [&p, liste, fenster, amServer] {
                       *amServer = klassenlisteOeffnen(p, *liste, fenster->lehrkraftZugang());
                     });
    // The Lernstand window shows the names and records as they are now; the
    // mistakes that come back are read again.
    QObject::connect(liste, &TKlassenliste::geaendert, fenster, [&p, liste, fenster, amServer] {
      if (*amServer) klassenlisteMerken(p, liste->namen());
      if (p.fehlerwiederholung) p.fehlerwiederholung->neuLesen();
      if (fenster->isVisible()) fenster->lesen();
    });
  }
  fenster->schulserver = schulserverZugang(p);
  if (p.versand)
    fenster->versandStand = [&p] {
      return p.versand ? p.versand->stand() : lernstand::Versand::Stand{};
    };
  QObject::connect(fenster, &TLernstand::aufzeichnenGeaendert, fenster, [&p](bool ein) {
    if (!p.aufzeichnung || !p.aufzeichnungGesperrt.empty()) return;
    p.aufzeichnung->ein = ein;
    const QString datei = schalterDatei(p);
    IniValues schalter;
    ReadIniFile(QFile::encodeName(datei).toStdString(), schalter);
    schalter["aufzeichnen"] = ein ? "true" : "false";
    aufzeichnungZeigen(p);
    // A switch that was not saved holds only until the program ends: say so.
    if (!WriteIniFile(QFile::encodeName(datei).toStdString(), schalter) && p.Lernstand)
      p.Lernstand->meldungZeigen(
          QCoreApplication::translate(
              "Lernstandsitzung",
              "Die Einstellung „Aufgaben aufzeichnen“ konnte nicht in %1 gespeichert werden "
              "(keine Schreibberechtigung oder Datenträger voll). Sie gilt nur bis zum Ende "
              "des Programms.")
              .arg(QDir::toNativeSeparators(datei)));
  });
  // A child's data on request: this machine's record and class lists, and
  // the server's with the teacher logged in there.
  QObject::connect(
      fenster, &TLernstand::auskunftGewaehlt, fenster, [&p, fenster](const QString& name) {
        DatenauskunftAuftrag auftrag;
        auftrag.name = name.toStdString();
        auftrag.datei = fenster->datei;
        if (const KlassenlisteOrt ort = klassenlisteOrt(p); !ort.pfad.empty())
          auftrag.klassenlisten.emplace_back(
              ort.vomServer ? "zuletzt vom Schulserver gelesen" : "Klassenliste dieses Rechners",
              ort.pfad);
        auftrag.server = fenster->lehrkraftZugang();
        auftrag.aufbewahrungHier = QString::fromStdString(p.aufbewahrung);
        datenauskunftSpeichern(fenster, std::move(auftrag),
                               [fenster](const QString& t) { fenster->meldungZeigen(t); });
      });
  // A deleted record's mistakes do not come back.
  QObject::connect(fenster, &TLernstand::geloescht, fenster, [&p] {
    if (p.fehlerwiederholung) p.fehlerwiederholung->neuLesen();
  });
  // It lives as long as the Lernstand window (the class list window goes
  // first).
  auto* recht = new Lehrerrecht(p, fenster);
  fenster->aenderungsrechtSetzen(recht);
  if (p.Klassenliste) p.Klassenliste->aenderungsrechtSetzen(recht);
  if (p.Passwort)
    QObject::connect(fenster, &TLernstand::passwortGewaehlt, p.Passwort,
                     [&p, fenster] { p.Passwort->neuSetzen(passwortGesetzt(p), fenster); });
}

}  // namespace

void lernstandWahlVerbinden(Programm& p) {
  // With a teacher password the window opens only after it.
  TTitelbild* t = p.Titelbild;
  QObject::connect(t, &TTitelbild::lernstandGewaehlt, t, [&p] {
    if (!lernstandfenster(p)) return;
    // A teacher her own ticket proves needs no local password.
    if (verzeichnisLehrkraft(p))
      lernstandZeigen(p, true);
    else if (passwortGesetzt(p) && p.Passwort)
      p.Passwort->fragen(p.Titelbild);
    else
      lernstandZeigen(p, false);
  });
}

void aufzeichnungPruefen(Programm& p) {
  if (p.aufzeichnung) {
    try {
      p.aufzeichnung->pruefen();
    } catch (...) {
    }
  }
  aufzeichnungZeigen(p);
}

void spielfensterAnLernstand(Programm& p) {
  nachholTimerMachen(p);
  aufzeichnungZeigen(p);
}

void lernstandFensterAnLernstand(Programm& p) {
  nachholTimerMachen(p);
  lernstandFensterVerbinden(p, p.Lernstand);
}

void lernstandVerbinden(Programm& p) {
  antwortenAufzeichnen(p);
  nachholTimerMachen(p);
  aufzeichnungPruefen(p);
  werSpieltVerbinden(p);
  if (p.Passwort && p.Lernstand) passwortVerbinden(p);
  if (TLernstand* fenster = p.Lernstand) lernstandFensterVerbinden(p, fenster);
}

}  // namespace zw
