#pragma once
// Drawing of cells, task texts and whole boards with their coloured edges.
#include <QString>

#include <vector>

#include "board/brett.h"
#include "board/suche.h"
#include "platform/canvas.h"

namespace zw {

// Paints the cell by its state with the corners of a cell of this size at
// (x, y). Leaves the canvas's brush in the cell's fill colour.
void ZelleZeichnen(const TZelle& zelle, int32_t x, int32_t y, Canvas& canvas, int32_t size);
// Writes a task text centred in the cell in the 8-point board font, on the
// canvas's current fill colour.
void AufgabeInZelle(const TZelle& zelle, const QString& text, Canvas& canvas);
// An outline inside the cell: `anteil` of the way from its centre to its
// corners, `breite` pixels wide. Leaves the pen colour set.
void ZelleUmranden(const TZelle& zelle, const QColor& farbe, double anteil, int breite,
                   Canvas& canvas);
// The cells of a winning chain, each outlined clearly.
void SiegKetteUmranden(const TBrett& brett, const std::vector<TZellort>& kette, Canvas& canvas);
// The keyboard's focus ring in a cell.
void FokusRingZeichnen(const TZelle& zelle, Canvas& canvas);
// The yellow and pink edge strips, then every cell.
void BrettZeichnen(const TBrett& brett, Canvas& canvas);

}  // namespace zw
