#include "platform/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zw {

namespace {

// The languages the program has texts in, with their codes. German is the
// one the texts are written in; the others are built in from
// translations/zahlenwabe_<code>.ts as :/uebersetzungen/zahlenwabe_<code>.qm.
struct SprachEintrag {
  Sprache sprache;
  const char* code;
};
constexpr SprachEintrag kSprachen[] = {{Sprache::Deutsch, "de"}, {Sprache::Englisch, "en"}};

QString codeVon(Sprache sprache) {
  for (const SprachEintrag& e : kSprachen)
    if (e.sprache == sprache) return QString::fromLatin1(e.code);
  return QStringLiteral("de");
}

bool katalogInstallieren(QCoreApplication& app, QTranslator* katalog, bool geladen) {
  if (!geladen || !QCoreApplication::installTranslator(katalog)) {
    delete katalog;
    return false;
  }
  katalog->setParent(&app);
  return true;
}

// Qt's own catalogue for code (qtbase_de.qm, …) from Qt's translations folder.
bool qtKatalogLaden(QCoreApplication& app, const QString& code) {
  auto* katalog = new QTranslator;
  return katalogInstallieren(app, katalog,
                             katalog->load(QStringLiteral("qtbase_") + code,
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

}  // namespace

Sprache spracheWaehlen(const QStringList& bevorzugt) {
  for (const QString& eintrag : bevorzugt) {
    // "en-US", "en_GB.UTF-8", "de": the language is what stands before the
    // first separator.
    const QString sprache = eintrag.section(QLatin1Char('-'), 0, 0)
                                .section(QLatin1Char('_'), 0, 0)
                                .section(QLatin1Char('.'), 0, 0)
                                .toLower();
    for (const SprachEintrag& e : kSprachen)
      if (sprache == QLatin1String(e.code)) return e.sprache;
  }
  return Sprache::Deutsch;
}

Sprache systemSprache() {
  return spracheWaehlen(QLocale::system().uiLanguages());
}

bool texteLaden(QCoreApplication& app, Sprache sprache) {
  if (sprache == Sprache::Deutsch) return qtTexteDeutsch(app);
  const QString code = codeVon(sprache);
  auto* katalog = new QTranslator;
  const bool eigene = katalogInstallieren(
      app, katalog, katalog->load(QStringLiteral(":/uebersetzungen/zahlenwabe_") + code));
  // Qt writes its texts in English; another language needs its catalogue.
  const bool qt = qtKatalogLaden(app, code) || sprache == Sprache::Englisch;
  return eigene && qt;
}

std::string translateWithQt(const char* context, const char* text) {
  return QCoreApplication::translate(context, text).toStdString();
}

bool qtTexteDeutsch(QCoreApplication& app) {
  return qtKatalogLaden(app, QStringLiteral("de"));
}

}  // namespace zw
