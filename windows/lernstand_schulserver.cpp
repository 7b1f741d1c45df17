// The Lernstand window's part for the school's server: the choice "Dieser
// Rechner" / "Schulserver", the teacher's log-in (the password is kept in
// memory only while the window is open), the class overview, and the status
// of this machine's sending.
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <map>
#include <memory>
#include <set>

#include "lernstand/auswertung.h"
#include "schulserver/schulauskunft.h"
#include "platform/modal.h"
#include "lernstand/klassenliste.h"
#include "schulserver/schulwochenplan.h"
#include "windows/klassenuebersicht.h"
#include "windows/lernstand.h"
#include "worksheet/elternabend_pdf.h"

namespace zw {

void TLernstand::schulserverEinrichten(QVBoxLayout* haupt) {
  auto* zeile = new QHBoxLayout;
  auto* quelleText = new QLabel(tr("&Quelle:"), this);
  Quelle = new QComboBox(this);
  Quelle->setObjectName(QStringLiteral("Quelle"));
  Quelle->addItems({tr("Dieser Rechner"), tr("Schulserver")});
  quelleText->setBuddy(Quelle);
  auto* rolleText = new QLabel(tr("&Rolle:"), this);
  Rolle = new QLineEdit(QStringLiteral("zw_lehrkraft"), this);
  Rolle->setObjectName(QStringLiteral("Rolle"));
  rolleText->setBuddy(Rolle);
  auto* passwortText = new QLabel(tr("&Passwort:"), this);
  Passwort = new QLineEdit(this);
  Passwort->setObjectName(QStringLiteral("Passwort"));
  Passwort->setEchoMode(QLineEdit::Password);
  passwortText->setBuddy(Passwort);
  Anmelden = new QPushButton(tr("Anm&elden"), this);
  Anmelden->setObjectName(QStringLiteral("Anmelden"));
  Klasse = new QPushButton(tr("Klassen&übersicht…"), this);
  Klasse->setObjectName(QStringLiteral("Klasse"));
  zeile->addWidget(quelleText);
  zeile->addWidget(Quelle);
  zeile->addSpacing(12);
  for (QWidget* w :
       std::initializer_list<QWidget*>{rolleText, Rolle, passwortText, Passwort, Anmelden})
    zeile->addWidget(w);
  zeile->addStretch();
  zeile->addWidget(Klasse);
  WochenplanKnopf = new QPushButton(tr("Woc&henplan…"), this);
  WochenplanKnopf->setObjectName(QStringLiteral("WochenplanKnopf"));
  zeile->addWidget(WochenplanKnopf);
  haupt->addLayout(zeile);
  ServerStatus = new QLabel(this);
  ServerStatus->setObjectName(QStringLiteral("ServerStatus"));
  ServerStatus->setWordWrap(true);
  ServerStatus->hide();
  haupt->addWidget(ServerStatus);

  serverStatusZeigen();
  connect(Quelle, &QComboBox::currentIndexChanged, this, [this] {
    lesen();
    if (Passwort->isVisible()) Passwort->setFocus();
  });
  connect(Anmelden, &QPushButton::clicked, this, [this] { AnmeldenClick(); });
  connect(Passwort, &QLineEdit::returnPressed, Anmelden, &QPushButton::click);
  connect(Klasse, &QPushButton::clicked, this, [this] { KlasseClick(); });
  connect(WochenplanKnopf, &QPushButton::clicked, this, [this] {
    if (schulserverGewaehlt()) emit wochenplanGewaehlt();
  });
}

bool TLernstand::schulserverGewaehlt() const {
  return Quelle->currentIndex() == 1 && amServerAngemeldet();
}

// Takes passwort_, not the field, which AnmeldenClick() empties. Blanks around the role are cut
// off; the password stays as typed.
std::optional<lernstand::Zugang> TLernstand::lehrkraftZugang() const {
  if (!schulserverGewaehlt()) return std::nullopt;
  lernstand::Zugang zugang;
  zugang.verbindung = schulserver.verbindung;
  zugang.benutzer = Rolle->text().trimmed().toStdString();
  zugang.passwort = passwort_;
  return zugang;
}

std::unique_ptr<lernstand::Quelle> TLernstand::quelleOeffnen() {
  // Without a server in kauz.cfg there is nothing to choose.
  if (auto* modell = qobject_cast<QStandardItemModel*>(Quelle->model()))
    modell->item(1)->setEnabled(!schulserver.verbindung.empty());
  if (Quelle->currentIndex() != 1) return std::make_unique<lernstand::DateiQuelle>(datei);
  if (!amServerAngemeldet()) return std::make_unique<lernstand::DateiQuelle>(std::string());
  lernstand::Zugang zugang;
  zugang.verbindung = schulserver.verbindung;
  zugang.benutzer = Rolle->text().trimmed().toStdString();
  zugang.passwort = passwort_;
  // Connected by the first read, off the window thread; a refused log-in
  // is typed again (anmeldungPruefen).
  auto auskunft =
      std::make_unique<lernstand::Schulauskunft>(zugang, lernstand::Schulauskunft::Spaeter{});
  auskunft->klasseWaehlen(klasse_);
  return auskunft;
}

void TLernstand::anmeldungPruefen() {
  const auto* server = dynamic_cast<const lernstand::Schulauskunft*>(auskunft_.get());
  if (!server || !server->abgelehnt() || !amServerAngemeldet()) return;
  lernstand::geheimVergessen(passwort_);
  mitTicket_ = false;
  serverStatusZeigen();
  if (Passwort->isVisible()) Passwort->setFocus();
}

void TLernstand::AnmeldenClick() {
  // The typed text leaves the field at once; the copies are overwritten.
  lernstand::geheimVergessen(passwort_);
  QString getippt = Passwort->text();
  Passwort->clear();
  QByteArray utf8 = getippt.toUtf8();
  getippt.fill(QChar(u'\0'));
  passwort_.assign(utf8.constData(), static_cast<size_t>(utf8.size()));
  utf8.fill('\0');
  // No password but her role: the teacher's own Kerberos ticket logs her in
  // (where the server takes tickets; elsewhere it refuses as a wrong one).
  mitTicket_ = passwort_.empty() && !Rolle->text().trimmed().isEmpty();
  // A refused password is forgotten at once; the note says why.
  lesen();
}

void TLernstand::KlasseClick() {
  // Not while the server's overview loads, nor while a read uses this
  // machine's record (the server's overview has a connection of its own).
  if (!auskunft_ || klassenAbruf_ || (laedt() && !lehrkraftZugang())) return;
  const QDate tag = umgebung_->heute();
  const std::chrono::year_month_day ymd{std::chrono::year{tag.year()},
                                        std::chrono::month{static_cast<unsigned>(tag.month())},
                                        std::chrono::day{static_cast<unsigned>(tag.day())}};
  const auto zeitraum = static_cast<lernstand::Zeitraum>(Zeitraum->currentIndex());
  const std::string vonTag = lernstand::zeitraumBeginn(zeitraum, ymd);
  const QString text = zeitraumText();
  const auto zeigen = [this, text, tag](const std::vector<lernstand::KindZeile>& zeilen,
                                        const lernstand::KlassenAbruf::Klassen& klassen) {
    if (!Uebersicht) {
      Uebersicht = new TKlassenuebersicht(this);
      Uebersicht->setObjectName(QStringLiteral("Uebersicht"));
      // Another class: the overview, the children's list and the class list
      // follow it.
      connect(Uebersicht, &TKlassenuebersicht::klasseGewaehlt, this, [this](const QString& k) {
        if (k.toStdString() == klasse_ || !schulserverGewaehlt()) return;
        klasse_ = k.toStdString();
        // The overview first: the window's own read would hold it back.
        KlasseClick();
        lesen();
      });
      connect(Uebersicht, &TKlassenuebersicht::elternabendGewaehlt, this,
              [this] { ElternabendClick(); });
    }
    QStringList sichtbar;
    for (const std::string& k : klassen.sichtbar) sichtbar << QString::fromStdString(k);
    Uebersicht->klassenZeigen(sichtbar, QString::fromStdString(klassen.gelesen));
    Uebersicht->zeigen(zeilen, text, tag);
  };
  const std::optional<lernstand::Zugang> zugang = lehrkraftZugang();
  if (!zugang) {
    // This machine's record is read on the window's reading thread, as its
    // other views are: a large record holds nothing up.
    auto zeilen = std::make_shared<std::vector<lernstand::KindZeile>>();
    imHintergrund(
        [quelle = auskunft_, zeilen, vonTag, ymd] {
          *zeilen = quelle->klasse(vonTag);
          lernstand::hilfeErgaenzen(*zeilen, quelle->klassenAntworten(lernstand::hilfeBeginn(ymd)),
                                    ymd);
        },
        [zeilen, zeigen] { zeigen(*zeilen, {}); });
    return;
  }
  // The server is read on a thread of its own; the window says it waits.
  Klasse->setEnabled(false);
  meldungZeigen(tr("Die Klassenübersicht wird vom Schulserver geladen …"));
  klassenAbruf_ = std::make_unique<lernstand::KlassenAbruf>(
      *zugang, vonTag, klasse_,
      [this, zeigen](std::vector<lernstand::KindZeile> zeilen, std::string hinweis,
                     lernstand::KlassenAbruf::Klassen klassen) {
        QMetaObject::invokeMethod(
            this,
            [this, zeigen, zeilen = std::move(zeilen), hinweis = std::move(hinweis),
             klassen = std::move(klassen)] {
              klassenAbruf_.reset();
              Klasse->setEnabled(true);
              meldungZeigen(QString::fromStdString(hinweis));
              if (!hinweis.empty()) return;
              // The class shown is the one the window's views are of.
              if (klassen.gelesen != klasse_) {
                klasse_ = klassen.gelesen;
                lesen();
              }
              zeigen(zeilen, klassen);
            },
            Qt::QueuedConnection);
      },
      ymd);
}

bool TLernstand::amServerLoeschen(const std::string& name) {
  const std::optional<lernstand::Zugang> zugang = lehrkraftZugang();
  if (!zugang) return false;
  if (loeschAuftrag_) return true;
  Loeschen->setEnabled(false);
  meldungZeigen(tr("Der Lernstand von „%1“ wird auf dem Schulserver gelöscht …")
                    .arg(QString::fromStdString(name)));
  loeschAuftrag_ = std::make_unique<lernstand::ServerAuftrag>(
      *zugang,
      [this, name, klasse = klasse_](lernstand::Schulauskunft& auskunft, const std::atomic<bool>&) {
        if (!klasse.empty()) auskunft.klasseWaehlen(klasse);
        const int anzahl = auskunft.verbunden() ? auskunft.loeschen(name) : -1;
        const std::string hinweis = auskunft.hinweis();
        QMetaObject::invokeMethod(
            this,
            [this, name, anzahl, hinweis] {
              loeschAuftrag_.reset();
              Loeschen->setEnabled(true);
              const QString kind = QString::fromStdString(name);
              if (anzahl < 0) {
                meldungZeigen(QString());
                modal::message(this, tr("Der Lernstand von „%1“ konnte nicht gelöscht werden.\n%2")
                                         .arg(kind, QString::fromStdString(hinweis)));
                return;
              }
              lesen();
              meldungZeigen(tr("Der Lernstand von „%1“ ist gelöscht.").arg(kind));
              emit geloescht(kind);
            },
            Qt::QueuedConnection);
      });
  return true;
}

void TLernstand::serverStatusZeigen() {
  // The log-in shows while the server is chosen and no password known.
  const bool anmelden = Quelle->currentIndex() == 1 && !amServerAngemeldet();
  for (QLabel* l : findChildren<QLabel*>())
    if (l->buddy() == Rolle || l->buddy() == Passwort) l->setVisible(anmelden);
  for (QWidget* w : std::initializer_list<QWidget*>{Rolle, Passwort, Anmelden})
    w->setVisible(anmelden);
  // The week plan is kept on the server only, by the teacher logged in.
  WochenplanKnopf->setVisible(Quelle->currentIndex() == 1);
  WochenplanKnopf->setEnabled(schulserverGewaehlt());
  QStringList teile;
  if (anmelden && !schulserver.verbindung.empty())
    teile << tr("Bitte mit der Rolle der Lehrkraft und ihrem Passwort am Schulserver anmelden.");
  if (const std::optional<lernstand::Versand::Stand> versand = umgebung_->versandStand()) {
    const lernstand::Versand::Stand& stand = *versand;
    const int64_t wartend = lernstand::Auskunft(datei).ungesendet();
    teile << tr("Antworten dieses Rechners, die noch auf den Schulserver warten: %1.").arg(wartend);
    teile << (stand.letzterErfolg > 0 ? tr("Zuletzt erfolgreich gesendet: %1.")
                                            .arg(QDateTime::fromSecsSinceEpoch(stand.letzterErfolg)
                                                     .toString(QStringLiteral("dd.MM.yyyy HH:mm")))
                                      : tr("Seit dem Start wurde nichts gesendet."));
    if (stand.abgelehnt > 0)
      teile << tr("%1 Antworten dieses Rechners hat der Schulserver abgelehnt (zuletzt: %2); "
                  "sie bleiben auf diesem Rechner.")
                   .arg(stand.abgelehnt)
                   .arg(QString::fromStdString(lernstand::ablehnungsText(stand.letzterGrund)));
    if (stand.neueIds > 0)
      teile << tr("%1 Antworten wurden unter einer neuen Kennung erneut gesendet, weil ihre "
                  "Kennung auf dem Schulserver schon vergeben war.")
                   .arg(stand.neueIds);
    const std::string warum =
        stand.meldung.empty() ? lernstand::serverFehlerText(stand.fehler) : stand.meldung;
    if (!warum.empty()) teile << QString::fromStdString(warum);
  }
  ServerStatus->setText(teile.join(QLatin1Char(' ')));
  ServerStatus->setVisible(!teile.isEmpty());
}

void TLernstand::hideEvent(QHideEvent* event) {
  // The teacher's password is overwritten and the server's connection closed.
  lernstand::geheimVergessen(passwort_);
  mitTicket_ = false;
  Passwort->clear();
  auskunft_.reset();
  klassenAbruf_.reset();
  klasse_.clear();
  loeschAuftrag_.reset();
  Klasse->setEnabled(true);
  Loeschen->setEnabled(true);
  if (Uebersicht) Uebersicht->close();
  QWidget::hideEvent(event);
}

void TLernstand::ElternabendClick() {
  if (!auskunft_ || laedt()) return;
  const QDate tag = heute();
  const std::chrono::year_month_day ymd{std::chrono::year{tag.year()},
                                        std::chrono::month{static_cast<unsigned>(tag.month())},
                                        std::chrono::day{static_cast<unsigned>(tag.day())}};
  // Every child's answers (and on the server its class and week plan) are
  // read on the reading thread, the pages made on the window thread.
  const auto kinder = std::make_shared<std::vector<ElternabendKind>>();
  const std::optional<lernstand::Zugang> zugang = lehrkraftZugang();
  meldungZeigen(tr("Die Seiten für den Elternabend werden vorbereitet …"));
  imHintergrund(
      [quelle = auskunft_, kinder, zugang, ymd] {
        // The class of each child and the plans, as the teacher's role sees them.
        std::map<std::string, std::string> klasseVon;
        std::map<std::string, std::optional<lernstand::Wochenplan>> plaene;
        lernstand::Schulserver server;
        if (zugang && server.verbinden(*zugang) && lernstand::kenntWochenplaene(server)) {
          for (const std::string& k : lernstand::klassenDerLehrkraft(server)) {
            plaene[k] = lernstand::wochenplanGespeichert(server, k, "");
            for (const std::string& name : lernstand::kinderDerKlasse(server, k))
              klasseVon[lernstand::kindSchluessel(name)] = k;
          }
        }
        for (const std::string& name : quelle->namen()) {
          const auto k = klasseVon.find(lernstand::kindSchluessel(name));
          std::optional<lernstand::Wochenplan> plan;
          if (k != klasseVon.end()) {
            plan = lernstand::wochenplanGespeichert(server, k->second, name);
            if (!plan) plan = plaene[k->second];
          }
          ElternabendKind kind = elternabendKind(name, quelle->antworten(name, {}), plan, ymd);
          if (k != klasseVon.end()) kind.klasse = k->second;
          kinder->push_back(std::move(kind));
        }
      },
      [this, kinder] {
        meldungZeigen(QString());
        std::set<std::string> klassen;
        for (const ElternabendKind& k : *kinder) klassen.insert(k.klasse);
        const QString klasse =
            klassen.size() == 1 ? QString::fromStdString(*klassen.begin()) : QString();
        const QByteArray pdf =
            elternabendPdf(*kinder, klasse, sprache().toString(heute(), tr("d. MMMM yyyy")),
                           sprache());
        speichern(tr("Elternabend als PDF speichern"),
                  QDir::home().filePath(tr("Elternabend") + QStringLiteral(".pdf")),
                  tr("PDF-Dateien (*.pdf)"), pdf);
      });
}

}  // namespace zw
