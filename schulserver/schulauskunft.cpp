#include "schulserver/schulauskunft.h"

namespace zw::lernstand {

Schulauskunft::Schulauskunft(const Zugang& zugang, const std::atomic<bool>* abbruch) {
  server_.abbruchSetzen(abbruch);
  abgelehnt_ = !server_.verbinden(zugang);
}

Schulauskunft::Schulauskunft(const Zugang& zugang, Spaeter) : zugang_(zugang), versucht_(false) {}

bool Schulauskunft::bereit() {
  if (!versucht_) {
    versucht_ = true;
    abgelehnt_ = !server_.verbinden(zugang_);
    zugang_.passwortVergessen();
  }
  return server_.verbunden();
}

ServerAuftrag::ServerAuftrag(Zugang zugang, Arbeit arbeit) {
  faden_ = std::thread([this, zugang = std::move(zugang), arbeit = std::move(arbeit)]() mutable {
    Schulauskunft auskunft(zugang, &abbruch_);
    zugang.passwortVergessen();
    if (!abbruch_) arbeit(auskunft, abbruch_);
  });
}

ServerAuftrag::~ServerAuftrag() {
  abbruch_ = true;
  if (faden_.joinable()) faden_.join();
}

KlassenAbruf::KlassenAbruf(Zugang zugang, std::string vonTag, Fertig fertig,
                           std::optional<std::chrono::year_month_day> heute) {
  faden_ = std::thread([this, zugang = std::move(zugang), vonTag = std::move(vonTag),
                        fertig = std::move(fertig), heute]() mutable {
    std::vector<KindZeile> zeilen;
    std::string hinweis;
    {
      Schulauskunft auskunft(zugang, &abbruch_);
      zugang.passwortVergessen();
      if (auskunft.verbunden()) zeilen = auskunft.klasse(vonTag);
      if (heute && auskunft.verbunden() && !abbruch_)
        hilfeErgaenzen(zeilen, auskunft.klassenAntworten(hilfeBeginn(*heute)), *heute);
      if (auskunft.fehler() != ServerFehler::Keiner) hinweis = auskunft.hinweis();
    }
    if (!abbruch_) fertig(std::move(zeilen), std::move(hinweis));
  });
}

KlassenAbruf::~KlassenAbruf() {
  abbruch_ = true;
  if (faden_.joinable()) faden_.join();
}

std::vector<std::string> Schulauskunft::namen() {
  bereit();
  std::vector<std::string> namen;
  if (server_.schemaVersion() >= 3) {
    // One child per key, under its spelling in the class list, else the
    // spelling last sent.
    const Ergebnis e = server_.ausfuehren(
        "SELECT coalesce(min(k.name), max(j.name)) AS name FROM antworten_je_kind j"
        " LEFT JOIN klassenliste k USING (schluessel) GROUP BY j.schluessel ORDER BY 1");
    for (int i = 0; i < e.zeilen(); ++i) namen.push_back(e.text(i, 0));
    return namen;
  }
  // One step along the name index per child instead of reading every answer.
  const Ergebnis e = server_.ausfuehren(
      "WITH RECURSIVE n(name) AS (SELECT min(name) FROM antworten"
      " UNION ALL SELECT (SELECT min(a.name) FROM antworten a WHERE a.name > n.name)"
      " FROM n WHERE n.name IS NOT NULL)"
      " SELECT name FROM n WHERE name IS NOT NULL ORDER BY name");
  for (int i = 0; i < e.zeilen(); ++i) namen.push_back(e.text(i, 0));
  return namen;
}

std::vector<Antwort> Schulauskunft::antworten(const std::string& name, const std::string& vonTag) {
  bereit();
  std::vector<Antwort> liste;
  // From schema 3 on: every spelling of the child, at the time the views use.
  const Ergebnis e = server_.ausfuehren(
      server_.schemaVersion() >= 3
          ? "SELECT to_char(wann, 'YYYY-MM-DD HH24:MI:SS'), name, art, bereich, aufgabe, loesung,"
            " antwort, richtig, millisekunden, replace(id::text, '-', '') FROM antworten"
            " WHERE schluessel = zw_schluessel($1) AND wann >= $2::timestamptz"
            " ORDER BY wann, eingegangen, id"
          : "SELECT to_char(zeit, 'YYYY-MM-DD HH24:MI:SS'), name, art, bereich, aufgabe, loesung,"
            " antwort, richtig, millisekunden, replace(id::text, '-', '') FROM antworten"
            " WHERE name = $1 AND zeit >= $2::timestamp ORDER BY zeit, eingegangen, id",
      {name, beginn(vonTag)});
  for (int i = 0; i < e.zeilen(); ++i) {
    Antwort a;
    a.zeit = e.text(i, 0);
    a.name = e.text(i, 1);
    a.art = static_cast<int32_t>(e.zahl(i, 2));
    a.bereich = static_cast<int32_t>(e.zahl(i, 3));
    a.aufgabe = e.text(i, 4);
    a.loesung = e.text(i, 5);
    a.antwort = e.text(i, 6);
    a.richtig = e.text(i, 7) == "t";
    a.millisekunden = e.zahl(i, 8);
    a.id = e.text(i, 9);
    liste.push_back(std::move(a));
  }
  return liste;
}

int Schulauskunft::loeschen(const std::string& name) {
  bereit();
  const Ergebnis e = server_.ausfuehren(
      server_.schemaVersion() >= 3 ? "DELETE FROM antworten WHERE schluessel = zw_schluessel($1)"
                                   : "DELETE FROM antworten WHERE name = $1",
      {name});
  return e.ok() ? static_cast<int>(e.geaendert()) : -1;
}

std::vector<KindZeile> Schulauskunft::klasse(const std::string& vonTag) {
  bereit();
  // Per child and task kind: answers, right ones, the newest time. From
  // schema version 2 on the server keeps these counts (per day for a
  // period, per child for everything); before it, the answers are counted.
  const bool schluessel = server_.schemaVersion() >= 3;
  const char* je =
      schluessel ? vonTag.empty()
                       ? "SELECT j.schluessel, coalesce(k.name, j.name) AS name, art, anzahl AS n,"
                         " richtig AS r, zuletzt FROM antworten_je_kind j"
                         " LEFT JOIN klassenliste k USING (schluessel) WHERE $1::text IS NOT NULL"
                       : "SELECT j.schluessel, coalesce(min(k.name), max(j.name)) AS name, art,"
                         " sum(anzahl)::bigint AS n, sum(richtig)::bigint AS r,"
                         " max(zuletzt) AS zuletzt FROM antworten_je_tag j"
                         " LEFT JOIN klassenliste k USING (schluessel) WHERE tag >= $1::date"
                         " GROUP BY j.schluessel, art"
      : server_.schemaVersion() < 2
          ? "SELECT name, art, count(*) AS n, count(*) FILTER (WHERE richtig) AS r,"
            " max(zeit) AS zuletzt FROM antworten WHERE zeit >= $1::timestamp GROUP BY name, art"
      : vonTag.empty()
          ? "SELECT name, art, anzahl AS n, richtig AS r, zuletzt FROM antworten_je_kind"
            " WHERE $1::text IS NOT NULL"
          : "SELECT name, art, sum(anzahl)::bigint AS n, sum(richtig)::bigint AS r,"
            " max(zuletzt) AS zuletzt FROM antworten_je_tag WHERE tag >= $1::date"
            " GROUP BY name, art";
  const std::string sql =
      std::string("WITH je AS (") + je +
      (schluessel ? ") SELECT max(name), sum(n)::bigint, sum(r)::bigint,"
                  : ") SELECT name, sum(n)::bigint, sum(r)::bigint,") +
      " to_char(max(zuletzt), 'YYYY-MM-DD HH24:MI:SS'),"
      " (array_agg(art ORDER BY r::float8 / n, art))[1],"
      " (array_agg(n ORDER BY r::float8 / n, art))[1],"
      " (array_agg(r ORDER BY r::float8 / n, art))[1]" +
      (schluessel ? ", (SELECT count(*) FROM antworten a WHERE a.bestritten"
                    " AND a.schluessel = je.schluessel AND a.wann >= $1::timestamptz)"
                    " FROM je GROUP BY schluessel"
                  : " FROM je GROUP BY name");
  std::vector<KindZeile> zeilen;
  const Ergebnis e = server_.ausfuehren(sql.c_str(), {beginn(vonTag)});
  for (int i = 0; i < e.zeilen(); ++i) {
    KindZeile z;
    z.name = e.text(i, 0);
    z.anzahl = e.zahl(i, 1);
    z.richtig = e.zahl(i, 2);
    z.zuletzt = e.text(i, 3);
    z.schwaechsteArt = static_cast<int32_t>(e.zahl(i, 4));
    z.schwaechsteAnzahl = e.zahl(i, 5);
    z.schwaechsteRichtig = e.zahl(i, 6);
    if (schluessel) z.bestritten = e.zahl(i, 7);
    zeilen.push_back(std::move(z));
  }
  klasseOrdnen(zeilen);
  return zeilen;
}

std::vector<Antwort> Schulauskunft::klassenAntworten(const std::string& vonTag) {
  bereit();
  if (server_.schemaVersion() < 3) return Quelle::klassenAntworten(vonTag);
  // What the reasons and levels need of each answer: no task text, no id.
  // From schema 4 on each child's answers are one range of the index on
  // (klasse, schluessel, wann): the children from the counts, then each
  // child's range, instead of a pass over every answer of the school.
  const Ergebnis e = server_.ausfuehren(
      server_.schemaVersion() >= 4
          ? "SELECT to_char(a.wann, 'YYYY-MM-DD HH24:MI:SS'), a.name, a.art, a.bereich,"
            " CASE WHEN a.art < 300 THEN a.loesung ELSE '' END,"
            " CASE WHEN a.art < 300 THEN a.antwort ELSE '' END, a.richtig, a.millisekunden"
            " FROM (SELECT DISTINCT klasse, schluessel FROM antworten_je_kind) k"
            " CROSS JOIN LATERAL (SELECT * FROM antworten a WHERE a.klasse = k.klasse"
            " AND a.schluessel = k.schluessel AND a.wann >= $1::timestamptz ORDER BY a.wann) a"
            " ORDER BY k.klasse, k.schluessel, a.wann"
          : "SELECT to_char(wann, 'YYYY-MM-DD HH24:MI:SS'), name, art, bereich, loesung, antwort,"
            " richtig, millisekunden FROM antworten WHERE wann >= $1::timestamptz"
            " ORDER BY schluessel, wann",
      {beginn(vonTag)});
  std::vector<Antwort> liste;
  liste.reserve(static_cast<size_t>(e.zeilen()));
  for (int i = 0; i < e.zeilen(); ++i) {
    Antwort a;
    a.zeit = e.text(i, 0);
    a.name = e.text(i, 1);
    a.art = static_cast<int32_t>(e.zahl(i, 2));
    a.bereich = static_cast<int32_t>(e.zahl(i, 3));
    a.loesung = e.text(i, 4);
    a.antwort = e.text(i, 5);
    a.richtig = e.text(i, 6) == "t";
    a.millisekunden = e.zahl(i, 7);
    liste.push_back(std::move(a));
  }
  return liste;
}

}  // namespace zw::lernstand
