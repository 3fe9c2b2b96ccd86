-- Label production: layouts (template and field kinds), box numbering, second copies, the
-- workstation's printer resolution and the printer graphic packages.
-- Tables shared with other files are created only when missing and then get the columns the
-- label generator reads, so this file holds whether or not those files created them first.

SET search_path = "$user", public, oracle;

-- --- layouts -------------------------------------------------------------------------------

ALTER TABLE vorta_ven.layout_exp
    ADD COLUMN IF NOT EXISTS prefixo varchar(30),
    ADD COLUMN IF NOT EXISTS extensao varchar(10),
    ADD COLUMN IF NOT EXISTS tipo varchar(10),
    ADD COLUMN IF NOT EXISTS id_idioma numeric,
    ADD COLUMN IF NOT EXISTS sql text,
    -- 1 = template layout; null or anything else = field layout.
    ADD COLUMN IF NOT EXISTS novo_layout numeric,
    ADD COLUMN IF NOT EXISTS layout_etiqueta text,
    ADD COLUMN IF NOT EXISTS layout_etiqueta_300dpi text,
    ADD COLUMN IF NOT EXISTS layout_etiqueta_600dpi text;

-- A record is one output line of a field layout.
CREATE TABLE IF NOT EXISTS vorta_ven.layout_exp_registro (
    id_layout_exp_registro integer PRIMARY KEY,
    id_layout_exp integer NOT NULL REFERENCES vorta_ven.layout_exp (id_layout_exp) ON DELETE CASCADE,
    ordem integer NOT NULL,
    fixo smallint NOT NULL DEFAULT 0,
    descricao varchar(100)
);
CREATE INDEX IF NOT EXISTS layout_exp_registro_layout ON vorta_ven.layout_exp_registro (id_layout_exp, ordem);

-- TIPO 'V' = a column of the layout statement, 'U' = the same holding hexadecimal UTF-16 text,
-- anything else = constant text.
CREATE TABLE IF NOT EXISTS vorta_ven.layout_exp_campo (
    id_layout_exp_campo integer PRIMARY KEY,
    id_layout_exp_registro integer NOT NULL
        REFERENCES vorta_ven.layout_exp_registro (id_layout_exp_registro) ON DELETE CASCADE,
    ordem integer NOT NULL,
    tipo varchar(1) NOT NULL DEFAULT 'V',
    formato varchar(60),
    tamanho integer,
    conteudo varchar(4000),
    nome varchar(100),
    elimina_espaco_vazio smallint
);
CREATE INDEX IF NOT EXISTS layout_exp_campo_registro ON vorta_ven.layout_exp_campo (id_layout_exp_registro, ordem);

-- Oracle's TO_CHAR(number, format, 'NLS_NUMERIC_CHARACTERS=''dg''') for field layouts: D and G
-- of the format become the given decimal and group characters whatever the server's locale.
-- A format holding D or G cannot hold a literal point or comma (Oracle refuses the mix), so
-- the separators of the result all come from D and G.
CREATE OR REPLACE FUNCTION vorta_ven.to_char_nls(p_valor numeric, p_formato text, p_nls text)
    RETURNS text
    LANGUAGE plpgsql STABLE
    SET lc_numeric = 'C'
    AS $$
DECLARE
    m text[];
    resultado text;
BEGIN
    resultado := to_char(p_valor, p_formato);
    IF resultado IS NULL OR upper(p_formato) !~ '[DG]' THEN
        RETURN resultado;
    END IF;
    m := regexp_match(coalesce(p_nls, ''), 'NLS_NUMERIC_CHARACTERS\s*=\s*''?(.)(.)', 'i');
    IF m IS NULL THEN
        RETURN resultado;
    END IF;
    RETURN translate(resultado, '.,', m[1] || m[2]);
END
$$;

-- --- workstation's printer resolution --------------------------------------------------------

CREATE TABLE IF NOT EXISTS vorta_pcp.parametro_balanca (
    id_parametro_balanca numeric PRIMARY KEY
);
ALTER TABLE vorta_pcp.parametro_balanca
    ADD COLUMN IF NOT EXISTS codigo_empresa integer,
    ADD COLUMN IF NOT EXISTS estacao varchar(60),
    -- "1" = 203 dpi, "2" = 300 dpi, "3" = 600 dpi.
    ADD COLUMN IF NOT EXISTS resolucao_impressora_zebra varchar(1) DEFAULT '1';

-- --- box numbering and second copies -----------------------------------------------------------

ALTER TABLE vorta_fis.empresa ADD COLUMN IF NOT EXISTS sif varchar(10);

CREATE TABLE IF NOT EXISTS vorta_pcp.linha_producao (
    id_linha_producao numeric PRIMARY KEY
);
ALTER TABLE vorta_pcp.linha_producao
    ADD COLUMN IF NOT EXISTS codigo_empresa integer,
    ADD COLUMN IF NOT EXISTS codigo_fabrica varchar(10);

CREATE TABLE IF NOT EXISTS vorta_pcp.parametro_numero_etiqueta (
    codigo_empresa integer PRIMARY KEY
);
ALTER TABLE vorta_pcp.parametro_numero_etiqueta
    -- Number picture: 0 = digit always written, # = digit when significant, others copied.
    ADD COLUMN IF NOT EXISTS formato_numero_caixa varchar(30),
    -- 1 = append the production line's factory code.
    ADD COLUMN IF NOT EXISTS imprime_empresa smallint DEFAULT 0;

CREATE SEQUENCE IF NOT EXISTS vorta_pcp.sq_numero_caixa;

CREATE TABLE IF NOT EXISTS vorta_pcp.lote_entrada (
    id_lote_entrada numeric PRIMARY KEY
);
ALTER TABLE vorta_pcp.lote_entrada
    ADD COLUMN IF NOT EXISTS numero_caixa varchar(30),
    -- 1 while a second copy of the lot's label is being printed.
    ADD COLUMN IF NOT EXISTS segunda_via smallint DEFAULT 0;
CREATE INDEX IF NOT EXISTS lote_entrada_numero_caixa ON vorta_pcp.lote_entrada (numero_caixa);

CREATE SEQUENCE IF NOT EXISTS vorta_pcp.sq_segunda_via;
CREATE TABLE IF NOT EXISTS vorta_pcp.segunda_via (
    id_segunda_via numeric PRIMARY KEY DEFAULT nextval('vorta_pcp.sq_segunda_via')
);
ALTER TABLE vorta_pcp.segunda_via
    ADD COLUMN IF NOT EXISTS id_lote_entrada numeric,
    ADD COLUMN IF NOT EXISTS id_motivo_segunda_via numeric,
    ADD COLUMN IF NOT EXISTS estacao varchar(60),
    ADD COLUMN IF NOT EXISTS data_segunda_via timestamp DEFAULT localtimestamp;
CREATE INDEX IF NOT EXISTS segunda_via_lote ON vorta_pcp.segunda_via (id_lote_entrada);

-- --- printer graphic packages ------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS vorta_pcp.pacote_grf (
    id_pacote_grf numeric PRIMARY KEY,
    descricao varchar(100) NOT NULL
);

-- ARQUIVO is the file's whole content; it reaches the printer unchanged.
CREATE TABLE IF NOT EXISTS vorta_pcp.arquivos_grf (
    id_arquivos_grf numeric PRIMARY KEY,
    id_pacote_grf numeric NOT NULL REFERENCES vorta_pcp.pacote_grf (id_pacote_grf) ON DELETE CASCADE,
    nome_arquivo varchar(255) NOT NULL,
    arquivo text
);
CREATE INDEX IF NOT EXISTS arquivos_grf_pacote ON vorta_pcp.arquivos_grf (id_pacote_grf);

-- Which packages a label layout needs.
CREATE TABLE IF NOT EXISTS vorta_ven.layout_exp_grf (
    id_layout_exp integer NOT NULL REFERENCES vorta_ven.layout_exp (id_layout_exp) ON DELETE CASCADE,
    id_pacote_grf numeric NOT NULL REFERENCES vorta_pcp.pacote_grf (id_pacote_grf) ON DELETE CASCADE,
    PRIMARY KEY (id_layout_exp, id_pacote_grf)
);

-- One row per graphic file sent to a printer; kept when the package goes.
CREATE SEQUENCE IF NOT EXISTS vorta_pcp.sq_arquivos_grf_impressao;
CREATE TABLE IF NOT EXISTS vorta_pcp.arquivos_grf_impressao (
    id_arquivos_grf_impressao numeric PRIMARY KEY,
    id_arquivos_grf numeric,
    descricao_pacote varchar(100),
    nome_arquivo varchar(255),
    data_impressao timestamp NOT NULL,
    usuario_impressao varchar(60),
    estacao_trabalho varchar(60),
    porta_impressao varchar(255)
);

GRANT EXECUTE ON FUNCTION vorta_ven.to_char_nls(numeric, text, text) TO vorta_user;
