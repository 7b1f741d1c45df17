-- Zahlenwabe: the school's record of answered tasks on PostgreSQL.
--
-- Run once as a superuser in a database made for it, for example on Debian:
--   sudo -u postgres createdb zahlenwabe
--   sudo -u postgres psql -d zahlenwabe -f /usr/share/zahlenwabe/schulserver.sql
-- and give the two roles their passwords (\password zw_kind in psql).
-- Running it again changes nothing that exists; run on a database of an
-- older version of this script it brings it up to date in place, keeping
-- every answer. A database of a newer version is left untouched.
--
-- zw_kind is what every machine logs in as: it may add answers and read the
-- schema version and the class list, nothing else (no SELECT, UPDATE or
-- DELETE on the answers or on anything counted from them).
-- zw_lehrkraft is the teacher: it reads and deletes answers, renames a
-- child's answers, reads the counts and keeps the class list.
--
-- Version 1: the answers. Version 2: the counts per child, task kind and day
-- (kept by triggers, so that the class overview reads a few rows per child
-- instead of every answer) and the class list.
\set ON_ERROR_STOP on
SET client_min_messages = warning;
BEGIN;

DO $$
BEGIN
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
  IF (SELECT max(version) FROM zw_schema) > 2 THEN
    RAISE EXCEPTION 'this database holds Zahlenwabe schema version %, newer than this script''s 2; it is left untouched',
      (SELECT max(version) FROM zw_schema);
  END IF;
END
$$;

-- One row per answered task. The id is made on the machine (128 random bits),
-- so an answer sent twice is stored once.
CREATE TABLE IF NOT EXISTS antworten (
  id uuid PRIMARY KEY,
  rechner text NOT NULL,
  zeit timestamp(0) NOT NULL,
  name text NOT NULL,
  art integer NOT NULL,
  bereich integer NOT NULL,
  aufgabe text NOT NULL,
  loesung text NOT NULL,
  antwort text NOT NULL,
  richtig boolean NOT NULL,
  millisekunden bigint NOT NULL,
  eingegangen timestamptz NOT NULL DEFAULT now()
);
-- One child's answers, read from the index alone (a child's answers lie
-- spread over the whole table: reading them there took one block each).
-- The class is read from the counts below; version 1's indexes go.
CREATE INDEX IF NOT EXISTS antworten_kind ON antworten(name, zeit)
  INCLUDE (eingegangen, id, art, bereich, aufgabe, loesung, antwort, richtig, millisekunden);
DROP INDEX IF EXISTS antworten_name_zeit;
DROP INDEX IF EXISTS antworten_zeit;

-- The answers counted per day, child and task kind (for a period), and per
-- child and task kind (for everything). Only the triggers below write them.
CREATE TABLE IF NOT EXISTS antworten_je_tag (
  tag date NOT NULL,
  name text NOT NULL,
  art integer NOT NULL,
  anzahl bigint NOT NULL,
  richtig bigint NOT NULL,
  zuletzt timestamp(0) NOT NULL,
  PRIMARY KEY (tag, name, art)
);
CREATE TABLE IF NOT EXISTS antworten_je_kind (
  name text NOT NULL,
  art integer NOT NULL,
  anzahl bigint NOT NULL,
  richtig bigint NOT NULL,
  zuletzt timestamp(0) NOT NULL,
  PRIMARY KEY (name, art)
);

-- The class list: one row per child; `schluessel` is the program's key of
-- the name (blanks around it dropped, lower case), so that "Tom" and "tom"
-- are one child.
CREATE TABLE IF NOT EXISTS klassenliste (
  schluessel text PRIMARY KEY,
  name text NOT NULL
);

-- Keeps the counts right for every statement on the answers: what a
-- statement took away is subtracted (the newest time of a count that keeps
-- answers is looked up again), what it added is added. Runs with its
-- owner's rights, so that a machine that may only add answers still keeps
-- the counts; its search path is fixed below.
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
             (SELECT max(a.zeit) FROM antworten a
               WHERE a.name = s.name AND a.art = s.art
                 AND a.zeit >= s.tag AND a.zeit < s.tag + 1), s.zuletzt)
             ELSE s.zuletzt END
      FROM (SELECT zeit::date AS tag, name, art, count(*) AS n,
                   count(*) FILTER (WHERE richtig) AS r
              FROM alt GROUP BY 1, 2, 3) w
     WHERE s.tag = w.tag AND s.name = w.name AND s.art = w.art;
    DELETE FROM antworten_je_tag s
     USING (SELECT DISTINCT zeit::date AS tag, name, art FROM alt) w
     WHERE s.tag = w.tag AND s.name = w.name AND s.art = w.art AND s.anzahl <= 0;
    UPDATE antworten_je_kind s
       SET anzahl = s.anzahl - w.n, richtig = s.richtig - w.r,
           zuletzt = CASE WHEN s.anzahl > w.n THEN coalesce(
             (SELECT max(a.zeit) FROM antworten a WHERE a.name = s.name AND a.art = s.art),
             s.zuletzt)
             ELSE s.zuletzt END
      FROM (SELECT name, art, count(*) AS n, count(*) FILTER (WHERE richtig) AS r
              FROM alt GROUP BY 1, 2) w
     WHERE s.name = w.name AND s.art = w.art;
    DELETE FROM antworten_je_kind s
     USING (SELECT DISTINCT name, art FROM alt) w
     WHERE s.name = w.name AND s.art = w.art AND s.anzahl <= 0;
  END IF;
  IF TG_OP IN ('INSERT', 'UPDATE') THEN
    -- In the order of the keys, so that two machines sending at once lock
    -- the same rows in the same order.
    INSERT INTO antworten_je_tag AS s (tag, name, art, anzahl, richtig, zuletzt)
    SELECT zeit::date, name, art, count(*), count(*) FILTER (WHERE richtig), max(zeit)
      FROM neu GROUP BY 1, 2, 3 ORDER BY 1, 2, 3
    ON CONFLICT (tag, name, art) DO UPDATE
       SET anzahl = s.anzahl + excluded.anzahl, richtig = s.richtig + excluded.richtig,
           zuletzt = greatest(s.zuletzt, excluded.zuletzt);
    INSERT INTO antworten_je_kind AS s (name, art, anzahl, richtig, zuletzt)
    SELECT name, art, count(*), count(*) FILTER (WHERE richtig), max(zeit)
      FROM neu GROUP BY 1, 2 ORDER BY 1, 2
    ON CONFLICT (name, art) DO UPDATE
       SET anzahl = s.anzahl + excluded.anzahl, richtig = s.richtig + excluded.richtig,
           zuletzt = greatest(s.zuletzt, excluded.zuletzt);
  END IF;
  RETURN NULL;
END
$f$;
-- The tables of this script only: its own schema, then pg_temp.
DO $$
BEGIN
  EXECUTE format('ALTER FUNCTION zw_zaehlen() SET search_path = %I, pg_temp', current_schema());
END
$$;
REVOKE ALL ON FUNCTION zw_zaehlen() FROM PUBLIC;

-- From version 1: the counts made once from the answers already there, with
-- no answer arriving in between.
DO $$
BEGIN
  IF (SELECT max(version) FROM zw_schema) < 2 THEN
    LOCK TABLE antworten IN SHARE ROW EXCLUSIVE MODE;
    DELETE FROM antworten_je_tag;
    DELETE FROM antworten_je_kind;
    INSERT INTO antworten_je_tag(tag, name, art, anzahl, richtig, zuletzt)
    SELECT zeit::date, name, art, count(*), count(*) FILTER (WHERE richtig), max(zeit)
      FROM antworten GROUP BY 1, 2, 3;
    INSERT INTO antworten_je_kind(name, art, anzahl, richtig, zuletzt)
    SELECT name, art, sum(anzahl), sum(richtig), max(zuletzt)
      FROM antworten_je_tag GROUP BY 1, 2;
    UPDATE zw_schema SET version = 2;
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

REVOKE ALL ON antworten, zw_schema, antworten_je_tag, antworten_je_kind, klassenliste
  FROM PUBLIC;
GRANT SELECT ON zw_schema TO zw_kind, zw_lehrkraft;
GRANT INSERT ON antworten TO zw_kind;
GRANT SELECT, DELETE ON antworten TO zw_lehrkraft;
-- Renaming a child in the class list renames its answers; nothing else of
-- an answer may change.
GRANT UPDATE (name) ON antworten TO zw_lehrkraft;
GRANT SELECT ON antworten_je_tag, antworten_je_kind TO zw_lehrkraft;
-- The names of the class list are no answers: every machine reads them for
-- "Wer spielt?"; only the teacher changes them.
GRANT SELECT ON klassenliste TO zw_kind;
GRANT SELECT, INSERT, UPDATE, DELETE ON klassenliste TO zw_lehrkraft;

COMMIT;
