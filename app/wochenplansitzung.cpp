/*
 * Runs each read of the week plan as a job and brings its result back to the window thread.
 * lesen() copies the server access, class, child and record path; the job works from these copies,
 * then posts the kinds and the progress line as a queued call that ends the job and updates the
 * title window. auftrag_ owns the job and also marks that one is running.
 */
#include "app/wochenplansitzung.h"

#include <QGuiApplication>
#include <QWindow>
#include <chrono>
#include <ctime>

#include "app/lernstandsitzung.h"
#include "app/programm.h"
#include "lernstand/lernstand.h"
#include "lernstand/wochenplan.h"
#include "settings/konfiguration.h"
#include "settings/systemdatei.h"
#include "windows/titelbild.h"

namespace zw {

namespace {

// tm counts years from 1900 and months from 0: tm_year 126 with tm_mon 0 gives January 2026.
std::chrono::year_month_day heuteHier() {
  const auto jetzt = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm t{};
  localtime_r(&jetzt, &t);
  return std::chrono::year_month_day{std::chrono::year{t.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(t.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(t.tm_mday)}};
}

}  // namespace

Wochenplansitzung::Wochenplansitzung(Programm& p) : p_(p) {
  // Back from a game (or another window): the progress may have grown.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* fenster) {
    // Null when the focus leaves the program's windows, so that case reads nothing.
    if (fenster && p_.Titelbild && fenster == p_.Titelbild->windowHandle()) lesen();
  });
}

Wochenplansitzung::~Wochenplansitzung() = default;

void Wochenplansitzung::lesen() {
  // A call during a read is dropped, not queued.
  if (auftrag_) return;
  const lernstand::Zugang zugang = schulserverZugang(p_);
  const std::string klasse = planKlasse(p_);
  if (zugang.verbindung.empty() || klasse.empty()) return;
  const std::string kind = p_.einstellungen.spieler1Name;
  const std::string datei = p_.aufzeichnung ? p_.aufzeichnung->pfad() : std::string();
  auftrag_ = std::make_unique<lernstand::WochenplanAuftrag>(
      zugang, [this, klasse, kind, datei](lernstand::Schulserver& server,
                                          const std::atomic<bool>& abbruch) {
        std::vector<int32_t> arten;
        std::string zeile;
        const std::optional<lernstand::Wochenplan> plan =
            lernstand::wochenplanFuerKind(server, klasse, kind);
        // Without the server the menu stays as it is.
        const bool gelesen = server.fehler() == lernstand::ServerFehler::Keiner;
        // Without a plan in force both results stay empty, and they are still shown if the server
        // answered.
        if (plan && lernstand::planGilt(*plan, heuteHier())) {
          std::vector<lernstand::Antwort> antworten;
          if (!datei.empty() && !kind.empty()) {
            lernstand::Auskunft auskunft(datei);
            antworten = auskunft.antworten(kind);
          }
          for (const lernstand::PlanFortschritt& f : lernstand::planFortschritt(*plan, antworten)) {
            arten.push_back(f.art.art);
            zeile += (zeile.empty() ? "" : " · ") + f.text;
          }
        }
        // A cancelled job posts nothing.
        if (abbruch) return;
        QMetaObject::invokeMethod(
            this,
            [this, arten, zeile, gelesen] {
              // Cleared before gezeigt goes out, so a receiver finds laeuft() false and can start
              // the next read.
              auftrag_.reset();
              if (gelesen && p_.Titelbild)
                p_.Titelbild->wochenplanZeigen(arten, QString::fromStdString(zeile));
              emit gezeigt();
            },
            Qt::QueuedConnection);
      });
}

std::string planKlasse(const Programm& p) {
  return p.klasse.empty() ? rechnerKlasse(p) : p.klasse;
}

void wochenplanVerbinden(Programm& p) {
  // An existing session is kept; without server or class none is made, and a later
  // wochenplanNeuLesen tries again.
  if (p.Wochenplan || schulserverZugang(p).verbindung.empty() || planKlasse(p).empty()) return;
  p.Wochenplan = p.besitzen(std::make_unique<Wochenplansitzung>(p));
  p.Wochenplan->lesen();
}

void wochenplanNeuLesen(Programm& p) {
  if (p.Wochenplan)
    p.Wochenplan->lesen();
  else
    wochenplanVerbinden(p);
}

}  // namespace zw
