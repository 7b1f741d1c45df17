// The layers of the program as its #include lines show them: the rules
// folders include no Qt and nothing of the Qt folders, the thin layer over Qt
// includes nothing of the game, and no two folders include each other, not
// even through others. And one event loop: no product file runs a loop of
// its own inside another call.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kRegeln = {"common",   "settings", "board", "tasks",
                                       "computer", "protocol", "game",  "lernstand",
                                       "schulserver", "verzeichnis"};
const std::set<std::string> kQt = {"platform", "windows", "sockets", "worksheet", "app"};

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

// The code of a file without its comments and the contents of its string
// literals: a comment may name what the code must not do.
std::string nurCode(const std::string& text) {
  std::string code;
  enum { Code, Zeile, Block, Text, Zeichen } lage = Code;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char n = i + 1 < text.size() ? text[i + 1] : '\0';
    switch (lage) {
      case Code:
        if (c == '/' && n == '/') {
          lage = Zeile;
        } else if (c == '/' && n == '*') {
          lage = Block;
        } else {
          code += c;
          if (c == '"') lage = Text;
          if (c == '\'') lage = Zeichen;
        }
        break;
      case Zeile:
        if (c == '\n') {
          code += c;
          lage = Code;
        }
        break;
      case Block:
        if (c == '*' && n == '/') {
          ++i;
          lage = Code;
        }
        break;
      case Text:
      case Zeichen:
        if (c == '\\') {
          ++i;
        } else if (c == (lage == Text ? '"' : '\'')) {
          code += c;
          lage = Code;
        }
        break;
    }
  }
  return code;
}

// What in this code runs a loop of events inside another call, or waits on
// the window thread: nothing, or what it found.
std::vector<std::string> verschachtelteSchleifen(const std::string& text, bool anwendung) {
  static const std::regex verboten(
      R"(\bprocessEvents\b|\bQEventLoop\b|\bwaitUntil\b|\busleep\b|\bmsleep\b|\bQThread::sleep\b|\bqWait\w*\b|(\.|->)exec\s*\(\s*\))");
  // The application's own loop, where the program starts.
  static const std::regex erlaubt(R"(\b(app|anwendung|a)\.exec\s*\(\s*\))");
  std::vector<std::string> funde;
  const std::string code = nurCode(text);
  for (auto it = std::sregex_iterator(code.begin(), code.end(), verboten);
       it != std::sregex_iterator(); ++it) {
    const size_t anfang = static_cast<size_t>(it->position());
    const size_t zeilenAnfang = code.rfind('\n', anfang);
    const size_t zeilenEnde = code.find('\n', anfang);
    const std::string zeile = code.substr(
        zeilenAnfang == std::string::npos ? 0 : zeilenAnfang + 1,
        zeilenEnde == std::string::npos ? std::string::npos : zeilenEnde - zeilenAnfang - 1);
    if (anwendung && std::regex_search(zeile, erlaubt)) continue;
    funde.push_back(zeile);
  }
  return funde;
}

TEST(SchichtenTest, PruefungFindetVerschachtelteSchleifen) {
  struct Fall {
    const char* code;
    bool anwendung;
    size_t funde;
  };
  const Fall faelle[] = {
      {"while (!fertig) QCoreApplication::processEvents();", false, 1},
      {"QEventLoop schleife;\nschleife.exec();", false, 2},
      {"dialog->exec();", false, 1},
      {"box.exec ( );", false, 1},
      {"modal::waitUntil([] { return true; });", false, 1},
      {"QThread::usleep(200);", false, 1},
      {"return app.exec();", true, 0},
      {"return app.exec();", false, 1},
      {"dialog->open(); // not exec() or processEvents", false, 0},
      {"meldung(\"processEvents\");", false, 0},
      {"/* QEventLoop */ fenster->show();", false, 0},
      {"exe();", false, 0},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(verschachtelteSchleifen(f.code, f.anwendung).size(), f.funde) << f.code;
}

TEST(SchichtenTest, EineEreignisschleife) {
  size_t dateien = 0;
  for (const auto& ordner : {kRegeln, kQt})
    for (const std::string& o : ordner)
      for (const auto& e : fs::directory_iterator(fs::path(ZW_QUELLEN) / o)) {
        const std::string ext = e.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        ++dateien;
        std::ifstream in(e.path());
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        for (const std::string& fund : verschachtelteSchleifen(text, o == "app"))
          ADD_FAILURE() << o << "/" << e.path().filename().string() << ": " << fund;
      }
  EXPECT_GT(dateien, 100u);
}

}  // namespace

// The game model knows no message of the wire: the peer's player in protocol/
// turns the game's reports into messages and the messages into its calls.
TEST(SchichtenTest, DasSpielKenntKeineNachrichten) {
  for (const Einbindung& e : einbindungen()) {
    if (ordnerVon(e.datei) != "game") continue;
    EXPECT_NE(ordnerVon(e.ziel), "protocol") << e.datei << " bindet " << e.ziel << " ein";
  }
}

namespace {

// The names of the public std::function data members in a header's text
// (parameters and private members are not counted).
std::vector<std::string> oeffentlicheFunktionsfelder(const std::string& text) {
  std::vector<std::string> namen;
  const std::regex zugriff(R"(\b(public|private|protected)\s*:)");
  const std::string start = "std::function<";
  for (size_t pos = text.find(start); pos != std::string::npos; pos = text.find(start, pos + 1)) {
    // The access label in force: the last one before the declaration.
    std::string recht;
    for (auto it = std::sregex_iterator(text.begin(), text.begin() + static_cast<ptrdiff_t>(pos),
                                        zugriff);
         it != std::sregex_iterator(); ++it)
      recht = (*it)[1];
    if (recht != "public") continue;
    size_t i = pos + start.size();
    for (int tiefe = 1; i < text.size() && tiefe > 0; ++i) {
      if (text[i] == '<') ++tiefe;
      if (text[i] == '>') --tiefe;
    }
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const size_t anfang = i;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
      ++i;
    const std::string name = text.substr(anfang, i - anfang);
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (!name.empty() && i < text.size() && (text[i] == ';' || text[i] == '=' || text[i] == '{'))
      namen.push_back(name);
  }
  return namen;
}

}  // namespace

TEST(SchichtenTest, PruefungFindetFunktionsfelder) {
  struct Fall {
    const char* code;
    std::vector<std::string> namen;
  };
  const Fall faelle[] = {
      {"class A {\n public:\n  std::function<QDate()> heute;\n};", {"heute"}},
      {"class A {\n public:\n  std::function<int()> x = [] { return 1; };\n};", {"x"}},
      {"class A {\n public:\n  std::function<bool(std::string& a, std::map<int, int>& b)>\n"
       "      lesen;\n};",
       {"lesen"}},
      {"class A {\n public:\n  void f(std::function<void()> fertig);\n};", {}},
      {"class A {\n public:\n  void f(std::function<void()> a, int b);\n};", {}},
      {"class A {\n  std::function<void()> x;\n};", {}},
      {"class A {\n public:\n  void f();\n private:\n  std::function<void()> x;\n};", {}},
      {"class A {\n protected:\n  std::function<void()> x;\n public:\n  int y;\n};", {}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(oeffentlicheFunktionsfelder(f.code), f.namen) << f.code;
}

// Windows take what they need from the program as typed collaborators or
// tell it by signals: no public std::function fields to fill in.
TEST(SchichtenTest, FensterOhneFunktionsfelder) {
  size_t dateien = 0;
  for (const std::string o : {"windows", "app"})
    for (const auto& e : fs::directory_iterator(fs::path(ZW_QUELLEN) / o)) {
      if (e.path().extension() != ".h") continue;
      ++dateien;
      std::ifstream in(e.path());
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      for (const std::string& name : oeffentlicheFunktionsfelder(text))
        ADD_FAILURE() << o << "/" << e.path().filename().string() << ": " << name;
    }
  EXPECT_GT(dateien, 20u);
}
