-- Demo plant, registers: a beef slaughterhouse with a quartering hanging room and a deboning
-- line (company 1, SIF 3781). Users: the workstation login pesagem; the approver SUPERVISOR
-- (its login role comes from 0050_aprovador.sql when a password is given).

INSERT INTO vorta_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, sif, endereco, municipio, uf)
VALUES (1, 'FRIGORÍFICO VALE DO ARAGUAIA LTDA', 'FRIGOARAGUAIA', '04.311.620/0001-00', '3781',
        'Rodovia BR-070, Km 12, Zona Rural', 'Barra do Garças', 'MT');

INSERT INTO vorta.usuario_empresa (usuario, codigo_empresa) VALUES ('pesagem', 1);

-- --- storage ---------------------------------------------------------------------------------

INSERT INTO vorta_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, id_entidade_relacionada) VALUES
    (10, 1, 'ALMOXARIFADO TENDAL - QUARTEIO', NULL),
    (20, 1, 'ALMOXARIFADO DESOSSA', NULL),
    (30, 1, 'ALMOXARIFADO MATÉRIA-PRIMA - CARCAÇAS', NULL),
    -- stock of cattle slaughtered on behalf of their owner
    (90, 1, 'ESTOQUE DE TERCEIROS - AGROPECUÁRIA SÃO JOÃO', 5001);

INSERT INTO vorta_mat.camara (id_camara, codigo_camara, descricao, numero_camara, tipo_camara, codigo_almoxarifado) VALUES
    (1, 101, 'CÂMARA 01 - QUARTEIO', 1, 'P', 10),
    (2, 102, 'CÂMARA 02 - QUARTEIO E GANCHEIRAS', 2, 'P', 10),
    (3, 201, 'CÂMARA 03 - ESTOCAGEM DESOSSA', 3, 'P', 20),
    (4, 301, 'TÚNEL DE CONGELAMENTO 01', 4, 'T', 20),
    (5, 401, 'CÂMARA 05 - RESFRIAMENTO DE CARCAÇAS', 5, 'E', 30);

INSERT INTO vorta_mat.endereco_almoxarifado
    (id_endereco_almoxarifado, codigo_almoxarifado, id_camara, descricao, busca, ativo, situacao,
     tipo_endereco, numero_posicoes, modo_armazenagem, permite_misturar_produtos) VALUES
    (101, 10, 1, 'CÂMARA 01 - TRILHO 01', 'C01-T01', 1, 'L', 'C', 600, 'C', 1),
    (102, 10, 1, 'CÂMARA 01 - TRILHO 02', 'C01-T02', 1, 'L', 'C', 600, 'C', 1),
    (103, 10, 1, 'CÂMARA 01 - TRILHO 03', 'C01-T03', 1, 'B', 'C', 600, 'C', 1),
    (104, 10, 2, 'CÂMARA 02 - TRILHO 01', 'C02-T01', 1, 'L', 'C', 600, 'C', 1),
    (105, 10, 2, 'CÂMARA 02 - GANCHO 01 (PEÇA ÚNICA)', 'C02-G01', 1, 'L', 'U', 1, 'C', 1),
    (106, 10, 2, 'CÂMARA 02 - GANCHO 02 (PEÇA ÚNICA)', 'C02-G02', 1, 'L', 'U', 1, 'C', 1),
    (107, 10, 2, 'CÂMARA 02 - TRILHO 02 (SÓ TRASEIROS)', 'C02-T02', 1, 'L', 'C', 300, 'C', 0),
    (108, 10, 2, 'CÂMARA 02 - TRILHO 03 (DESATIVADO)', 'C02-T03', 0, 'L', 'C', 300, 'C', 1),
    (201, 20, 3, 'CÂMARA 03 - RUA A - GANCHEIRAS', 'C03-A', 1, 'L', 'C', 200, 'C', 1),
    (202, 20, 3, 'CÂMARA 03 - RUA B - PALLETS', 'C03-B', 1, 'L', 'C', 40, 'P', 1),
    (203, 20, 4, 'TÚNEL 01 - POSIÇÃO 01', 'T01-01', 1, 'L', 'U', 1, 'P', 1),
    (301, 30, 5, 'CÂMARA 05 - RESFRIAMENTO - TRILHO ÚNICO', 'C05-T01', 1, 'L', 'C', 500, 'C', 1);

INSERT INTO vorta_mat.motivo_bloqueio_endereco (id_motivo_bloqueio_endereco, descricao) VALUES
    (1, 'MANUTENÇÃO DO TRILHO (ROLDANAS)'),
    (2, 'LIMPEZA E HIGIENIZAÇÃO'),
    (3, 'INTERDIÇÃO PELO SIF');

-- Trail 03 of chamber 01 was released once and blocked again yesterday.
INSERT INTO vorta_mat.historico_bloqueio_endereco
    (id_endereco_almoxarifado, id_motivo_bloqueio_endereco, tipo, data, observacao, usuario) VALUES
    (103, 2, 'B', current_date - 10 + time '14:00', 'Higienização programada', 'pesagem'),
    (103, 2, 'D', current_date - 9 + time '07:30', 'Liberado após higienização', 'pesagem'),
    (103, 1, 'B', current_date - 1 + time '16:20', 'Roldanas do trilho travando', 'pesagem');

INSERT INTO vorta_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, tipo, especie_relacionada) VALUES
    (101, 'ENTRADA DE PRODUÇÃO - QUARTEIO', 'E', 'PRD'),
    (201, 'SAÍDA PARA PRODUÇÃO - CONSUMO DE CARCAÇA', 'S', 'CON');

-- --- families, groups, packaging, products ---------------------------------------------------

INSERT INTO vorta_pcp.familia (id_familia, codigo_familia, descricao, referencia_rastreabilidade) VALUES
    (1, 'TRA', 'TRASEIRO BOVINO', 1),
    (2, 'PA', 'PONTA DE AGULHA BOVINA', 2),
    (3, 'DIA', 'DIANTEIRO BOVINO', 3),
    (4, 'QBOV', 'QUARTEIO BOVINO', NULL),
    (5, 'DBOV', 'DESOSSA BOVINA', NULL),
    (6, 'CBOV', 'CARCAÇAS BOVINAS', NULL);

INSERT INTO vorta_pcp.grupo (id_grupo, id_familia, codigo_grupo, descricao) VALUES
    (41, 4, 'QMA', 'QUARTEIO BOVINO MACHO'),
    (42, 4, 'QFE', 'QUARTEIO BOVINO FÊMEA'),
    (51, 5, 'CTR', 'CORTES DO TRASEIRO'),
    (52, 5, 'CDI', 'CORTES DO DIANTEIRO'),
    (61, 6, 'CMA', 'CARCAÇA BOVINA MACHO'),
    (62, 6, 'CFE', 'CARCAÇA BOVINA FÊMEA');

INSERT INTO vorta_ven.embalagem (id_embalagem, descricao, peso) VALUES
    (1, 'MALHA TUBULAR DE ALGODÃO (QUARTEIO)', 0.150),
    (2, 'SACO PLÁSTICO A VÁCUO', 0.025),
    (3, 'CAIXA DE PAPELÃO 20 KG', 1.100);

-- One material per product, same code.
INSERT INTO vorta_mat.material (codigo_material, descricao, codigo_almoxarifado) VALUES
    (1001, 'CARCAÇA BOVINA MACHO', 30),
    (1002, 'CARCAÇA BOVINA FÊMEA', 30),
    (1101, 'CARCAÇA BOVINA MACHO CLASSIFICADA', 30),
    (1102, 'CARCAÇA BOVINA FÊMEA CLASSIFICADA', 30),
    (2001, 'TRASEIRO ESPECIAL BOVINO MACHO', 10),
    (2002, 'TRASEIRO ESPECIAL BOVINO FÊMEA', 10),
    (2003, 'DIANTEIRO BOVINO MACHO', 10),
    (2004, 'DIANTEIRO BOVINO FÊMEA', 10),
    (2005, 'PONTA DE AGULHA BOVINA MACHO', 10),
    (2006, 'PONTA DE AGULHA BOVINA FÊMEA', 10),
    (3001, 'PICANHA BOVINA', 20),
    (3002, 'CONTRAFILÉ BOVINO', 20),
    (3003, 'ALCATRA COMPLETA BOVINA', 20),
    (3004, 'ACÉM BOVINO', 20);

-- Quarters are bone-in (CCO) and hang on trolleys in a cotton stockinette (their individual
-- packaging tare); needle points and deboned cuts also go on hook racks, so none has a box.
INSERT INTO vorta_ven.produto
    (sequencial_produto, codigo_produto, descricao, codigo_material, id_grupo, id_embalagem, sexo,
     ignorar_sexo, tipo_classificacao, tipo_peca, quarto_traseiro, utiliza_gancheira,
     embalagem_individual, embalagem_coletiva, peso_liquido, dias_validade, quantidade_embalagem,
     quantidade_caixa_pallet, forma_movimentacao, imprime_etiqueta_quarteio, limite_peso_minimo,
     limite_peso_maximo, registro_rotulo, descricao_ministerio) VALUES
    (1, '1001', 'CARCAÇA BOVINA MACHO', 1001, 61, NULL, 'M', 0, 'CCO', NULL, 0, 0,
     NULL, NULL, 290.000, 3, 1, NULL, 'S', 0, NULL, NULL, NULL, 'CARCAÇA BOVINA'),
    (2, '1002', 'CARCAÇA BOVINA FÊMEA', 1002, 62, NULL, 'F', 0, 'CCO', NULL, 0, 0,
     NULL, NULL, 230.000, 3, 1, NULL, 'S', 0, NULL, NULL, NULL, 'CARCAÇA BOVINA'),
    (11, '1101', 'CARCAÇA BOVINA MACHO CLASSIFICADA', 1101, 61, NULL, 'M', 0, 'CCO', NULL, 0, 0,
     NULL, NULL, 290.000, 3, 1, NULL, 'S', 0, NULL, NULL, NULL, 'CARCAÇA BOVINA'),
    (12, '1102', 'CARCAÇA BOVINA FÊMEA CLASSIFICADA', 1102, 62, NULL, 'F', 0, 'CCO', NULL, 0, 0,
     NULL, NULL, 230.000, 3, 1, NULL, 'S', 0, NULL, NULL, NULL, 'CARCAÇA BOVINA'),
    (21, '2001', 'TRASEIRO ESPECIAL BOVINO MACHO (PISTOLA)', 2001, 41, NULL, 'M', 0, 'CCO', 1, 0, 0,
     0.150, 0, 72.000, 20, 1, NULL, 'E', 1, 40.000, 130.000, '0001/3781', 'CARNE BOVINA COM OSSO RESFRIADA - TRASEIRO ESPECIAL'),
    (22, '2002', 'TRASEIRO ESPECIAL BOVINO FÊMEA (PISTOLA)', 2002, 42, NULL, 'F', 0, 'CCO', 1, 0, 0,
     0.150, 0, 58.000, 20, 1, NULL, 'E', 1, 35.000, 110.000, '0001/3781', 'CARNE BOVINA COM OSSO RESFRIADA - TRASEIRO ESPECIAL'),
    (23, '2003', 'DIANTEIRO BOVINO MACHO 5 COSTELAS', 2003, 41, NULL, 'M', 0, 'CCO', 3, 0, 0,
     0.150, 0, 56.000, 20, 1, NULL, 'E', 1, 35.000, 110.000, '0002/3781', 'CARNE BOVINA COM OSSO RESFRIADA - DIANTEIRO'),
    (24, '2004', 'DIANTEIRO BOVINO FÊMEA 5 COSTELAS', 2004, 42, NULL, 'F', 0, 'CCO', 3, 0, 0,
     0.150, 0, 44.000, 20, 1, NULL, 'E', 1, 30.000, 90.000, '0002/3781', 'CARNE BOVINA COM OSSO RESFRIADA - DIANTEIRO'),
    (25, '2005', 'PONTA DE AGULHA BOVINA MACHO', 2005, 41, NULL, 'M', 0, 'CCO', 2, 0, 1,
     0.100, 0, 21.000, 20, 1, NULL, 'E', 1, 10.000, 45.000, '0003/3781', 'CARNE BOVINA COM OSSO RESFRIADA - PONTA DE AGULHA'),
    (26, '2006', 'PONTA DE AGULHA BOVINA FÊMEA', 2006, 42, NULL, 'F', 0, 'CCO', 2, 0, 1,
     0.100, 0, 17.000, 20, 1, NULL, 'E', 1, 10.000, 40.000, '0003/3781', 'CARNE BOVINA COM OSSO RESFRIADA - PONTA DE AGULHA'),
    (31, '3001', 'PICANHA BOVINA RESFRIADA A VÁCUO', 3001, 51, NULL, NULL, 1, 'CSO', 4, 0, 1,
     0.025, 0, 1.300, 45, 1, 40, 'E', 1, 0.800, 2.500, '0101/3781', 'CARNE BOVINA SEM OSSO RESFRIADA - PICANHA'),
    (32, '3002', 'CONTRAFILÉ BOVINO RESFRIADO A VÁCUO', 3002, 51, NULL, NULL, 1, 'CSO', 4, 0, 1,
     0.025, 0, 4.800, 45, 1, 40, 'E', 1, 3.000, 8.000, '0102/3781', 'CARNE BOVINA SEM OSSO RESFRIADA - CONTRAFILÉ'),
    (33, '3003', 'ALCATRA COMPLETA BOVINA RESFRIADA A VÁCUO', 3003, 51, NULL, NULL, 1, 'CSO', 4, 0, 1,
     0.025, 0, 7.500, 45, 1, 40, 'E', 1, 5.000, 11.000, '0103/3781', 'CARNE BOVINA SEM OSSO RESFRIADA - ALCATRA'),
    (34, '3004', 'ACÉM BOVINO RESFRIADO A VÁCUO', 3004, 52, NULL, NULL, 1, 'CSO', 6, 0, 1,
     0.025, 0, 8.000, 45, 1, 40, 'E', 1, 5.000, 12.000, '0104/3781', 'CARNE BOVINA SEM OSSO RESFRIADA - ACÉM');

-- Piece families list the materials of their pieces; the quartering family lists the classified
-- carcasses; deboning cuts come from the quarters.
INSERT INTO vorta_pcp.familia_materia_prima (id_familia, codigo_material) VALUES
    (1, 2001), (1, 2002),
    (2, 2005), (2, 2006),
    (3, 2003), (3, 2004),
    (4, 1101), (4, 1102),
    (5, 2001), (5, 2002), (5, 2003), (5, 2004),
    (6, 1001), (6, 1002);

INSERT INTO vorta_pcp.grupo_materia_prima (id_grupo, sequencial_produto) VALUES
    (41, 11), (42, 12),
    (51, 21), (51, 22), (52, 23), (52, 24),
    (61, 1), (62, 2);

-- --- slaughter registers ---------------------------------------------------------------------

INSERT INTO vorta_pec.linha_abate (id_linha_abate, descricao) VALUES
    (1, 'LINHA DE ABATE BOVINOS - BANDA A'),
    (2, 'LINHA DE ABATE BOVINOS - BANDA B');

INSERT INTO vorta_pec.especie_gado (id_especie_gado, descricao, sexo, sequencial_produto) VALUES
    (1, 'BOVINO MACHO', 'M', 1),
    (2, 'BOVINO FÊMEA', 'F', 2);

INSERT INTO vorta_pec.destino_abate
    (id_destino_abate, descricao, mercado_interno, tipo_destino, modelo_rastreabilidade,
     validar_sexo_carcaca_quarteio, utiliza_controle_peca, data_producao_data_abate) VALUES
    (1, 'MERCADO INTERNO', 1, 'D', 'N', 1, 0, 0),
    (2, 'EXPORTAÇÃO - UNIÃO EUROPEIA', 0, 'E', 'S', 1, 0, 0);

INSERT INTO vorta_pec.motivo_desclassificacao (sigla, descricao) VALUES
    ('CON', 'CONTUSÃO'),
    ('HEM', 'HEMATOMA'),
    ('FAC', 'FALHA DE ACABAMENTO DE GORDURA'),
    ('ABS', 'ABSCESSO'),
    ('CIS', 'CISTICERCOSE');

-- Quarters take carcasses disqualified for bruises, haematomas or poor fat cover; an abscess
-- or cysticercosis keeps the carcass off the quartering line.
INSERT INTO vorta_pec.motivo_desclass_quarteio (sequencial_produto, sigla_motivo_desclassificacao)
SELECT p.sequencial_produto, m.sigla
  FROM vorta_ven.produto p CROSS JOIN (VALUES ('CON'), ('HEM'), ('FAC')) m (sigla)
 WHERE p.sequencial_produto BETWEEN 21 AND 26;

INSERT INTO vorta_pcp.parametro_quarteio_motivo (sequencial_produto, sigla)
SELECT sequencial_produto, sigla_motivo_desclassificacao FROM vorta_pec.motivo_desclass_quarteio;

INSERT INTO vorta_pcp.parametro_quarteio_especie (sequencial_produto, id_especie_gado) VALUES
    (21, 1), (23, 1), (25, 1),
    (22, 2), (24, 2), (26, 2);

INSERT INTO vorta_pec.parametros (codigo_empresa, layout_etiqueta_classificacao, quantidade_etiquetas)
VALUES (1, NULL, 1);

-- --- production lines, parameters, rights ----------------------------------------------------

INSERT INTO vorta_pcp.linha_producao
    (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo, codigo_fabrica,
     codigo_almoxarifado_producao, id_endereco_almoxarifado, dias_limite_data_abate,
     desativar_controle_pc_produz) VALUES
    (1, 1, 'TENDAL - QUARTEIO BOVINO', 1, 'T', '1', 10, 101, 3, 0),
    (2, 1, 'DESOSSA - LINHA 01', 1, 'D', '1', 20, 201, 5, 0);

INSERT INTO vorta_pcp.usuario_linha_producao (id_linha_producao, usuario) VALUES
    (1, 'pesagem'), (2, 'pesagem');

-- Layouts are set by 0060_etiquetas.sql, which creates them.
INSERT INTO vorta_pcp.parametros
    (codigo_empresa, tipo_mov_quarteio_entrada, tipo_mov_quarteio_saida, endereco_almox_quarteio,
     tara_carretilha, tara_gancheira, limite_peso_minimo_quarteio, pecas_maxima_gancheira,
     ordem_producao_quarteio, utiliza_bloq_mot_desclas_quart, imprime_etiq_estoque_quartos,
     validar_padrao_etq_rastreab, padrao_etq_rastreabilidade, bloqueia_quarteio_pesagem_conf,
     dias_bloqueio_quarteio_abate, utiliza_bloq_quarteio_dt_abate, limite_tempo_estorno_etiqueta,
     desmontar_gancheira_automatic, imprimir_etq_gancheira_pallet, informa_camara_enderecamento)
VALUES (1, 101, 201, 101, 1.200, 2.500, 50, 12, NULL, 1, 1, 1, 'A', 0, 3, 0, 30, 0, 1, 0);

INSERT INTO vorta_pcp.parametro_usuario_estorno (codigo_empresa, usuario, tipo_permissao_estorno, forma_leitura)
VALUES (1, 'pesagem', 'T', 'M');

INSERT INTO vorta_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, valida_peso) VALUES
    (1, 1, 1, 'LOTE PADRÃO - QUARTEIO (VALIDA PESO)', 1),
    (2, 1, 2, 'LOTE PADRÃO - DESOSSA', 0);

-- Stock labels: 8-digit box number followed by the 3-digit plant code.
INSERT INTO vorta_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao)
VALUES (1, 11, 'ETIQUETA DE ESTOQUE - CAIXA + FÁBRICA');
INSERT INTO vorta_pcp.item_parametro_codigo_barras
    (id_item_parametro_codigo_barras, id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos) VALUES
    (1, 1, 'NUMERO_CAIXA', 1, 8),
    (2, 1, 'CODIGO_FABRICA', 9, 3);

INSERT INTO vorta_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) VALUES
    (1, 'ETIQUETA DANIFICADA'),
    (2, 'ETIQUETA ILEGÍVEL'),
    (3, 'FALHA NA IMPRESSORA'),
    (4, 'TROCA DE EMBALAGEM');

-- Login names in upper case, as the approval login sends them.
INSERT INTO vorta_rh.funcionario (id_funcionario, nome, username, cracha, permite_impressao_2_via) VALUES
    (1, 'CARLOS EDUARDO MENDES (SUPERVISOR DE PRODUÇÃO)', 'SUPERVISOR', '000187', 1),
    (2, 'OPERADOR DA BALANÇA DO QUARTEIO', 'PESAGEM', '000342', 0);
