/*
 * Gathers what is stored about one child, packs it into a ZIP and offers it for saving.
 * datenauskunftSpeichern splits the work between two threads: a pool thread loads libzip and runs
 * datenauskunftSammeln, then a queued call brings the result to the application object's thread,
 * where datenauskunftZip adds the PDF and the save dialog opens. A server that cannot be read does
 * not stop this; its reason travels along in fehler.
 */
#include "windows/datenauskunft.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QThreadPool>
#include <memory>

#include "common/datei.h"
#include "lernstand/klassenliste.h"
#include "lernstand/libzip_loader.h"
#include "platform/modal.h"
#include "schulserver/schulauskunft.h"
#include "windows/export_file.h"
#include "worksheet/auskunft_pdf.h"

namespace zw {

DatenauskunftGesammelt datenauskunftSammeln(const DatenauskunftAuftrag& auftrag) {
  DatenauskunftGesammelt g;
  lernstand::Datenauskunft& a = g.auskunft;
  a.name = auftrag.name;
  g.aufbewahrungHier = auftrag.aufbewahrungHier;
  {
    // The block ends the reader's life before the class lists and the server are read.
    lernstand::Auskunft hier(auftrag.datei);
    a.hier = lernstand::antwortenTabelle(hier.antworten(auftrag.name));
  }
  a.klassenlisten = lernstand::klassenlistenTabelle();
  // Names are compared by their key, not letter by letter. The row keeps the spelling found in the
  // list, so the child sees what is really stored there.
  const std::string schluessel = lernstand::kindSchluessel(auftrag.name);
  for (const auto& [was, pfad] : auftrag.klassenlisten)
    for (const std::string& n : lernstand::klassenlisteLesen(pfad))
      if (lernstand::kindSchluessel(n) == schluessel)
        a.klassenlisten.zeilen.push_back({was, "", n, ""});
  if (auftrag.server) {
    lernstand::Schulauskunft server(*auftrag.server);
    lernstand::Tabelle antworten;
    // Server class lists go into the same table as the local ones, while the answers get a table
    // of their own. Only a successful query sets a.server; otherwise it stays empty and fehler
    // holds the reason.
    if (server.verbunden() && server.datenauskunft(auftrag.name, antworten, a.klassenlisten)) {
      a.server = std::move(antworten);
      g.aufbewahrungServer = QString::fromStdString(server.aufbewahrung());
    } else {
      g.fehler = QString::fromStdString(server.hinweis());
    }
  }
  return g;
}

// Changes its argument: the PDF is stored in g.auskunft first, because datenauskunftDateien builds
// the file list from there.
std::string datenauskunftZip(DatenauskunftGesammelt& g, const QString& erstellt) {
  AuskunftAngaben angaben;
  angaben.name = QString::fromStdString(g.auskunft.name);
  angaben.erstellt = erstellt;
  angaben.antwortenHier = static_cast<qint64>(g.auskunft.hier.zeilen.size());
  if (g.auskunft.server)
    angaben.antwortenServer = static_cast<qint64>(g.auskunft.server->zeilen.size());
  angaben.klassenlistenEintraege = static_cast<qint64>(g.auskunft.klassenlisten.zeilen.size());
  angaben.aufbewahrungHier = g.aufbewahrungHier;
  angaben.aufbewahrungServer = g.aufbewahrungServer;
  g.auskunft.pdf = auskunftPdf(angaben).toStdString();
  return lernstand::zipPacken(lernstand::datenauskunftDateien(g.auskunft));
}

void datenauskunftSpeichern(QWidget* fenster, DatenauskunftAuftrag auftrag,
                            std::function<void(const QString&)> gemeldet) {
  // Becomes null when the window is destroyed. It is tested only in the queued calls, never on the
  // pool thread.
  const QPointer<QWidget> ziel(fenster);
  // Shared, so that copying the task's lambda does not copy the access data, and the one instance
  // can be cleared from inside the lambda.
  auto geteilt = std::make_shared<DatenauskunftAuftrag>(std::move(auftrag));
  QThreadPool::globalInstance()->start([ziel, geteilt, gemeldet] {
    // libzip is loaded here, off the window thread; without it nothing is
    // collected and nothing asked, the window tells why.
    if (std::string grund; !lernstand::loadLibzip(grund)) {
      geteilt->server.reset();
      // qApp as the context makes the lambda run in the application's thread, where message boxes
      // are allowed.
      QMetaObject::invokeMethod(
          qApp,
          [ziel, grund] {
            if (!ziel) return;
            modal::message(ziel, QCoreApplication::translate(
                                     "Datenauskunft",
                                     "Die Auskunft kann nicht erstellt werden: Die Bibliothek "
                                     "für ZIP-Dateien fehlt (%1).")
                                     .arg(QString::fromStdString(grund)));
          },
          Qt::QueuedConnection);
      return;
    }
    auto g = std::make_shared<DatenauskunftGesammelt>(datenauskunftSammeln(*geteilt));
    geteilt->server.reset();  // the password goes
    QMetaObject::invokeMethod(
        qApp,
        [ziel, g, gemeldet, name = geteilt->name] {
          // With the window gone the collected data is dropped and nothing is saved.
          if (!ziel) return;
          const QString erstellt =
              QLocale(QLocale::German, QLocale::Germany)
                  .toString(QDateTime::currentDateTime(), QStringLiteral("d. MMMM yyyy, HH:mm"));
          const std::string zip = datenauskunftZip(*g, erstellt);
          // Reported before the save dialog, since the ZIP is offered all the same; a successful
          // save later reports its own line.
          if (!g->fehler.isEmpty())
            gemeldet(QCoreApplication::translate(
                         "Datenauskunft",
                         "Der Schulserver war nicht zu lesen; die Auskunft enthält nur "
                         "diesen Rechner. %1")
                         .arg(g->fehler));
          const QString vorschlag = QCoreApplication::translate("Datenauskunft", "Auskunft %1.zip")
                                        .arg(QString::fromStdString(name));
          saveExportAs(ziel, QCoreApplication::translate("Datenauskunft", "Auskunft speichern"),
                       vorschlag,
                       QCoreApplication::translate("Datenauskunft", "ZIP-Dateien (*.zip)"),
                       QByteArray::fromStdString(zip), [gemeldet](const QString& pfad) {
                         gemeldet(QCoreApplication::translate("Datenauskunft", "Gespeichert: %1")
                                      .arg(QDir::toNativeSeparators(pfad)));
                       });
        },
        Qt::QueuedConnection);
  });
}

}  // namespace zw
