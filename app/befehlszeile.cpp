#include "app/befehlszeile.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstring>

#include "common/version.h"

namespace zw {

std::optional<int> befehlszeileBeantworten(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  const char* erstes = argv[1];
  if (std::strcmp(erstes, "--version") == 0) {
    std::printf("zahlenwabe %s\n", kVersion);
    return 0;
  }
  if (std::strcmp(erstes, "--help") == 0 || std::strcmp(erstes, "-h") == 0) {
    std::printf(
        "Aufruf: zahlenwabe [-bkg | test]\n"
        "Zahlenwabe: Rechenübungen auf einer Sechseckwabe für Grundschulkinder.\n"
        "\n"
        "  -bkg       legt ein bildschirmfüllendes Hintergrundfenster hinter das Titelfenster\n"
        "  test       Testmodus: der Computer spielt beide Seiten und beginnt\n"
        "             9 Sekunden nach jedem Sieg ein neues Spiel\n"
        "  --help     zeigt diese Hilfe\n"
        "  --version  zeigt die Versionsnummer\n"
        "\n"
        "Nur das erste Argument zählt. Die Datei kauz.cfg im Arbeitsverzeichnis\n"
        "kann eine Benutzerdatei nennen (UserFile=...), aus der der Name des\n"
        "1. Spielers kommt.\n");
    return 0;
  }
  return std::nullopt;
}

void programmAngabenSetzen(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral("zahlenwabe"));
  QApplication::setApplicationVersion(QString::fromUtf8(kVersion));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(kAnwendungsId));
  QIcon symbol;
  for (int groesse : {16, 32, 48, 64, 128, 256})
    symbol.addFile(QStringLiteral(":/symbol/%1.png").arg(groesse), QSize(groesse, groesse));
  app.setWindowIcon(symbol);
}

}  // namespace zw
