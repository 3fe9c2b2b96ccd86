-- The session key no longer reads the backend's start time from the activity view: a session
-- that took another role (SET ROLE vorta_user) is not allowed to see it, and got no key at all.
-- The key is now made once per session and kept in a session setting; a setting made inside a
-- statement or transaction that rolls back goes with the rows written under it.
CREATE OR REPLACE FUNCTION vorta.chave_sessao() RETURNS text
    LANGUAGE plpgsql VOLATILE
    AS $$
DECLARE
    chave text := current_setting('vorta.chave_sessao', true);
BEGIN
    IF chave IS NULL OR chave = '' THEN
        chave := pg_backend_pid()::text || '@' || extract(epoch FROM clock_timestamp())::text;
        PERFORM set_config('vorta.chave_sessao', chave, false);
    END IF;
    RETURN chave;
END
$$;
