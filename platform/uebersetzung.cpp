#include "platform/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zw {

namespace {

// The built-in translation of the program's texts (translations/).
constexpr const char* kEnglischKatalog = ":/uebersetzungen/zahlenwabe_en.qm";

bool katalogInstallieren(QCoreApplication& app, QTranslator* katalog, bool geladen) {
  if (!geladen || !QCoreApplication::installTranslator(katalog)) {
    delete katalog;
    return false;
  }
  katalog->setParent(&app);
  return true;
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
    if (sprache == QLatin1String("de")) return Sprache::Deutsch;
    if (sprache == QLatin1String("en")) return Sprache::Englisch;
  }
  return Sprache::Deutsch;
}

Sprache systemSprache() {
  return spracheWaehlen(QLocale::system().uiLanguages());
}

bool texteLaden(QCoreApplication& app, Sprache sprache) {
  if (sprache == Sprache::Deutsch) return qtTexteDeutsch(app);
  auto* katalog = new QTranslator;
  return katalogInstallieren(app, katalog, katalog->load(QString::fromLatin1(kEnglischKatalog)));
}

bool qtTexteDeutsch(QCoreApplication& app) {
  auto* katalog = new QTranslator;
  return katalogInstallieren(
      app, katalog,
      katalog->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                    QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

}  // namespace zw
