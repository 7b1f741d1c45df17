#include "app/lernstandsitzung.h"

#include "app/wochenplansitzung.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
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
#include "lernstand/klassen.h"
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
#include "windows/wochenplan.h"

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

}  // namespace

std::optional<std::vector<lernstand::Antwort>> fehlerLesen(const std::string& pfad,
                                                           const std::string& name,
                                                           const std::string& anmeldung,
                                                           const std::string& klasse) {
  // Another program's lock is waited for briefly: the next game tries again.
  lernstand::Auskunft auskunft(pfad, 200);
  if (auskunft.zustand() == lernstand::Zustand::KeineDatei)
    return std::vector<lernstand::Antwort>{};
  if (auskunft.zustand() != lernstand::Zustand::Bereit) return std::nullopt;
  // A child the directory named: the answers of its login, under any name;
  // else the child of that name in the class at this screen.
  std::vector<lernstand::Antwort> antworten =
      !anmeldung.empty() ? auskunft.antworten(lernstand::Kind{name, anmeldung})
      : !klasse.empty()  ? auskunft.antworten(lernstand::Kind{name, {}, klasse})
                         : auskunft.antworten(name);
  if (auskunft.zustand() != lernstand::Zustand::Bereit) return std::nullopt;
  return antworten;
}

namespace {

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

namespace {

// The class list kept beside the record, in the class list window.
void eigeneKlassenlisteOeffnen(Programm& p, TKlassenliste& liste) {
  if (!p.aufzeichnung) return;
  const QString neben = QFileInfo(QString::fromStdString(p.aufzeichnung->pfad()))
                            .dir()
                            .filePath(QString::fromUtf8(lernstand::kKlassenlisteDatei));
  liste.oeffnen(neben.toStdString(), p.aufzeichnung->pfad(), false, p.Lernstand);
}

}  // namespace

bool klassenlisteOeffnen(Programm& p, TKlassenliste& liste,
                         const std::optional<lernstand::Zugang>& lehrkraft,
                         const std::string& klasse, KlassenlisteGelesen gelesen) {
  const KlassenlisteOrt ort = klassenlisteOrt(p);
  // A list the settings file names wins, read-only, as without a server.
  if (ort.nurLesen && !ort.vomServer) {
    liste.oeffnen(ort.pfad, p.aufzeichnung ? p.aufzeichnung->pfad() : std::string(), true,
                  p.Lernstand);
    return false;
  }
  if (!p.serverKlassenliste.empty() && lehrkraft) {
    const QString klassenName = QString::fromStdString(klasse);
    // Connected and read on the window's worker thread: the window stays free.
    liste.oeffnenVomServer(
        [zugang = *lehrkraft, klasse](const std::atomic<bool>* abbruch) {
          return std::make_unique<lernstand::Schulklassenliste>(zugang, klasse, abbruch);
        },
        klassenName.isEmpty()
            ? QCoreApplication::translate(
                  "Lernstandsitzung",
                  "Die Klassenliste liegt auf dem Schulserver und gilt für jeden Rechner. "
                  "Zu Beginn eines Spiels wählt jedes Kind seinen Namen aus dieser Liste.")
            : QCoreApplication::translate(
                  "Lernstandsitzung",
                  "Die Klassenliste der Klasse %1 liegt auf dem Schulserver und gilt für "
                  "jeden Rechner. Zu Beginn eines Spiels wählt jedes Kind seine Klasse und "
                  "seinen Namen. Eine andere Klasse wird in der Klassenübersicht gewählt.")
                  .arg(klassenName),
        [&p, &liste, gelesen](lernstand::Klassenliste& l) -> std::optional<QString> {
          auto& server = static_cast<lernstand::Schulklassenliste&>(l);
          // A server of the first schema version keeps no class list: the
          // machine's own list, as without a server.
          if (server.fehler() == lernstand::ServerFehler::Keiner && !server.bereit()) {
            eigeneKlassenlisteOeffnen(p, liste);
            if (gelesen) gelesen(false, {});
            return std::nullopt;
          }
          if (gelesen) gelesen(server.bereit(), server.klasse());
          if (!server.bereit()) return QString::fromStdString(server.hinweis());
          QStringList namen;
          for (const std::string& n : server.namen()) namen << QString::fromStdString(n);
          klassenlisteMerken(p, namen, server.klasse());
          // A teacher whose role sees no class is told so.
          return server.ohneKlasse() ? QString::fromStdString(server.hinweis()) : QString();
        },
        p.Lernstand);
    return true;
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
  eigeneKlassenlisteOeffnen(p, liste);
  return false;
}

void klassenlisteMerken(Programm& p, const QStringList& namen, const std::string& klasse) {
  // The read at start writes the same file; it is not written twice at once.
  if (p.serverKlassenliste.empty() || (p.klassenlisteAbruf && !p.klassenlisteAbruf->fertig()))
    return;
  std::vector<std::string> liste;
  for (const QString& n : namen) liste.push_back(n.toStdString());
  if (!klasse.empty() && !p.serverKlassen.empty()) {
    std::vector<lernstand::Schulklasse> klassen = lernstand::klassenLesen(p.serverKlassen);
    auto it = std::find_if(klassen.begin(), klassen.end(),
                           [&](const lernstand::Schulklasse& k) { return k.name == klasse; });
    if (it == klassen.end())
      klassen.insert(klassen.begin(), {klasse, liste});
    else
      it->namen = liste;
    lernstand::klassenSchreiben(p.serverKlassen, klassen);
    return;
  }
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

std::string rechnerKlasse(const Programm& p) {
  return lernstand::klassenName(CfgRawValue(einstellungenWaehlen(p).path(), "Klasse"));
}

namespace {

// The file of the classes chosen on this machine, beside the record; empty
// without one.
std::string zuletztDatei(const Programm& p) {
  if (!p.aufzeichnung) return {};
  return QFileInfo(QString::fromStdString(p.aufzeichnung->pfad()))
      .dir()
      .filePath(QString::fromUtf8(lernstand::kZuletztDatei))
      .toStdString();
}

}  // namespace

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
  // The children at this screen are of the machine's class unless they
  // choose one.
  p.klasse = rechnerKlasse(p);
  std::vector<TWerSpielt::Klasse> klassen;
  if (auswahl) {
    namen = *auswahl;
  } else {
    const KlassenlisteOrt ort = klassenlisteOrt(p);
    if (ort.pfad.empty()) return false;
    // A server that keeps classes: the machine's class's names, else the
    // classes to choose from (those with a name for every child asked).
    std::vector<lernstand::Schulklasse> schule;
    if (ort.vomServer && !p.serverKlassen.empty())
      schule = lernstand::klassenLesen(p.serverKlassen);
    if (const lernstand::Schulklasse* fest = lernstand::klasseFinden(schule, p.klasse)) {
      schule = {*fest};
    } else if (!p.klasse.empty()) {
      // A class the server does not know (yet): the whole list, as before.
      schule.clear();
    }
    for (const lernstand::Schulklasse& k :
         lernstand::klassenOrdnen(schule, lernstand::zuletztLesen(zuletztDatei(p)))) {
      const auto frei = std::count_if(k.namen.begin(), k.namen.end(), [](const std::string& n) {
        return !lernstand::reserviert(n);
      });
      if (frei >= plaetze.size()) klassen.push_back({QString::fromStdString(k.name), k.namen});
    }
  }
  if (klassen.size() == 1) p.klasse = klassen.front().name.toStdString();
  if (!klassen.empty()) {
    TWerSpielt* fenster = werSpieltFenster(p);
    if (!fenster) return false;
    p.nachWerSpielt = std::move(weiter);
    p.nachWerSpieltAbbruch = std::move(abbruch);
    fenster->fragenInKlassen(klassen, plaetze);
    return true;
  }
  if (!auswahl) {
    const KlassenlisteOrt ort = klassenlisteOrt(p);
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
  p.serverKlassen.clear();
  p.klasse = rechnerKlasse(p);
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
      [pfad = datei.toStdString(), ab = p.aufbewahrtAb, anmeldungen = p.verzeichnisAnmeldungen](
          const std::string& name, const std::string& klasse) {
        auto antworten = fehlerLesen(pfad, name, anmeldungen->von(name), klasse);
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
  p.serverKlassen =
      QDir(ordner).filePath(QString::fromUtf8(lernstand::kServerKlassenDatei)).toStdString();
  p.klassenlisteAbruf = std::make_unique<lernstand::KlassenlisteAbruf>(
      zugang, p.serverKlassenliste, p.serverKlassen, datei.toStdString());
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
  // Answers a full disk keeps from the file go to the server from memory.
  p.aufzeichnung->festgehalten = [&p](const lernstand::Antwort& a) {
    if (p.versand) p.versand->festgehaltenSenden(a);
  };
}

std::string aufzeichnungBeenden(Programm& p) {
  if (!p.aufzeichnung) return {};
  p.aufzeichnung->abschliessen();
  const auto& rest = p.aufzeichnung->wartende();
  return lernstand::nichtEingetragenText(p.aufzeichnung->pfad(), rest.size(),
                                         p.versand ? p.versand->vomServerBestaetigt(rest) : 0,
                                         p.versand != nullptr);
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
    // A child the directory named is recorded under its login.
    const lernstand::Antwort a{
        b, lernstand::neueAntwortId(),
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString(),
        partieImLernstand(p), p.klasse, verzeichnisAnmeldung(p, b.name)};
    // The record never stops a game: what goes wrong shows as a mark in the
    // game window and as a note in the Lernstand window.
    try {
      p.aufzeichnung->aufzeichnen(a);
      // Only what reaches the record (now, or after another program's lock)
      // counts for the mistakes that come back.
      const lernstand::Zustand z = p.aufzeichnung->zustand();
      if ((p.einstellungen.fehlerWiederholen || p.einstellungen.aufgabenPassend) &&
          p.fehlerwiederholung && p.aufzeichnung->ein &&
          (z == lernstand::Zustand::Bereit || z == lernstand::Zustand::Gesperrt)) {
        p.fehlerwiederholung->klasseSetzen(p.klasse);
        p.fehlerwiederholung->beantwortet(a);
      }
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
          // The children at this screen are those of its class.
          p.fehlerwiederholung->klasseSetzen(p.klasse);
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
    QObject::connect(wer, &TWerSpielt::gewaehlt, wer, [&p, wer](const QStringList& namen) {
      // A class chosen among several comes first the next time.
      if (!wer->klasse().isEmpty()) {
        p.klasse = wer->klasse().toStdString();
        if (const std::string datei = zuletztDatei(p); !datei.empty())
          lernstand::zuletztSchreiben(
              datei, lernstand::zuletztGewaehlt(lernstand::zuletztLesen(datei), p.klasse));
      }
      if (auto weiter = std::exchange(p.nachWerSpielt, {})) weiter(namen);
      p.nachWerSpieltAbbruch = nullptr;
      // The week plan of the class and child now at this screen.
      wochenplanNeuLesen(p);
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

// What the Lernstand window asks: the recording, the class list, the period
// kept and the sending as they are now.
class Lernstandanbindung : public QObject, public Lernstandumgebung {
 public:
  Lernstandanbindung(const Programm& p, QObject* eltern) : QObject(eltern), p_(p) {}
  std::string aufzeichnungsHinweis() const override {
    // Without a record the window says why there is none.
    return p_.aufzeichnung ? p_.aufzeichnung->hinweis() : p_.aufzeichnungGesperrt;
  }
  size_t ohneNameAnzahl() const override {
    return p_.aufzeichnung ? p_.aufzeichnung->ohneName() : 0;
  }
  std::vector<std::string> klassenliste() const override { return klassenlisteNamen(p_); }
  QString aufbewahrung() const override { return aufbewahrungZeigen(p_); }
  std::optional<lernstand::Versand::Stand> versandStand() const override {
    if (!p_.versand) return std::nullopt;
    return p_.versand->stand();
  }

 private:
  const Programm& p_;
};

// The Lernstand window with the record, the class list, the school's server
// and the teacher password.
void lernstandFensterVerbinden(Programm& p, TLernstand* fenster) {
  // It lives as long as the window.
  fenster->umgebungSetzen(new Lernstandanbindung(p, fenster));
  if (p.aufzeichnung) {
    fenster->datei = p.aufzeichnung->pfad();
    fenster->aufzeichnenSetzen(p.aufzeichnung->ein);
    if (!p.aufzeichnungGesperrt.empty())
      fenster->aufzeichnenSperren(QString::fromStdString(p.aufzeichnungGesperrt));
  } else if (!p.aufzeichnungGesperrt.empty()) {
    // No folder for the record: the window says why, in red.
    fenster->aufzeichnenSperren(QString());
  }
  if (TKlassenliste* liste = p.Klassenliste) {
    // Whether the window shows the server's list (its changes then become
    // this machine's last list read).
    auto amServer = std::make_shared<bool>(false);
    auto klasse = std::make_shared<std::string>();
    QObject::connect(fenster, &TLernstand::klassenlisteGewaehlt, liste,
                     [&p, liste, fenster, amServer, klasse] {
                       klasse->clear();
                       *amServer = false;
                       klassenlisteOeffnen(p, *liste, fenster->lehrkraftZugang(),
                                           fenster->klasseAmServer(),
                                           [amServer, klasse](bool ja, const std::string& k) {
                                             *amServer = ja;
                                             *klasse = k;
                                           });
                     });
    // The Lernstand window shows the names and records as they are now; the
    // mistakes that come back are read again.
    QObject::connect(liste, &TKlassenliste::geaendert, fenster,
                     [&p, liste, fenster, amServer, klasse] {
                       if (*amServer) klassenlisteMerken(p, liste->namen(), *klasse);
                       if (p.fehlerwiederholung) p.fehlerwiederholung->neuLesen();
                       if (fenster->isVisible()) fenster->lesen();
                     });
  }
  // The week plan window, made once and kept with the Lernstand window.
  QObject::connect(fenster, &TLernstand::wochenplanGewaehlt, fenster, [fenster] {
    const std::optional<lernstand::Zugang> zugang = fenster->lehrkraftZugang();
    if (!zugang) return;
    auto* plan = fenster->findChild<TWochenplan*>(QStringLiteral("Wochenplan"));
    if (!plan) {
      plan = new TWochenplan(fenster);
      plan->setObjectName(QStringLiteral("Wochenplan"));
    }
    plan->oeffnen(*zugang, fenster->heute(), fenster);
  });
  fenster->schulserver = schulserverZugang(p);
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

namespace {

// What ending now would lose: the answers a full disk holds in memory that
// the school server has not confirmed, in German; empty for none.
QString beimEndeVerloren(Programm& p) {
  if (!p.aufzeichnung || p.aufzeichnung->wartend() == 0 ||
      p.aufzeichnung->zustand() != lernstand::Zustand::Voll)
    return {};
  // Room again: nothing is lost.
  if (p.aufzeichnung->nachholen()) return {};
  const auto& rest = p.aufzeichnung->wartende();
  const size_t bestaetigt = p.versand ? p.versand->vomServerBestaetigt(rest) : 0;
  if (bestaetigt >= rest.size()) return {};
  return QString::fromStdString(lernstand::nichtEingetragenText(p.aufzeichnung->pfad(), rest.size(),
                                                                bestaetigt, p.versand != nullptr));
}

// Closing the title window ends the program: while answers would be lost,
// it asks first (default "Nein": they wait on).
class EndeWache : public QObject {
 public:
  EndeWache(Programm& p, QWidget* fenster) : QObject(fenster), p_(p), fenster_(fenster) {
    fenster->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != fenster_ || e->type() != QEvent::Close || frei_) return false;
    const QString verloren = beimEndeVerloren(p_);
    if (verloren.isEmpty()) return false;
    e->ignore();
    modal::question(
        fenster_,
        verloren + QStringLiteral("\n\n") +
            QCoreApplication::translate("Lernstandsitzung",
                                        "Zahlenwabe trotzdem beenden? Mit „Nein“ warten die "
                                        "Antworten weiter, bis wieder Platz ist."),
        [this](modal::Answer a) {
          if (a != modal::Answer::Yes) return;
          frei_ = true;
          fenster_->close();
        },
        modal::Answer::No);
    return true;
  }

 private:
  Programm& p_;
  QWidget* fenster_;
  bool frei_ = false;
};

}  // namespace

void lernstandWahlVerbinden(Programm& p) {
  // With a teacher password the window opens only after it.
  TTitelbild* t = p.Titelbild;
  new EndeWache(p, t);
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
