-- Peripheral settings of the workstations: scale models, one settings row per company and
-- workstation, and the scales (items) of a workstation, each overriding the workstation's
-- serial and message settings where its column is not null.

CREATE SEQUENCE vorta_pcp.sq_balanca;
CREATE SEQUENCE vorta_pcp.sq_parametro_balanca;
CREATE SEQUENCE vorta_pcp.sq_parametro_balanca_item;

-- Scale models.
CREATE TABLE vorta_pcp.balanca (
    id_balanca integer PRIMARY KEY DEFAULT nextval('vorta_pcp.sq_balanca'),
    nome_modelo_balanca varchar(60) NOT NULL,
    rotina varchar(10),
    forma_envio_peso integer,
    posicao_inicio_seq_pesagem integer,
    tamanho_seq_pesagem integer
);

-- One row per company and workstation. ESTACAO holds upper-case names, as NomeEstacao gives them.
CREATE TABLE vorta_pcp.parametro_balanca (
    id_parametro_balanca integer PRIMARY KEY DEFAULT nextval('vorta_pcp.sq_parametro_balanca'),
    codigo_empresa integer NOT NULL REFERENCES vorta_fis.empresa (codigo_empresa),
    estacao varchar(60) NOT NULL,
    balanca varchar(60),
    -- scale settings an item may override
    armazena_buffer smallint,
    bits_dados integer,
    bits_parada numeric(3, 1),
    bits_segundos integer,
    caracter_estab varchar(5),
    caracter_zerada varchar(5),
    casas_decimais_arredonda_peso integer,
    controle_fluxo varchar(20),
    fim_string integer,
    inicio_string integer,
    intervalo_peso integer,
    mascara_string_peso varchar(60),
    numero_decimais integer,
    paridade varchar(20),
    porta varchar(60),
    posicoes_estab integer,
    posicoes_peso integer,
    quantidade_verificacao_peso integer,
    sleep integer,
    tamanho_string integer,
    utiliza_estabilizacao_balanca integer,
    variacao_verificacao_peso numeric(12, 3),
    -- the workstation's own
    utiliza_estabilizacao_balancao integer,
    porta_leitor varchar(60),
    tipo_leitor varchar(1),
    string_inicio_leitor varchar(20),
    string_fim_leitor varchar(20),
    bits_segundos_leitor integer,
    bits_dados_leitor integer,
    bits_parada_leitor numeric(3, 1),
    paridade_leitor varchar(20),
    controle_fluxo_leitor varchar(20),
    enviar_feedback_leitor_serial integer,
    ativa_leitor_2 integer,
    porta_leitor_2 varchar(60),
    tipo_leitor_2 varchar(1),
    string_inicio_leitor_2 varchar(20),
    string_fim_leitor_2 varchar(20),
    bits_segundos_leitor_2 integer,
    bits_dados_leitor_2 integer,
    bits_parada_leitor_2 numeric(3, 1),
    paridade_leitor_2 varchar(20),
    controle_fluxo_leitor_2 varchar(20),
    env_feedback_leitor_serial_2 integer,
    porta_leitor_ph varchar(60),
    tipo_leitor_ph varchar(1),
    bits_segundos_leitor_ph integer,
    bits_dados_leitor_ph integer,
    bits_parada_leitor_ph numeric(3, 1),
    paridade_leitor_ph varchar(20),
    controle_fluxo_leitor_ph varchar(20),
    utiliza_leitor_ph integer,
    string_inicio_leitor_ph varchar(20),
    string_fim_leitor_ph varchar(20),
    tamanho_medicao_ph integer,
    posicao_inicio_medicao_ph integer,
    numero_decimais_medicao_ph integer,
    usa_spool_impressao_etiqueta smallint,
    terminal_sem_porta_serial integer,
    utiliza_rfid integer,
    equip_clas_confirmacao_auto smallint,
    equip_clas_carc_ini_str varchar(20),
    equip_clas_carc_fim_str varchar(20),
    equip_clas_porta varchar(60),
    equip_clas_bits_segundos integer,
    equip_clas_bits_dados integer,
    equip_clas_bits_parada numeric(3, 1),
    equip_clas_paridade varchar(20),
    equip_clas_controle_fluxo varchar(20),
    equip_clas_inicio_toucinho smallint,
    equip_clas_tamanho_toucinho smallint,
    equip_clas_inicio_lombo smallint,
    equip_clas_tamanho_lombo smallint,
    equip_clas_inicio_pcm smallint,
    equip_clas_tamanho_pcm smallint,
    trocar_prod_balanca_zerada smallint,
    porta_impressora_1 varchar(60),
    porta_impressora_2 varchar(60),
    terminal_dif smallint,
    -- label printer resolution: '1' 203 dpi, '2' 300 dpi, '3' 600 dpi
    resolucao_impressora_zebra varchar(1) DEFAULT '1',
    CONSTRAINT parametro_balanca_estacao UNIQUE (codigo_empresa, estacao)
);

-- The scales of a workstation; PADRAO = 1 marks the one a screen takes when it names none.
CREATE TABLE vorta_pcp.parametro_balanca_item (
    id_parametro_balanca_item integer PRIMARY KEY DEFAULT nextval('vorta_pcp.sq_parametro_balanca_item'),
    id_parametro_balanca integer NOT NULL REFERENCES vorta_pcp.parametro_balanca (id_parametro_balanca)
        ON DELETE CASCADE,
    id_balanca integer REFERENCES vorta_pcp.balanca (id_balanca),
    padrao smallint DEFAULT 1,
    descricao varchar(60),
    comunicacao varchar(1),             -- 'S' serial, 'I' network
    ip varchar(100),
    ip_porta integer CHECK (ip_porta BETWEEN 1 AND 32767),
    detectar_porta_serial smallint DEFAULT 0,
    tamanho_buffer integer,
    forma_envio_peso integer,
    posicao_inicio_seq_pesagem integer,
    tamanho_seq_pesagem integer,
    comando_leitura_balanca smallint,
    protocolo_captura_peso smallint,
    -- overrides of the workstation's settings
    armazena_buffer smallint,
    bits_dados integer,
    bits_parada numeric(3, 1),
    bits_segundos integer,
    caracter_estab varchar(5),
    caracter_zerada varchar(5),
    casas_decimais_arredonda_peso integer,
    controle_fluxo varchar(20),
    fim_string integer,
    inicio_string integer,
    intervalo_peso integer,
    mascara_string_peso varchar(60),
    numero_decimais integer,
    paridade varchar(20),
    porta varchar(60),
    posicoes_estab integer,
    posicoes_peso integer,
    quantidade_verificacao_peso integer,
    sleep integer,
    tamanho_string integer,
    utiliza_estabilizacao_balanca integer,
    variacao_verificacao_peso numeric(12, 3)
);
CREATE INDEX parametro_balanca_item_parametro ON vorta_pcp.parametro_balanca_item (id_parametro_balanca);

-- VORTA_PCP.PKG_PARAMETRO_BALANCA_ITEM.SETAR_PORTA_SERIAL_BALANCA: records the serial port a
-- workstation found its scale on as that scale item's port.
CREATE FUNCTION vorta_pcp.pkg_parametro_balanca_item_setar_porta_serial_balanca(
    p_id_parametro_balanca_item numeric, p_porta text) RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    UPDATE vorta_pcp.parametro_balanca_item
       SET porta = upper(btrim(p_porta))
     WHERE id_parametro_balanca_item = p_id_parametro_balanca_item;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Item de balança % não encontrado.', p_id_parametro_balanca_item
            USING ERRCODE = 'no_data_found';
    END IF;
END
$$;

GRANT SELECT, INSERT, UPDATE, DELETE ON vorta_pcp.balanca, vorta_pcp.parametro_balanca,
    vorta_pcp.parametro_balanca_item TO vorta_user;
GRANT USAGE, SELECT, UPDATE ON SEQUENCE vorta_pcp.sq_balanca, vorta_pcp.sq_parametro_balanca,
    vorta_pcp.sq_parametro_balanca_item TO vorta_user;
GRANT EXECUTE ON FUNCTION vorta_pcp.pkg_parametro_balanca_item_setar_porta_serial_balanca(numeric, text)
    TO vorta_user;
