-- Demo plant, this workstation's scale and reader (company 1), keyed by the workstation name the
-- module computes (estacao.psql). The serial ports are Windows names that the workstation's port
-- map turns into the simulators' pseudo-terminals:
--   COM7  scale-sim, Toledo continuous output (STX SWA SWB SWC, 6 weight digits with 2 decimals,
--         6 tare digits, CR), 9600 8N1; stable after 3 identical readings;
--   COM8  reader-sim, codes ended by CR, 9600 8N1.
-- A second scale item (not the default) is scale-sim on TCP 127.0.0.1:4001 sending the
-- Prix/Filizola answer (STX, 5 digits with 2 decimals, ETX).

\ir estacao.psql

SELECT to_regclass('vorta_pcp.parametro_balanca_item') IS NOT NULL AS tem_perifericos \gset
\if :tem_perifericos

INSERT INTO vorta_pcp.balanca (id_balanca, nome_modelo_balanca, rotina) VALUES
    (1, 'TOLEDO 9091 - SAÍDA CONTÍNUA', 'T'),
    (2, 'FILIZOLA / PRIX - REDE', 'F');
SELECT setval('vorta_pcp.sq_balanca', 2) AS ultima_balanca \gset

INSERT INTO vorta_pcp.parametro_balanca
    (codigo_empresa, estacao, balanca, porta, bits_segundos, bits_dados, bits_parada, paridade,
     controle_fluxo, inicio_string, fim_string, posicoes_peso, tamanho_string, numero_decimais,
     posicoes_estab, caracter_estab, utiliza_estabilizacao_balanca, quantidade_verificacao_peso,
     sleep, utiliza_estabilizacao_balancao, porta_leitor, tipo_leitor, string_inicio_leitor,
     string_fim_leitor, bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor,
     paridade_leitor, controle_fluxo_leitor, terminal_sem_porta_serial, usa_spool_impressao_etiqueta,
     resolucao_impressora_zebra)
VALUES
    (1, :'estacao', 'TOLEDO 9091 - SAÍDA CONTÍNUA', 'COM7', 9600, 8, 1, 'NENHUM',
     'NENHUM', 2, 13, 5, 6, 2,
     3, NULL, 0, 3,
     0, 1, 'COM8', 'S', NULL,
     E'\r', 9600, 8, 1,
     'NENHUM', 'NENHUM', 0, 0,
     '1');

INSERT INTO vorta_pcp.parametro_balanca_item
    (id_parametro_balanca, id_balanca, padrao, descricao, comunicacao, porta, ip, ip_porta,
     detectar_porta_serial, inicio_string, fim_string, posicoes_peso, tamanho_string, numero_decimais,
     utiliza_estabilizacao_balanca, quantidade_verificacao_peso)
SELECT p.id_parametro_balanca, i.id_balanca, i.padrao, i.descricao, i.comunicacao, i.porta, i.ip, i.ip_porta,
       0, i.inicio_string, i.fim_string, i.posicoes_peso, i.tamanho_string, i.numero_decimais, 0, 3
  FROM vorta_pcp.parametro_balanca p
 CROSS JOIN (VALUES
        (1, 1, 'BALANÇA DO TRILHO - QUARTEIO', 'S', 'COM7', NULL, NULL, NULL::integer, NULL::integer, NULL::integer, NULL::integer, NULL::integer),
        (2, 0, 'BALANÇA DA GANCHEIRA (REDE)', 'I', NULL, '127.0.0.1', 4001, 2, 3, 2, 5, 2)
     ) i (id_balanca, padrao, descricao, comunicacao, porta, ip, ip_porta, inicio_string, fim_string,
          posicoes_peso, tamanho_string, numero_decimais)
 WHERE p.codigo_empresa = 1 AND p.estacao = :'estacao'
 ORDER BY i.id_balanca;

\endif
