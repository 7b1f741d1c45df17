// Every text the program shows through tr()/translate() has a finished
// English translation, with the same placeholders and one accelerator where
// the German text has one. The texts of the sources are read afresh with
// lupdate, so a text added or changed without its translation fails here.
//
// Call: vollstaendig <lupdate> <shipped .ts> <lupdate options and folders…>
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

// Runs lupdate into a temporary catalogue, reads that and the shipped .ts into maps keyed by
// context and source text, and compares them in both directions. Source texts are looked up among
// the shipped entries first, then shipped entries among the sources. Defects are gathered and
// printed together at the end, so one run names them all. The exit code is 0 without defects, 1
// for a defect or a failed step and 2 for a wrong call.
struct Eintrag {
  QString uebersetzung;
  QString typ;  // "", "unfinished", "vanished", "obsolete"
};
using Katalog = QMap<QPair<QString, QString>, Eintrag>;  // (context, source)

// On false, `fehler` holds the message and `katalog` may already contain the entries read before
// the error. Messages with equal context and source share one entry, and the later one wins.
bool lesen(const QString& pfad, Katalog& katalog, QString& fehler) {
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly)) {
    fehler = QStringLiteral("%1 kann nicht gelesen werden").arg(pfad);
    return false;
  }
  QXmlStreamReader xml(&datei);
  QString kontext, quelle;
  Eintrag eintrag;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == QLatin1String("name")) {
        kontext = xml.readElementText();
      } else if (xml.name() == QLatin1String("message")) {
        // Without this reset a message lacking a source or translation element would inherit the
        // one before it.
        quelle.clear();
        eintrag = {};
      } else if (xml.name() == QLatin1String("source")) {
        quelle = xml.readElementText();
      } else if (xml.name() == QLatin1String("translation")) {
        eintrag.typ = xml.attributes().value(QLatin1String("type")).toString();
        // Plural messages keep their forms in child elements, which the default mode of
        // readElementText reports as an error.
        eintrag.uebersetzung = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      }
    } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
      katalog.insert({kontext, quelle}, eintrag);
    }
  }
  // atEnd() is also true after a parse error, so the end of the loop alone does not mean the file
  // was read whole.
  if (xml.hasError()) {
    fehler = QStringLiteral("%1: %2").arg(pfad, xml.errorString());
    return false;
  }
  return true;
}

// A set, so order and repetition do not count: "%1 von %2" and "%2: %1, %1" both give {%1, %2}.
QSet<QString> platzhalter(const QString& text) {
  static const QRegularExpression muster(QStringLiteral("%[1-9]"));
  QSet<QString> gefunden;
  for (auto it = muster.globalMatch(text); it.hasNext();) gefunden.insert(it.next().captured());
  return gefunden;
}

// Accelerator marks: "&" before anything but another "&" ("&&" is a
// literal ampersand).
int kuerzel(const QString& text) {
  int n = 0;
  // Stops one short of the end so that text[i + 1] exists. "&Datei && &Neu" gives 2: the pair in
  // the middle is skipped.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      // Steps over the second "&", which would otherwise count as a mark in "&&Ok".
      ++i;
      continue;
    }
    if (!text[i + 1].isSpace()) ++n;
  }
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 4) {
    std::fprintf(stderr, "Aufruf: vollstaendig LUPDATE TS OPTIONEN-UND-ORDNER...\n");
    return 2;
  }
  QTemporaryDir ordner;
  const QString frisch = ordner.filePath(QStringLiteral("quellen.ts"));
  QProcess lupdate;
  lupdate.setProcessChannelMode(QProcess::ForwardedChannels);
  // The sources come before -ts because lupdate takes the file names after it as targets.
  lupdate.start(args[1], args.mid(3) << QStringLiteral("-ts") << frisch);
  // waitForFinished is also false when lupdate could not be started. The limit is five minutes.
  if (!lupdate.waitForFinished(300000) || lupdate.exitCode() != 0) {
    std::fprintf(stderr, "lupdate (%s) ist fehlgeschlagen\n", qPrintable(args[1]));
    return 1;
  }
  Katalog quellen, geliefert;
  QString fehler;
  if (!lesen(frisch, quellen, fehler) || !lesen(args[2], geliefert, fehler)) {
    std::fprintf(stderr, "%s\n", qPrintable(fehler));
    return 1;
  }

  QStringList maengel;
  const auto nennen = [&](const QPair<QString, QString>& k, const QString& was) {
    maengel << QStringLiteral("[%1] \"%2\": %3").arg(k.first, k.second, was);
  };
  for (auto it = quellen.cbegin(); it != quellen.cend(); ++it) {
    const auto g = geliefert.constFind(it.key());
    if (g == geliefert.cend()) {
      nennen(it.key(), QStringLiteral("fehlt in der Übersetzung"));
      continue;
    }
    // A finished entry has no type attribute, so whatever type is set counts as unfinished.
    if (!g->typ.isEmpty() || g->uebersetzung.isEmpty()) {
      nennen(it.key(), QStringLiteral("Übersetzung unfertig"));
      continue;
    }
    if (platzhalter(it.key().second) != platzhalter(g->uebersetzung))
      nennen(it.key(), QStringLiteral("andere Platzhalter in \"%1\"").arg(g->uebersetzung));
    if (kuerzel(it.key().second) != kuerzel(g->uebersetzung))
      nennen(it.key(),
             QStringLiteral("andere Zahl von Tastenkürzeln (&) in \"%1\"").arg(g->uebersetzung));
  }
  for (auto it = geliefert.cbegin(); it != geliefert.cend(); ++it)
    if (!quellen.contains(it.key()))
      nennen(it.key(), QStringLiteral("steht in der Übersetzung, aber in keiner Quelle mehr"));

  for (const QString& m : maengel) std::fprintf(stderr, "%s\n", qPrintable(m));
  if (!maengel.isEmpty()) {
    std::fprintf(stderr,
                 "%lld Mängel. Übernehmen: cmake --build build --target update_translations, "
                 "dann in %s übersetzen.\n",
                 static_cast<long long>(maengel.size()), qPrintable(args[2]));
    return 1;
  }
  std::printf("%lld Texte, alle übersetzt.\n", static_cast<long long>(quellen.size()));
  return 0;
}
