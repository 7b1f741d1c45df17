#pragma once
// A child's data on request (the right of access): one ZIP with the child's
// answers from this machine and from the school's server, each as CSV and
// JSON, the child's entries in the class lists, and a PDF that explains
// what is stored, why, for how long and who sees it. Everything here is
// plain C++; the PDF comes in made.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lernstand/lernstand.h"

namespace zw::lernstand {

// Rows of named columns, each value as text; a column's kind says how JSON
// writes it (CSV writes every value as it stands).
struct Tabelle {
  enum class Art { Text, Zahl, Wahrheit };
  std::vector<std::pair<std::string, Art>> spalten;
  std::vector<std::vector<std::string>> zeilen;
};

// The answers of this machine's file, every field it keeps.
Tabelle antwortenTabelle(const std::vector<Antwort>& antworten);
// The columns of the class-list entries: where (the file's or the server's
// list), the class, the name as written there, a note (renamed, deleted).
Tabelle klassenlistenTabelle();

// UTF-8 with byte-order mark, ";" between fields, CRLF; every field through
// csvFeld (a formula stays text).
std::string tabelleCsv(const Tabelle& t);
// An array of objects, one per row, the columns as keys; "Zahl" columns as
// numbers, "Wahrheit" ones as true/false ("t", "true", "1", "ja" are true),
// empty values as null.
std::string tabelleJson(const Tabelle& t);

struct Datenauskunft {
  std::string name;
  Tabelle hier;                   // this machine's answers
  std::optional<Tabelle> server;  // the server's answers; none: not asked
  Tabelle klassenlisten;          // the child's entries in the class lists
  std::string pdf;                // the explanation
};

// The files of the ZIP, in their order: name and content.
std::vector<std::pair<std::string, std::string>> datenauskunftDateien(const Datenauskunft& a);

// A ZIP (deflated) of the files, in memory; empty when libzip failed or is
// missing (loadLibzip says why).
std::string zipPacken(const std::vector<std::pair<std::string, std::string>>& dateien);
// The files of a ZIP in memory; std::nullopt for one that is none, or
// without libzip.
std::optional<std::vector<std::pair<std::string, std::string>>> zipEntpacken(
    const std::string& zip);

}  // namespace zw::lernstand
