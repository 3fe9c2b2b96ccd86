-- Accounting inconsistencies: the online posting leaves what it could not post in its session's
-- pending store; grava_inconsistencia publishes them for the inconsistency list and
-- zera_inconsistencia resets the store. Both are private to the server session, as the posting is.

CREATE TABLE vorta_fis.inconsistencia_contabilizacao_dados (
    chave_sessao text NOT NULL DEFAULT vorta.chave_sessao(),
    codigo_empresa integer NOT NULL,
    data timestamp NOT NULL,
    chave numeric NOT NULL,
    especie varchar(20),
    documento varchar(40),
    descricao_erro varchar(4000) NOT NULL
);
CREATE INDEX inconsistencia_contabilizacao_sessao ON vorta_fis.inconsistencia_contabilizacao_dados (chave_sessao);
CREATE TRIGGER inconsistencia_contabilizacao_limpeza AFTER INSERT ON vorta_fis.inconsistencia_contabilizacao_dados
    FOR EACH STATEMENT EXECUTE FUNCTION vorta.limpa_sessoes_encerradas();

CREATE VIEW vorta_fis.inconsistencia_contabilizacao AS
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM vorta_fis.inconsistencia_contabilizacao_dados
    WHERE chave_sessao = vorta.chave_sessao()
    WITH CHECK OPTION;

-- What a failed posting found, until it is published.
CREATE TABLE vorta_fis.inconsistencia_pendente_dados (
    chave_sessao text NOT NULL DEFAULT vorta.chave_sessao(),
    codigo_empresa integer NOT NULL,
    data timestamp NOT NULL,
    chave numeric NOT NULL,
    especie varchar(20),
    documento varchar(40),
    descricao_erro varchar(4000) NOT NULL
);
CREATE TRIGGER inconsistencia_pendente_limpeza AFTER INSERT ON vorta_fis.inconsistencia_pendente_dados
    FOR EACH STATEMENT EXECUTE FUNCTION vorta.limpa_sessoes_encerradas();

CREATE VIEW vorta_fis.inconsistencia_pendente AS
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM vorta_fis.inconsistencia_pendente_dados
    WHERE chave_sessao = vorta.chave_sessao()
    WITH CHECK OPTION;

CREATE FUNCTION vorta_fis.pkg_inconsistencia_contabil_grava_inconsistencia() RETURNS void
    LANGUAGE sql
    AS $$ INSERT INTO vorta_fis.inconsistencia_contabilizacao
              (codigo_empresa, data, chave, especie, documento, descricao_erro)
          SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
          FROM vorta_fis.inconsistencia_pendente $$;

CREATE FUNCTION vorta_fis.pkg_inconsistencia_contabil_zera_inconsistencia() RETURNS void
    LANGUAGE sql
    AS $$ DELETE FROM vorta_fis.inconsistencia_pendente $$;

GRANT SELECT, INSERT, UPDATE, DELETE ON vorta_fis.inconsistencia_contabilizacao, vorta_fis.inconsistencia_pendente
    TO vorta_user;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA vorta_fis TO vorta_user;
