/*
 * Sets the font and page setup common to the printed sheets; the setup belongs before a painter
 * opens on the writer.
 */
#include "worksheet/pdf_stil.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "common/version.h"
#include "platform/schrift.h"

namespace zw::pdf {

QFont schrift(double punkte, bool fett) {
  QFont f(schriftFamilie());
  f.setPointSizeF(punkte);
  f.setBold(fett);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

void seiteEinrichten(QPdfWriter& writer, const QString& titel) {
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  // An inch is 25.4 mm, so 254 dots per inch make the 10 units per mm that mm() counts on.
  writer.setResolution(kAufloesung);
  writer.setTitle(titel);
  writer.setCreator(QStringLiteral("Zahlenwabe %1").arg(QString::fromUtf8(kVersion)));
}

}  // namespace zw::pdf
