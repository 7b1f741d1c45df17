#include "app/lernstandsitzung.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <chrono>

#include "app/programm.h"
#include "windows/lernstand.h"
#include "windows/spielfeld.h"
#include "windows/titelbild.h"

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

QTimer* nachholTimer(const Programm& p) {
  QObject* eltern = p.Form2 ? static_cast<QObject*>(p.Form2) : p.Lernstand;
  return eltern ? eltern->findChild<QTimer*>(QString::fromLatin1(kNachholTimer)) : nullptr;
}

// What the recording found, where it shows: the game window's mark and the
// Lernstand window's note; answers held up by a lock are tried again every
// second until they are in the file.
void aufzeichnungZeigen(Programm& p) {
  const bool ein = p.aufzeichnung && p.aufzeichnung->ein;
  const std::string hinweis = ein ? p.aufzeichnung->hinweis() : std::string();
  if (p.Form2) p.Form2->aufzeichnungsHinweisSetzen(QString::fromStdString(hinweis));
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

void aufzeichnungNachholen(Programm& p) {
  if (!p.aufzeichnung) return;
  try {
    p.aufzeichnung->nachholen();
  } catch (...) {
  }
  aufzeichnungZeigen(p);
}

void aufzeichnungOeffnen(Programm& p, const QString& ordner) {
  const QString datei = QDir(ordner).filePath(QString::fromUtf8(lernstand::kDateiname));
  p.aufzeichnung = std::make_unique<lernstand::Aufzeichnung>(datei.toStdString(), [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  });
  const QSettings schalter(schalterDatei(p), QSettings::IniFormat);
  p.aufzeichnung->ein = schalter.value(QStringLiteral("aufzeichnen"), true).toBool();
}

void lernstandVerbinden(Programm& p) {
  p.partie.uhrMs = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
  p.partie.aufgabeBeantwortet = [&p](const BeantworteteAufgabe& b) {
    if (!p.aufzeichnung) return;
    lernstand::Antwort a;
    a.zeit =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    a.name = b.name;
    a.art = b.art;
    a.bereich = b.bereich;
    a.aufgabe = b.aufgabe;
    a.loesung = b.loesung;
    a.antwort = b.antwort;
    a.richtig = b.richtig;
    a.millisekunden = b.millisekunden;
    // The record never stops a game: what goes wrong shows as a mark in the
    // game window and as a note in the Lernstand window.
    try {
      p.aufzeichnung->aufzeichnen(a);
    } catch (...) {
    }
    aufzeichnungZeigen(p);
  };
  if (QObject* eltern = p.Form2 ? static_cast<QObject*>(p.Form2) : p.Lernstand) {
    auto* timer = new QTimer(eltern);
    timer->setObjectName(QString::fromLatin1(kNachholTimer));
    timer->setInterval(1000);
    QObject::connect(timer, &QTimer::timeout, timer, [&p] { aufzeichnungNachholen(p); });
  }
  if (p.aufzeichnung) {
    try {
      p.aufzeichnung->pruefen();
    } catch (...) {
    }
  }
  aufzeichnungZeigen(p);
  TLernstand* fenster = p.Lernstand;
  if (!fenster) return;
  if (p.aufzeichnung) {
    fenster->datei = p.aufzeichnung->pfad();
    fenster->aufzeichnungsHinweis = [&p] {
      return p.aufzeichnung ? p.aufzeichnung->hinweis() : std::string();
    };
    fenster->aufzeichnenSetzen(p.aufzeichnung->ein);
  }
  QObject::connect(fenster, &TLernstand::aufzeichnenGeaendert, fenster, [&p](bool ein) {
    if (!p.aufzeichnung) return;
    p.aufzeichnung->ein = ein;
    QSettings schalter(schalterDatei(p), QSettings::IniFormat);
    schalter.setValue(QStringLiteral("aufzeichnen"), ein);
    aufzeichnungZeigen(p);
  });
  if (TTitelbild* t = p.Titelbild)
    QObject::connect(t, &TTitelbild::lernstandGewaehlt, fenster, [fenster] { fenster->Zeigen(); });
}

}  // namespace zw
