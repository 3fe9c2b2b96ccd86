-- Server-session packages: current company, national settings, layout use and error wording.
-- A package member SCHEMA.PKG.MEMBER is the function schema.pkg_member.

-- The current company lives in a session setting, so each server session has its own.
CREATE FUNCTION vorta.pkg_vorta_get_empresa() RETURNS integer
    LANGUAGE sql STABLE
    AS $$ SELECT coalesce(nullif(current_setting('vorta.empresa', true), '')::integer, 1) $$;

CREATE FUNCTION vorta.pkg_vorta_set_empresa(p_empresa numeric) RETURNS void
    LANGUAGE sql
    AS $$ SELECT set_config('vorta.empresa', trunc(p_empresa)::integer::text, false) $$;

-- Dates as day/month/year and ISO output, which the module's result reader expects.
CREATE FUNCTION vorta.set_nls_parameters() RETURNS void
    LANGUAGE sql
    AS $$ SELECT set_config('DateStyle', 'ISO, DMY', false) $$;

CREATE FUNCTION vorta_ven.pkg_layout_exp_setar_data_utilizacao(p_id_layout_exp numeric) RETURNS void
    LANGUAGE sql
    AS $$ UPDATE vorta_ven.layout_exp SET data_utilizacao = localtimestamp
          WHERE id_layout_exp = p_id_layout_exp $$;

-- The suite's wording of a technical message: the failures an operator can meet become a
-- sentence he can act on; anything else comes back as it was given.
CREATE FUNCTION vorta.pkg_erro_mensagem_erro(p_mensagem text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
    AS $$
DECLARE
    m text[];
    primeira text;
BEGIN
    IF p_mensagem IS NULL OR btrim(p_mensagem) = '' THEN
        RETURN p_mensagem;
    END IF;
    -- The first line without the severity word is the message proper.
    primeira := regexp_replace(split_part(p_mensagem, E'\n', 1), '^\s*(ERRO|ERROR|FATAL)\s*:\s*', '');

    m := regexp_match(primeira, 'duplicate key value violates unique constraint "([^"]+)"');
    IF m IS NOT NULL THEN
        RETURN 'Registro já existente: os dados informados repetem um registro gravado (regra ' || m[1] || ').';
    END IF;
    m := regexp_match(primeira, 'update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)" on table "([^"]+)"');
    IF m IS NOT NULL THEN
        RETURN 'O registro não pode ser alterado nem excluído: ele é usado em ' || m[3] || ' (regra ' || m[2] || ').';
    END IF;
    m := regexp_match(primeira, 'insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)"');
    IF m IS NOT NULL THEN
        RETURN 'Referência inválida: um valor informado não existe no cadastro relacionado (regra ' || m[2] || ').';
    END IF;
    m := regexp_match(primeira, 'null value in column "([^"]+)"(?: of relation "([^"]+)")? violates not-null constraint');
    IF m IS NOT NULL THEN
        RETURN 'O campo ' || upper(m[1]) || ' é obrigatório e não foi informado.';
    END IF;
    m := regexp_match(primeira, 'new row for relation "([^"]+)" violates check constraint "([^"]+)"');
    IF m IS NOT NULL THEN
        RETURN 'Valor não permitido: os dados informados não atendem à regra ' || m[2] || '.';
    END IF;
    m := regexp_match(primeira, 'permission denied for (?:table|relation|view|sequence|schema|function|procedure) (\S+)');
    IF m IS NOT NULL THEN
        RETURN 'Acesso negado a ' || m[1] || '. Procure o administrador do sistema.';
    END IF;
    IF primeira ~* '(server closed the connection|no connection to the server|terminating connection|connection to server .* failed|could not connect to server|could not receive data from server|could not send data to server|connection not open)' THEN
        RETURN 'A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.';
    END IF;
    RETURN p_mensagem;
END
$$;

-- Messages raised by the suite's packages come here too.
CREATE FUNCTION vorta.pkg_erro_mensagem_pkg(p_mensagem text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT vorta.pkg_erro_mensagem_erro(p_mensagem) $$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA vorta, vorta_ven TO vorta_user;
