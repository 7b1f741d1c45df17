// The layers of the program as its #include lines show them: the rules
// folders include no Qt and nothing of the Qt folders, the thin layer over Qt
// includes nothing of the game, and no two folders include each other, not
// even through others.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kRegeln = {"common",   "settings", "board", "tasks",
                                       "computer", "net",      "game",  "lernstand"};
const std::set<std::string> kQt = {"platform", "windows", "connection", "worksheet", "app"};

struct Einbindung {
  std::string datei;  // folder/file
  std::string ziel;   // what it includes
  bool qt;            // <Q...> or <Qt...>
};

std::vector<Einbindung> einbindungen() {
  std::vector<Einbindung> alle;
  const std::regex zeile(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  for (const auto& ordner : {kRegeln, kQt})
    for (const std::string& o : ordner)
      for (const auto& e : fs::directory_iterator(fs::path(ZW_QUELLEN) / o)) {
        const std::string ext = e.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(e.path());
        std::string text;
        while (std::getline(in, text)) {
          std::smatch m;
          if (!std::regex_search(text, m, zeile)) continue;
          const std::string ziel = m[2];
          const bool qt = m[1] == "<" && ziel.size() > 1 && ziel[0] == 'Q';
          alle.push_back({o + "/" + e.path().filename().string(), ziel, qt});
        }
      }
  return alle;
}

std::string ordnerVon(const std::string& pfad) {
  const auto schnitt = pfad.find('/');
  return schnitt == std::string::npos ? std::string() : pfad.substr(0, schnitt);
}

TEST(SchichtenTest, RegelnOhneQtUndOhneFenster) {
  const auto alle = einbindungen();
  ASSERT_GT(alle.size(), 100u) << "keine Quellen gefunden unter " << ZW_QUELLEN;
  for (const Einbindung& e : alle) {
    const std::string von = ordnerVon(e.datei);
    const std::string nach = ordnerVon(e.ziel);
    if (kRegeln.count(von)) {
      EXPECT_FALSE(e.qt) << e.datei << " bindet Qt ein: " << e.ziel;
      EXPECT_FALSE(kQt.count(nach)) << e.datei << " bindet die Qt-Schicht ein: " << e.ziel;
    }
    if (von == "platform") {
      EXPECT_TRUE(nach.empty() || nach == "platform")
          << "platform/ bindet Teile des Spiels ein: " << e.datei << " -> " << e.ziel;
    }
  }
}

TEST(SchichtenTest, OrdnerOhneKreis) {
  std::map<std::string, std::map<std::string, int>> kanten;
  for (const Einbindung& e : einbindungen()) {
    const std::string von = ordnerVon(e.datei);
    const std::string nach = ordnerVon(e.ziel);
    if (nach.empty() || nach == von || !(kRegeln.count(nach) || kQt.count(nach))) continue;
    ++kanten[von][nach];
  }
  // Depth-first search; a folder met again on the current path closes a circle.
  std::map<std::string, int> farbe;  // 0 new, 1 on the path, 2 done
  std::vector<std::string> pfad;
  std::string kreis;
  std::function<void(const std::string&)> besuchen = [&](const std::string& o) {
    farbe[o] = 1;
    pfad.push_back(o);
    for (const auto& [nach, anzahl] : kanten[o]) {
      if (!kreis.empty()) break;
      if (farbe[nach] == 1) {
        for (const std::string& p : pfad) kreis += p + " -> ";
        kreis += nach;
      } else if (farbe[nach] == 0) {
        besuchen(nach);
      }
    }
    pfad.pop_back();
    farbe[o] = 2;
  };
  for (const auto& ordner : {kRegeln, kQt})
    for (const std::string& o : ordner)
      if (farbe[o] == 0 && kreis.empty()) besuchen(o);
  EXPECT_TRUE(kreis.empty()) << "Kreis zwischen Ordnern: " << kreis;
  // The graph, for whoever reads the test's output.
  int summe = 0;
  for (const auto& [von, ziele] : kanten)
    for (const auto& [nach, anzahl] : ziele) {
      std::printf("%s -> %s: %d\n", von.c_str(), nach.c_str(), anzahl);
      summe += anzahl;
    }
  std::printf("Einbindungen zwischen Ordnern: %d\n", summe);
}

}  // namespace
