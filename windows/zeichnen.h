#pragma once
// Drawing of cells, task texts and whole boards with their coloured edges.
#include <QString>

#include "board/brett.h"
#include "platform/canvas.h"

namespace zw {

// Recomputes the cell's corners from (x, y) and size and paints it by its
// state. Leaves the canvas's brush in the cell's fill colour.
void ZelleZeichnen(TZelle& zelle, int32_t x, int32_t y, Canvas& canvas, int32_t size);
// Writes a task text centred in the cell in the 8-point board font, on the
// canvas's current fill colour.
void AufgabeInZelle(const TZelle& zelle, const QString& text, Canvas& canvas);
// The yellow and pink edge strips, then every cell.
void BrettZeichnen(TBrett& brett, Canvas& canvas);

}  // namespace zw
