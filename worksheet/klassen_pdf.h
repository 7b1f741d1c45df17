#pragma once
// The class overview printed in the Lernstand report's look.
#include <QByteArray>
#include <QString>
#include <vector>

#include "lernstand/quelle.h"

namespace zw {

// One row per child as the overview shows them, on as many A4 pages as it
// takes. `stand` is printed under the heading (the date). Needs a
// QGuiApplication (fonts).
QByteArray klassenuebersichtPdf(const std::vector<lernstand::KindZeile>& zeilen,
                                const QString& zeitraum, const QString& stand);

}  // namespace zw
