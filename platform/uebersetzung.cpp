#include "platform/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zw {

bool qtTexteDeutsch(QCoreApplication& app) {
  auto* katalog = new QTranslator(&app);
  if (!katalog->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(katalog)) {
    delete katalog;
    return false;
  }
  return true;
}

}  // namespace zw
