-- Zahlenwabe: the school's record of answered tasks on PostgreSQL.
--
-- Run once as a superuser in a database made for it, for example on Debian:
--   sudo -u postgres createdb zahlenwabe
--   sudo -u postgres psql -d zahlenwabe -f /usr/share/zahlenwabe/schulserver.sql
-- and give the two roles their passwords (\password zw_kind in psql).
-- Running it again changes nothing that exists.
--
-- zw_kind is what every machine logs in as: it may add answers and read the
-- schema version, nothing else (no SELECT, UPDATE or DELETE on the answers).
-- zw_lehrkraft is the teacher: it reads and deletes answers.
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
-- One child's answers in a period; the class in a period.
CREATE INDEX IF NOT EXISTS antworten_name_zeit ON antworten(name, zeit);
CREATE INDEX IF NOT EXISTS antworten_zeit ON antworten(zeit) INCLUDE (name, art, richtig);

REVOKE ALL ON antworten, zw_schema FROM PUBLIC;
GRANT SELECT ON zw_schema TO zw_kind, zw_lehrkraft;
GRANT INSERT ON antworten TO zw_kind;
GRANT SELECT, DELETE ON antworten TO zw_lehrkraft;

COMMIT;
