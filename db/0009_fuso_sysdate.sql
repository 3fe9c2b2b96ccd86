-- SYSDATE in the database's own time zone. orafce answers SYSDATE in its setting orafce.timezone,
-- GMT unless given, so a label printed late in the day in a plant behind GMT would carry
-- tomorrow's date. The database keeps the zone its sessions get (the server's timezone, or the
-- database's own TimeZone setting) as orafce's too.
--
-- A database setting is not copied by CREATE DATABASE ... TEMPLATE, and a plant that moves its
-- server to another zone sets it again: SELECT vorta.ajusta_fuso_sysdate() from a session in the
-- plant's zone, or ALTER DATABASE ... SET orafce.timezone = 'America/Cuiaba'. New sessions take it.
CREATE FUNCTION vorta.ajusta_fuso_sysdate() RETURNS text
    LANGUAGE plpgsql SET search_path = pg_catalog
    AS $$
DECLARE
    fuso text := current_setting('TimeZone');
BEGIN
    EXECUTE format('ALTER DATABASE %I SET orafce.timezone = %L', current_database(), fuso);
    PERFORM set_config('orafce.timezone', fuso, false);
    RETURN fuso;
END
$$;
REVOKE ALL ON FUNCTION vorta.ajusta_fuso_sysdate() FROM PUBLIC;

DO $$ BEGIN PERFORM vorta.ajusta_fuso_sysdate(); END $$;
