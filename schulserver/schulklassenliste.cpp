/*
 * Keeps the class list on the school's server: reads it, changes it and copies it into local
 * files. Schulklassenliste holds the names last read in namen_; a rename or removal is checked
 * against them first, sent as a single statement so that list and answers change together, and
 * followed by lesen() to bring namen_ up to date. The free functions read lists and notes over a
 * connection that is already open. KlassenlisteAbruf calls them on a thread of its own and leaves
 * its outcome in fehler_, guarded by a mutex.
 */
#include "schulserver/schulklassenliste.h"

#include <utility>

#include "common/spielername.h"

namespace zw::lernstand {

// The server's rows (Klassenliste::Ergebnis is the result of a change).
using ServerErgebnis = lernstand::Ergebnis;

// On false, namen is left as it was, so a caller can go on with its old list. The connection and a
// schema of at least 2 are checked before the table is touched.
bool klassenlisteVomServer(Schulserver& server, std::vector<std::string>& namen) {
  if (!server.verbunden() || server.schemaVersion() < 2) return false;
  const ServerErgebnis e = server.ausfuehren("SELECT name FROM klassenliste ORDER BY schluessel");
  if (!e.ok()) return false;
  std::vector<std::string> zeilen;
  for (int i = 0; i < e.zeilen(); ++i) zeilen.push_back(e.text(i, 0));
  namen = klassenlisteAusZeilen(zeilen);
  return true;
}

// Clears the output first, so unlike the other two readers it leaves no old entries behind on
// failure. A schema before 5 counts as success with no notes, since there is nothing to fetch.
bool vermerkeVomServer(Schulserver& server, const std::string& klasse,
                       std::vector<Vermerk>& vermerke) {
  vermerke.clear();
  if (!server.verbunden()) return false;
  if (server.schemaVersion() < 5) return true;
  // An empty class name reaches the server function as null. The time arrives as whole seconds
  // since 1970.
  const ServerErgebnis e = server.ausfuehren(
      "SELECT schluessel, neu, extract(epoch FROM bis)::bigint FROM zw_vermerke(nullif($1, ''))",
      {klasse});
  if (!e.ok()) return false;
  for (int i = 0; i < e.zeilen(); ++i) {
    Vermerk v;
    v.schluessel = e.text(i, 0);
    // A null is kept apart from a text here: v.neu is set only when the server gave a new name.
    if (!e.leer(i, 1)) v.neu = e.text(i, 1);
    v.bis = e.zahl(i, 2);
    vermerke.push_back(std::move(v));
  }
  return true;
}


// klassen is replaced only when the query worked. The inner join means that a class without
// children does not appear at all.
bool klassenVomServer(Schulserver& server, std::vector<Schulklasse>& klassen) {
  if (!server.verbunden() || server.schemaVersion() < 4) return false;
  const ServerErgebnis e = server.ausfuehren(
      "SELECT k.name, l.name FROM klassen k JOIN klassenliste l ON l.klasse = k.klasse"
      " ORDER BY k.klasse = 0, k.angelegt DESC, k.klasse DESC, l.schluessel");
  if (!e.ok()) return false;
  std::string text;
  for (int i = 0; i < e.zeilen(); ++i) {
    // Each row is written as the text of a class with one child, and klassenAusText() reads the
    // joined text back. Anna and Ben of 3a thus arrive as two pieces of 3a, one after the other
    // because of the sort order.
    std::vector<Schulklasse> eine{{e.text(i, 0), {e.text(i, 1)}}};
    text += klassenText(eine);
  }
  klassen = klassenAusText(text);
  return true;
}

// Connects at once, so it blocks the thread that creates it. An empty klasse means the first
// visible class, in the same order as Schulauskunft::klassen(), so both pick the same default.
Schulklassenliste::Schulklassenliste(const Zugang& zugang, std::string klasse)
    : klasse_(std::move(klasse)) {
  server_.verbinden(zugang);
  if (server_.verbunden() && server_.schemaVersion() >= 4 && klasse_.empty()) {
    // The classes the role may see are the database's choice.
    const ServerErgebnis e = server_.ausfuehren(
        "SELECT name FROM klassen ORDER BY klasse = 0, angelegt DESC, klasse DESC LIMIT 1");
    if (e.ok() && e.zeilen() > 0) klasse_ = e.text(0, 0);
  }
  // Before schema 4 there are no classes to choose from, so a name passed in is dropped and does
  // not pretend to narrow the list.
  if (server_.schemaVersion() < 4) klasse_.clear();
  // Fills namen_, without which umbenennen() and entfernen() would answer NichtDa for every child.
  lesen();
}

// Called at the start and after each change the server accepted. When the read fails, namen_ keeps
// its former content.
void Schulklassenliste::lesen() {
  std::vector<std::string> namen;
  if (server_.schemaVersion() >= 4) {
    if (!server_.verbunden()) return;
    const ServerErgebnis e = server_.ausfuehren(
        "SELECT l.name FROM klassenliste l JOIN klassen k ON k.klasse = l.klasse"
        " WHERE k.name = $1 ORDER BY l.schluessel",
        {klasse_});
    if (!e.ok()) return;
    std::vector<std::string> zeilen;
    for (int i = 0; i < e.zeilen(); ++i) zeilen.push_back(e.text(i, 0));
    namen_ = klassenlisteAusZeilen(zeilen);
    return;
  }
  if (klassenlisteVomServer(server_, namen)) namen_ = std::move(namen);
}

// Meant for after a failed action. If the connection has no error on record, Sonstiges is used, so
// that the text still reports a failure.
std::string Schulklassenliste::hinweis() const {
  if (server_.verbunden() && server_.schemaVersion() < 2)
    return serverFehlerText(ServerFehler::KeinSchema);
  return serverFehlerText(server_.fehler() == ServerFehler::Keiner ? ServerFehler::Sonstiges
                                                                   : server_.fehler());
}

// Finds the spellings under which a child's answers are stored, for the statements before schema 3
// that can match only by name. The keys are compared here and not in SQL: for Tom, both Tom and
// TOM are returned if they are stored.
std::vector<std::string> Schulklassenliste::schreibweisen(const std::string& name) const {
  std::vector<std::string> namen;
  // From schema 3 on, every answer carries its key: no spellings needed.
  if (server_.schemaVersion() >= 3) return namen;
  const std::string schluessel = kindSchluessel(name);
  const ServerErgebnis e = server_.ausfuehren("SELECT DISTINCT name FROM antworten_je_kind");
  for (int i = 0; i < e.zeilen(); ++i)
    if (kindSchluessel(e.text(i, 0)) == schluessel) namen.push_back(e.text(i, 0));
  return namen;
}

// The name is cleaned and checked before the server is asked, so an empty or reserved one costs no
// round trip. The cleaned form is what gets stored, and the key is made from it.
Klassenliste::Ergebnis Schulklassenliste::hinzufuegen(const std::string& name) {
  const std::string neu = NameBereinigen(name);
  if (neu.empty()) return Ergebnis::LeererName;
  if (reserviert(neu)) return Ergebnis::Reserviert;
  if (!bereit()) return Ergebnis::Server;
  // ON CONFLICT DO NOTHING turns an existing key into zero changed rows instead of an error, which
  // the result below is read from.
  const ServerErgebnis e =
      server_.schemaVersion() >= 4
          ? server_.ausfuehren(
                "INSERT INTO klassenliste(klasse, schluessel, name)"
                " SELECT k.klasse, $1, $2 FROM klassen k WHERE k.name = $3 ON CONFLICT DO NOTHING",
                {kindSchluessel(neu), neu, klasse_})
          : server_.ausfuehren(
                "INSERT INTO klassenliste(schluessel, name) VALUES($1, $2) ON CONFLICT DO NOTHING",
                {kindSchluessel(neu), neu});
  if (!e.ok()) return Ergebnis::Server;
  // Read again even if nothing was inserted, as another machine may have added the child since the
  // last read.
  lesen();
  return e.geaendert() == 1 ? Ergebnis::Ok : Ergebnis::SchonDa;
}

// Moves the list entry to the new key and gives the child's answers the new name. The checks use
// namen_ as last read; the server's own constraints catch what has changed since.
Klassenliste::Ergebnis Schulklassenliste::umbenennen(const std::string& alt,
                                                     const std::string& neu) {
  const std::string name = NameBereinigen(neu);
  if (klassenlisteFinden(namen_, alt) < 0) return Ergebnis::NichtDa;
  if (ohneRand(name).empty()) return Ergebnis::LeererName;
  if (reserviert(name)) return Ergebnis::Reserviert;
  if (!bereit()) return Ergebnis::Server;
  // These are $1 and $2 of the statements. From schema 3 on a note is written too, and older notes
  // are redirected: if Thomas became Tom and Tom now becomes Tim, the note for Thomas then leads
  // straight to Tim. The redirect skips the note under $1, because one statement must not change
  // the same row twice. The later parts depend on k having returned a row, so without a list entry
  // nothing changes.
  const std::string vorher = kindSchluessel(alt), nachher = kindSchluessel(name);
  // Only the spelling may change (Tom to TOM); another child's name is taken.
  if (nachher != vorher && klassenlisteFinden(namen_, name) >= 0) return Ergebnis::SchonDa;
  // The list and the answers in one statement: both change or neither.
  const ServerErgebnis e =
      server_.schemaVersion() >= 4
          ? server_.ausfuehren(
                // The same within the class: another class's child of that
                // name is another child.
                "WITH c AS (SELECT klasse FROM klassen WHERE name = $4),"
                " k AS (UPDATE klassenliste SET schluessel = $2, name = $3"
                " WHERE klasse = (SELECT klasse FROM c) AND schluessel = $1 RETURNING 1),"
                " m AS (INSERT INTO zw_umbenannt(klasse, schluessel, name, bis)"
                " SELECT (SELECT klasse FROM c), $1, $3, now() WHERE EXISTS (SELECT FROM k)"
                " ON CONFLICT ON CONSTRAINT zw_umbenannt_pkey DO UPDATE SET name = excluded.name,"
                " bis = excluded.bis),"
                " u AS (UPDATE zw_umbenannt SET name = $3 WHERE klasse = (SELECT klasse FROM c)"
                " AND zw_schluessel(name) = $1 AND schluessel <> $1 AND EXISTS (SELECT FROM k))"
                " UPDATE antworten SET name = $3 WHERE klasse = (SELECT klasse FROM c)"
                " AND schluessel = $1 AND name <> $3 AND EXISTS (SELECT FROM k)",
                {vorher, nachher, name, klasse_})
      : server_.schemaVersion() >= 3
          ? server_.ausfuehren(
                // Answers still waiting on a machine follow when they come.
                "WITH k AS (UPDATE klassenliste SET schluessel = $2, name = $3"
                " WHERE schluessel = $1 RETURNING 1),"
                " m AS (INSERT INTO zw_umbenannt(schluessel, name, bis)"
                " SELECT $1, $3, now() WHERE EXISTS (SELECT FROM k)"
                " ON CONFLICT ON CONSTRAINT zw_umbenannt_pkey DO UPDATE SET name = excluded.name, "
                "bis = excluded.bis),"
                " c AS (UPDATE zw_umbenannt SET name = $3 WHERE zw_schluessel(name) = $1"
                " AND schluessel <> $1 AND EXISTS (SELECT FROM k))"
                " UPDATE antworten SET name = $3 WHERE schluessel = $1 AND name <> $3"
                " AND EXISTS (SELECT FROM k)",
                {vorher, nachher, name})
          : server_.ausfuehren(
                "WITH k AS (UPDATE klassenliste SET schluessel = $2, name = $3"
                " WHERE schluessel = $1 RETURNING 1)"
                " UPDATE antworten SET name = $3 WHERE name = ANY($4::text[]) AND name <> $3"
                " AND EXISTS (SELECT FROM k)",
                {vorher, nachher, name, feldLiteral(schreibweisen(alt))});
  // 23505 is PostgreSQL's code for a unique violation: the new key was taken on the server
  // although namen_ did not show it. The whole statement is then undone, the answers included.
  if (!e.ok()) return e.sqlState() == "23505" ? Ergebnis::SchonDa : Ergebnis::Server;
  lesen();
  // A statement that matched no list entry still succeeds, so the fresh list decides: if the new
  // name is missing from it, the child was already gone.
  return klassenlisteFinden(namen_, name) >= 0 ? Ergebnis::Ok : Ergebnis::NichtDa;
}

// Takes the child off the list and, with lernstandLoeschen, deletes its answers in the same
// statement. Without it the answers stay on the server.
Klassenliste::Ergebnis Schulklassenliste::entfernen(const std::string& name,
                                                    bool lernstandLoeschen) {
  if (klassenlisteFinden(namen_, name) < 0) return Ergebnis::NichtDa;
  if (!bereit()) return Ergebnis::Server;
  // From schema 5 on, the deletion note is taken from the row k returns, so it is written only if
  // an entry was really removed; deleting again later renews its time. Without lernstandLoeschen,
  // schema 5 uses the plain delete of schema 4, which leaves no note. Before schema 3 the answers
  // are found through schreibweisen().
  const ServerErgebnis e =
      server_.schemaVersion() >= 5 && lernstandLoeschen
          ? server_.ausfuehren(
                // A note for the machines that still hold its answers.
                "WITH c AS (SELECT klasse FROM klassen WHERE name = $2),"
                " k AS (DELETE FROM klassenliste WHERE klasse = (SELECT klasse FROM c)"
                " AND schluessel = $1 RETURNING klasse),"
                " v AS (INSERT INTO zw_geloescht(klasse, schluessel, bis)"
                " SELECT klasse, $1, now() FROM k"
                " ON CONFLICT ON CONSTRAINT zw_geloescht_pkey DO UPDATE SET bis = excluded.bis)"
                " DELETE FROM antworten WHERE klasse = (SELECT klasse FROM c) AND schluessel = $1",
                {kindSchluessel(name), klasse_})
      : server_.schemaVersion() >= 4
          ? server_.ausfuehren(
                lernstandLoeschen
                    ? "WITH c AS (SELECT klasse FROM klassen WHERE name = $2),"
                      " k AS (DELETE FROM klassenliste WHERE klasse = (SELECT klasse FROM c)"
                      " AND schluessel = $1)"
                      " DELETE FROM antworten WHERE klasse = (SELECT klasse FROM c)"
                      " AND schluessel = $1"
                    : "DELETE FROM klassenliste WHERE schluessel = $1"
                      " AND klasse = (SELECT klasse FROM klassen WHERE name = $2)",
                {kindSchluessel(name), klasse_})
      : lernstandLoeschen && server_.schemaVersion() >= 3
          ? server_.ausfuehren(
                "WITH k AS (DELETE FROM klassenliste WHERE schluessel = $1)"
                " DELETE FROM antworten WHERE schluessel = $1",
                {kindSchluessel(name)})
      : lernstandLoeschen ? server_.ausfuehren(
                                "WITH k AS (DELETE FROM klassenliste WHERE schluessel = $1)"
                                " DELETE FROM antworten WHERE name = ANY($2::text[])",
                                {kindSchluessel(name), feldLiteral(schreibweisen(name))})
                          : server_.ausfuehren("DELETE FROM klassenliste WHERE schluessel = $1",
                                               {kindSchluessel(name)});
  if (!e.ok()) return Ergebnis::Server;
  lesen();
  return Ergebnis::Ok;
}

// Adds up the stored counts per task kind instead of counting answers: 30 of one kind and 12 of
// another give 42. A child without answers gives 0, and so does a failed query, so 0 does not
// prove that there are none.
size_t Schulklassenliste::antworten(const std::string& name) const {
  if (server_.schemaVersion() >= 4) {
    const ServerErgebnis e = server_.ausfuehren(
        "SELECT coalesce(sum(anzahl), 0) FROM antworten_je_kind WHERE schluessel = $1"
        " AND klasse = (SELECT klasse FROM klassen WHERE name = $2)",
        {kindSchluessel(name), klasse_});
    return e.ok() ? static_cast<size_t>(e.zahl(0, 0)) : 0;
  }
  if (server_.schemaVersion() >= 3) {
    const ServerErgebnis e = server_.ausfuehren(
        "SELECT coalesce(sum(anzahl), 0) FROM antworten_je_kind WHERE schluessel = $1",
        {kindSchluessel(name)});
    return e.ok() ? static_cast<size_t>(e.zahl(0, 0)) : 0;
  }
  // Without keys on the counts, the child's spellings are looked up first, which takes a second
  // query.
  const ServerErgebnis e = server_.ausfuehren(
      "SELECT coalesce(sum(anzahl), 0) FROM antworten_je_kind"
      " WHERE name = ANY($1::text[])",
      {feldLiteral(schreibweisen(name))});
  return e.ok() ? static_cast<size_t>(e.zahl(0, 0)) : 0;
}

// --- KlassenlisteAbruf ------------------------------------------------------

KlassenlisteAbruf::KlassenlisteAbruf(Zugang zugang, std::string datei, std::string klassenDatei,
                                     std::string lernstand) {
  // The arguments are moved into the lambda because the constructor returns while the thread is
  // still at work. The connection is local to the thread and not shared with the creator.
  faden_ = std::thread([this, zugang = std::move(zugang), datei = std::move(datei),
                        klassenDatei = std::move(klassenDatei), lernstand = std::move(lernstand)] {
    Schulserver server;
    server.abbruchSetzen(&abbruch_);
    std::vector<std::string> namen;
    ServerFehler fehler = ServerFehler::Keiner;
    // A server with a schema before 2 falls through both branches: fehler stays Keiner and the
    // files are not touched.
    if (!server.verbinden(zugang)) {
      fehler = server.fehler();
    } else if (server.schemaVersion() >= 2) {
      // The file is written only after the names were read in full, so a lost connection leaves
      // the previous copy in place. A failed write is reported as Sonstiges.
      if (!klassenlisteVomServer(server, namen))
        fehler = server.fehler();
      else if (!klassenlisteSchreiben(datei, namen))
        fehler = ServerFehler::Sonstiges;
      std::vector<Schulklasse> klassen;
      // The file of classes is attempted only when the plain list succeeded, so the first error is
      // the one that is kept.
      if (fehler == ServerFehler::Keiner && !klassenDatei.empty() && server.schemaVersion() >= 4) {
        if (!klassenVomServer(server, klassen))
          fehler = server.fehler();
        else if (!klassenSchreiben(klassenDatei, klassen))
          fehler = ServerFehler::Sonstiges;
      }
      // The notes of every class the record has answers of.
      if (!lernstand.empty())
        vermerkeAnwenden(lernstand, [&server](const std::string& klasse, std::vector<Vermerk>& v) {
          // Uses the connection opened above, one query for each class asked about.
          return vermerkeVomServer(server, klasse, v);
        });
    }
    {
      // The lock is held just for the assignment and not during the network work, so fehler() does
      // not have to wait for the server.
      std::lock_guard<std::mutex> sperre(mutex_);
      fehler_ = fehler;
    }
    // Set last, so that whoever sees it true finds the final value in fehler_.
    fertig_ = true;
  });
}

KlassenlisteAbruf::~KlassenlisteAbruf() {
  // Set before waiting, so that a connection attempt or statement in progress gives up and the
  // join does not last as long as the server takes.
  abbruch_ = true;
  warten();
}

void KlassenlisteAbruf::warten() {
  // The test allows a call to warten() followed by the destructor; joining a thread a second time
  // would throw.
  if (faden_.joinable()) faden_.join();
}

// Until the thread has stored its result this gives the initial value, so it is meaningful only
// after warten() or once fertig_ is set.
ServerFehler KlassenlisteAbruf::fehler() const {
  std::lock_guard<std::mutex> sperre(mutex_);
  return fehler_;
}

}  // namespace zw::lernstand
