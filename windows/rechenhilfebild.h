#pragma once
// Draws the picture of a task (tasks/rechenhilfe.h) into an image, in the
// colours of the board: the first number teal like a free cell, the second
// pink, the jumps dark blue like the winning path, the result green. The
// counted shapes (dots, bars, plates, jumps, carries) are drawn without
// smoothing, each apart from the next, so that each is one patch of its
// colour.
#include <QColor>
#include <QImage>

#include "platform/anwendung.h"
#include "tasks/rechenhilfe.h"

namespace zw {

namespace rechenhilfefarbe {
inline const QColor kGrund = farbe::kGrund;
inline const QColor kErste = farbe::kFrei;
inline const QColor kZweite = farbe::kPink;
inline const QColor kSprung = farbe::kSiegKette;
inline const QColor kErgebnis{0, 140, 0};
inline const QColor kLinie{64, 64, 64};
inline const QColor kLeer = farbe::kWeiss;
}  // namespace rechenhilfefarbe

// The picture at the given device pixel ratio (its size in device pixels is
// the logical size times the ratio).
QImage RechenhilfeBild(const Rechenhilfe& hilfe, qreal pixelVerhaeltnis = 1.0);

}  // namespace zw
