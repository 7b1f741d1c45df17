/*
 * Paints a board of six-cornered cells on a Canvas: a filled polygon for each cell, a task text at
 * its centre, and outlines shrunk towards the centre for a winning chain or the focus. The
 * outlines share one routine that scales the cell's stored corners, while the cell itself is built
 * from corners computed from position and size. Brush, pen and font belong to the canvas and are
 * not put back, so a colour set by one step lasts until another step sets it.
 */
#include "windows/zeichnen.h"

#include <array>
#include <cmath>

#include "platform/anwendung.h"
#include "platform/schrift.h"

namespace zw {

namespace {
QPoint punkt(TPunkt p) {
  return {p.x, p.y};
}
}  // namespace

void ZelleZeichnen(const TZelle& zelle, int32_t x, int32_t y, Canvas& canvas, int32_t size) {
  const std::array<TPunkt, 6> e = Ecken({x, y}, size);
  // A state outside 1 to 4 leaves the brush alone, so such a cell is filled with the colour the
  // canvas last used.
  switch (zelle.Zustand) {
    case 1:
      canvas.brushColor = farbe::kFrei;
      break;
    case 2:
      canvas.brushColor = farbe::kGewaehlt;
      break;
    case 3:
      canvas.brushColor = farbe::kGelb;
      break;
    case 4:
      canvas.brushColor = farbe::kPink;
      break;
    default:
      break;
  }
  const bool gewaehlt = zelle.Zustand == kGewaehlt;
  canvas.penColor = gewaehlt ? farbe::kWeiss : farbe::dunklerSchatten();
  std::array<QPoint, 6> ecken;
  for (size_t i = 0; i < e.size(); ++i) ecken[i] = punkt(e[i]);
  canvas.polygon(ecken);
  // The sides from corner 5 over 0 and 1 to 2 are drawn again in lighter colours, while the others
  // keep the polygon's pen; on an unselected cell this makes it look raised. It has to follow
  // polygon(), which would paint over it.
  const QColor hell = farbe::hell3D();
  canvas.moveTo(punkt(e[5]));
  canvas.penColor = gewaehlt ? farbe::kSilber : hell;
  canvas.lineTo(punkt(e[0]));
  canvas.penColor = gewaehlt ? farbe::kSilber : farbe::kWeiss;
  canvas.lineTo(punkt(e[1]));
  canvas.penColor = gewaehlt ? farbe::kSilber : hell;
  canvas.lineTo(punkt(e[2]));
  if (zelle.Zustand == kFrei) canvas.setPixel(punkt(e[2]), hell);
}

void AufgabeInZelle(const TZelle& zelle, const QString& text, Canvas& canvas) {
  QFont f = canvas.font;
  f.setPixelSize(punktZuPixel(8));
  // Set before measuring, because textWidth and textHeight are given no font of their own.
  canvas.font = f;
  const int w = canvas.textWidth(text);
  const int h = canvas.textHeight(text);
  const TPunkt m = ZellMitte(zelle);
  canvas.textOut(m.x - w / 2, m.y - h / 2, text);
}

void BrettZeichnen(const TBrett& brett, Canvas& canvas) {
  auto dreieck = [&canvas](TPunkt a, TPunkt b, TPunkt c) {
    const std::array<QPoint, 3> p{punkt(a), punkt(b), punkt(c)};
    canvas.polygon(p);
  };
  auto& z = brett.Zellen;
  canvas.brushColor = farbe::kGelb;
  canvas.penColor = farbe::kGelb;
  // Ten cells have nine neighbouring pairs, so k + 1 stays within 1 to 10.
  for (int k = 1; k <= 9; ++k) dreieck(z[1][k].Ecke[1], z[1][k + 1].Ecke[1], z[1][k + 1].Ecke[0]);
  for (int k = 1; k <= 9; ++k)
    dreieck(z[10][k].Ecke[4], z[10][k + 1].Ecke[4], z[10][k + 1].Ecke[5]);
  canvas.brushColor = farbe::kPink;
  canvas.penColor = farbe::kPink;
  for (int k = 1; k <= 9; ++k) dreieck(z[k][1].Ecke[5], z[k + 1][1].Ecke[0], z[k + 1][1].Ecke[5]);
  for (int k = 1; k <= 9; ++k) dreieck(z[k][10].Ecke[2], z[k][10].Ecke[3], z[k + 1][10].Ecke[2]);
  // Cells follow the strips because ZelleZeichnen changes the brush and pen that the triangles
  // rely on, and each cell then covers any strip part beneath it.
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j)
      ZelleZeichnen(z[i][j], z[i][j].Ecke[0].x, z[i][j].Ecke[0].y, canvas, brett.Feldgroesse);
}

void ZelleUmranden(const TZelle& zelle, const QColor& farbe, double anteil, int breite,
                   Canvas& canvas) {
  const TPunkt m = ZellMitte(zelle);
  std::array<QPoint, 6> ecken;
  for (size_t i = 0; i < ecken.size(); ++i) {
    const TPunkt e = zelle.Ecke[i];
    // Offsets from the centre are scaled, then rounded half away from zero, so opposite corners
    // stay symmetrical: +20 and -20 at 0.82 give +16 and -16.
    ecken[i] = QPoint(m.x + static_cast<int>(std::lround((e.x - m.x) * anteil)),
                      m.y + static_cast<int>(std::lround((e.y - m.y) * anteil)));
  }
  canvas.penColor = farbe;
  canvas.umriss(ecken, breite);
}

void SiegKetteUmranden(const TBrett& brett, const std::vector<TZellort>& kette, Canvas& canvas) {
  const int breite = brett.Feldgroesse >= 32 ? 4 : brett.Feldgroesse >= 24 ? 3 : 2;
  // Places off the board are skipped before they can index Zellen.
  for (const TZellort& z : kette)
    if (aufBrett(z.Zeile, z.Spalte))
      ZelleUmranden(brett.Zellen[z.Zeile][z.Spalte], farbe::kSiegKette, 0.82, breite, canvas);
}

void FokusRingZeichnen(const TZelle& zelle, Canvas& canvas) {
  ZelleUmranden(zelle, farbe::kFokus, 0.6, 3, canvas);
}

}  // namespace zw
