#pragma once
// Application-wide set-up shared by the program, its tools and its tests.
#include <QColor>
#include <QString>

class QApplication;

namespace zw {

// Fusion style (fixed palette), the program fonts, the default control font.
// Returns the font loader's complaint, empty when all is well.
QString anwendungEinrichten(QApplication& app);

// Colours of the boards.
namespace farbe {
inline const QColor kFrei{0, 128, 128};
inline const QColor kGewaehlt{255, 216, 144};
inline const QColor kGelb{255, 255, 0};
inline const QColor kPink{255, 0, 255};
inline const QColor kGrund{255, 255, 216};  // window and status line background
inline const QColor kWeiss{255, 255, 255};
inline const QColor kSilber{192, 192, 192};
inline const QColor kTitelText{0, 255, 255};
inline const QColor kSiegKette{0, 0, 160};  // outline of the winning chain
inline const QColor kFokus{0, 0, 0};        // the keyboard's focus ring
// The desktop's 3-D colours: QPalette::Shadow ("dark shadow") and
// QPalette::Midlight ("light") of the application palette.
QColor dunklerSchatten();
QColor hell3D();
}  // namespace farbe

}  // namespace zw
