-- The line page (pesagem-painel): a login that may only read what the page shows, the
-- workstations connected now, the notices a stored, reversed or reprinted piece sends, and the
-- indexes its statements of the day need.

-- The login; its password is a deployment setting (pgpass or a libpq service), set by whoever
-- runs the server. It holds no role of the suite: it is not a member of vorta_user.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'pesagem_painel') THEN
        CREATE ROLE pesagem_painel LOGIN;
    END IF;
END
$$;
-- Belt and braces: even a statement that slips past the grants finds a read-only transaction.
ALTER ROLE pesagem_painel SET default_transaction_read_only = on;

GRANT USAGE ON SCHEMA vorta, vorta_pcp, vorta_ven, vorta_fis TO pesagem_painel;
GRANT SELECT ON vorta_fis.empresa, vorta_pcp.linha_producao, vorta_pcp.parametros,
    vorta_pcp.tabela_pcp, vorta_pcp.historico_horas_tabela_pcp, vorta_pcp.item_tabela_pcp,
    vorta_pcp.quarteio, vorta_pcp.lote_entrada, vorta_pcp.pallet, vorta_pcp.segunda_via,
    vorta_pcp.motivo_segunda_via, vorta_ven.produto
    TO pesagem_painel;

-- The workstations connected now: the live server sessions of the suite's logins on this
-- database (a session's own rows in vorta.vorta_session are private to it, and the host's are
-- consumed at the hand-over). Runs with the owner's rights so the page's login sees the other
-- sessions, but answers only the name a workstation gave (application_name), its address and
-- since when: never the statements or the login's rights.
CREATE FUNCTION vorta.painel_estacoes_conectadas()
    RETURNS TABLE (estacao text, endereco text, desde timestamp)
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog
    AS $$
    SELECT nullif(s.application_name, ''), host(s.client_addr), s.backend_start::timestamp
      FROM pg_stat_activity s
      JOIN pg_roles r ON r.oid = s.usesysid AND NOT r.rolsuper
     WHERE s.datname = current_database() AND s.backend_type = 'client backend'
       AND pg_has_role(s.usesysid, 'vorta_user', 'MEMBER')
     ORDER BY 1, 3
    $$;
REVOKE ALL ON FUNCTION vorta.painel_estacoes_conectadas() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION vorta.painel_estacoes_conectadas() TO pesagem_painel;

-- A notice on channel pesagem_painel when a piece is stored or reversed, or a label's second
-- copy is registered: the payload is the piece's production line ("*" when unknown, or for a
-- hook rack that leaves the line), so the page's service reads again only that line's company.
-- Delivered at commit; one per line and transaction (the server folds equal payloads).
CREATE FUNCTION vorta_pcp.painel_avisa() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
DECLARE
    v_linha integer;
BEGIN
    IF TG_TABLE_NAME = 'quarteio' THEN
        v_linha := NEW.id_linha_producao;
    ELSIF TG_TABLE_NAME = 'segunda_via' THEN
        SELECT l.id_linha_producao INTO v_linha
          FROM vorta_pcp.lote_entrada l WHERE l.id_lote_entrada = NEW.id_lote_entrada::bigint;
    END IF;
    PERFORM pg_notify('pesagem_painel', coalesce(v_linha::text, '*'));
    RETURN NULL;
END
$$;

CREATE TRIGGER painel_quarteio AFTER INSERT OR UPDATE OF data_estorno ON vorta_pcp.quarteio
    FOR EACH ROW EXECUTE FUNCTION vorta_pcp.painel_avisa();
CREATE TRIGGER painel_segunda_via AFTER INSERT ON vorta_pcp.segunda_via
    FOR EACH ROW EXECUTE FUNCTION vorta_pcp.painel_avisa();
-- A hook rack allocated to an address leaves the line's open racks.
CREATE TRIGGER painel_pallet AFTER UPDATE OF data_alocacao ON vorta_pcp.pallet
    FOR EACH ROW EXECUTE FUNCTION vorta_pcp.painel_avisa();

-- The day's reversals of a line and the day's second copies; the day's pieces of a line come
-- from quarteio_linha_data.
CREATE INDEX quarteio_linha_estorno ON vorta_pcp.quarteio (id_linha_producao, data_estorno)
    WHERE data_estorno IS NOT NULL;
CREATE INDEX segunda_via_data ON vorta_pcp.segunda_via (data_segunda_via);
