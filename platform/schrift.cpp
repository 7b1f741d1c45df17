/*
 * Registers the font files with Qt on first use and builds fonts from the families found there.
 * The family names and the loaded flag are shared state that ladeSchriften fills, and the font
 * builders go through it before they read a family. Sizes end up in pixels, with point sizes
 * converted first.
 */
#include "platform/schrift.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>

namespace zw {

namespace {

QString g_familie;
QString g_symbolFamilie;
bool g_geladen = false;

QString ladeDatei(const char* pfad, QString& fehler) {
  if (!QFile::exists(QString::fromUtf8(pfad))) {
    fehler += QStringLiteral("Schriftdatei fehlt: %1\n").arg(QString::fromUtf8(pfad));
    return {};
  }
  const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(pfad));
  const QStringList familien = QFontDatabase::applicationFontFamilies(id);
  if (id < 0 || familien.isEmpty()) {
    fehler += QStringLiteral("Schriftdatei nicht lesbar: %1\n").arg(QString::fromUtf8(pfad));
    return {};
  }
  return familien.first();
}

QFont einstellen(QFont f) {
  // Unhinted outlines: the same advances on every platform plugin.
  f.setHintingPreference(QFont::PreferNoHinting);
  // A glyph the font lacks is not borrowed from another font, whose widths would differ.
  f.setStyleStrategy(QFont::NoFontMerging);
  return f;
}

}  // namespace

QString ladeSchriften() {
  static QString fehler;
  if (g_geladen) return fehler;
  // Set before loading, so a failed load is not tried again and later calls return the same
  // messages.
  g_geladen = true;
  g_familie = ladeDatei(kSchriftDatei, fehler);
  // The family name is not needed: this registers the bold face that setBold then finds.
  ladeDatei(kSchriftDateiFett, fehler);
  g_symbolFamilie = ladeDatei(kSymbolDatei, fehler);
  if (g_familie.isEmpty()) g_familie = QStringLiteral("Sans Serif");
  if (g_symbolFamilie.isEmpty()) g_symbolFamilie = g_familie;
  return fehler;
}

QString schriftFamilie() {
  ladeSchriften();
  return g_familie;
}

int punktZuPixel(int punkte) {
  // Adding half the divisor rounds to the nearest pixel: 8 points give (768 + 36) / 72 = 11.
  return (punkte * 96 + 36) / 72;
}

QFont pixelSchrift(int pixel, bool fett) {
  QFont f(schriftFamilie());
  f.setPixelSize(pixel);
  f.setBold(fett);
  return einstellen(f);
}

QFont punktSchrift(int punkte, bool fett) {
  return pixelSchrift(punktZuPixel(punkte), fett);
}

QFont symbolSchrift(int pixel) {
  ladeSchriften();
  QFont f(g_symbolFamilie);
  f.setPixelSize(pixel);
  return einstellen(f);
}

std::function<int(const std::string&)> BrettTextBreite() {
  return [metrik = QFontMetrics(punktSchrift(8))](const std::string& text) {
    return metrik.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  };
}

}  // namespace zw
