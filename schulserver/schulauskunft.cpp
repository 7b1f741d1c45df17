/*
 * Reads and deletes a school's recorded answers over one database connection, choosing its SQL by
 * the schema version the server reports. The query methods first call bereit(), which makes a
 * postponed connection and picks a first class; from version 4 on, the class held in klasse_ is
 * bound into the per-class statements. From version 3 on a child is found by the key of its name,
 * before that by the exact spelling. ServerAuftrag and KlassenAbruf run such a reader on a thread
 * of their own and share an abort flag with it, which their destructors set before joining.
 */
#include "schulserver/schulauskunft.h"

#include <algorithm>
#include <cstdio>

#include "common/uebersetzbar.h"
#include "lernstand/aufbewahrung.h"
#include "lernstand/klassenliste.h"

namespace zw::lernstand {

// The abort flag has to be handed over before verbinden(), or the wait for the connection could
// not be broken off. versucht_ keeps its default of true, so bereit() does not try a second time
// after a refusal; zugang_ stays unused on this path.
Schulauskunft::Schulauskunft(const Zugang& zugang, const std::atomic<bool>* abbruch) {
  server_.abbruchSetzen(abbruch);
  abgelehnt_ = !server_.verbinden(zugang);
  ersteKlasse();
}

// Leaves a class that is already chosen alone. It calls klassen(), which calls bereit() again, so
// versucht_ must be true by now; both callers see to that. With no visible class klasse_ stays
// empty, which the queries built with inKlasse() read as every class.
void Schulauskunft::ersteKlasse() {
  if (!klasse_.empty() || !server_.verbunden() || server_.schemaVersion() < 4) return;
  const std::vector<std::string> k = klassen();
  if (!k.empty()) klasse_ = k.front();
}

// Keeps a copy of the credentials until the first bereit() needs them. Setting versucht_ to false
// is what makes that call connect.
Schulauskunft::Schulauskunft(const Zugang& zugang, Spaeter) : zugang_(zugang), versucht_(false) {}

// An empty string means that nothing can be said: no connection, a schema before 5 or a failed
// query. An unlimited period gets a text of its own.
std::string Schulauskunft::aufbewahrung() {
  if (!bereit() || server_.schemaVersion() < 5) return {};
  const Ergebnis e = server_.ausfuehren(
      "SELECT min(aufbewahrung_monate), min(aufbewahrung_schuljahre) FROM zw_grenzen");
  // Aggregates without GROUP BY give exactly one row even over an empty table, so a missing limit
  // shows as a null in that row and not as a missing row.
  if (!e.ok() || e.zeilen() != 1) return {};
  Aufbewahrung a;
  // Months go before school years: with 12 and 2 both set the result is 12 months, with null and 2
  // it is 2 school years. With both null, a stays as constructed.
  if (!e.leer(0, 0))
    a = {Aufbewahrung::Art::Monate, static_cast<int>(e.zahl(0, 0))};
  else if (!e.leer(0, 1))
    a = {Aufbewahrung::Art::Schuljahre, static_cast<int>(e.zahl(0, 1))};
  if (a.art == Aufbewahrung::Art::Unbegrenzt)
    return translate("Lernstand",
                     "Auf dem Schulserver – Aufbewahrung: unbegrenzt (eine Frist legt "
                     "„zahlenwabe-schulserver aufbewahrung“ fest).");
  return formatText(translate("Lernstand", "Auf dem Schulserver – %1"), {aufbewahrungText(a)});
}

// Replaces antworten but appends to klassenlisten, so the caller can collect rows from several
// places in the second table. Unlike antworten(), it is not limited to klasse_: from schema 4 on,
// rows from the classes the role can see come with the class name beside them. After false, the
// tables may be partly filled.
bool Schulauskunft::datenauskunft(const std::string& name, Tabelle& antworten,
                                  Tabelle& klassenlisten) {
  using Art = Tabelle::Art;
  if (!bereit()) return false;
  const int v = server_.schemaVersion();
  if (v < 3) {
    // The parameter antworten hides the method of that name, hence this->. The empty day asks for
    // answers of any age.
    antworten = antwortenTabelle(this->antworten(name, {}));
  } else {
    antworten = {};
    antworten.spalten = {{"id", Art::Text},
                         {"klasse", Art::Text},
                         {"rechner", Art::Text},
                         {"zeit", Art::Text},
                         {"rechnerzeit", Art::Text},
                         {"eingegangen", Art::Text},
                         {"wann", Art::Text},
                         {"name", Art::Text},
                         {"art", Art::Zahl},
                         {"bereich", Art::Zahl},
                         {"aufgabe", Art::Text},
                         {"loesung", Art::Text},
                         {"antwort", Art::Text},
                         {"richtig", Art::Wahrheit},
                         {"millisekunden", Art::Zahl},
                         {"bestritten", Art::Wahrheit}};
    // Both statements give the same 16 columns in the order of spalten; before schema 4 an empty
    // text stands in for the class. A column added here has to be added to spalten, to both
    // SELECTs and to the loop's bound of 16.
    const Ergebnis e = server_.ausfuehren(
        v >= 4 ? "SELECT replace(a.id::text, '-', ''), k.name, a.rechner, a.zeit::text,"
                 " coalesce(a.rechnerzeit::text, ''), a.eingegangen::text, a.wann::text, a.name,"
                 " a.art, a.bereich, a.aufgabe, a.loesung, a.antwort, a.richtig,"
                 " a.millisekunden, a.bestritten FROM antworten a JOIN klassen k USING (klasse)"
                 " WHERE a.schluessel = zw_schluessel($1) ORDER BY a.wann, a.eingegangen, a.id"
               : "SELECT replace(a.id::text, '-', ''), '', a.rechner, a.zeit::text,"
                 " coalesce(a.rechnerzeit::text, ''), a.eingegangen::text, a.wann::text, a.name,"
                 " a.art, a.bereich, a.aufgabe, a.loesung, a.antwort, a.richtig,"
                 " a.millisekunden, a.bestritten FROM antworten a"
                 " WHERE a.schluessel = zw_schluessel($1) ORDER BY a.wann, a.eingegangen, a.id",
        {name});
    if (!e.ok()) return false;
    for (int i = 0; i < e.zeilen(); ++i) {
      std::vector<std::string> zeile;
      for (int s = 0; s < 16; ++s) zeile.push_back(e.text(i, s));
      antworten.zeilen.push_back(std::move(zeile));
    }
  }
  // Before version 2 no class list is queried, so the answers alone are the complete result.
  if (v < 2) return true;
  // From schema 4 on, this joins the list entries with the rename notes that lead to this child. A
  // note is matched by the key of its new name: after Tom was renamed Tim, asking for Tim finds
  // it, and its text gives Tom's old key.
  const Ergebnis l = server_.ausfuehren(
      v >= 4 ? "SELECT k.name, l.name, '' FROM klassenliste l JOIN klassen k USING (klasse)"
               " WHERE l.schluessel = zw_schluessel($1)"
               " UNION ALL SELECT k.name, u.name, 'umbenannt am ' || u.bis::text"
               " || ' (vorher: ' || u.schluessel || ')' FROM zw_umbenannt u"
               " JOIN klassen k USING (klasse) WHERE zw_schluessel(u.name) = zw_schluessel($1)"
               " ORDER BY 1, 2"
             : "SELECT '', name, '' FROM klassenliste WHERE schluessel = zw_schluessel($1)",
      {name});
  if (!l.ok()) return false;
  // The four cells are source, class, name and note; the note is empty for a plain list entry.
  for (int i = 0; i < l.zeilen(); ++i)
    klassenlisten.zeilen.push_back({"Schulserver", l.text(i, 0), l.text(i, 1), l.text(i, 2)});
  if (v >= 5) {
    const Ergebnis g = server_.ausfuehren(
        "SELECT k.name, 'gelöscht am ' || g.bis::text FROM zw_geloescht g"
        " JOIN klassen k USING (klasse) WHERE g.schluessel = zw_schluessel($1) ORDER BY 1",
        {name});
    if (!g.ok()) return false;
    // A deletion note is looked up by key and no name is read from it, so the name that was asked
    // for fills the third cell.
    for (int i = 0; i < g.zeilen(); ++i)
      klassenlisten.zeilen.push_back({"Schulserver", g.text(i, 0), name, g.text(i, 1)});
  }
  return true;
}

// Tries the connection once at most and afterwards only reports its state. The methods that call
// it without looking at the result go on to ask the schema version and run their statement.
bool Schulauskunft::bereit() {
  if (!versucht_) {
    // Set before connecting, because ersteKlasse() comes back here through klassen(); with the
    // flag still false that would connect again and recurse.
    versucht_ = true;
    abgelehnt_ = !server_.verbinden(zugang_);
    // The password is dropped whether or not the connection worked, which also rules out a later
    // retry with these credentials.
    zugang_.passwortVergessen();
    ersteKlasse();
  }
  return server_.verbunden();
}

ServerAuftrag::ServerAuftrag(Zugang zugang, Arbeit arbeit) {
  // The body of the constructor starts the thread, so abbruch_ is already initialised when the
  // thread first reads it. The lambda is mutable because passwortVergessen() changes the captured
  // copy. It also captures this, so the object must not go away before the thread ends; the
  // destructor's join ensures that.
  faden_ = std::thread([this, zugang = std::move(zugang), arbeit = std::move(arbeit)]() mutable {
    Schulauskunft auskunft(zugang, &abbruch_);
    zugang.passwortVergessen();
    // arbeit is called even when the connection was refused, so it has to look at
    // auskunft.verbunden() or fehler() itself. auskunft lives on this thread's stack, and no
    // reference to it may be kept after arbeit returns.
    if (!abbruch_) arbeit(auskunft, abbruch_);
  });
}

ServerAuftrag::~ServerAuftrag() {
  // The flag must be set before join(); the other way round, the destructor would sit out the
  // whole connection attempt or statement.
  abbruch_ = true;
  if (faden_.joinable()) faden_.join();
}

KlassenAbruf::KlassenAbruf(Zugang zugang, std::string vonTag, std::string klasse, Fertig fertig,
                           std::optional<std::chrono::year_month_day> heute) {
  // Everything the thread needs is moved into the lambda, since the constructor returns before the
  // work is done. The inner block ends the life of the Schulauskunft before fertig is called, so
  // the callback does not run with the reader still open.
  faden_ = std::thread([this, zugang = std::move(zugang), vonTag = std::move(vonTag),
                        klasse = std::move(klasse), fertig = std::move(fertig), heute]() mutable {
    std::vector<KindZeile> zeilen;
    std::string hinweis;
    Klassen klassen;
    {
      Schulauskunft auskunft(zugang, &abbruch_);
      zugang.passwortVergessen();
      if (auskunft.verbunden()) {
        klassen.sichtbar = auskunft.klassen();
        const auto& s = klassen.sichtbar;
        // With 3b and 3a visible, a wish for 3a reads 3a, and a wish for 4c or an empty one reads
        // 3b, the first. With nothing visible, gelesen stays empty and klasse() is not narrowed to
        // a class.
        if (!s.empty())
          klassen.gelesen = std::find(s.begin(), s.end(), klasse) != s.end() ? klasse : s.front();
        // Replaces the class the constructor picked, so that the rows and the name reported in
        // gelesen belong together.
        auskunft.klasseWaehlen(klassen.gelesen);
        // klassen() may have failed although the connection stood, so the error is looked at again
        // before each further read.
        if (auskunft.fehler() == ServerFehler::Keiner) zeilen = auskunft.klasse(vonTag);
        // Runs after klasse() because it adds to the rows found there. If this read fails, the
        // rows already read are still handed over, together with the note.
        if (heute && auskunft.fehler() == ServerFehler::Keiner && !abbruch_)
          hilfeErgaenzen(zeilen, auskunft.hilfeGrundlage(*heute), *heute);
      }
      if (auskunft.fehler() != ServerFehler::Keiner) hinweis = auskunft.hinweis();
    }
    // After an abort fertig is not called, as the receiver may be going away. A refused connection
    // does call it, with no rows and the reason in hinweis.
    if (!abbruch_) fertig(std::move(zeilen), std::move(hinweis), std::move(klassen));
  });
}

KlassenAbruf::~KlassenAbruf() {
  abbruch_ = true;
  if (faden_.joinable()) faden_.join();
}

// Also used by ersteKlasse(), so the order decides the default class. klasse = 0 is a boolean, and
// false sorts before true, which puts class 0 behind the others; among these, the higher number
// wins when two were created at the same time.
std::vector<std::string> Schulauskunft::klassen() {
  bereit();
  std::vector<std::string> klassen;
  if (server_.schemaVersion() < 4) return klassen;
  // The rows the role may see are the database's choice (row-level security).
  const Ergebnis e = server_.ausfuehren(
      "SELECT name FROM klassen ORDER BY klasse = 0, angelegt DESC, klasse DESC");
  for (int i = 0; i < e.zeilen(); ++i) klassen.push_back(e.text(i, 0));
  return klassen;
}

namespace {

// The condition "of the class chosen" on a table's column klasse (schema 4),
// the class's name bound as $n; every class the role sees for an empty one.
std::string inKlasse(const char* spalte, int n) {
  // For the column klasse and n = 3 the result is: AND ($3::text = '' OR klasse = (SELECT
  // kl.klasse FROM klassen kl WHERE kl.name = $3::text)). A name the role cannot see makes the
  // subquery null, so no row matches. spalte goes into the SQL as it stands and must be a literal
  // from this code, not input.
  std::string p = "$";
  p.append(std::to_string(n)).append("::text");
  std::string text = " AND (";
  text.append(p).append(" = '' OR ").append(spalte);
  text.append(" = (SELECT kl.klasse FROM klassen kl WHERE kl.name = ").append(p).append("))");
  return text;
}

// Row i of a query for the rules (time, name, kind, range, solution, answer,
// right, duration): no task text, no id.
Antwort regelAntwort(const Ergebnis& e, int i) {
  // The column order is a contract with the statements in klassenAntworten() and hilfeGrundlage().
  // The server sends a boolean as the text t or f. aufgabe and id stay empty, so such an answer
  // cannot be traced back to its row.
  Antwort a;
  a.zeit = e.text(i, 0);
  a.name = e.text(i, 1);
  a.art = static_cast<int32_t>(e.zahl(i, 2));
  a.bereich = static_cast<int32_t>(e.zahl(i, 3));
  a.loesung = e.text(i, 4);
  a.antwort = e.text(i, 5);
  a.richtig = e.text(i, 6) == "t";
  a.millisekunden = e.zahl(i, 7);
  return a;
}

}  // namespace

// The result holds one entry per child, found by class and key, by key alone or by exact spelling,
// depending on the schema. With klasse_ empty, a name can appear twice when two classes each have
// a child of that name.
std::vector<std::string> Schulauskunft::namen() {
  bereit();
  std::vector<std::string> namen;
  if (server_.schemaVersion() >= 4) {
    // A child is its class and its key; its spelling in its class's list,
    // else the one last sent.
    const std::string sql =
        "SELECT coalesce(min(k.name), max(j.name)) AS name FROM antworten_je_kind j"
        " LEFT JOIN klassenliste k ON k.klasse = j.klasse AND k.schluessel = j.schluessel"
        " WHERE true" +
        inKlasse("j.klasse", 1) + " GROUP BY j.klasse, j.schluessel ORDER BY 1";
    const Ergebnis e = server_.ausfuehren(sql.c_str(), {klasse_});
    for (int i = 0; i < e.zeilen(); ++i) namen.push_back(e.text(i, 0));
    return namen;
  }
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
  // Past the last name min() gives null, which ends the recursion and is filtered out: Anna, Anna,
  // Ben become Anna, Ben. An empty table starts with null and so gives no names.
  for (int i = 0; i < e.zeilen(); ++i) namen.push_back(e.text(i, 0));
  return namen;
}

// Gives a child's answers from vonTag on, oldest first, with task text and id. beginn() turns an
// empty day into -infinity, which the timestamp types accept, so the same statement serves with
// and without a period.
std::vector<Antwort> Schulauskunft::antworten(const std::string& name, const std::string& vonTag) {
  bereit();
  std::vector<Antwort> liste;
  // From schema 3 on: every spelling of the child, at the time the views use.
  const std::string mitKlasse =
      "SELECT to_char(wann, 'YYYY-MM-DD HH24:MI:SS'), name, art, bereich, aufgabe, loesung,"
      " antwort, richtig, millisekunden, replace(id::text, '-', '') FROM antworten"
      " WHERE schluessel = zw_schluessel($1) AND wann >= $2::timestamptz" +
      inKlasse("klasse", 3) + " ORDER BY wann, eingegangen, id";
  const Ergebnis e = server_.ausfuehren(
      server_.schemaVersion() >= 4 ? mitKlasse.c_str()
      : server_.schemaVersion() >= 3
          ? "SELECT to_char(wann, 'YYYY-MM-DD HH24:MI:SS'), name, art, bereich, aufgabe, loesung,"
            " antwort, richtig, millisekunden, replace(id::text, '-', '') FROM antworten"
            " WHERE schluessel = zw_schluessel($1) AND wann >= $2::timestamptz"
            " ORDER BY wann, eingegangen, id"
          : "SELECT to_char(zeit, 'YYYY-MM-DD HH24:MI:SS'), name, art, bereich, aufgabe, loesung,"
            " antwort, richtig, millisekunden, replace(id::text, '-', '') FROM antworten"
            " WHERE name = $1 AND zeit >= $2::timestamp ORDER BY zeit, eingegangen, id",
      server_.schemaVersion() >= 4 ? std::vector<std::string>{name, beginn(vonTag), klasse_}
                                   : std::vector<std::string>{name, beginn(vonTag)});
  // The columns here are not those of regelAntwort(): the task text at position 4 shifts the rest
  // by one, and the id comes last. The id is the UUID without its hyphens.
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

// Deletes answers only; the entry in the class list stays. Returns the number deleted, which may
// be 0, or -1 when the statement failed. With klasse_ empty from schema 4 on, the condition covers
// every class the role sees, so a caller who means one child must have a class chosen.
int Schulauskunft::loeschen(const std::string& name) {
  bereit();
  const std::string mitKlasse =
      "DELETE FROM antworten WHERE schluessel = zw_schluessel($1)" + inKlasse("klasse", 2);
  const Ergebnis e =
      server_.schemaVersion() >= 4
          ? server_.ausfuehren(mitKlasse.c_str(), {name, klasse_})
          : server_.ausfuehren(server_.schemaVersion() >= 3
                                   ? "DELETE FROM antworten WHERE schluessel = zw_schluessel($1)"
                                   : "DELETE FROM antworten WHERE name = $1",
                               {name});
  return e.ok() ? static_cast<int>(e.geaendert()) : -1;
}

// Builds one statement in two stages: je gives the counts per child and task kind in the same
// shape for the schema in use, and the outer SELECT folds them into one row per child with its
// weakest kind. The order comes from klasseOrdnen() at the end, not from the SQL.
std::vector<KindZeile> Schulauskunft::klasse(const std::string& vonTag) {
  bereit();
  // Per child and task kind: answers, right ones, the newest time. From
  // schema version 2 on the server keeps these counts (per day for a
  // period, per child for everything); before it, the answers are counted.
  const bool schluessel = server_.schemaVersion() >= 3;
  const bool klassen = server_.schemaVersion() >= 4;
  // Schema 4: per class and key, joined with the list of the child's class;
  // the class's name beside the child's when every class is shown.
  const std::string jeKlasse =
      vonTag.empty()
          ? "SELECT j.klasse, j.schluessel, coalesce(k.name, j.name) AS name, art, anzahl AS n,"
            " richtig AS r, zuletzt FROM antworten_je_kind j"
            " LEFT JOIN klassenliste k ON k.klasse = j.klasse AND k.schluessel = j.schluessel"
            " WHERE $1::text IS NOT NULL" +
                inKlasse("j.klasse", 2)
          : "SELECT j.klasse, j.schluessel, coalesce(min(k.name), max(j.name)) AS name, art,"
            " sum(anzahl)::bigint AS n, sum(richtig)::bigint AS r,"
            " max(zuletzt) AS zuletzt FROM antworten_je_tag j"
            " LEFT JOIN klassenliste k ON k.klasse = j.klasse AND k.schluessel = j.schluessel"
            " WHERE tag >= $1::date" +
                inKlasse("j.klasse", 2) + " GROUP BY j.klasse, j.schluessel, art";
  // An empty vonTag reads the totals per child, a set one sums the counts per day. The variants
  // without a period still mention $1 in a condition that holds for any bound text, because
  // beginn() is bound in either case and the server must be able to give the parameter a type.
  const char* je =
      klassen ? jeKlasse.c_str()
      : schluessel
          ? vonTag.empty()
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
  // The weakest kind is the first element of arrays sorted by the share of right answers. With
  // kind 100 at 8 of 10 and kind 200 at 3 of 6, the shares are 0.8 and 0.5, so the result is 200,
  // 6 and 3. The three arrays must keep the same ORDER BY or their first elements would belong to
  // different kinds; on a tie the lower kind wins. Disputed answers are counted in antworten
  // itself, as je does not carry them.
  const std::string sql =
      std::string("WITH je AS (") + je +
      (klassen      ? ") SELECT max(name) || CASE WHEN $2::text = '' THEN ' (' ||"
                      " (SELECT kl.name FROM klassen kl WHERE kl.klasse = je.klasse) || ')'"
                      " ELSE '' END, sum(n)::bigint, sum(r)::bigint,"
       : schluessel ? ") SELECT max(name), sum(n)::bigint, sum(r)::bigint,"
                    : ") SELECT name, sum(n)::bigint, sum(r)::bigint,") +
      " to_char(max(zuletzt), 'YYYY-MM-DD HH24:MI:SS'),"
      " (array_agg(art ORDER BY r::float8 / n, art))[1],"
      " (array_agg(n ORDER BY r::float8 / n, art))[1],"
      " (array_agg(r ORDER BY r::float8 / n, art))[1]" +
      (klassen      ? ", (SELECT count(*) FROM antworten a WHERE a.bestritten"
                      " AND a.klasse = je.klasse AND a.schluessel = je.schluessel"
                      " AND a.wann >= $1::timestamptz)"
                      " FROM je GROUP BY klasse, schluessel"
       : schluessel ? ", (SELECT count(*) FROM antworten a WHERE a.bestritten"
                      " AND a.schluessel = je.schluessel AND a.wann >= $1::timestamptz)"
                      " FROM je GROUP BY schluessel"
                    : " FROM je GROUP BY name");
  std::vector<KindZeile> zeilen;
  // $2 exists only in the statements with classes, and the number of bound values has to match the
  // placeholders.
  const Ergebnis e = klassen ? server_.ausfuehren(sql.c_str(), {beginn(vonTag), klasse_})
                             : server_.ausfuehren(sql.c_str(), {beginn(vonTag)});
  for (int i = 0; i < e.zeilen(); ++i) {
    KindZeile z;
    z.name = e.text(i, 0);
    z.anzahl = e.zahl(i, 1);
    z.richtig = e.zahl(i, 2);
    z.zuletzt = e.text(i, 3);
    z.schwaechsteArt = static_cast<int32_t>(e.zahl(i, 4));
    z.schwaechsteAnzahl = e.zahl(i, 5);
    z.schwaechsteRichtig = e.zahl(i, 6);
    // Column 7 is selected from schema 3 on only.
    if (schluessel) z.bestritten = e.zahl(i, 7);
    zeilen.push_back(std::move(z));
  }
  klasseOrdnen(zeilen);
  return zeilen;
}

// Gives the answers of many children in one list, each child's in one run and in order of time.
// From schema 3 on, texts of kinds from 300 up are sent empty, which keeps the transfer small.
std::vector<Antwort> Schulauskunft::klassenAntworten(const std::string& vonTag) {
  bereit();
  if (server_.schemaVersion() < 3) return Quelle::klassenAntworten(vonTag);
  // What the reasons and levels need of each answer: no task text, no id.
  // From schema 4 on, the class chosen (as in klasse()), and each child's
  // answers are one range of the index on (klasse, schluessel, wann): the
  // children from the counts, then each child's range, instead of a pass over
  // every answer of the school.
  const Ergebnis e =
      server_.schemaVersion() >= 4
          ? server_.ausfuehren(
                "SELECT to_char(a.wann, 'YYYY-MM-DD HH24:MI:SS'), a.name, a.art, a.bereich,"
                " CASE WHEN a.art < 300 THEN a.loesung ELSE '' END,"
                " CASE WHEN a.art < 300 THEN a.antwort ELSE '' END, a.richtig, a.millisekunden"
                " FROM (SELECT DISTINCT klasse, schluessel FROM antworten_je_kind"
                " WHERE klasse = (SELECT klasse FROM klassen WHERE name = $2)) k"
                " CROSS JOIN LATERAL (SELECT * FROM antworten a WHERE a.klasse = k.klasse"
                " AND a.schluessel = k.schluessel AND a.wann >= $1::timestamptz ORDER BY a.wann) a"
                " ORDER BY k.klasse, k.schluessel, a.wann",
                {beginn(vonTag), klasse_})
          : server_.ausfuehren(
                "SELECT to_char(wann, 'YYYY-MM-DD HH24:MI:SS'), name, art, bereich, loesung,"
                " antwort, richtig, millisekunden FROM antworten WHERE wann >= $1::timestamptz"
                " ORDER BY schluessel, wann",
                {beginn(vonTag)});
  std::vector<Antwort> liste;
  liste.reserve(static_cast<size_t>(e.zeilen()));
  for (int i = 0; i < e.zeilen(); ++i) {
    // Both statements above select the eight columns regelAntwort() expects; a change to one of
    // them has to be made in the other and in hilfeGrundlage() too.
    Antwort a = regelAntwort(e, i);
    liste.push_back(std::move(a));
  }
  return liste;
}

// Collects weekly counts and the newest answers, both under the child's key as kindSchluessel()
// makes it, so that the two parts can be matched. An invalid date or an older schema goes to the
// base class.
HilfeGrundlage Schulauskunft::hilfeGrundlage(std::chrono::year_month_day heute) {
  bereit();
  if (server_.schemaVersion() < 5 || !heute.ok()) return Quelle::hilfeGrundlage(heute);
  HilfeGrundlage grundlage;
  const std::string beginn = hilfeBeginn(heute);
  char tag[16];
  // The day is bound as text such as 2025-03-07. The buffer of 16 has room for any year the type
  // can hold, sign included.
  std::snprintf(tag, sizeof tag, "%04d-%02u-%02u", int(heute.year()), unsigned(heute.month()),
                unsigned(heute.day()));
  // The weeks: the counts per day of the class chosen, from the Monday of
  // the first week up to today, summed per child, kind and week.
  const Ergebnis w = server_.ausfuehren(
      "SELECT max(j.name), j.art, (j.tag - $1::date) / 7, sum(j.anzahl)::bigint,"
      " sum(j.richtig)::bigint FROM antworten_je_tag j"
      " WHERE j.klasse = (SELECT kl.klasse FROM klassen kl WHERE kl.name = $2)"
      " AND j.tag >= $1::date AND j.tag <= $3::date GROUP BY j.schluessel, j.art, 3",
      {beginn, klasse_, tag});
  for (int i = 0; i < w.zeilen(); ++i) {
    // The server numbers the weeks from the oldest, the result counts back from the current one. A
    // day 10 days after the start is in week 10 / 7 = 1 and goes to place kHilfeWochen - 2; the
    // last week goes to place 0.
    const int zurueck = kHilfeWochen - 1 - static_cast<int>(w.zahl(i, 2));
    // Keeps the index inside the kHilfeWochen places, whatever week number arrives.
    if (zurueck < 0 || zurueck >= kHilfeWochen) continue;
    WochenZahl& z =
        grundlage.wochen[kindSchluessel(w.text(i, 0))][static_cast<int32_t>(w.zahl(i, 1))][zurueck];
    // Added and not assigned, so that rows whose names lead to the same key here are summed.
    z.anzahl += static_cast<int>(w.zahl(i, 3));
    z.richtig += static_cast<int>(w.zahl(i, 4));
  }
  // The newest answers since the first week: of each child, kind and range
  // the last NiveauRegel::letzte, of addition and subtraction (art 100 to
  // 299, plusOderMinus) the last kZaehltLetzte (of them all, the last
  // kZaehltLetzte are among these); the ranges a child answered found one
  // step along the index each, the answers newest first along it, in the
  // order the child's answers are read in (antworten()).
  const std::string sql =
      "WITH RECURSIVE kind AS (SELECT j.klasse, j.schluessel, j.art FROM antworten_je_kind j"
      " WHERE j.klasse = (SELECT kl.klasse FROM klassen kl WHERE kl.name = $2)),"
      " bereiche(klasse, schluessel, art, bereich) AS ("
      " SELECT k.klasse, k.schluessel, k.art, (SELECT min(a.bereich) FROM antworten a"
      " WHERE a.klasse = k.klasse AND a.schluessel = k.schluessel AND a.art = k.art) FROM kind k"
      " UNION ALL SELECT b.klasse, b.schluessel, b.art, (SELECT min(a.bereich) FROM antworten a"
      " WHERE a.klasse = b.klasse AND a.schluessel = b.schluessel AND a.art = b.art"
      " AND a.bereich > b.bereich) FROM bereiche b WHERE b.bereich IS NOT NULL)"
      " SELECT to_char(a.wann, 'YYYY-MM-DD HH24:MI:SS'), a.name, a.art, a.bereich,"
      " CASE WHEN a.art < 300 THEN a.loesung ELSE '' END,"
      " CASE WHEN a.art < 300 THEN a.antwort ELSE '' END, a.richtig, a.millisekunden"
      " FROM bereiche b CROSS JOIN LATERAL (SELECT a.schluessel, a.wann, a.eingegangen, a.id,"
      " a.name, a.art, a.bereich, a.loesung, a.antwort, a.richtig, a.millisekunden"
      " FROM antworten a WHERE a.klasse = b.klasse AND a.schluessel = b.schluessel"
      " AND a.art = b.art AND a.bereich = b.bereich AND a.wann >= $1::timestamptz"
      " ORDER BY a.wann DESC, a.eingegangen DESC, a.id DESC"
      " LIMIT CASE WHEN b.art >= 100 AND b.art < 300 THEN greatest($3::integer, $4::integer)"
      " ELSE $3::integer END) a"
      " ORDER BY a.schluessel, a.wann, a.eingegangen, a.id";
  // bereiche walks the ranges of a child and kind: for 10, 20 and 100 it yields these three and
  // then null, which stops it and joins no answer. The limit applies to each range on its own:
  // kind 150 gets the greater of $3 and $4, kind 300 gets $3. The inner order is newest first so
  // that LIMIT keeps the newest; the outer one turns the rows back to oldest first.
  const Ergebnis e = server_.ausfuehren(
      sql.c_str(),
      {beginn, klasse_, std::to_string(NiveauRegel{}.letzte), std::to_string(kZaehltLetzte)});
  std::string name, schluessel;
  std::vector<Antwort>* kind = nullptr;
  for (int i = 0; i < e.zeilen(); ++i) {
    Antwort a = regelAntwort(e, i);
    // Rows come sorted by key, so the map is searched only when the name changes. Two spellings of
    // one child, such as Tom and TOM, cause a new search but end in the same list.
    if (!kind || a.name != name) {
      name = a.name;
      schluessel = kindSchluessel(name);
      kind = &grundlage.letzte[schluessel];
    }
    kind->push_back(std::move(a));
  }
  return grundlage;
}

}  // namespace zw::lernstand
