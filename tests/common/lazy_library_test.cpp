// A library loaded when first used: found once however many threads ask at
// once, its functions callable; a missing one is told with the loader's
// reason (every time it is asked), and the program goes on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "common/lazy_library.h"

namespace zw {
namespace {

TEST(LazyLibraryTest, FehlendeBibliothekWirdGesagt) {
  LazyLibrary fehlt("libzahlenwabe-gibt-es-nicht.so.7");
  for (int mal = 0; mal < 2; ++mal) {
    std::string grund;
    EXPECT_FALSE(fehlt.load(grund));
    EXPECT_NE(grund.find("libzahlenwabe-gibt-es-nicht.so.7"), std::string::npos) << grund;
  }
}

TEST(LazyLibraryTest, VieleThreadsLadenEinmal) {
  LazyLibrary sqlite("libsqlite3.so.0");
  std::atomic<int> geladen = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] {
      std::string grund;
      if (sqlite.load(grund) && grund.empty()) ++geladen;
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(geladen, 8);
  // A function of its own, typed by its header's declaration.
  auto* version =
      sqlite.function<decltype(::sqlite3_libversion_number)>("sqlite3_libversion_number");
  EXPECT_EQ(version(), ::sqlite3_libversion_number());
}

TEST(LazyLibraryTest, FehlenderNameBeendetMitMeldung) {
  LazyLibrary sqlite("libsqlite3.so.0");
  EXPECT_DEATH(sqlite.symbol("zahlenwabe_gibt_es_nicht"),
               "zahlenwabe: zahlenwabe_gibt_es_nicht aus libsqlite3.so.0 fehlt");
}

}  // namespace
}  // namespace zw
