#!/usr/bin/env bash
# The cost of the row-level security per class: a school of 24 classes, 600
# children and 5,000,000 answers in a database made for it, then one class's
# overview (all time and a period, from the counts) and one child's record,
# each the median of 15 runs, as the table owner, as a teacher (two classes,
# under the policies) and as the school leader.
#   klassen_rls.sh [ANSWERS]   with libpq's environment naming an empty
#                              database and a superuser (PGHOST, PGDATABASE ...)
# Needs zahlenwabe-schulserver on PATH or in ZW_SCHULSERVER.
set -euo pipefail
n=${1:-5000000}
verwaltung=${ZW_SCHULSERVER:-zahlenwabe-schulserver}
"$verwaltung" einrichten --schule bench
psql -X -q -v ON_ERROR_STOP=1 <<SQL
INSERT INTO klassen(name) SELECT (1 + i / 6) || chr(97 + i % 6) FROM generate_series(0, 23) i;
DROP ROLE IF EXISTS bench_lehrkraft_b, bench_schulleitung_s;
CREATE ROLE bench_lehrkraft_b IN ROLE bench_lehrkraft;
CREATE ROLE bench_schulleitung_s IN ROLE bench_schulleitung;
INSERT INTO lehrkraft_klassen SELECT 'bench_lehrkraft_b', klasse FROM klassen WHERE name IN ('2c', '3a');
INSERT INTO antworten(id, rechner, klasse, zeit, name, art, bereich, aufgabe, loesung, antwort,
                      richtig, millisekunden)
SELECT gen_random_uuid(), 'pc', (SELECT min(klasse) FROM klassen WHERE klasse > 0) + (i % 600) / 25,
       timestamptz '2026-01-05 08:00+01' + (i / 600) * interval '3 minutes', 'Kind ' || (i % 600),
       (ARRAY[100,110,120,200,210,300,310,320,400,410])[1 + (i / 7) % 10], 1, 'x', '1', '1',
       i % 4 <> 0, 1500
  FROM generate_series(0, $n - 1) i;
VACUUM ANALYZE;
SQL
klasse=$(psql -X -At -c "SELECT klasse FROM klassen WHERE name = '2c'")
kind=$(psql -X -At -c "SELECT min(schluessel) FROM antworten_je_kind WHERE klasse = $klasse")
abfragen="
SELECT schluessel, art, name, anzahl, richtig, zuletzt FROM antworten_je_kind WHERE klasse = $klasse;
SELECT schluessel, art, max(name), sum(anzahl), sum(richtig), max(zuletzt) FROM antworten_je_tag
 WHERE klasse = $klasse AND tag >= '2026-01-10' GROUP BY 1, 2;
SELECT wann, art, bereich, aufgabe, loesung, antwort, richtig, millisekunden, id FROM antworten
 WHERE klasse = $klasse AND schluessel = '$kind' ORDER BY wann;"
median() { sort -n | awk '{ v[NR] = $1 } END { printf "%8.2f ms", v[int((NR + 1) / 2)] }'; }
echo "role                    overview     period       one child"
for wer in owner bench_lehrkraft_b bench_schulleitung_s; do
  { [ "$wer" = owner ] || echo "SET ROLE $wer;"
    echo '\o /dev/null'
    echo '\timing on'
    for _ in $(seq 15); do echo "$abfragen"; done; } |
    psql -X -q | awk '/^Time/ { print (++n - 1) % 3, $2 }' >"${TMPDIR:-/tmp}/klassen_rls.$$"
  printf "%-22s" "$wer"
  for k in 0 1 2; do
    printf "  %s" "$(awk -v k=$k '$1 == k { print $2 }' "${TMPDIR:-/tmp}/klassen_rls.$$" | median)"
  done
  echo
done
rm -f "${TMPDIR:-/tmp}/klassen_rls.$$"
