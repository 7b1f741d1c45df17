-- Zahlenwabe: the school's record of answered tasks on PostgreSQL.
--
-- Run once as a superuser in a database made for it (UTF-8), for example on
-- Debian:
--   sudo -u postgres createdb -E UTF8 -T template0 zahlenwabe
--   sudo -u postgres psql -d zahlenwabe -f /usr/share/zahlenwabe/schulserver.sql
-- and give the two roles their passwords (\password zw_kind in psql).
-- Running it again changes nothing that exists; run on a database of an
-- older version of this script it brings it up to date in place, keeping
-- every answer. A database of a newer version is left untouched.
--
-- zw_kind is what every machine logs in as; every child can read its
-- password on its own machine. It may only hand answers to zw_senden(),
-- which checks every value, and read the schema version and the class list:
-- no INSERT, SELECT, UPDATE or DELETE on the answers or on anything counted
-- from them.
-- zw_lehrkraft is the teacher: it reads and deletes answers, renames a
-- child's answers, reads the counts and keeps the class list.
--
-- Version 1: the answers. Version 2: the counts per child, task kind and day
-- (kept by triggers, so that the class overview reads a few rows per child
-- instead of every answer) and the class list. Version 3: answers only
-- through zw_senden(), checked by constraints too; the name's key on every
-- answer (one child under every spelling); times with their zone, the
-- machine's clock at sending and the time used in every view.
\set ON_ERROR_STOP on
SET client_min_messages = warning;
BEGIN;

DO $$
BEGIN
  IF pg_encoding_to_char((SELECT encoding FROM pg_database WHERE datname = current_database()))
     <> 'UTF8' THEN
    RAISE EXCEPTION 'the database % is not UTF-8; make it with createdb -E UTF8 -T template0',
      current_database();
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zw_kind') THEN
    CREATE ROLE zw_kind LOGIN;
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zw_lehrkraft') THEN
    CREATE ROLE zw_lehrkraft LOGIN;
  END IF;
END
$$;

-- The version of this schema; a program meets a higher one and leaves it alone.
CREATE TABLE IF NOT EXISTS zw_schema (version integer NOT NULL);
INSERT INTO zw_schema(version) SELECT 1 WHERE NOT EXISTS (SELECT FROM zw_schema);
DO $$
BEGIN
  IF (SELECT max(version) FROM zw_schema) > 5 THEN
    RAISE EXCEPTION 'this database holds Zahlenwabe schema version %, newer than this script''s 5; it is left untouched',
      (SELECT max(version) FROM zw_schema);
  END IF;
END
$$;

-- The limits the school may change: the answers one name may get in an hour
-- (far more than a lesson gives; it stops a flood).
CREATE TABLE IF NOT EXISTS zw_grenzen (antworten_je_stunde integer NOT NULL);
INSERT INTO zw_grenzen SELECT 2000 WHERE NOT EXISTS (SELECT FROM zw_grenzen);

-- The program's key of a child's name, as every machine makes it: the blanks
-- around it dropped, the letters of the Latin, Greek and Cyrillic alphabets
-- in lower case, a letter and its combining accent joined. "Tom", "tom" and
-- " TOM" are one child.
CREATE OR REPLACE FUNCTION zw_schluessel(name text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $f$
DECLARE
  k text := translate(btrim(name, U&' \0009\00A0\202F\FEFF'),
    U&'ABCDEFGHIJKLMNOPQRSTUVWXYZ\00C0\00C1\00C2\00C3\00C4\00C5\00C6\00C7\00C8\00C9'
    || U&'\00CA\00CB\00CC\00CD\00CE\00CF\00D0\00D1\00D2\00D3\00D4\00D5\00D6\00D8\00D9'
    || U&'\00DA\00DB\00DC\00DD\00DE\0100\0102\0104\0106\0108\010A\010C\010E\0110\0112'
    || U&'\0114\0116\0118\011A\011C\011E\0120\0122\0124\0126\0128\012A\012C\012E\0130'
    || U&'\0132\0134\0136\0139\013B\013D\013F\0141\0143\0145\0147\014A\014C\014E\0150'
    || U&'\0152\0154\0156\0158\015A\015C\015E\0160\0162\0164\0166\0168\016A\016C\016E'
    || U&'\0170\0172\0174\0176\0178\0179\017B\017D\0391\0392\0393\0394\0395\0396\0397'
    || U&'\0398\0399\039A\039B\039C\039D\039E\039F\03A0\03A1\03A3\03A4\03A5\03A6\03A7'
    || U&'\03A8\03A9\0400\0401\0402\0403\0404\0405\0406\0407\0408\0409\040A\040B\040C'
    || U&'\040D\040E\040F\0410\0411\0412\0413\0414\0415\0416\0417\0418\0419\041A\041B'
    || U&'\041C\041D\041E\041F\0420\0421\0422\0423\0424\0425\0426\0427\0428\0429\042A'
    || U&'\042B\042C\042D\042E\042F\1E00\1E02\1E04\1E06\1E08\1E0A\1E0C\1E0E\1E10\1E12'
    || U&'\1E14\1E16\1E18\1E1A\1E1C\1E1E\1E20\1E22\1E24\1E26\1E28\1E2A\1E2C\1E2E\1E30'
    || U&'\1E32\1E34\1E36\1E38\1E3A\1E3C\1E3E\1E40\1E42\1E44\1E46\1E48\1E4A\1E4C\1E4E'
    || U&'\1E50\1E52\1E54\1E56\1E58\1E5A\1E5C\1E5E\1E60\1E62\1E64\1E66\1E68\1E6A\1E6C'
    || U&'\1E6E\1E70\1E72\1E74\1E76\1E78\1E7A\1E7C\1E7E\1E80\1E82\1E84\1E86\1E88\1E8A'
    || U&'\1E8C\1E8E\1E90\1E92\1E94\1E9E\1EA0\1EA2\1EA4\1EA6\1EA8\1EAA\1EAC\1EAE\1EB0'
    || U&'\1EB2\1EB4\1EB6\1EB8\1EBA\1EBC\1EBE\1EC0\1EC2\1EC4\1EC6\1EC8\1ECA\1ECC\1ECE'
    || U&'\1ED0\1ED2\1ED4\1ED6\1ED8\1EDA\1EDC\1EDE\1EE0\1EE2\1EE4\1EE6\1EE8\1EEA\1EEC'
    || U&'\1EEE\1EF0\1EF2\1EF4\1EF6\1EF8\1EFA\1EFC\1EFE',
    U&'abcdefghijklmnopqrstuvwxyz\00E0\00E1\00E2\00E3\00E4\00E5\00E6\00E7\00E8\00E9'
    || U&'\00EA\00EB\00EC\00ED\00EE\00EF\00F0\00F1\00F2\00F3\00F4\00F5\00F6\00F8\00F9'
    || U&'\00FA\00FB\00FC\00FD\00FE\0101\0103\0105\0107\0109\010B\010D\010F\0111\0113'
    || U&'\0115\0117\0119\011B\011D\011F\0121\0123\0125\0127\0129\012B\012D\012Fi\0133'
    || U&'\0135\0137\013A\013C\013E\0140\0142\0144\0146\0148\014B\014D\014F\0151\0153'
    || U&'\0155\0157\0159\015B\015D\015F\0161\0163\0165\0167\0169\016B\016D\016F\0171'
    || U&'\0173\0175\0177\00FF\017A\017C\017E\03B1\03B2\03B3\03B4\03B5\03B6\03B7\03B8'
    || U&'\03B9\03BA\03BB\03BC\03BD\03BE\03BF\03C0\03C1\03C3\03C4\03C5\03C6\03C7\03C8'
    || U&'\03C9\0450\0451\0452\0453\0454\0455\0456\0457\0458\0459\045A\045B\045C\045D'
    || U&'\045E\045F\0430\0431\0432\0433\0434\0435\0436\0437\0438\0439\043A\043B\043C'
    || U&'\043D\043E\043F\0440\0441\0442\0443\0444\0445\0446\0447\0448\0449\044A\044B'
    || U&'\044C\044D\044E\044F\1E01\1E03\1E05\1E07\1E09\1E0B\1E0D\1E0F\1E11\1E13\1E15'
    || U&'\1E17\1E19\1E1B\1E1D\1E1F\1E21\1E23\1E25\1E27\1E29\1E2B\1E2D\1E2F\1E31\1E33'
    || U&'\1E35\1E37\1E39\1E3B\1E3D\1E3F\1E41\1E43\1E45\1E47\1E49\1E4B\1E4D\1E4F\1E51'
    || U&'\1E53\1E55\1E57\1E59\1E5B\1E5D\1E5F\1E61\1E63\1E65\1E67\1E69\1E6B\1E6D\1E6F'
    || U&'\1E71\1E73\1E75\1E77\1E79\1E7B\1E7D\1E7F\1E81\1E83\1E85\1E87\1E89\1E8B\1E8D'
    || U&'\1E8F\1E91\1E93\1E95\00DF\1EA1\1EA3\1EA5\1EA7\1EA9\1EAB\1EAD\1EAF\1EB1\1EB3'
    || U&'\1EB5\1EB7\1EB9\1EBB\1EBD\1EBF\1EC1\1EC3\1EC5\1EC7\1EC9\1ECB\1ECD\1ECF\1ED1'
    || U&'\1ED3\1ED5\1ED7\1ED9\1EDB\1EDD\1EDF\1EE1\1EE3\1EE5\1EE7\1EE9\1EEB\1EED\1EEF'
    || U&'\1EF1\1EF3\1EF5\1EF7\1EF9\1EFB\1EFD\1EFF');
  p text[];
BEGIN
  FOREACH p SLICE 1 IN ARRAY ARRAY[
      [U&'a\0300', U&'\00E0'], [U&'a\0301', U&'\00E1'], [U&'a\0302', U&'\00E2'],
      [U&'a\0303', U&'\00E3'], [U&'a\0308', U&'\00E4'], [U&'a\030A', U&'\00E5'],
      [U&'c\0327', U&'\00E7'], [U&'c\0301', U&'\0107'], [U&'c\030C', U&'\010D'],
      [U&'d\030C', U&'\010F'], [U&'e\0300', U&'\00E8'], [U&'e\0301', U&'\00E9'],
      [U&'e\0302', U&'\00EA'], [U&'e\0308', U&'\00EB'], [U&'e\030C', U&'\011B'],
      [U&'i\0300', U&'\00EC'], [U&'i\0301', U&'\00ED'], [U&'i\0302', U&'\00EE'],
      [U&'i\0308', U&'\00EF'], [U&'l\0301', U&'\013A'], [U&'n\0303', U&'\00F1'],
      [U&'n\0301', U&'\0144'], [U&'n\030C', U&'\0148'], [U&'o\0300', U&'\00F2'],
      [U&'o\0301', U&'\00F3'], [U&'o\0302', U&'\00F4'], [U&'o\0303', U&'\00F5'],
      [U&'o\0308', U&'\00F6'], [U&'r\030C', U&'\0159'], [U&'s\0301', U&'\015B'],
      [U&'s\0327', U&'\015F'], [U&'s\030C', U&'\0161'], [U&'t\030C', U&'\0165'],
      [U&'u\0300', U&'\00F9'], [U&'u\0301', U&'\00FA'], [U&'u\0302', U&'\00FB'],
      [U&'u\0308', U&'\00FC'], [U&'u\030A', U&'\016F'], [U&'y\0301', U&'\00FD'],
      [U&'y\0308', U&'\00FF'], [U&'z\0301', U&'\017A'], [U&'z\0307', U&'\017C'],
      [U&'z\030C', U&'\017E']]
  LOOP
    k := replace(k, p[1], p[2]);
  END LOOP;
  RETURN k;
END
$f$;

-- One row per answered task. The id is made on the machine (128 random bits),
-- so an answer sent twice is stored once. `zeit` is the machine's time of the
-- answer, `rechnerzeit` the machine's clock when it sent it, `eingegangen`
-- the server's; `wann` is the time every view uses: the machine's, unless
-- its clock was more than a day off the server's (then the arrival).
CREATE TABLE IF NOT EXISTS antworten (
  id uuid PRIMARY KEY,
  rechner text NOT NULL,
  zeit timestamptz(0) NOT NULL,
  name text NOT NULL,
  art integer NOT NULL,
  bereich integer NOT NULL,
  aufgabe text NOT NULL,
  loesung text NOT NULL,
  antwort text NOT NULL,
  richtig boolean NOT NULL,
  millisekunden bigint NOT NULL,
  eingegangen timestamptz NOT NULL DEFAULT now(),
  rechnerzeit timestamptz,
  -- Another row came later under this id (a machine's answer whose id was
  -- taken first): the teacher's window marks this one.
  bestritten boolean NOT NULL DEFAULT false,
  schluessel text GENERATED ALWAYS AS (zw_schluessel(name)) STORED,
  wann timestamptz GENERATED ALWAYS AS (
    CASE WHEN rechnerzeit IS NOT NULL AND (rechnerzeit - eingegangen > interval '1 day'
                                           OR eingegangen - rechnerzeit > interval '1 day')
         THEN eingegangen ELSE zeit END) STORED
);

-- From version 1 or 2: the answers' times get their zone (read as the
-- server's), the new columns are added and the counts are made anew below.
DO $$
BEGIN
  IF (SELECT max(version) FROM zw_schema) < 3 THEN
    LOCK TABLE antworten IN ACCESS EXCLUSIVE MODE;
    DROP INDEX IF EXISTS antworten_kind;
    DROP INDEX IF EXISTS antworten_name_zeit;
    DROP INDEX IF EXISTS antworten_zeit;
    IF (SELECT data_type FROM information_schema.columns
         WHERE table_schema = current_schema() AND table_name = 'antworten'
           AND column_name = 'zeit') = 'timestamp without time zone' THEN
      ALTER TABLE antworten ALTER COLUMN zeit TYPE timestamptz(0);
    END IF;
    ALTER TABLE antworten ADD COLUMN IF NOT EXISTS rechnerzeit timestamptz;
    ALTER TABLE antworten ADD COLUMN IF NOT EXISTS bestritten boolean NOT NULL DEFAULT false;
    ALTER TABLE antworten ADD COLUMN IF NOT EXISTS schluessel text
      GENERATED ALWAYS AS (zw_schluessel(name)) STORED;
    ALTER TABLE antworten ADD COLUMN IF NOT EXISTS wann timestamptz GENERATED ALWAYS AS (
      CASE WHEN rechnerzeit IS NOT NULL AND (rechnerzeit - eingegangen > interval '1 day'
                                             OR eingegangen - rechnerzeit > interval '1 day')
           THEN eingegangen ELSE zeit END) STORED;
    DROP TABLE IF EXISTS antworten_je_tag, antworten_je_kind;
  END IF;
END
$$;

-- The rules every answer keeps, whoever writes it (checked on every new or
-- changed row; answers stored before version 3 are kept as they are).
DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_constraint WHERE conname = 'antworten_werte') THEN
    ALTER TABLE antworten ADD CONSTRAINT antworten_werte CHECK (
      char_length(name) BETWEEN 1 AND 40 AND name !~ '[\u0001-\u001f\u007f-\u009f]'
      AND schluessel <> ''
      AND art IN (100, 110, 120, 200, 210, 300, 310, 320, 400, 410)
      AND bereich BETWEEN 0 AND 3
      AND millisekunden BETWEEN 0 AND 3600000
      AND char_length(aufgabe) <= 100 AND char_length(loesung) <= 40
      AND char_length(antwort) <= 40 AND char_length(rechner) BETWEEN 1 AND 255
      AND zeit >= '2000-01-01 00:00:00+00'
      AND wann <= eingegangen + interval '1 day') NOT VALID;
  END IF;
END
$$;

-- One child's answers, read from the index alone (a child's answers lie
-- spread over the whole table: reading them there took one block each).
CREATE INDEX IF NOT EXISTS antworten_kind_wann ON antworten(schluessel, wann)
  INCLUDE (eingegangen, id, name, art, bereich, aufgabe, loesung, antwort, richtig,
           millisekunden, bestritten);
-- The answers another machine sent a different content for (the class
-- overview marks them).
CREATE INDEX IF NOT EXISTS antworten_bestritten ON antworten(schluessel, wann) WHERE bestritten;
-- The answers of a name that arrived in the last hour (the cap of zw_senden).
CREATE INDEX IF NOT EXISTS antworten_kind_eingang ON antworten(schluessel, eingegangen);

-- The answers counted per day, child and task kind (for a period), and per
-- child and task kind (for everything). Only the triggers below write them;
-- `name` is the spelling last sent.
CREATE TABLE IF NOT EXISTS antworten_je_tag (
  tag date NOT NULL,
  schluessel text NOT NULL,
  art integer NOT NULL,
  name text NOT NULL,
  anzahl bigint NOT NULL,
  richtig bigint NOT NULL,
  zuletzt timestamptz(0) NOT NULL,
  PRIMARY KEY (tag, schluessel, art)
);
CREATE TABLE IF NOT EXISTS antworten_je_kind (
  schluessel text NOT NULL,
  art integer NOT NULL,
  name text NOT NULL,
  anzahl bigint NOT NULL,
  richtig bigint NOT NULL,
  zuletzt timestamptz(0) NOT NULL,
  PRIMARY KEY (schluessel, art)
);

-- The class list: one row per child; `schluessel` is the program's key of
-- the name (zw_schluessel), so that "Tom" and "tom" are one child.
CREATE TABLE IF NOT EXISTS klassenliste (
  schluessel text PRIMARY KEY,
  name text NOT NULL
);

-- Children renamed in the class list: an answer from before the rename that
-- arrives later under the old name's key is stored under the new name.
CREATE TABLE IF NOT EXISTS zw_umbenannt (
  schluessel text PRIMARY KEY,
  name text NOT NULL,
  bis timestamptz NOT NULL
);

-- Keeps the counts right for every statement on the answers: what a
-- statement took away is subtracted (the newest time of a count that keeps
-- answers is looked up again), what it added is added. Runs with its
-- owner's rights, so that zw_senden's answers are counted too; its search
-- path and its time zone (the days are the server's) are fixed below.
CREATE OR REPLACE FUNCTION zw_zaehlen() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER AS $f$
BEGIN
  IF TG_OP = 'TRUNCATE' THEN
    DELETE FROM antworten_je_tag;
    DELETE FROM antworten_je_kind;
    RETURN NULL;
  END IF;
  IF TG_OP IN ('DELETE', 'UPDATE') THEN
    UPDATE antworten_je_tag s
       SET anzahl = s.anzahl - w.n, richtig = s.richtig - w.r,
           zuletzt = CASE WHEN s.anzahl > w.n THEN coalesce(
             (SELECT max(a.wann) FROM antworten a
               WHERE a.schluessel = s.schluessel AND a.art = s.art
                 AND a.wann >= s.tag::timestamptz AND a.wann < (s.tag + 1)::timestamptz),
             s.zuletzt)
             ELSE s.zuletzt END
      FROM (SELECT wann::date AS tag, schluessel, art, count(*) AS n,
                   count(*) FILTER (WHERE richtig) AS r
              FROM alt GROUP BY 1, 2, 3) w
     WHERE s.tag = w.tag AND s.schluessel = w.schluessel AND s.art = w.art;
    DELETE FROM antworten_je_tag s
     USING (SELECT DISTINCT wann::date AS tag, schluessel, art FROM alt) w
     WHERE s.tag = w.tag AND s.schluessel = w.schluessel AND s.art = w.art AND s.anzahl <= 0;
    UPDATE antworten_je_kind s
       SET anzahl = s.anzahl - w.n, richtig = s.richtig - w.r,
           zuletzt = CASE WHEN s.anzahl > w.n THEN coalesce(
             (SELECT max(a.wann) FROM antworten a
               WHERE a.schluessel = s.schluessel AND a.art = s.art),
             s.zuletzt)
             ELSE s.zuletzt END
      FROM (SELECT schluessel, art, count(*) AS n, count(*) FILTER (WHERE richtig) AS r
              FROM alt GROUP BY 1, 2) w
     WHERE s.schluessel = w.schluessel AND s.art = w.art;
    DELETE FROM antworten_je_kind s
     USING (SELECT DISTINCT schluessel, art FROM alt) w
     WHERE s.schluessel = w.schluessel AND s.art = w.art AND s.anzahl <= 0;
  END IF;
  IF TG_OP IN ('INSERT', 'UPDATE') THEN
    -- In the order of the keys, so that two machines sending at once lock
    -- the same rows in the same order.
    INSERT INTO antworten_je_tag AS s (tag, schluessel, art, name, anzahl, richtig, zuletzt)
    SELECT wann::date, schluessel, art, max(name), count(*), count(*) FILTER (WHERE richtig),
           max(wann)
      FROM neu GROUP BY 1, 2, 3 ORDER BY 1, 2, 3
    ON CONFLICT (tag, schluessel, art) DO UPDATE
       SET anzahl = s.anzahl + excluded.anzahl, richtig = s.richtig + excluded.richtig,
           zuletzt = greatest(s.zuletzt, excluded.zuletzt), name = excluded.name;
    INSERT INTO antworten_je_kind AS s (schluessel, art, name, anzahl, richtig, zuletzt)
    SELECT schluessel, art, max(name), count(*), count(*) FILTER (WHERE richtig), max(wann)
      FROM neu GROUP BY 1, 2 ORDER BY 1, 2
    ON CONFLICT (schluessel, art) DO UPDATE
       SET anzahl = s.anzahl + excluded.anzahl, richtig = s.richtig + excluded.richtig,
           zuletzt = greatest(s.zuletzt, excluded.zuletzt), name = excluded.name;
  END IF;
  RETURN NULL;
END
$f$;

-- How a machine hands in its answers: one call per batch, each column one
-- array (the same length), `rechnerzeit` the machine's clock now. Every value
-- is checked; a row that breaks a rule is not stored and its reason comes
-- back. For every row (in the order given) the id and one of:
--   neu        stored now
--   gleich     already there with the same content (sent before)
--   vergeben   the id is taken by a different answer: send it under a new id
--   zuviel     this name has reached its answers for the hour: send it later
--   geloescht  the child was deleted with its answers after this one (version 5)
--   name, art, bereich, zeit, dauer, text, rechner: refused, for that value.
CREATE OR REPLACE FUNCTION zw_senden(
    p_rechner text, p_rechnerzeit timestamptz, p_id uuid[], p_zeit timestamptz[],
    p_name text[], p_art integer[], p_bereich integer[], p_aufgabe text[], p_loesung text[],
    p_antwort text[], p_richtig boolean[], p_millisekunden bigint[])
RETURNS TABLE(id uuid, ergebnis text)
LANGUAGE plpgsql SECURITY DEFINER AS $f$
DECLARE
  hoechstens integer := (SELECT min(antworten_je_stunde) FROM zw_grenzen);
  n integer := coalesce(cardinality(p_id), 0);
  gruende text[];
  neu uuid[];
BEGIN
  IF n > 5000 THEN
    RAISE EXCEPTION 'at most 5000 answers in one call' USING ERRCODE = '54000';
  END IF;
  -- One-dimensional arrays of one length (unnest would flatten others).
  IF coalesce(array_ndims(p_id), 1) <> 1 OR coalesce(array_ndims(p_zeit), 1) <> 1
     OR coalesce(array_ndims(p_name), 1) <> 1 OR coalesce(array_ndims(p_art), 1) <> 1
     OR coalesce(array_ndims(p_bereich), 1) <> 1 OR coalesce(array_ndims(p_aufgabe), 1) <> 1
     OR coalesce(array_ndims(p_loesung), 1) <> 1 OR coalesce(array_ndims(p_antwort), 1) <> 1
     OR coalesce(array_ndims(p_richtig), 1) <> 1
     OR coalesce(array_ndims(p_millisekunden), 1) <> 1
     OR coalesce(cardinality(p_zeit), 0) <> n OR coalesce(cardinality(p_name), 0) <> n
     OR coalesce(cardinality(p_art), 0) <> n OR coalesce(cardinality(p_bereich), 0) <> n
     OR coalesce(cardinality(p_aufgabe), 0) <> n OR coalesce(cardinality(p_loesung), 0) <> n
     OR coalesce(cardinality(p_antwort), 0) <> n OR coalesce(cardinality(p_richtig), 0) <> n
     OR coalesce(cardinality(p_millisekunden), 0) <> n THEN
    RAISE EXCEPTION 'the arrays differ in length' USING ERRCODE = '22023';
  END IF;
  IF n = 0 THEN
    RETURN;
  END IF;
  -- Answers of a child renamed since they were given go under the new name.
  SELECT array_agg(coalesce(m.name, x.name) ORDER BY x.nr) INTO p_name
    FROM unnest(p_name) WITH ORDINALITY AS x(name, nr)
    LEFT JOIN zw_umbenannt m
      ON m.schluessel = zw_schluessel(x.name) AND p_zeit[x.nr] < m.bis;
  -- One call at a time per name, so that the cap holds for calls at once.
  PERFORM pg_advisory_xact_lock(hashtext('zw_senden'), hashtext(k))
     FROM (SELECT DISTINCT zw_schluessel(x) AS k FROM unnest(p_name) x
            WHERE x IS NOT NULL ORDER BY 1) s;
  WITH e AS (
    SELECT u.*, zw_schluessel(u.name) AS schluessel
      FROM unnest(p_id, p_zeit, p_name, p_art, p_bereich, p_aufgabe, p_loesung, p_antwort,
                  p_richtig, p_millisekunden) WITH ORDINALITY
           AS u(id, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,
                millisekunden, nr)
  ), g AS (
    SELECT e.nr, e.schluessel,
      CASE
        WHEN p_rechner IS NULL OR char_length(p_rechner) NOT BETWEEN 1 AND 255
             OR p_rechner ~ '[\u0001-\u001f\u007f-\u009f]' THEN 'rechner'
        WHEN e.id IS NULL THEN 'text'
        WHEN e.name IS NULL OR char_length(e.name) NOT BETWEEN 1 AND 40
             OR e.name ~ '[\u0001-\u001f\u007f-\u009f]' OR e.schluessel = '' THEN 'name'
        WHEN e.art IS NULL OR e.art NOT IN (100, 110, 120, 200, 210, 300, 310, 320, 400, 410)
             THEN 'art'
        WHEN e.bereich IS NULL OR e.bereich NOT BETWEEN 0 AND 3 THEN 'bereich'
        -- An answer is never after its machine's clock at sending, nor before
        -- this program; a machine whose clock is off gets the arrival time.
        WHEN e.zeit IS NULL OR p_rechnerzeit IS NULL OR e.zeit > p_rechnerzeit + interval '1 day'
             OR e.zeit < '2000-01-01 00:00:00+00' OR p_rechnerzeit < '2000-01-01 00:00:00+00'
             OR p_rechnerzeit = 'infinity' THEN 'zeit'
        WHEN e.millisekunden IS NULL OR e.millisekunden NOT BETWEEN 0 AND 3600000 THEN 'dauer'
        WHEN e.aufgabe IS NULL OR e.loesung IS NULL OR e.antwort IS NULL OR e.richtig IS NULL
             OR char_length(e.aufgabe) > 100 OR char_length(e.loesung) > 40
             OR char_length(e.antwort) > 40
             OR e.aufgabe || e.loesung || e.antwort ~ '[\u0001-\u001f\u007f-\u009f]' THEN 'text'
      END AS grund
      FROM e
  ), z AS (
    -- The answers of each name that arrived in the last hour.
    SELECT s.schluessel,
           (SELECT count(*) FROM antworten a
             WHERE a.schluessel = s.schluessel
               AND a.eingegangen > now() - interval '1 hour') AS schon
      FROM (SELECT DISTINCT g.schluessel FROM g WHERE g.grund IS NULL) s
  ), k AS (
    -- Each checked row's place among the batch's checked rows of its name.
    SELECT g.nr,
      CASE WHEN g.grund IS NULL
                AND z.schon + row_number() OVER (PARTITION BY g.schluessel, g.grund IS NULL
                                                 ORDER BY g.nr) > hoechstens
           THEN 'zuviel' ELSE g.grund END AS ergebnis
      FROM g LEFT JOIN z ON z.schluessel = g.schluessel
  )
  SELECT array_agg(k.ergebnis ORDER BY k.nr) INTO gruende FROM k;

  WITH dazu AS (
    INSERT INTO antworten AS a (id, rechner, zeit, name, art, bereich, aufgabe, loesung,
                                antwort, richtig, millisekunden, rechnerzeit)
    SELECT u.id, p_rechner, u.zeit, u.name, u.art, u.bereich, u.aufgabe, u.loesung, u.antwort,
           u.richtig, u.millisekunden, p_rechnerzeit
      FROM unnest(p_id, p_zeit, p_name, p_art, p_bereich, p_aufgabe, p_loesung, p_antwort,
                  p_richtig, p_millisekunden) WITH ORDINALITY
           AS u(id, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,
                millisekunden, nr)
     WHERE gruende[u.nr] IS NULL
     ORDER BY u.id
    ON CONFLICT ON CONSTRAINT antworten_pkey DO NOTHING
    RETURNING a.id
  )
  SELECT coalesce(array_agg(dazu.id), '{}') INTO neu FROM dazu;

  -- What is there under an id now, against what was sent; a different answer
  -- under a sent id is marked for the teacher.
  UPDATE antworten a SET bestritten = true
    FROM unnest(p_id, p_zeit, p_name, p_art, p_bereich, p_aufgabe, p_loesung, p_antwort,
                p_richtig, p_millisekunden) WITH ORDINALITY
         AS u(id, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,
              millisekunden, nr)
   WHERE gruende[u.nr] IS NULL AND a.id = u.id AND NOT a.bestritten AND NOT (a.id = ANY(neu))
     AND (a.zeit, a.name, a.art, a.bereich, a.aufgabe, a.loesung, a.antwort, a.richtig,
          a.millisekunden)
         IS DISTINCT FROM (u.zeit, u.name, u.art, u.bereich, u.aufgabe, u.loesung, u.antwort,
                           u.richtig, u.millisekunden);

  RETURN QUERY
  SELECT u.id,
    CASE
      WHEN gruende[u.nr] IS NOT NULL THEN gruende[u.nr]
      WHEN u.id = ANY(neu) AND u.nr = min(u.nr) OVER (PARTITION BY u.id) THEN 'neu'
      WHEN (a.zeit, a.name, a.art, a.bereich, a.aufgabe, a.loesung, a.antwort, a.richtig,
            a.millisekunden)
           IS NOT DISTINCT FROM (u.zeit, u.name, u.art, u.bereich, u.aufgabe, u.loesung,
                                 u.antwort, u.richtig, u.millisekunden) THEN 'gleich'
      ELSE 'vergeben'
    END
    FROM unnest(p_id, p_zeit, p_name, p_art, p_bereich, p_aufgabe, p_loesung, p_antwort,
                p_richtig, p_millisekunden) WITH ORDINALITY
         AS u(id, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,
              millisekunden, nr)
    LEFT JOIN antworten a ON a.id = u.id
   ORDER BY u.nr;
END
$f$;

-- The tables of this script only: its own schema, then pg_temp.
DO $$
BEGIN
  EXECUTE format('ALTER FUNCTION zw_zaehlen() SET search_path = %I, pg_temp', current_schema());
  EXECUTE format('ALTER FUNCTION zw_senden(text, timestamptz, uuid[], timestamptz[], text[],'
                 ' integer[], integer[], text[], text[], text[], boolean[], bigint[])'
                 ' SET search_path = %I, pg_temp', current_schema());
  EXECUTE format('ALTER FUNCTION zw_zaehlen() SET TimeZone = %L', current_setting('TimeZone'));
  EXECUTE format('ALTER FUNCTION zw_senden(text, timestamptz, uuid[], timestamptz[], text[],'
                 ' integer[], integer[], text[], text[], text[], boolean[], bigint[])'
                 ' SET TimeZone = %L', current_setting('TimeZone'));
END
$$;
REVOKE ALL ON FUNCTION zw_zaehlen() FROM PUBLIC;
REVOKE ALL ON FUNCTION zw_senden(text, timestamptz, uuid[], timestamptz[], text[], integer[],
  integer[], text[], text[], text[], boolean[], bigint[]) FROM PUBLIC;

-- Up to version 2: the counts made once from the answers already there, with
-- no answer arriving in between.
DO $$
BEGIN
  IF (SELECT max(version) FROM zw_schema) < 3 THEN
    LOCK TABLE antworten IN SHARE ROW EXCLUSIVE MODE;
    DELETE FROM antworten_je_tag;
    DELETE FROM antworten_je_kind;
    INSERT INTO antworten_je_tag(tag, schluessel, art, name, anzahl, richtig, zuletzt)
    SELECT wann::date, schluessel, art, max(name), count(*), count(*) FILTER (WHERE richtig),
           max(wann)
      FROM antworten GROUP BY 1, 2, 3;
    INSERT INTO antworten_je_kind(schluessel, art, name, anzahl, richtig, zuletzt)
    SELECT schluessel, art, max(name), sum(anzahl), sum(richtig), max(zuletzt)
      FROM antworten_je_tag GROUP BY 1, 2;
    UPDATE zw_schema SET version = 3;
  END IF;
END
$$;

DROP TRIGGER IF EXISTS antworten_dazu ON antworten;
CREATE TRIGGER antworten_dazu AFTER INSERT ON antworten
  REFERENCING NEW TABLE AS neu FOR EACH STATEMENT EXECUTE FUNCTION zw_zaehlen();
DROP TRIGGER IF EXISTS antworten_weg ON antworten;
CREATE TRIGGER antworten_weg AFTER DELETE ON antworten
  REFERENCING OLD TABLE AS alt FOR EACH STATEMENT EXECUTE FUNCTION zw_zaehlen();
DROP TRIGGER IF EXISTS antworten_geaendert ON antworten;
CREATE TRIGGER antworten_geaendert AFTER UPDATE ON antworten
  REFERENCING OLD TABLE AS alt NEW TABLE AS neu FOR EACH STATEMENT EXECUTE FUNCTION zw_zaehlen();
DROP TRIGGER IF EXISTS antworten_geleert ON antworten;
CREATE TRIGGER antworten_geleert AFTER TRUNCATE ON antworten
  FOR EACH STATEMENT EXECUTE FUNCTION zw_zaehlen();

-- The time limits of the roles' sessions: a child's machine that holds a
-- transaction open is cut off. They are the program's own limits, so that
-- the program sets nothing for its session and every transaction has them
-- also behind PgBouncer in transaction pooling.
ALTER ROLE zw_kind SET statement_timeout = '10s';
ALTER ROLE zw_kind SET lock_timeout = '3s';
ALTER ROLE zw_kind SET idle_in_transaction_session_timeout = '10s';
ALTER ROLE zw_lehrkraft SET statement_timeout = '10s';
ALTER ROLE zw_lehrkraft SET lock_timeout = '3s';
ALTER ROLE zw_lehrkraft SET idle_in_transaction_session_timeout = '10s';
-- Roles made by an older script (a school's, a teacher's) get the same:
-- those with exactly the limits it gave them.
DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT DISTINCT a.rolname FROM pg_db_role_setting s JOIN pg_roles a ON a.oid = s.setrole
           WHERE s.setdatabase = 0
             AND (s.setconfig @> ARRAY['statement_timeout=30s', 'lock_timeout=5s',
                                       'idle_in_transaction_session_timeout=30s']
                  OR s.setconfig @> ARRAY['statement_timeout=10s', 'lock_timeout=5s',
                                          'idle_in_transaction_session_timeout=10s']) LOOP
    EXECUTE format('ALTER ROLE %I SET statement_timeout = %L', r.rolname, '10s');
    EXECUTE format('ALTER ROLE %I SET lock_timeout = %L', r.rolname, '3s');
    EXECUTE format('ALTER ROLE %I SET idle_in_transaction_session_timeout = %L', r.rolname, '10s');
  END LOOP;
END
$$;

REVOKE ALL ON antworten, zw_schema, zw_grenzen, zw_umbenannt, antworten_je_tag,
  antworten_je_kind, klassenliste FROM PUBLIC, zw_kind, zw_lehrkraft;
GRANT SELECT ON zw_schema TO zw_kind, zw_lehrkraft;
GRANT EXECUTE ON FUNCTION zw_senden(text, timestamptz, uuid[], timestamptz[], text[], integer[],
  integer[], text[], text[], text[], boolean[], bigint[]) TO zw_kind;
GRANT SELECT, DELETE ON antworten TO zw_lehrkraft;
-- Renaming a child in the class list renames its answers; nothing else of
-- an answer may change.
GRANT UPDATE (name) ON antworten TO zw_lehrkraft;
GRANT SELECT ON antworten_je_tag, antworten_je_kind TO zw_lehrkraft;
-- The names of the class list are no answers: every machine reads them for
-- "Wer spielt?"; only the teacher changes them.
GRANT SELECT ON klassenliste TO zw_kind;
GRANT SELECT, INSERT, UPDATE, DELETE ON klassenliste, zw_umbenannt TO zw_lehrkraft;

-- ---------------------------------------------------------------------------
-- Version 4: a school, not one class.
--
-- Every answer, count, class-list entry and rename belongs to a class
-- (`klasse`, a number, so that renaming a class for the new school year
-- touches no answer); the answers and the class list of an older version
-- belong to the class "ohne Klasse" until they are moved. Two children of
-- one name in two classes are two children: the name's key and the class.
--
-- The roles carry the school's prefix, so that one PostgreSQL can hold many
-- schools (role names are the cluster's, not the database's): the prefix is
-- taken from the setting zahlenwabe.schule when the script is run the first
-- time (zahlenwabe-schulserver einrichten --schule gs-nord sets it), "zw"
-- without it, and never changes afterwards.
--   <prefix>_kind           every machine; only calls zw_senden() and reads
--                           the classes and their lists
--   <prefix>_lehrkraft      the teachers' group: each teacher is a role of
--                           her own in it and reaches only the rows of her
--                           classes (lehrkraft_klassen); the group role
--                           itself, where it may log in (zw_lehrkraft of an
--                           older installation), reaches every class until
--                           it is made NOLOGIN
--   <prefix>_schulleitung   the school leaders' group: every class
-- Row-level security on every table with a class keeps these limits in the
-- database, whatever program asks.
CREATE TABLE IF NOT EXISTS zw_schule (praefix text NOT NULL);
DO $$
DECLARE
  gewuenscht text := nullif(current_setting('zahlenwabe.schule', true), '');
  p text := (SELECT min(praefix) FROM zw_schule);
BEGIN
  IF gewuenscht IS NOT NULL THEN
    gewuenscht := replace(lower(gewuenscht), '-', '_');
    IF gewuenscht !~ '^[a-z][a-z0-9_]{0,19}$' THEN
      RAISE EXCEPTION 'the school''s name % is no prefix of roles (letters a-z, digits, "-" and "_", at most 20)',
        current_setting('zahlenwabe.schule', true) USING ERRCODE = '22023';
    END IF;
  END IF;
  IF p IS NULL THEN
    INSERT INTO zw_schule VALUES (coalesce(gewuenscht, 'zw'));
  ELSIF gewuenscht IS NOT NULL AND gewuenscht <> p THEN
    RAISE EXCEPTION 'this database belongs to the school with the prefix %, not %', p, gewuenscht
      USING ERRCODE = '22023';
  END IF;
END
$$;

CREATE TABLE IF NOT EXISTS klassen (
  klasse integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  name text NOT NULL UNIQUE CHECK (char_length(name) BETWEEN 1 AND 20
                                   AND name !~ '[\u0001-\u001f\u007f-\u009f]'),
  angelegt timestamptz NOT NULL DEFAULT now()
);
INSERT INTO klassen(klasse, name) VALUES (0, 'ohne Klasse') ON CONFLICT DO NOTHING;

-- Which teacher teaches which class (the teacher's role name).
CREATE TABLE IF NOT EXISTS lehrkraft_klassen (
  rolle text NOT NULL,
  klasse integer NOT NULL REFERENCES klassen ON DELETE CASCADE,
  PRIMARY KEY (rolle, klasse)
);

DO $$
BEGIN
  IF (SELECT max(version) FROM zw_schema) < 4 THEN
    LOCK TABLE antworten IN ACCESS EXCLUSIVE MODE;
    -- A default that is a constant: the column is added without rewriting
    -- the answers.
    ALTER TABLE antworten ADD COLUMN IF NOT EXISTS klasse integer NOT NULL DEFAULT 0;
    ALTER TABLE antworten ADD CONSTRAINT antworten_klasse FOREIGN KEY (klasse) REFERENCES klassen;
    -- One child's answers are looked up within its class.
    DROP INDEX IF EXISTS antworten_kind_wann;
    CREATE INDEX antworten_kind_wann ON antworten(klasse, schluessel, wann)
      INCLUDE (eingegangen, id, name, art, bereich, aufgabe, loesung, antwort, richtig,
               millisekunden, bestritten);
    DROP INDEX IF EXISTS antworten_bestritten;
    CREATE INDEX antworten_bestritten ON antworten(klasse, schluessel, wann) WHERE bestritten;

    ALTER TABLE antworten_je_tag ADD COLUMN IF NOT EXISTS klasse integer NOT NULL DEFAULT 0
      REFERENCES klassen;
    ALTER TABLE antworten_je_tag DROP CONSTRAINT antworten_je_tag_pkey;
    ALTER TABLE antworten_je_tag ADD CONSTRAINT antworten_je_tag_pkey
      PRIMARY KEY (klasse, tag, schluessel, art);
    ALTER TABLE antworten_je_kind ADD COLUMN IF NOT EXISTS klasse integer NOT NULL DEFAULT 0
      REFERENCES klassen;
    ALTER TABLE antworten_je_kind DROP CONSTRAINT antworten_je_kind_pkey;
    ALTER TABLE antworten_je_kind ADD CONSTRAINT antworten_je_kind_pkey
      PRIMARY KEY (klasse, schluessel, art);

    ALTER TABLE klassenliste ADD COLUMN IF NOT EXISTS klasse integer NOT NULL DEFAULT 0
      REFERENCES klassen ON DELETE CASCADE;
    ALTER TABLE klassenliste DROP CONSTRAINT klassenliste_pkey;
    ALTER TABLE klassenliste ADD CONSTRAINT klassenliste_pkey PRIMARY KEY (klasse, schluessel);
    ALTER TABLE zw_umbenannt ADD COLUMN IF NOT EXISTS klasse integer NOT NULL DEFAULT 0
      REFERENCES klassen ON DELETE CASCADE;
    ALTER TABLE zw_umbenannt DROP CONSTRAINT zw_umbenannt_pkey;
    ALTER TABLE zw_umbenannt ADD CONSTRAINT zw_umbenannt_pkey PRIMARY KEY (klasse, schluessel);
  END IF;
END
$$;

-- The counts, now per class too (the same as version 3's, with the class).
CREATE OR REPLACE FUNCTION zw_zaehlen() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER AS $f$
BEGIN
  IF TG_OP = 'TRUNCATE' THEN
    DELETE FROM antworten_je_tag;
    DELETE FROM antworten_je_kind;
    RETURN NULL;
  END IF;
  IF TG_OP IN ('DELETE', 'UPDATE') THEN
    UPDATE antworten_je_tag s
       SET anzahl = s.anzahl - w.n, richtig = s.richtig - w.r,
           zuletzt = CASE WHEN s.anzahl > w.n THEN coalesce(
             (SELECT max(a.wann) FROM antworten a
               WHERE a.klasse = s.klasse AND a.schluessel = s.schluessel AND a.art = s.art
                 AND a.wann >= s.tag::timestamptz AND a.wann < (s.tag + 1)::timestamptz),
             s.zuletzt)
             ELSE s.zuletzt END
      FROM (SELECT klasse, wann::date AS tag, schluessel, art, count(*) AS n,
                   count(*) FILTER (WHERE richtig) AS r
              FROM alt GROUP BY 1, 2, 3, 4) w
     WHERE s.klasse = w.klasse AND s.tag = w.tag AND s.schluessel = w.schluessel
       AND s.art = w.art;
    DELETE FROM antworten_je_tag s
     USING (SELECT DISTINCT klasse, wann::date AS tag, schluessel, art FROM alt) w
     WHERE s.klasse = w.klasse AND s.tag = w.tag AND s.schluessel = w.schluessel
       AND s.art = w.art AND s.anzahl <= 0;
    UPDATE antworten_je_kind s
       SET anzahl = s.anzahl - w.n, richtig = s.richtig - w.r,
           zuletzt = CASE WHEN s.anzahl > w.n THEN coalesce(
             (SELECT max(a.wann) FROM antworten a
               WHERE a.klasse = s.klasse AND a.schluessel = s.schluessel AND a.art = s.art),
             s.zuletzt)
             ELSE s.zuletzt END
      FROM (SELECT klasse, schluessel, art, count(*) AS n, count(*) FILTER (WHERE richtig) AS r
              FROM alt GROUP BY 1, 2, 3) w
     WHERE s.klasse = w.klasse AND s.schluessel = w.schluessel AND s.art = w.art;
    DELETE FROM antworten_je_kind s
     USING (SELECT DISTINCT klasse, schluessel, art FROM alt) w
     WHERE s.klasse = w.klasse AND s.schluessel = w.schluessel AND s.art = w.art
       AND s.anzahl <= 0;
  END IF;
  IF TG_OP IN ('INSERT', 'UPDATE') THEN
    INSERT INTO antworten_je_tag AS s (klasse, tag, schluessel, art, name, anzahl, richtig,
                                       zuletzt)
    SELECT klasse, wann::date, schluessel, art, max(name), count(*),
           count(*) FILTER (WHERE richtig), max(wann)
      FROM neu GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4
    ON CONFLICT (klasse, tag, schluessel, art) DO UPDATE
       SET anzahl = s.anzahl + excluded.anzahl, richtig = s.richtig + excluded.richtig,
           zuletzt = greatest(s.zuletzt, excluded.zuletzt), name = excluded.name;
    INSERT INTO antworten_je_kind AS s (klasse, schluessel, art, name, anzahl, richtig, zuletzt)
    SELECT klasse, schluessel, art, max(name), count(*), count(*) FILTER (WHERE richtig),
           max(wann)
      FROM neu GROUP BY 1, 2, 3 ORDER BY 1, 2, 3
    ON CONFLICT (klasse, schluessel, art) DO UPDATE
       SET anzahl = s.anzahl + excluded.anzahl, richtig = s.richtig + excluded.richtig,
           zuletzt = greatest(s.zuletzt, excluded.zuletzt), name = excluded.name;
  END IF;
  RETURN NULL;
END
$f$;

-- How a machine hands in its answers with their class: as zw_senden above,
-- `p_klasse` the class's name. An answer of a class the server does not know
-- (renamed or removed since the machine was set up) is kept in
-- "ohne Klasse", where the school leader finds it; nothing is refused for it.
CREATE OR REPLACE FUNCTION zw_senden(
    p_rechner text, p_klasse text, p_rechnerzeit timestamptz, p_id uuid[], p_zeit timestamptz[],
    p_name text[], p_art integer[], p_bereich integer[], p_aufgabe text[], p_loesung text[],
    p_antwort text[], p_richtig boolean[], p_millisekunden bigint[])
RETURNS TABLE(id uuid, ergebnis text)
LANGUAGE plpgsql SECURITY DEFINER AS $f$
DECLARE
  hoechstens integer := (SELECT min(antworten_je_stunde) FROM zw_grenzen);
  n integer := coalesce(array_length(p_id, 1), 0);
  k_id integer := coalesce((SELECT k.klasse FROM klassen k WHERE k.name = btrim(p_klasse)), 0);
  gruende text[];
  neu uuid[];
BEGIN
  IF n > 5000 THEN
    RAISE EXCEPTION 'at most 5000 answers in one call' USING ERRCODE = '54000';
  END IF;
  -- One-dimensional arrays of one length (unnest would flatten others).
  IF coalesce(array_ndims(p_id), 1) <> 1 OR coalesce(array_ndims(p_zeit), 1) <> 1
     OR coalesce(array_ndims(p_name), 1) <> 1 OR coalesce(array_ndims(p_art), 1) <> 1
     OR coalesce(array_ndims(p_bereich), 1) <> 1 OR coalesce(array_ndims(p_aufgabe), 1) <> 1
     OR coalesce(array_ndims(p_loesung), 1) <> 1 OR coalesce(array_ndims(p_antwort), 1) <> 1
     OR coalesce(array_ndims(p_richtig), 1) <> 1
     OR coalesce(array_ndims(p_millisekunden), 1) <> 1
     OR coalesce(array_length(p_zeit, 1), 0) <> n OR coalesce(array_length(p_name, 1), 0) <> n
     OR coalesce(array_length(p_art, 1), 0) <> n OR coalesce(array_length(p_bereich, 1), 0) <> n
     OR coalesce(array_length(p_aufgabe, 1), 0) <> n
     OR coalesce(array_length(p_loesung, 1), 0) <> n
     OR coalesce(array_length(p_antwort, 1), 0) <> n
     OR coalesce(array_length(p_richtig, 1), 0) <> n
     OR coalesce(array_length(p_millisekunden, 1), 0) <> n THEN
    RAISE EXCEPTION 'the arrays differ in length' USING ERRCODE = '22023';
  END IF;
  IF n = 0 THEN
    RETURN;
  END IF;
  -- Answers of a child renamed since they were given go under the new name.
  SELECT array_agg(coalesce(m.name, x.name) ORDER BY x.nr) INTO p_name
    FROM unnest(p_name) WITH ORDINALITY AS x(name, nr)
    LEFT JOIN zw_umbenannt m
      ON m.klasse = k_id AND m.schluessel = zw_schluessel(x.name) AND p_zeit[x.nr] < m.bis;
  PERFORM pg_advisory_xact_lock(hashtext('zw_senden'), hashtext(k))
     FROM (SELECT DISTINCT zw_schluessel(x) AS k FROM unnest(p_name) x
            WHERE x IS NOT NULL ORDER BY 1) s;
  WITH e AS (
    SELECT u.*, zw_schluessel(u.name) AS schluessel
      FROM unnest(p_id, p_zeit, p_name, p_art, p_bereich, p_aufgabe, p_loesung, p_antwort,
                  p_richtig, p_millisekunden) WITH ORDINALITY
           AS u(id, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,
                millisekunden, nr)
  ), g AS (
    SELECT e.nr, e.schluessel,
      CASE
        WHEN p_rechner IS NULL OR char_length(p_rechner) NOT BETWEEN 1 AND 255
             OR p_rechner ~ '[\u0001-\u001f\u007f-\u009f]' THEN 'rechner'
        WHEN e.id IS NULL THEN 'text'
        WHEN e.name IS NULL OR char_length(e.name) NOT BETWEEN 1 AND 40
             OR e.name ~ '[\u0001-\u001f\u007f-\u009f]' OR e.schluessel = '' THEN 'name'
        WHEN e.art IS NULL OR e.art NOT IN (100, 110, 120, 200, 210, 300, 310, 320, 400, 410)
             THEN 'art'
        WHEN e.bereich IS NULL OR e.bereich NOT BETWEEN 0 AND 3 THEN 'bereich'
        WHEN e.zeit IS NULL OR p_rechnerzeit IS NULL OR e.zeit > p_rechnerzeit + interval '1 day'
             OR e.zeit < '2000-01-01 00:00:00+00' OR p_rechnerzeit < '2000-01-01 00:00:00+00'
             OR p_rechnerzeit = 'infinity' THEN 'zeit'
        WHEN e.millisekunden IS NULL OR e.millisekunden NOT BETWEEN 0 AND 3600000 THEN 'dauer'
        WHEN e.aufgabe IS NULL OR e.loesung IS NULL OR e.antwort IS NULL OR e.richtig IS NULL
             OR char_length(e.aufgabe) > 100 OR char_length(e.loesung) > 40
             OR char_length(e.antwort) > 40
             OR e.aufgabe || e.loesung || e.antwort ~ '[\u0001-\u001f\u007f-\u009f]' THEN 'text'
        -- A child deleted since (zw_geloescht, version 5).
        WHEN EXISTS (SELECT FROM zw_geloescht d WHERE d.klasse = k_id
                       AND d.schluessel = e.schluessel AND e.zeit < d.bis) THEN 'geloescht'
      END AS grund
      FROM e
  ), z AS (
    SELECT s.schluessel,
           (SELECT count(*) FROM antworten a
             WHERE a.schluessel = s.schluessel
               AND a.eingegangen > now() - interval '1 hour') AS schon
      FROM (SELECT DISTINCT g.schluessel FROM g WHERE g.grund IS NULL) s
  ), k AS (
    SELECT g.nr,
      CASE WHEN g.grund IS NULL
                AND z.schon + row_number() OVER (PARTITION BY g.schluessel, g.grund IS NULL
                                                 ORDER BY g.nr) > hoechstens
           THEN 'zuviel' ELSE g.grund END AS ergebnis
      FROM g LEFT JOIN z ON z.schluessel = g.schluessel
  )
  SELECT array_agg(k.ergebnis ORDER BY k.nr) INTO gruende FROM k;

  WITH dazu AS (
    INSERT INTO antworten AS a (id, rechner, klasse, zeit, name, art, bereich, aufgabe, loesung,
                                antwort, richtig, millisekunden, rechnerzeit)
    SELECT u.id, p_rechner, k_id, u.zeit, u.name, u.art, u.bereich, u.aufgabe, u.loesung,
           u.antwort, u.richtig, u.millisekunden, p_rechnerzeit
      FROM unnest(p_id, p_zeit, p_name, p_art, p_bereich, p_aufgabe, p_loesung, p_antwort,
                  p_richtig, p_millisekunden) WITH ORDINALITY
           AS u(id, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,
                millisekunden, nr)
     WHERE gruende[u.nr] IS NULL
     ORDER BY u.id
    ON CONFLICT ON CONSTRAINT antworten_pkey DO NOTHING
    RETURNING a.id
  )
  SELECT coalesce(array_agg(dazu.id), '{}') INTO neu FROM dazu;

  UPDATE antworten a SET bestritten = true
    FROM unnest(p_id, p_zeit, p_name, p_art, p_bereich, p_aufgabe, p_loesung, p_antwort,
                p_richtig, p_millisekunden) WITH ORDINALITY
         AS u(id, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,
              millisekunden, nr)
   WHERE gruende[u.nr] IS NULL AND a.id = u.id AND NOT a.bestritten AND NOT (a.id = ANY(neu))
     AND (a.zeit, a.name, a.art, a.bereich, a.aufgabe, a.loesung, a.antwort, a.richtig,
          a.millisekunden)
         IS DISTINCT FROM (u.zeit, u.name, u.art, u.bereich, u.aufgabe, u.loesung, u.antwort,
                           u.richtig, u.millisekunden);

  RETURN QUERY
  SELECT u.id,
    CASE
      WHEN gruende[u.nr] IS NOT NULL THEN gruende[u.nr]
      WHEN u.id = ANY(neu) AND u.nr = min(u.nr) OVER (PARTITION BY u.id) THEN 'neu'
      WHEN (a.zeit, a.name, a.art, a.bereich, a.aufgabe, a.loesung, a.antwort, a.richtig,
            a.millisekunden)
           IS NOT DISTINCT FROM (u.zeit, u.name, u.art, u.bereich, u.aufgabe, u.loesung,
                                 u.antwort, u.richtig, u.millisekunden) THEN 'gleich'
      ELSE 'vergeben'
    END
    FROM unnest(p_id, p_zeit, p_name, p_art, p_bereich, p_aufgabe, p_loesung, p_antwort,
                p_richtig, p_millisekunden) WITH ORDINALITY
         AS u(id, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,
              millisekunden, nr)
    LEFT JOIN antworten a ON a.id = u.id
   ORDER BY u.nr;
END
$f$;

-- A machine of an older version sends without a class: "ohne Klasse".
CREATE OR REPLACE FUNCTION zw_senden(
    p_rechner text, p_rechnerzeit timestamptz, p_id uuid[], p_zeit timestamptz[],
    p_name text[], p_art integer[], p_bereich integer[], p_aufgabe text[], p_loesung text[],
    p_antwort text[], p_richtig boolean[], p_millisekunden bigint[])
RETURNS TABLE(id uuid, ergebnis text)
LANGUAGE sql SECURITY DEFINER AS $f$
  SELECT * FROM zw_senden(p_rechner, NULL::text, p_rechnerzeit, p_id, p_zeit, p_name, p_art,
                          p_bereich, p_aufgabe, p_loesung, p_antwort, p_richtig,
                          p_millisekunden)
$f$;

-- The classes of the teacher asking (her own role's rows).
CREATE OR REPLACE FUNCTION zw_meine_klassen() RETURNS integer[]
LANGUAGE sql STABLE AS $f$
  SELECT coalesce(array_agg(klasse), '{}') FROM lehrkraft_klassen WHERE rolle = current_user
$f$;

-- The administrator's steps that make roles (zahlenwabe-schulserver calls
-- them with bound values; names only through %I). `verifier` is a SCRAM
-- verifier made on the administrator's machine: no password reaches the
-- server in clear.
CREATE OR REPLACE FUNCTION zw_rolle_anlegen(p_gruppe text, p_name text, p_verifier text)
RETURNS text LANGUAGE plpgsql AS $f$
DECLARE
  praefix text := (SELECT min(s.praefix) FROM zw_schule s);
  rolle text;
BEGIN
  IF p_gruppe NOT IN ('lehrkraft', 'schulleitung') THEN
    RAISE EXCEPTION 'no such group %', p_gruppe USING ERRCODE = '22023';
  END IF;
  IF p_name !~ '^[a-z][a-z0-9_]{0,29}$' THEN
    RAISE EXCEPTION 'the name % is no role name', p_name USING ERRCODE = '22023';
  END IF;
  IF p_verifier !~ '^SCRAM-SHA-256\$' THEN
    RAISE EXCEPTION 'no SCRAM verifier' USING ERRCODE = '22023';
  END IF;
  rolle := praefix || '_' || p_gruppe || '_' || p_name;
  EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE %I', rolle, p_verifier,
                 praefix || '_' || p_gruppe);
  EXECUTE format('ALTER ROLE %I SET statement_timeout = %L', rolle, '10s');
  EXECUTE format('ALTER ROLE %I SET lock_timeout = %L', rolle, '3s');
  EXECUTE format('ALTER ROLE %I SET idle_in_transaction_session_timeout = %L', rolle, '10s');
  RETURN rolle;
END
$f$;

CREATE OR REPLACE FUNCTION zw_rolle_entfernen(p_rolle text) RETURNS void
LANGUAGE plpgsql AS $f$
DECLARE
  praefix text := (SELECT min(s.praefix) FROM zw_schule s);
BEGIN
  IF NOT (pg_has_role(p_rolle, praefix || '_lehrkraft', 'MEMBER')
          OR pg_has_role(p_rolle, praefix || '_schulleitung', 'MEMBER'))
     OR p_rolle IN (praefix || '_lehrkraft', praefix || '_schulleitung') THEN
    RAISE EXCEPTION 'the role % is no teacher of this school', p_rolle USING ERRCODE = '22023';
  END IF;
  DELETE FROM lehrkraft_klassen WHERE rolle = p_rolle;
  EXECUTE format('DROP ROLE %I', p_rolle);
END
$f$;

DO $$
DECLARE
  praefix text := (SELECT min(praefix) FROM zw_schule);
  kind text := praefix || '_kind';
  lehrkraft text := praefix || '_lehrkraft';
  leitung text := praefix || '_schulleitung';
  t text;
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = kind) THEN
    EXECUTE format('CREATE ROLE %I LOGIN', kind);
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = lehrkraft) THEN
    EXECUTE format('CREATE ROLE %I NOLOGIN', lehrkraft);
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = leitung) THEN
    EXECUTE format('CREATE ROLE %I NOLOGIN', leitung);
  END IF;
  EXECUTE format('ALTER ROLE %I SET statement_timeout = %L', kind, '10s');
  EXECUTE format('ALTER ROLE %I SET lock_timeout = %L', kind, '3s');
  EXECUTE format('ALTER ROLE %I SET idle_in_transaction_session_timeout = %L', kind, '10s');

  -- Only this school's roles reach this database.
  EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', current_database());
  EXECUTE format('GRANT CONNECT ON DATABASE %I TO %I, %I, %I', current_database(), kind,
                 lehrkraft, leitung);
  IF praefix <> 'zw' THEN
    EXECUTE 'REVOKE ALL ON antworten, zw_schema, zw_grenzen, zw_umbenannt, antworten_je_tag,'
            ' antworten_je_kind, klassenliste FROM zw_kind, zw_lehrkraft';
    EXECUTE 'REVOKE ALL ON FUNCTION zw_senden(text, timestamptz, uuid[], timestamptz[], text[],'
            ' integer[], integer[], text[], text[], text[], boolean[], bigint[]) FROM zw_kind';
    EXECUTE format('REVOKE ALL ON DATABASE %I FROM zw_kind, zw_lehrkraft', current_database());
  END IF;

  EXECUTE format('GRANT SELECT ON zw_schema, zw_schule, klassen, klassenliste TO %I', kind);
  EXECUTE format('GRANT EXECUTE ON FUNCTION zw_senden(text, timestamptz, uuid[], timestamptz[],'
                 ' text[], integer[], integer[], text[], text[], text[], boolean[], bigint[]),'
                 ' zw_senden(text, text, timestamptz, uuid[], timestamptz[], text[], integer[],'
                 ' integer[], text[], text[], text[], boolean[], bigint[]) TO %I', kind);
  FOREACH t IN ARRAY ARRAY[lehrkraft, leitung] LOOP
    EXECUTE format('GRANT SELECT ON zw_schema, zw_schule, zw_grenzen, klassen, lehrkraft_klassen,'
                   ' antworten_je_tag, antworten_je_kind TO %I', t);
    EXECUTE format('GRANT SELECT, DELETE, UPDATE (name) ON antworten TO %I', t);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON klassenliste, zw_umbenannt TO %I', t);
    EXECUTE format('GRANT EXECUTE ON FUNCTION zw_meine_klassen() TO %I', t);
  END LOOP;

  FOREACH t IN ARRAY ARRAY['antworten', 'antworten_je_tag', 'antworten_je_kind', 'klassenliste',
                           'zw_umbenannt', 'klassen', 'lehrkraft_klassen'] LOOP
    EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', t);
    EXECUTE format('DROP POLICY IF EXISTS lehrkraft ON %I', t);
    EXECUTE format('DROP POLICY IF EXISTS schulleitung ON %I', t);
    EXECUTE format('DROP POLICY IF EXISTS kind ON %I', t);
    IF t = 'lehrkraft_klassen' THEN
      EXECUTE format('CREATE POLICY lehrkraft ON %I TO %I USING (rolle = current_user'
                     ' OR current_user = %L)', t, lehrkraft, lehrkraft);
    ELSE
      -- (SELECT ...): the teacher's classes are looked up once per query.
      EXECUTE format('CREATE POLICY lehrkraft ON %I TO %I'
                     ' USING (klasse = ANY ((SELECT zw_meine_klassen())::integer[]) OR current_user = %L)'
                     ' WITH CHECK (klasse = ANY ((SELECT zw_meine_klassen())::integer[])'
                     ' OR current_user = %L)', t, lehrkraft, lehrkraft, lehrkraft);
    END IF;
    EXECUTE format('CREATE POLICY schulleitung ON %I TO %I USING (true) WITH CHECK (true)', t,
                   leitung);
    IF t IN ('klassen', 'klassenliste') THEN
      EXECUTE format('CREATE POLICY kind ON %I FOR SELECT TO %I USING (true)', t, kind);
    END IF;
  END LOOP;

  EXECUTE format('ALTER FUNCTION zw_senden(text, text, timestamptz, uuid[], timestamptz[],'
                 ' text[], integer[], integer[], text[], text[], text[], boolean[], bigint[])'
                 ' SET search_path = %I, pg_temp', current_schema());
  EXECUTE format('ALTER FUNCTION zw_senden(text, text, timestamptz, uuid[], timestamptz[],'
                 ' text[], integer[], integer[], text[], text[], text[], boolean[], bigint[])'
                 ' SET TimeZone = %L', current_setting('TimeZone'));
  EXECUTE format('ALTER FUNCTION zw_senden(text, timestamptz, uuid[], timestamptz[], text[],'
                 ' integer[], integer[], text[], text[], text[], boolean[], bigint[])'
                 ' SET search_path = %I, pg_temp', current_schema());
  EXECUTE format('ALTER FUNCTION zw_zaehlen() SET search_path = %I, pg_temp', current_schema());
  EXECUTE format('ALTER FUNCTION zw_meine_klassen() SET search_path = %I, pg_temp',
                 current_schema());
  EXECUTE format('ALTER FUNCTION zw_rolle_anlegen(text, text, text) SET search_path = %I, pg_temp',
                 current_schema());
  EXECUTE format('ALTER FUNCTION zw_rolle_entfernen(text) SET search_path = %I, pg_temp',
                 current_schema());
END
$$;
REVOKE ALL ON FUNCTION zw_senden(text, text, timestamptz, uuid[], timestamptz[], text[],
  integer[], integer[], text[], text[], text[], boolean[], bigint[]) FROM PUBLIC;
REVOKE ALL ON FUNCTION zw_meine_klassen(), zw_rolle_anlegen(text, text, text),
  zw_rolle_entfernen(text) FROM PUBLIC;

-- ---------------------------------------------------------------------------
-- Version 5: the directory's logins.
--
-- Where the machines log in with the child's own Kerberos ticket
-- (hostgssenc in pg_hba.conf, the principals mapped to <prefix>_kind in
-- pg_ident.conf), the server knows who writes: zw_senden reads the
-- connection's authenticated principal and stores every answer under that
-- login (`anmeldung`, the principal without its realm, in lower case). An
-- answer that names another login is refused ("anmeldung"), and so is one
-- under a name of the class that another login wrote under first: a name of
-- a class belongs to the first login that wrote under it (zw_anmeldungen,
-- kept by zw_senden; the administrator may fill it beforehand). Over a
-- password login nothing is proven and nothing changes: the answers are
-- stored as before, without a login.
ALTER TABLE antworten ADD COLUMN IF NOT EXISTS anmeldung text;
CREATE TABLE IF NOT EXISTS zw_anmeldungen (
  klasse integer NOT NULL REFERENCES klassen ON DELETE CASCADE,
  schluessel text NOT NULL,
  anmeldung text NOT NULL,
  PRIMARY KEY (klasse, schluessel)
);
-- Only the sending function and the administrator touch it.
ALTER TABLE zw_anmeldungen ENABLE ROW LEVEL SECURITY;
REVOKE ALL ON zw_anmeldungen FROM PUBLIC;

-- The login this connection proved with Kerberos; NULL without.
CREATE OR REPLACE FUNCTION zw_angemeldet() RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER AS $f$
  SELECT lower(split_part(principal, '@', 1)) FROM pg_stat_gssapi
   WHERE pid = pg_backend_pid() AND gss_authenticated AND coalesce(principal, '') <> ''
$f$;

-- How a machine hands in its answers with the directory's login of each
-- (NULL where none named the child): as zw_senden of version 4.
CREATE OR REPLACE FUNCTION zw_senden(
    p_rechner text, p_klasse text, p_rechnerzeit timestamptz, p_id uuid[], p_zeit timestamptz[],
    p_name text[], p_art integer[], p_bereich integer[], p_aufgabe text[], p_loesung text[],
    p_antwort text[], p_richtig boolean[], p_millisekunden bigint[], p_anmeldung text[])
RETURNS TABLE(id uuid, ergebnis text)
LANGUAGE plpgsql SECURITY DEFINER AS $f$
DECLARE
  hoechstens integer := (SELECT min(antworten_je_stunde) FROM zw_grenzen);
  n integer := coalesce(array_length(p_id, 1), 0);
  k_id integer := coalesce((SELECT k.klasse FROM klassen k WHERE k.name = btrim(p_klasse)), 0);
  gruende text[];
  -- Who writes, where Kerberos proved it; NULL over a password login.
  wer text := zw_angemeldet();
  neu uuid[];
BEGIN
  IF n > 5000 THEN
    RAISE EXCEPTION 'at most 5000 answers in one call' USING ERRCODE = '54000';
  END IF;
  -- One-dimensional arrays of one length (unnest would flatten others).
  IF coalesce(array_ndims(p_id), 1) <> 1 OR coalesce(array_ndims(p_zeit), 1) <> 1
     OR coalesce(array_ndims(p_name), 1) <> 1 OR coalesce(array_ndims(p_art), 1) <> 1
     OR coalesce(array_ndims(p_bereich), 1) <> 1 OR coalesce(array_ndims(p_aufgabe), 1) <> 1
     OR coalesce(array_ndims(p_loesung), 1) <> 1 OR coalesce(array_ndims(p_antwort), 1) <> 1
     OR coalesce(array_ndims(p_richtig), 1) <> 1
     OR coalesce(array_ndims(p_millisekunden), 1) <> 1
     OR coalesce(array_ndims(p_anmeldung), 1) <> 1
     OR coalesce(array_length(p_zeit, 1), 0) <> n OR coalesce(array_length(p_name, 1), 0) <> n
     OR coalesce(array_length(p_art, 1), 0) <> n OR coalesce(array_length(p_bereich, 1), 0) <> n
     OR coalesce(array_length(p_aufgabe, 1), 0) <> n
     OR coalesce(array_length(p_loesung, 1), 0) <> n
     OR coalesce(array_length(p_antwort, 1), 0) <> n
     OR coalesce(array_length(p_richtig, 1), 0) <> n
     OR coalesce(array_length(p_millisekunden, 1), 0) <> n
     OR (p_anmeldung IS NOT NULL AND coalesce(array_length(p_anmeldung, 1), 0) <> n) THEN
    RAISE EXCEPTION 'the arrays differ in length' USING ERRCODE = '22023';
  END IF;
  IF n = 0 THEN
    RETURN;
  END IF;
  -- Answers of a child renamed since they were given go under the new name.
  SELECT array_agg(coalesce(m.name, x.name) ORDER BY x.nr) INTO p_name
    FROM unnest(p_name) WITH ORDINALITY AS x(name, nr)
    LEFT JOIN zw_umbenannt m
      ON m.klasse = k_id AND m.schluessel = zw_schluessel(x.name) AND p_zeit[x.nr] < m.bis;
  PERFORM pg_advisory_xact_lock(hashtext('zw_senden'), hashtext(k))
     FROM (SELECT DISTINCT zw_schluessel(x) AS k FROM unnest(p_name) x
            WHERE x IS NOT NULL ORDER BY 1) s;
  WITH e AS (
    SELECT u.*, zw_schluessel(u.name) AS schluessel
      FROM unnest(p_id, p_zeit, p_name, p_art, p_bereich, p_aufgabe, p_loesung, p_antwort,
                  p_richtig, p_millisekunden) WITH ORDINALITY
           AS u(id, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,
                millisekunden, nr)
  ), g AS (
    SELECT e.nr, e.schluessel,
      CASE
        WHEN p_rechner IS NULL OR char_length(p_rechner) NOT BETWEEN 1 AND 255
             OR p_rechner ~ '[\u0001-\u001f\u007f-\u009f]' THEN 'rechner'
        WHEN e.id IS NULL THEN 'text'
        WHEN e.name IS NULL OR char_length(e.name) NOT BETWEEN 1 AND 40
             OR e.name ~ '[\u0001-\u001f\u007f-\u009f]' OR e.schluessel = '' THEN 'name'
        -- Over a Kerberos login: only the child's own login, and no name of
        -- the class that another login wrote under first.
        WHEN wer IS NOT NULL AND (lower(btrim(p_anmeldung[e.nr])) IS DISTINCT FROM wer
                                  AND p_anmeldung[e.nr] IS NOT NULL
                                  OR EXISTS (SELECT FROM zw_anmeldungen m
                                              WHERE m.klasse = k_id
                                                AND m.schluessel = e.schluessel
                                                AND m.anmeldung <> wer)) THEN 'anmeldung'
        WHEN e.art IS NULL OR e.art NOT IN (100, 110, 120, 200, 210, 300, 310, 320, 400, 410)
             THEN 'art'
        WHEN e.bereich IS NULL OR e.bereich NOT BETWEEN 0 AND 3 THEN 'bereich'
        WHEN e.zeit IS NULL OR p_rechnerzeit IS NULL OR e.zeit > p_rechnerzeit + interval '1 day'
             OR e.zeit < '2000-01-01 00:00:00+00' OR p_rechnerzeit < '2000-01-01 00:00:00+00'
             OR p_rechnerzeit = 'infinity' THEN 'zeit'
        WHEN e.millisekunden IS NULL OR e.millisekunden NOT BETWEEN 0 AND 3600000 THEN 'dauer'
        WHEN e.aufgabe IS NULL OR e.loesung IS NULL OR e.antwort IS NULL OR e.richtig IS NULL
             OR char_length(e.aufgabe) > 100 OR char_length(e.loesung) > 40
             OR char_length(e.antwort) > 40
             OR e.aufgabe || e.loesung || e.antwort ~ '[\u0001-\u001f\u007f-\u009f]' THEN 'text'
        -- A child deleted since (zw_geloescht, below).
        WHEN EXISTS (SELECT FROM zw_geloescht d WHERE d.klasse = k_id
                       AND d.schluessel = e.schluessel AND e.zeit < d.bis) THEN 'geloescht'
      END AS grund
      FROM e
  ), z AS (
    SELECT s.schluessel,
           (SELECT count(*) FROM antworten a
             WHERE a.schluessel = s.schluessel
               AND a.eingegangen > now() - interval '1 hour') AS schon
      FROM (SELECT DISTINCT g.schluessel FROM g WHERE g.grund IS NULL) s
  ), k AS (
    SELECT g.nr,
      CASE WHEN g.grund IS NULL
                AND z.schon + row_number() OVER (PARTITION BY g.schluessel, g.grund IS NULL
                                                 ORDER BY g.nr) > hoechstens
           THEN 'zuviel' ELSE g.grund END AS ergebnis
      FROM g LEFT JOIN z ON z.schluessel = g.schluessel
  )
  SELECT array_agg(k.ergebnis ORDER BY k.nr) INTO gruende FROM k;

  WITH dazu AS (
    INSERT INTO antworten AS a (id, rechner, klasse, zeit, name, art, bereich, aufgabe, loesung,
                                antwort, richtig, millisekunden, rechnerzeit, anmeldung)
    SELECT u.id, p_rechner, k_id, u.zeit, u.name, u.art, u.bereich, u.aufgabe, u.loesung,
           u.antwort, u.richtig, u.millisekunden, p_rechnerzeit, wer
      FROM unnest(p_id, p_zeit, p_name, p_art, p_bereich, p_aufgabe, p_loesung, p_antwort,
                  p_richtig, p_millisekunden) WITH ORDINALITY
           AS u(id, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,
                millisekunden, nr)
     WHERE gruende[u.nr] IS NULL
     ORDER BY u.id
    ON CONFLICT ON CONSTRAINT antworten_pkey DO NOTHING
    RETURNING a.id
  )
  SELECT coalesce(array_agg(dazu.id), '{}') INTO neu FROM dazu;

  -- The names this login wrote under are its own from now on.
  IF wer IS NOT NULL THEN
    INSERT INTO zw_anmeldungen(klasse, schluessel, anmeldung)
    SELECT DISTINCT k_id, zw_schluessel(x.name), wer
      FROM unnest(p_name) WITH ORDINALITY AS x(name, nr)
     WHERE gruende[x.nr] IS NULL
    ON CONFLICT DO NOTHING;
  END IF;

  UPDATE antworten a SET bestritten = true
    FROM unnest(p_id, p_zeit, p_name, p_art, p_bereich, p_aufgabe, p_loesung, p_antwort,
                p_richtig, p_millisekunden) WITH ORDINALITY
         AS u(id, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,
              millisekunden, nr)
   WHERE gruende[u.nr] IS NULL AND a.id = u.id AND NOT a.bestritten AND NOT (a.id = ANY(neu))
     AND (a.zeit, a.name, a.art, a.bereich, a.aufgabe, a.loesung, a.antwort, a.richtig,
          a.millisekunden)
         IS DISTINCT FROM (u.zeit, u.name, u.art, u.bereich, u.aufgabe, u.loesung, u.antwort,
                           u.richtig, u.millisekunden);

  RETURN QUERY
  SELECT u.id,
    CASE
      WHEN gruende[u.nr] IS NOT NULL THEN gruende[u.nr]
      WHEN u.id = ANY(neu) AND u.nr = min(u.nr) OVER (PARTITION BY u.id) THEN 'neu'
      WHEN (a.zeit, a.name, a.art, a.bereich, a.aufgabe, a.loesung, a.antwort, a.richtig,
            a.millisekunden)
           IS NOT DISTINCT FROM (u.zeit, u.name, u.art, u.bereich, u.aufgabe, u.loesung,
                                 u.antwort, u.richtig, u.millisekunden) THEN 'gleich'
      ELSE 'vergeben'
    END
    FROM unnest(p_id, p_zeit, p_name, p_art, p_bereich, p_aufgabe, p_loesung, p_antwort,
                p_richtig, p_millisekunden) WITH ORDINALITY
         AS u(id, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,
              millisekunden, nr)
    LEFT JOIN antworten a ON a.id = u.id
   ORDER BY u.nr;
END
$f$;


-- The older calls go the same way, without logins: over a Kerberos login the
-- answers are the login's all the same.
CREATE OR REPLACE FUNCTION zw_senden(
    p_rechner text, p_klasse text, p_rechnerzeit timestamptz, p_id uuid[], p_zeit timestamptz[],
    p_name text[], p_art integer[], p_bereich integer[], p_aufgabe text[], p_loesung text[],
    p_antwort text[], p_richtig boolean[], p_millisekunden bigint[])
RETURNS TABLE(id uuid, ergebnis text)
LANGUAGE sql SECURITY DEFINER AS $f$
  SELECT * FROM zw_senden(p_rechner, p_klasse, p_rechnerzeit, p_id, p_zeit, p_name, p_art,
                          p_bereich, p_aufgabe, p_loesung, p_antwort, p_richtig,
                          p_millisekunden, NULL::text[])
$f$;

DO $$
DECLARE
  praefix text := (SELECT min(praefix) FROM zw_schule);
  f text := 'zw_senden(text, text, timestamptz, uuid[], timestamptz[], text[], integer[],'
            ' integer[], text[], text[], text[], boolean[], bigint[], text[])';
BEGIN
  EXECUTE 'REVOKE ALL ON FUNCTION ' || f || ', zw_angemeldet() FROM PUBLIC';
  EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO %I', f, praefix || '_kind');
  EXECUTE format('ALTER FUNCTION %s SET search_path = %I, pg_temp', f, current_schema());
  EXECUTE format('ALTER FUNCTION %s SET TimeZone = %L', f, current_setting('TimeZone'));
  EXECUTE format('ALTER FUNCTION zw_senden(text, text, timestamptz, uuid[], timestamptz[],'
                 ' text[], integer[], integer[], text[], text[], text[], boolean[], bigint[])'
                 ' SET search_path = %I, pg_temp', current_schema());
  EXECUTE format('ALTER FUNCTION zw_angemeldet() SET search_path = %I, pg_temp',
                 current_schema());
END
$$;

-- Version 5: deletion periods and notes
--
-- How long the server keeps an answer, the same rule as the machines'
-- Aufbewahrung= (zahlenwabe-schulserver aufbewahrung sets it): months after
-- the answer's day (the same day N months on, or that month's last day where
-- it is shorter), or until 31 July of the N-th school year after the
-- answer's (school years begin on 1 August); both NULL: unlimited. The days
-- are the server's. zw_aufraeumen() deletes what is past (a daily timer runs
-- zahlenwabe-schulserver aufraeumen).
ALTER TABLE zw_grenzen ADD COLUMN IF NOT EXISTS aufbewahrung_monate integer
  CHECK (aufbewahrung_monate BETWEEN 1 AND 1200);
ALTER TABLE zw_grenzen ADD COLUMN IF NOT EXISTS aufbewahrung_schuljahre integer
  CHECK (aufbewahrung_schuljahre BETWEEN 0 AND 100);
DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_constraint WHERE conname = 'zw_grenzen_eine_frist') THEN
    ALTER TABLE zw_grenzen ADD CONSTRAINT zw_grenzen_eine_frist
      CHECK (aufbewahrung_monate IS NULL OR aufbewahrung_schuljahre IS NULL);
  END IF;
END
$$;

-- Children deleted with their answers from a class list: an answer given
-- before `bis` that a machine sends later is refused (zw_senden answers
-- "geloescht"), and every machine deletes the child's answers given before
-- it from its own file. Renamed children are noted in zw_umbenannt. Both
-- notes go with the deletion period (zw_aufraeumen).
CREATE TABLE IF NOT EXISTS zw_geloescht (
  klasse integer NOT NULL REFERENCES klassen ON DELETE CASCADE,
  schluessel text NOT NULL,
  bis timestamptz NOT NULL,
  PRIMARY KEY (klasse, schluessel)
);

-- The answers past their period are found by their time.
CREATE INDEX IF NOT EXISTS antworten_wann ON antworten(wann);

-- The first day whose answers are kept on `heute`; NULL: unlimited.
CREATE OR REPLACE FUNCTION zw_aufbewahrt_ab(heute date) RETURNS date
LANGUAGE plpgsql STABLE AS $f$
DECLARE
  monate integer;
  schuljahre integer;
  ab date;
BEGIN
  SELECT min(g.aufbewahrung_monate), min(g.aufbewahrung_schuljahre) INTO monate, schuljahre
    FROM zw_grenzen g;
  IF monate IS NOT NULL THEN
    -- The same day N months back; where that month is too short for
    -- today's day, its last days are past already: the first of the next.
    ab := (heute - make_interval(months => monate))::date;
    IF extract(day FROM ab) < extract(day FROM heute) THEN
      ab := ab + 1;
    END IF;
    RETURN ab;
  END IF;
  IF schuljahre IS NOT NULL THEN
    RETURN make_date(extract(year FROM heute)::integer
                     - CASE WHEN extract(month FROM heute) >= 8 THEN 0 ELSE 1 END
                     - schuljahre, 8, 1);
  END IF;
  RETURN NULL;
END
$f$;

-- Deletes the answers and the notes past the period on `heute`; the counts
-- follow (the triggers). Returns the answers and the notes deleted.
CREATE OR REPLACE FUNCTION zw_aufraeumen(heute date DEFAULT current_date)
RETURNS TABLE(geloeschte_antworten bigint, geloeschte_vermerke bigint)
LANGUAGE plpgsql AS $f$
DECLARE
  ab date := zw_aufbewahrt_ab(heute);
  n bigint := 0;
  m bigint := 0;
  v bigint;
BEGIN
  IF ab IS NOT NULL THEN
    DELETE FROM antworten a WHERE a.wann < ab::timestamptz;
    GET DIAGNOSTICS n = ROW_COUNT;
    DELETE FROM zw_geloescht d WHERE d.bis < ab::timestamptz;
    GET DIAGNOSTICS m = ROW_COUNT;
    DELETE FROM zw_umbenannt u WHERE u.bis < ab::timestamptz;
    GET DIAGNOSTICS v = ROW_COUNT;
    m := m + v;
  END IF;
  RETURN QUERY SELECT n, m;
END
$f$;

-- What a machine applies to its own file before it sends: the deleted and
-- the renamed children of its class (`p_klasse` as in zw_senden; NULL or an
-- unknown name: "ohne Klasse"). `neu` NULL: deleted; else the new name.
-- `bis`: the answers given before it.
CREATE OR REPLACE FUNCTION zw_vermerke(p_klasse text)
RETURNS TABLE(schluessel text, neu text, bis timestamptz)
LANGUAGE sql STABLE SECURITY DEFINER AS $f$
  WITH k AS (SELECT coalesce((SELECT k.klasse FROM klassen k WHERE k.name = btrim(p_klasse)), 0)
                    AS klasse)
  SELECT d.schluessel, NULL::text, d.bis FROM zw_geloescht d, k WHERE d.klasse = k.klasse
  UNION ALL
  SELECT u.schluessel, u.name, u.bis FROM zw_umbenannt u, k WHERE u.klasse = k.klasse
  ORDER BY 3, 1
$f$;

DO $$
DECLARE
  praefix text := (SELECT min(praefix) FROM zw_schule);
  t text;
BEGIN
  EXECUTE format('GRANT EXECUTE ON FUNCTION zw_vermerke(text) TO %I', praefix || '_kind');
  ALTER TABLE zw_geloescht ENABLE ROW LEVEL SECURITY;
  DROP POLICY IF EXISTS lehrkraft ON zw_geloescht;
  DROP POLICY IF EXISTS schulleitung ON zw_geloescht;
  EXECUTE format('CREATE POLICY lehrkraft ON zw_geloescht TO %I'
                 ' USING (klasse = ANY ((SELECT zw_meine_klassen())::integer[]) OR current_user = %L)'
                 ' WITH CHECK (klasse = ANY ((SELECT zw_meine_klassen())::integer[])'
                 ' OR current_user = %L)', praefix || '_lehrkraft', praefix || '_lehrkraft',
                 praefix || '_lehrkraft');
  EXECUTE format('CREATE POLICY schulleitung ON zw_geloescht TO %I USING (true) WITH CHECK (true)',
                 praefix || '_schulleitung');
  FOREACH t IN ARRAY ARRAY[praefix || '_lehrkraft', praefix || '_schulleitung'] LOOP
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON zw_geloescht TO %I', t);
  END LOOP;
  EXECUTE format('ALTER FUNCTION zw_vermerke(text) SET search_path = %I, pg_temp',
                 current_schema());
  EXECUTE format('ALTER FUNCTION zw_aufbewahrt_ab(date) SET search_path = %I, pg_temp',
                 current_schema());
  EXECUTE format('ALTER FUNCTION zw_aufraeumen(date) SET search_path = %I, pg_temp',
                 current_schema());
  -- The answers' days are the server's, as in the counts.
  EXECUTE format('ALTER FUNCTION zw_aufraeumen(date) SET TimeZone = %L',
                 current_setting('TimeZone'));
END
$$;
REVOKE ALL ON zw_geloescht FROM PUBLIC;
REVOKE ALL ON FUNCTION zw_vermerke(text), zw_aufbewahrt_ab(date), zw_aufraeumen(date) FROM PUBLIC;

-- ---------------------------------------------------------------------------
-- Version 5: the week plan
--
-- What a class, or a single child of it, practises until an end date: the
-- task kinds and number ranges in their order, with a goal for each (so many
-- tasks, a share right in the last answers, or a level). One plan per class
-- (schluessel '') and one per child at most; a child's own plan stands in for
-- its class's. The teacher keeps the plans of her classes (row-level
-- security, as the answers); a machine reads its class's plan only through
-- zw_wochenplan(), with the class and the child's name.
CREATE TABLE IF NOT EXISTS wochenplaene (
  klasse integer NOT NULL REFERENCES klassen ON DELETE CASCADE,
  -- The child's name as the teacher chose it; '' for the whole class.
  name text NOT NULL DEFAULT '' CHECK (char_length(name) <= 40
                                       AND name !~ '[\u0001-\u001f\u007f-\u009f]'),
  schluessel text GENERATED ALWAYS AS (coalesce(zw_schluessel(name), '')) STORED,
  beginn date NOT NULL,
  ende date NOT NULL,
  geaendert timestamptz NOT NULL DEFAULT now(),
  PRIMARY KEY (klasse, schluessel),
  CHECK (ende >= beginn AND ende <= beginn + 62)
);
CREATE TABLE IF NOT EXISTS wochenplan_arten (
  klasse integer NOT NULL,
  schluessel text NOT NULL,
  nr integer NOT NULL CHECK (nr BETWEEN 1 AND 20),
  art integer NOT NULL CHECK (art IN (100, 110, 120, 200, 210, 300, 310, 320, 400, 410)),
  bereich integer NOT NULL CHECK (bereich BETWEEN 0 AND 3),
  ziel text NOT NULL CHECK (ziel IN ('anzahl', 'anteil', 'stufe')),
  anzahl integer NOT NULL DEFAULT 40 CHECK (anzahl BETWEEN 1 AND 1000),
  anteil real NOT NULL DEFAULT 0.9 CHECK (anteil > 0 AND anteil <= 1),
  letzte integer NOT NULL DEFAULT 20 CHECK (letzte BETWEEN 1 AND 200),
  stufe text NOT NULL DEFAULT 'sicher' CHECK (stufe IN ('fast sicher', 'sicher')),
  PRIMARY KEY (klasse, schluessel, nr),
  UNIQUE (klasse, schluessel, art, bereich),
  FOREIGN KEY (klasse, schluessel) REFERENCES wochenplaene ON DELETE CASCADE
);

-- The teacher sets a plan (one of her classes, `p_name` '' for the whole
-- class) in one step: the plan and its kinds replace the old ones. Run with
-- the teacher's rights, so that row-level security decides; a class she does
-- not teach is refused (42501), an unknown one too (22023). Empty `p_art`
-- removes the plan.
CREATE OR REPLACE FUNCTION zw_wochenplan_setzen(
    p_klasse text, p_name text, p_beginn date, p_ende date, p_art integer[],
    p_bereich integer[], p_ziel text[], p_anzahl integer[], p_anteil real[], p_letzte integer[],
    p_stufe text[])
RETURNS void LANGUAGE plpgsql AS $f$
DECLARE
  k integer := (SELECT k.klasse FROM klassen k WHERE k.name = btrim(p_klasse));
  s text := coalesce(zw_schluessel(coalesce(p_name, '')), '');
  n integer := coalesce(array_length(p_art, 1), 0);
BEGIN
  IF k IS NULL THEN
    RAISE EXCEPTION 'no class % of this teacher', p_klasse USING ERRCODE = '42501';
  END IF;
  IF coalesce(array_ndims(p_art), 1) <> 1 OR coalesce(array_length(p_bereich, 1), 0) <> n
     OR coalesce(array_length(p_ziel, 1), 0) <> n OR coalesce(array_length(p_anzahl, 1), 0) <> n
     OR coalesce(array_length(p_anteil, 1), 0) <> n OR coalesce(array_length(p_letzte, 1), 0) <> n
     OR coalesce(array_length(p_stufe, 1), 0) <> n THEN
    RAISE EXCEPTION 'the arrays differ in length' USING ERRCODE = '22023';
  END IF;
  DELETE FROM wochenplaene p WHERE p.klasse = k AND p.schluessel = s;
  IF n = 0 THEN
    RETURN;
  END IF;
  INSERT INTO wochenplaene(klasse, name, beginn, ende)
  VALUES (k, btrim(coalesce(p_name, '')), p_beginn, p_ende);
  INSERT INTO wochenplan_arten(klasse, schluessel, nr, art, bereich, ziel, anzahl, anteil, letzte,
                               stufe)
  SELECT k, s, u.nr, u.art, u.bereich, u.ziel, u.anzahl, u.anteil, u.letzte, u.stufe
    FROM unnest(p_art, p_bereich, p_ziel, p_anzahl, p_anteil, p_letzte, p_stufe)
         WITH ORDINALITY AS u(art, bereich, ziel, anzahl, anteil, letzte, stufe, nr);
END
$f$;

-- What a machine of the class shows: the child's own plan if it has one
-- that still holds, else the class's; no row without a plan. Nothing of
-- another class, nothing of another child.
CREATE OR REPLACE FUNCTION zw_wochenplan(p_klasse text, p_name text)
RETURNS TABLE(beginn date, ende date, art integer, bereich integer, ziel text, anzahl integer,
              anteil real, letzte integer, stufe text)
LANGUAGE sql STABLE SECURITY DEFINER AS $f$
  WITH p AS (
    SELECT p.klasse, p.schluessel, p.beginn, p.ende
      FROM wochenplaene p JOIN klassen k ON k.klasse = p.klasse
     WHERE k.name = btrim(p_klasse) AND p.ende >= current_date
       AND p.schluessel IN ('', coalesce(zw_schluessel(p_name), ''))
     ORDER BY p.schluessel DESC LIMIT 1)
  SELECT p.beginn, p.ende, a.art, a.bereich, a.ziel, a.anzahl, a.anteil, a.letzte, a.stufe
    FROM p JOIN wochenplan_arten a ON a.klasse = p.klasse AND a.schluessel = p.schluessel
   ORDER BY a.nr
$f$;

DO $$
DECLARE
  praefix text := (SELECT min(praefix) FROM zw_schule);
  kind text := praefix || '_kind';
  lehrkraft text := praefix || '_lehrkraft';
  leitung text := praefix || '_schulleitung';
  t text;
BEGIN
  EXECUTE format('GRANT EXECUTE ON FUNCTION zw_wochenplan(text, text) TO %I', kind);
  FOREACH t IN ARRAY ARRAY[lehrkraft, leitung] LOOP
    EXECUTE format('GRANT SELECT, INSERT, DELETE ON wochenplaene, wochenplan_arten TO %I', t);
    EXECUTE format('GRANT EXECUTE ON FUNCTION zw_wochenplan_setzen(text, text, date, date,'
                   ' integer[], integer[], text[], integer[], real[], integer[], text[]),'
                   ' zw_wochenplan(text, text) TO %I', t);
  END LOOP;
  FOREACH t IN ARRAY ARRAY['wochenplaene', 'wochenplan_arten'] LOOP
    EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', t);
    EXECUTE format('DROP POLICY IF EXISTS lehrkraft ON %I', t);
    EXECUTE format('DROP POLICY IF EXISTS schulleitung ON %I', t);
    EXECUTE format('CREATE POLICY lehrkraft ON %I TO %I'
                   ' USING (klasse = ANY ((SELECT zw_meine_klassen())::integer[]) OR current_user = %L)'
                   ' WITH CHECK (klasse = ANY ((SELECT zw_meine_klassen())::integer[])'
                   ' OR current_user = %L)', t, lehrkraft, lehrkraft, lehrkraft);
    EXECUTE format('CREATE POLICY schulleitung ON %I TO %I USING (true) WITH CHECK (true)', t,
                   leitung);
  END LOOP;
  EXECUTE format('ALTER FUNCTION zw_wochenplan(text, text) SET search_path = %I, pg_temp',
                 current_schema());
  EXECUTE format('ALTER FUNCTION zw_wochenplan_setzen(text, text, date, date, integer[],'
                 ' integer[], text[], integer[], real[], integer[], text[])'
                 ' SET search_path = %I, pg_temp', current_schema());
END
$$;
REVOKE ALL ON FUNCTION zw_wochenplan(text, text), zw_wochenplan_setzen(text, text, date, date,
  integer[], integer[], text[], integer[], real[], integer[], text[]) FROM PUBLIC;

-- The levels and the reasons for help in the class overview look at a
-- child's last answers of each kind and range: read from the index alone,
-- newest first, not the child's weeks of answers.
CREATE INDEX IF NOT EXISTS antworten_kind_art_wann
  ON antworten(klasse, schluessel, art, bereich, wann, eingegangen, id)
  INCLUDE (name, loesung, antwort, richtig, millisekunden);

UPDATE zw_schema SET version = 5 WHERE version < 5;


COMMIT;
