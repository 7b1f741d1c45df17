// The task generator with the board font: accepted tasks fit their cell, and
// the game's entry point reseeds from the clock.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>
#include <cstdint>
#include <string>

#include "common/uhr.h"
#include "common/zufall.h"
#include "platform/schrift.h"
#include "tasks/aufgaben.h"
#include "tasks/aufgabenarten.h"
#include "tests/tasks/pruefung.h"

namespace zw {
namespace {

int pixelBreite(const std::string& text) {
  return QFontMetrics(punktSchrift(8)).horizontalAdvance(QString::fromUtf8(text));
}

TEST(AufgabenSchriftTest, BrettschriftIstGeladen) {
  EXPECT_TRUE(ladeSchriften().isEmpty()) << ladeSchriften().toStdString();
  EXPECT_EQ(punktSchrift(8).family(), QStringLiteral("Liberation Sans"));
  // Two known widths: 22+33= fits the small cell, 0,97+0,1= does not.
  EXPECT_EQ(BrettTextBreite()("22+33="), pixelBreite("22+33="));
  EXPECT_LT(pixelBreite("22+33="), 48);
  EXPECT_GE(pixelBreite("0,97+0,1="), 48);
}

// Every kind and range finds fitting tasks on both cell sizes, and every
// accepted task is narrower than two cells in the board font.
TEST(AufgabenSchriftTest, JedeAufgabePasstInDieZelle) {
  constexpr int kAnzahl = 300;
  const TextBreite breite = BrettTextBreite();
  for (int32_t feldgroesse : {24, 32}) {
    for (const Aufgabenart& kind : Aufgabenarten()) {
      const int32_t art = kind.code;
      for (int32_t bereich = 0; bereich < 4; ++bereich) {
        Mt64Zufall zufall(static_cast<uint64_t>(feldgroesse * 10000 + art * 10 + bereich));
        TAufgabe a;
        a.Aufgabenart = art;
        for (int i = 0; i < kAnzahl; ++i) {
          const long long versuche = NeueAufgabe(a, bereich, feldgroesse, breite, zufall);
          ASSERT_LT(versuche, kMaxVersuche);
          ASSERT_LT(pixelBreite(a.AufgabeText), 2 * feldgroesse)
              << art << "/" << bereich << " " << a.AufgabeText;
          ASSERT_EQ(pruefung::pruefeRechnung(Rechenzeichen(kind.rechenart), bereich, a.AufgabeText,
                                             a.LoesungText),
                    "")
              << art << "/" << bereich << " " << a.AufgabeText << " " << a.LoesungText;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zw

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  zw::ladeSchriften();
  return RUN_ALL_TESTS();
}
