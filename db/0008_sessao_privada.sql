-- Session-private rows reachable only by their own session, whatever path a workstation takes:
-- the tables under the views answer a session its own rows alone (row-level security), and the
-- views apply the same rule as the caller.

-- The key comes from the server's own record of the backend (pid and start time), which a session
-- cannot choose; a key kept in a session setting could be set to another session's. Read with the
-- schema owner's rights (it must be a superuser or hold pg_read_all_stats) so a session that took
-- another role (SET ROLE vorta_user) still sees its own start time.
CREATE OR REPLACE FUNCTION vorta.chave_sessao() RETURNS text
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog
    AS $$ SELECT pg_backend_pid()::text || '@' || extract(epoch FROM s.backend_start)::text
          FROM pg_stat_get_activity(pg_backend_pid()) s $$;

-- Rows of sessions that no longer exist are dropped whenever a session writes new ones. Whole
-- keys are compared, so rows left under a pid that a new backend reuses go too. Runs with the
-- owner's rights, which row-level security does not restrict.
CREATE OR REPLACE FUNCTION vorta.limpa_sessoes_encerradas() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog
    AS $$
BEGIN
    EXECUTE format('DELETE FROM %I.%I t WHERE t.chave_sessao NOT IN ('
                   ' SELECT s.pid::text || ''@'' || extract(epoch FROM s.backend_start)::text'
                   ' FROM pg_stat_get_activity(NULL) s WHERE s.backend_start IS NOT NULL)',
                   TG_TABLE_SCHEMA, TG_TABLE_NAME);
    RETURN NULL;
END
$$;

DO $$
DECLARE
    t record;
BEGIN
    FOR t IN SELECT * FROM (VALUES
                 ('vorta', 'vorta_session_dados', 'vorta_session'),
                 ('vorta', 'clausula_in_dados', 'clausula_in'),
                 ('vorta_fis', 'inconsistencia_contabilizacao_dados', 'inconsistencia_contabilizacao'),
                 ('vorta_fis', 'inconsistencia_pendente_dados', 'inconsistencia_pendente'))
             AS v(esquema, tabela, visao)
    LOOP
        EXECUTE format('ALTER TABLE %I.%I ENABLE ROW LEVEL SECURITY', t.esquema, t.tabela);
        -- The key is read once per statement (a sub-select), not once per row.
        EXECUTE format('CREATE POLICY sessao_propria ON %I.%I'
                       ' USING (chave_sessao = (SELECT vorta.chave_sessao()))'
                       ' WITH CHECK (chave_sessao = (SELECT vorta.chave_sessao()))',
                       t.esquema, t.tabela);
        EXECUTE format('ALTER VIEW %I.%I SET (security_invoker = true)', t.esquema, t.visao);
        EXECUTE format('REVOKE ALL ON %I.%I FROM PUBLIC', t.esquema, t.tabela);
    END LOOP;
END
$$;
