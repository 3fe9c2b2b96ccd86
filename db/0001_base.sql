-- Suite schemas, Oracle compatibility and the session objects the module's host hand-over uses.

CREATE EXTENSION IF NOT EXISTS orafce;

CREATE SCHEMA IF NOT EXISTS vorta;
CREATE SCHEMA IF NOT EXISTS vorta_pcp;
CREATE SCHEMA IF NOT EXISTS vorta_ven;
CREATE SCHEMA IF NOT EXISTS vorta_mat;
CREATE SCHEMA IF NOT EXISTS vorta_pec;
CREATE SCHEMA IF NOT EXISTS vorta_fis;
CREATE SCHEMA IF NOT EXISTS vorta_rh;

-- orafce's functions (SYSDATE, DUAL, NVL, ...) are only found with "oracle" on the path.
DO $$
BEGIN
    EXECUTE format('ALTER DATABASE %I SET search_path = "$user", public, oracle', current_database());
END
$$;
SET search_path = "$user", public, oracle;

-- vorta_user holds the suite's rights; workstation logins (pesagem) are its members.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'vorta_user') THEN
        CREATE ROLE vorta_user NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'pesagem') THEN
        CREATE ROLE pesagem LOGIN;
    END IF;
END
$$;
GRANT vorta_user TO pesagem;

GRANT USAGE ON SCHEMA vorta, vorta_pcp, vorta_ven, vorta_mat, vorta_pec, vorta_fis, vorta_rh,
    oracle TO vorta_user;
ALTER DEFAULT PRIVILEGES IN SCHEMA vorta, vorta_pcp, vorta_ven, vorta_mat, vorta_pec, vorta_fis, vorta_rh
    GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO vorta_user;
ALTER DEFAULT PRIVILEGES IN SCHEMA vorta, vorta_pcp, vorta_ven, vorta_mat, vorta_pec, vorta_fis, vorta_rh
    GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO vorta_user;

-- Session-private rows (Oracle's global temporary tables): every row carries the key of the
-- server session that wrote it and the public view shows a session only its own rows. The key
-- is the backend's pid plus its start time, so a reused pid never inherits old rows.
CREATE FUNCTION vorta.chave_sessao() RETURNS text
    LANGUAGE sql STABLE
    AS $$ SELECT pg_backend_pid()::text || '@' || extract(epoch FROM s.backend_start)::text
          FROM pg_stat_get_activity(pg_backend_pid()) s $$;

-- Rows of sessions that no longer exist are dropped whenever a session writes new ones.
CREATE FUNCTION vorta.limpa_sessoes_encerradas() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog
    AS $$
BEGIN
    EXECUTE format('DELETE FROM %I.%I t WHERE split_part(t.chave_sessao, ''@'', 1)::int'
                   ' NOT IN (SELECT pid FROM pg_stat_get_activity(NULL))',
                   TG_TABLE_SCHEMA, TG_TABLE_NAME);
    RETURN NULL;
END
$$;

CREATE TABLE vorta.vorta_session_dados (
    chave_sessao text NOT NULL DEFAULT vorta.chave_sessao(),
    name varchar(100) NOT NULL,
    c_value varchar(4000),
    n_value numeric
);
CREATE INDEX vorta_session_dados_sessao ON vorta.vorta_session_dados (chave_sessao);
CREATE TRIGGER vorta_session_limpeza AFTER INSERT ON vorta.vorta_session_dados
    FOR EACH STATEMENT EXECUTE FUNCTION vorta.limpa_sessoes_encerradas();

CREATE VIEW vorta.vorta_session AS
    SELECT name, c_value, n_value FROM vorta.vorta_session_dados
    WHERE chave_sessao = vorta.chave_sessao()
    WITH CHECK OPTION;

-- IN-list rows a list screen passes to its own queries; private to the session like above, so
-- two workstations using the same key never see each other's lists.
CREATE TABLE vorta.clausula_in_dados (
    chave_sessao text NOT NULL DEFAULT vorta.chave_sessao(),
    chave integer NOT NULL,
    numero numeric,
    data timestamp,
    caracter varchar(4000)
);
CREATE INDEX clausula_in_dados_sessao ON vorta.clausula_in_dados (chave_sessao, chave);
CREATE TRIGGER clausula_in_limpeza AFTER INSERT ON vorta.clausula_in_dados
    FOR EACH STATEMENT EXECUTE FUNCTION vorta.limpa_sessoes_encerradas();

CREATE VIEW vorta.clausula_in AS
    SELECT chave, numero, data, caracter FROM vorta.clausula_in_dados
    WHERE chave_sessao = vorta.chave_sessao()
    WITH CHECK OPTION;

-- One row of suite configuration.
CREATE TABLE vorta.config_vorta (
    id_config integer PRIMARY KEY DEFAULT 1 CHECK (id_config = 1),
    versao_controle_estoque integer NOT NULL DEFAULT 2,
    nome_sistema varchar(60) NOT NULL DEFAULT 'Vorta'
);
INSERT INTO vorta.config_vorta DEFAULT VALUES;

CREATE TABLE vorta_fis.empresa (
    codigo_empresa integer PRIMARY KEY,
    razao_social varchar(120) NOT NULL,
    nome_fantasia varchar(60),
    cnpj varchar(18)
);

CREATE TABLE vorta_ven.layout_exp (
    id_layout_exp integer PRIMARY KEY,
    descricao varchar(100) NOT NULL,
    ativo smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
    data_utilizacao timestamp
);


