/*
 * Builds the files of a data disclosure and packs them into a ZIP held in memory. Answers become a
 * Tabelle, whose typed columns drive both writers: the CSV writes each cell as text, the JSON
 * chooses string, number or boolean by column. datenauskunftDateien lists names with contents, and
 * zipPacken takes a list of that form; zipEntpacken turns an archive back into one. Both ZIP
 * functions are all or nothing: on failure they return an empty string or std::nullopt, never a
 * partial result.
 */
#include "lernstand/datenauskunft.h"

#include <zip.h>

#include <cstdio>
#include <memory>

#include "lernstand/csv.h"
#include "lernstand/libzip_loader.h"
#include "tasks/aufgabennamen.h"

namespace zw::lernstand {

namespace {

// Quotes and escapes one JSON string. The loop variable is unsigned because UTF-8 bytes from 0x80
// up would be negative in a signed char and fall into the control character branch; this way they
// pass through unchanged.
std::string jsonText(const std::string& s) {
  std::string aus = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        aus += "\\\"";
        break;
      case '\\':
        aus += "\\\\";
        break;
      case '\n':
        aus += "\\n";
        break;
      case '\r':
        aus += "\\r";
        break;
      case '\t':
        aus += "\\t";
        break;
      default:
        if (c < 0x20) {
          char u[8];
          std::snprintf(u, sizeof u, "\\u%04x", c);
          aus += u;
        } else {
          aus += static_cast<char>(c);
        }
    }
  }
  return aus + "\"";
}

// Accepts digits with an optional leading minus and at most one decimal point, which must not come
// last: "-3.5" passes; "", "-", "5." and "+7" do not. Unlike the check for CSV fields it refuses a
// decimal comma.
bool istZahl(const std::string& s) {
  if (s.empty()) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i >= s.size()) return false;
  bool punkt = false;
  for (; i < s.size(); ++i) {
    if (s[i] == '.' && !punkt) {
      punkt = true;
      continue;
    }
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return s.back() != '.';
}

}  // namespace

// The cells of a row must stand in the order of `spalten`, because the JSON writer pairs them by
// index alone. Kind and range appear twice, as code and as name. A `partie` of 0 becomes an empty
// cell, which the JSON shows as null.
Tabelle antwortenTabelle(const std::vector<Antwort>& antworten) {
  using Art = Tabelle::Art;
  Tabelle t;
  t.spalten = {{"id", Art::Text},
               {"zeit", Art::Text},
               {"name", Art::Text},
               {"art", Art::Zahl},
               {"aufgabenart", Art::Text},
               {"bereich", Art::Zahl},
               {"zahlenbereich", Art::Text},
               {"aufgabe", Art::Text},
               {"loesung", Art::Text},
               {"antwort", Art::Text},
               {"richtig", Art::Wahrheit},
               {"millisekunden", Art::Zahl},
               {"partie", Art::Zahl}};
  for (const Antwort& a : antworten)
    t.zeilen.push_back({a.id, a.zeit, a.name, std::to_string(a.art), AufgabenartName(a.art),
                        std::to_string(a.bereich), ZahlenbereichName(a.bereich), a.aufgabe,
                        a.loesung, a.antwort, a.richtig ? "ja" : "nein",
                        std::to_string(a.millisekunden), a.partie ? std::to_string(a.partie) : ""});
  return t;
}

// Columns only. While no rows are added, the CSV consists of its header line and the JSON is an
// empty array.
Tabelle klassenlistenTabelle() {
  Tabelle t;
  t.spalten = {{"liste", Tabelle::Art::Text},
               {"klasse", Tabelle::Art::Text},
               {"name", Tabelle::Art::Text},
               {"vermerk", Tabelle::Art::Text}};
  return t;
}

std::string tabelleCsv(const Tabelle& t) {
  std::string aus = "\xEF\xBB\xBF";
  for (size_t i = 0; i < t.spalten.size(); ++i) {
    if (i) aus += ';';
    aus.append(csvFeld(t.spalten[i].first));
  }
  aus.append("\r\n");
  for (const auto& zeile : t.zeilen) {
    for (size_t i = 0; i < zeile.size(); ++i) {
      if (i) aus += ';';
      aus.append(csvFeld(zeile[i]));
    }
    aus.append("\r\n");
  }
  return aus;
}

std::string tabelleJson(const Tabelle& t) {
  std::string aus = "[";
  for (size_t z = 0; z < t.zeilen.size(); ++z) {
    aus += z ? ",\n  {" : "\n  {";
    const auto& zeile = t.zeilen[z];
    // Stops at the shorter of the two, so a row with too few cells lacks the last keys instead of
    // reading past its end.
    for (size_t i = 0; i < t.spalten.size() && i < zeile.size(); ++i) {
      const std::string& w = zeile[i];
      aus += (i ? ", " : "") + jsonText(t.spalten[i].first) + ": ";
      switch (t.spalten[i].second) {
        case Tabelle::Art::Text:
          aus += jsonText(w);
          break;
        case Tabelle::Art::Zahl:
          // The cell is written without quotes, so text that is not a number must become null.
          aus += istZahl(w) ? w : std::string("null");
          break;
        case Tabelle::Art::Wahrheit:
          // An empty cell means unknown and stays apart from false; any other text outside the
          // accepted words counts as false.
          aus += w.empty()                                            ? "null"
                 : (w == "t" || w == "true" || w == "1" || w == "ja") ? "true"
                                                                      : "false";
          break;
      }
    }
    aus += "}";
  }
  return aus + (t.zeilen.empty() ? "]\n" : "\n]\n");
}

std::vector<std::pair<std::string, std::string>> datenauskunftDateien(const Datenauskunft& a) {
  std::vector<std::pair<std::string, std::string>> d;
  d.emplace_back("auskunft.pdf", a.pdf);
  d.emplace_back("antworten_dieser_rechner.csv", tabelleCsv(a.hier));
  d.emplace_back("antworten_dieser_rechner.json", tabelleJson(a.hier));
  // Without a server table both files are left out, whereas an empty table would still produce
  // them.
  if (a.server) {
    d.emplace_back("antworten_schulserver.csv", tabelleCsv(*a.server));
    d.emplace_back("antworten_schulserver.json", tabelleJson(*a.server));
  }
  d.emplace_back("klassenlisten.csv", tabelleCsv(a.klassenlisten));
  d.emplace_back("klassenlisten.json", tabelleJson(a.klassenlisten));
  return d;
}

// Returns the bytes of the archive. The entries only refer to the strings in `dateien`; libzip
// reads and compresses them in zip_close, so most write errors show up there.
std::string zipPacken(const std::vector<std::pair<std::string, std::string>>& dateien) {
  if (std::string grund; !loadLibzip(grund)) return {};
  zip_error_t fehler;
  zip_error_init(&fehler);
  zip_source_t* puffer = zip_source_buffer_create(nullptr, 0, 0, &fehler);
  if (!puffer) return {};
  // zip_close gives up the archive's reference to the source. This second one keeps the finished
  // bytes readable afterwards and is released at the end.
  zip_source_keep(puffer);
  zip_t* z = zip_open_from_source(puffer, ZIP_TRUNCATE, &fehler);
  bool gut = z != nullptr;
  for (const auto& [name, inhalt] : dateien) {
    if (!gut) break;
    // The contents stay alive until zip_close (the vector outlives it).
    zip_source_t* quelle = zip_source_buffer(z, inhalt.data(), inhalt.size(), 0);
    const zip_int64_t nr =
        quelle ? zip_file_add(z, name.c_str(), quelle, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    // A successful zip_file_add takes over the source; after a failed one it still belongs to the
    // caller and must be freed here.
    if (nr < 0) {
      if (quelle) zip_source_free(quelle);
      gut = false;
      break;
    }
    zip_set_file_compression(z, static_cast<zip_uint64_t>(nr), ZIP_CM_DEFLATE, 9);
    // No time of the files: the same data give the same bytes.
    zip_file_set_mtime(z, static_cast<zip_uint64_t>(nr), 315532800 + 86400, 0);
  }
  if (z) {
    if (!gut)
      zip_discard(z);
    else if (zip_close(z) != 0) {
      zip_discard(z);
      gut = false;
    }
  }
  std::string aus;
  if (gut && zip_source_open(puffer) == 0) {
    // The length is found by seeking to the end; the position must then go back to the start
    // before reading.
    zip_source_seek(puffer, 0, SEEK_END);
    const zip_int64_t laenge = zip_source_tell(puffer);
    zip_source_seek(puffer, 0, SEEK_SET);
    if (laenge > 0) {
      aus.resize(static_cast<size_t>(laenge));
      if (zip_source_read(puffer, aus.data(), static_cast<zip_uint64_t>(laenge)) != laenge)
        aus.clear();
    }
    zip_source_close(puffer);
  }
  zip_source_free(puffer);
  zip_error_fini(&fehler);
  return aus;
}

std::optional<std::vector<std::pair<std::string, std::string>>> zipEntpacken(
    const std::string& zip) {
  if (std::string grund; !loadLibzip(grund)) return std::nullopt;
  zip_error_t fehler;
  zip_error_init(&fehler);
  // The source uses the bytes of `zip` without copying them, so the string must stay unchanged
  // until zip_close.
  zip_source_t* puffer = zip_source_buffer_create(zip.data(), zip.size(), 0, &fehler);
  if (!puffer) return std::nullopt;
  zip_t* z = zip_open_from_source(puffer, ZIP_RDONLY | ZIP_CHECKCONS, &fehler);
  zip_error_fini(&fehler);
  if (!z) {
    // Only a successful open takes over the source, so it is freed by hand here.
    zip_source_free(puffer);
    return std::nullopt;
  }
  std::vector<std::pair<std::string, std::string>> dateien;
  bool gut = true;
  const zip_int64_t anzahl = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; gut && i < anzahl; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0) {
      gut = false;
      break;
    }
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
    if (!f) {
      gut = false;
      break;
    }
    std::string inhalt(static_cast<size_t>(st.size), '\0');
    // An empty entry is not read at all. A short read, or -1 for an error, differs from the stated
    // size and rejects the whole archive.
    const zip_int64_t n = inhalt.empty() ? 0 : zip_fread(f, inhalt.data(), st.size);
    zip_fclose(f);
    if (n != static_cast<zip_int64_t>(st.size)) gut = false;
    dateien.emplace_back(st.name, std::move(inhalt));
  }
  zip_close(z);  // read only: frees the source too
  if (!gut) return std::nullopt;
  return dateien;
}

}  // namespace zw::lernstand
