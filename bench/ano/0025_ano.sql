-- A year of production before the demo plant's days, for the benchmarks: the demo plant as it
-- would be after its first year. Loaded between the demo's slaughter (0020) and its production
-- (0030), so the demo's own weighings, lots and pallets come after the year's in every sequence,
-- as they would at a real plant. Seeded: the same rows on every run.
--
-- Day i (1 oldest ... 365, four days before today) quarters the 1,400 carcasses slaughtered the
-- day before, of two slaughter lines, one order a day: hind and front quarters of both sides at
-- the quarter station (5,600 pieces), the needle points of 151 carcasses at the hook-rack
-- station, one hook rack per carcass, allocated to the line's address and closed. Every third
-- day's quarters hang on the line's address (C01-T01), the others on two more trails. About 7 a
-- day are reversed and weighed again; lots older than 30 days are shipped. Four logins weigh in
-- turns; "conferente" may reverse but never weighed.
--
--   records     100000000 + i * 10000 + n      carcass weighings  1000000 + (i - 1) * 1400 + n
--   orders      100000 + i                     pieces (weighing = lot) k = carcass * 6 + piece
--   pallets     100000 + (i - 1) * 151 + n     box numbers        10000000 + k, plant 001

\ir ../../db/demo/estacao.psql
SELECT set_config('demo.estacao', :'estacao', false) AS estacao_sessao \gset
SELECT setseed(0.24) AS semente \gset

-- Bulk load: the year's rows are consistent by construction, so the foreign-key checks are
-- skipped (and kept totals are computed once at the end).
SET session_replication_role = replica;

CREATE TEMP TABLE ano_dia AS
SELECT i, current_date - 4 - (365 - i) AS producao, current_date - 5 - (365 - i) AS abate
  FROM generate_series(1, 365) i;

INSERT INTO vorta.usuario_empresa (usuario, codigo_empresa)
VALUES ('operador1', 1), ('operador2', 1), ('operador3', 1), ('conferente', 1)
ON CONFLICT DO NOTHING;
INSERT INTO vorta_pcp.usuario_linha_producao (id_linha_producao, usuario)
SELECT 1, u FROM (VALUES ('operador1'), ('operador2'), ('operador3'), ('conferente')) v (u)
ON CONFLICT DO NOTHING;
INSERT INTO vorta_pcp.parametro_usuario_estorno (codigo_empresa, usuario, tipo_permissao_estorno, forma_leitura)
VALUES (1, 'operador1', 'U', 'M'), (1, 'operador2', 'U', 'M'), (1, 'operador3', 'U', 'M'),
       (1, 'conferente', 'T', 'M')
ON CONFLICT DO NOTHING;

-- --- slaughter ---------------------------------------------------------------------------------

INSERT INTO vorta_pec.ordem_compra_gado
    (id_ordem_compra_gado, codigo_empresa, id_entidade_proprietario, nome_proprietario, tipo_abate,
     data_abate, quantidade_cabecas)
SELECT 100000 + i, 1, 4001, 'FAZENDA SANTA RITA - JOSÉ ALMEIDA', 'P', abate, 1400 FROM ano_dia;

INSERT INTO vorta_pec.lote_abate (id_lote_abate, codigo_empresa, id_ordem_compra_gado, id_destino_abate, data_abate, quantidade_cabecas)
SELECT 100000 + i, 1, 100000 + i, 1 + (i % 7 = 0)::int, abate, 1400 FROM ano_dia;

CREATE TEMP TABLE ano_carcaca AS
SELECT d.i, d.producao, d.abate, n, 100000000::bigint + d.i * 10000 + n AS registro,
       1000000 + (d.i - 1) * 1400 + n AS pesagem,
       CASE WHEN n % 3 = 0 THEN 2 ELSE 1 END AS especie,
       round((CASE WHEN n % 3 = 0 THEN 112 ELSE 140 END + random() * 16)::numeric, 1) AS peso1,
       round((CASE WHEN n % 3 = 0 THEN 112 ELSE 140 END + random() * 16)::numeric, 1) AS peso2
  FROM ano_dia d CROSS JOIN generate_series(1, 1400) n;

INSERT INTO vorta_pec.registro_abate
    (id_registro_abate, codigo_empresa, id_lote_abate, data_abate, sequencia_abate, id_especie, sexo,
     cracha, id_linha_abate, id_linha_abate_b, id_carcaca_pesagem)
SELECT registro, 1, 100000 + i, abate, n, especie, CASE especie WHEN 2 THEN 'F' ELSE 'M' END,
       to_char(abate, 'DDMM') || lpad(n::text, 4, '0'), 1 + n % 2, 2 - n % 2, pesagem
  FROM ano_carcaca;

INSERT INTO vorta_pec.carcaca_pesagem
    (id_carcaca_pesagem, id_registro_abate, data_pesagem, peso1, peso2,
     sequencial_produto_carcaca_1, sequencial_produto_carcaca_2, usuario)
SELECT pesagem, registro, abate + time '07:00' + n * interval '30 seconds', peso1, peso2,
       10 + especie, 10 + especie, 'pesagem'
  FROM ano_carcaca;

-- --- orders --------------------------------------------------------------------------------------

INSERT INTO vorta_pcp.tabela_pcp
    (id_tabela_pcp, codigo_empresa, descricao, origem, situacao, id_linha_producao, id_familia,
     prioridade, data_programacao, data_encerramento, operacao)
SELECT 100000 + i, 1, 'OP TENDAL ' || to_char(producao, 'DD/MM/YYYY') || ' - QUARTEIO BOVINO',
       'T', 'E', 1, 4, 1, producao, producao + time '22:30', 'Q'
  FROM ano_dia;

-- Their working periods, items and raw materials come from the demo's production file, which
-- gives every quartering order its own.

-- --- hook racks --------------------------------------------------------------------------------

CREATE TEMP TABLE ano_peca AS
SELECT c.i, c.producao, c.abate, c.n, c.registro, c.pesagem, c.especie, b.banda, t.tipo,
       ((c.i - 1) * 1400 + c.n - 1)::bigint * 6 + (b.banda - 1) * 3 + t.tipo AS k,
       c.producao + time '05:00' + (((c.n - 1) * 6 + (b.banda - 1) * 3 + t.tipo) * 6.8) * interval '1 second' AS quando,
       round(CASE b.banda WHEN 1 THEN c.peso1 ELSE c.peso2 END * 0.98
             * CASE t.tipo WHEN 1 THEN 0.47 WHEN 2 THEN 0.14 ELSE 0.39 END * 20) / 20 AS peso,
       CASE WHEN t.tipo = 2 THEN 100000 + (c.i - 1) * 151 + c.n END AS pallet,
       (ARRAY['pesagem', 'operador1', 'operador2', 'operador3'])[1 + (c.i + (c.n > 700)::int) % 4] AS usuario,
       CASE WHEN t.tipo = 2 THEN 101 ELSE (ARRAY[101, 102, 104])[1 + c.i % 3] END AS endereco,
       t.tipo = 1 AND b.banda = 1 AND random() < 0.005 AS estornada
  FROM ano_carcaca c
 CROSS JOIN (VALUES (1), (2)) b (banda)
 CROSS JOIN (VALUES (1), (2), (3)) t (tipo)
 WHERE t.tipo <> 2 OR c.n <= 151;

INSERT INTO vorta_pcp.pallet
    (id_pallet, sequencial_produto, id_endereco_almoxarifado, id_camara, codigo_almoxarifado,
     data_abertura, data_encerramento, usuario_abertura, usuario_encerramento, destino, situacao,
     desmontar_automatico, data_alocacao, usuario_alocacao, tipo, nome_terminal)
SELECT pallet, 24 + especie, 101, 1, 10, min(quando), max(quando) + interval '1 minute',
       min(usuario), min(usuario), 'PRD', 'C', 0, max(quando) + interval '2 minutes', min(usuario), 'N',
       current_setting('demo.estacao')
  FROM ano_peca WHERE pallet IS NOT NULL
 GROUP BY pallet, especie;

-- --- weighings and lots --------------------------------------------------------------------------

-- A reversed piece is weighed again a minute later, as a weighing of its own (ids after the
-- year's pieces).
CREATE TEMP TABLE ano_pesagem AS
SELECT p.*, k AS id, CASE WHEN estornada THEN quando + interval '40 seconds' END AS estorno
  FROM ano_peca p
UNION ALL
SELECT p.*, 3100000 + k, NULL FROM ano_peca p WHERE estornada;
UPDATE ano_pesagem SET quando = quando + interval '1 minute' WHERE id > 3100000;

INSERT INTO vorta_pcp.lote_entrada
    (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento,
     especie_movimento, data_validade, quantidade, tipo_embalagem, tara_total, reimpressao,
     producao, reprocessamento, tara_embalagem, tara_caixa, data_impressa, codigo_sif,
     codigo_almoxarifado, id_endereco_almoxarifado, id_camara, quarteio, data_abate,
     id_tabela_pcp, corte_menor, quarteio_sem_corte_menor, id_pallet, nome_terminal,
     id_parametro_lote, id_linha_producao, id_item_tabela_pcp, usuario_criacao, data_etiqueta,
     expedido, cancelado)
SELECT w.id, lpad((10000000 + w.id)::text, 8, '0') || '001', w.producao, pr.sequencial_produto, w.peso,
       101, 'PRD', w.abate + pr.dias_validade, 1, 1, pr.embalagem_individual, 0, 1, 0,
       pr.embalagem_individual, 0, w.abate, '3781', 10, w.endereco, CASE w.endereco WHEN 104 THEN 2 ELSE 1 END,
       1, w.abate, 100000 + w.i, 0, 1, w.pallet, current_setting('demo.estacao'), 1, 1,
       (100000 + w.i) * 100 + pr.sequencial_produto, w.usuario, w.quando,
       (w.producao < current_date - 30 AND w.estorno IS NULL)::int, (w.estorno IS NOT NULL)::int
  FROM ano_pesagem w
  JOIN vorta_ven.produto pr ON pr.tipo_peca = w.tipo AND pr.sexo = CASE w.especie WHEN 2 THEN 'F' ELSE 'M' END
                           AND pr.sequencial_produto BETWEEN 21 AND 26;

INSERT INTO vorta_pcp.quarteio
    (id_quarteio, codigo_almoxarifado, id_endereco_almoxarifado, sequencial_produto,
     id_carcaca_pesagem, data_movimentacao, peso, tara, usuario_criacao, id_linha_producao,
     forma_pesagem, tipo_peca, id_registro_abate, banda, origem, nome_terminal, id_tabela_pcp,
     id_lote_entrada, id_pallet, data_estorno, usuario_estorno)
SELECT w.id, 10, w.endereco, pr.sequencial_produto, w.pesagem, w.quando, w.peso,
       pr.embalagem_individual + 1.2 + CASE WHEN pr.utiliza_gancheira = 1 THEN 2.5 ELSE 0 END,
       w.usuario, 1, 'Q', w.tipo, w.registro, w.banda, CASE WHEN w.pallet IS NULL THEN 'Q' ELSE 'G' END,
       current_setting('demo.estacao'), 100000 + w.i, w.id, w.pallet, w.estorno,
       CASE WHEN w.estorno IS NOT NULL THEN w.usuario END
  FROM ano_pesagem w
  JOIN vorta_ven.produto pr ON pr.tipo_peca = w.tipo AND pr.sexo = CASE w.especie WHEN 2 THEN 'F' ELSE 'M' END
                           AND pr.sequencial_produto BETWEEN 21 AND 26;

-- The module's sequences continue after the year (the demo's rows take the next numbers).
SELECT setval('vorta_pcp.sq_quarteio', (SELECT max(id_quarteio) FROM vorta_pcp.quarteio)) AS q,
       setval('vorta_pcp.sq_lote_entrada', (SELECT max(id_lote_entrada) FROM vorta_pcp.lote_entrada)) AS l,
       setval('vorta_pcp.sq_pallet', (SELECT max(id_pallet) FROM vorta_pcp.pallet)) AS p \gset

SET session_replication_role = DEFAULT;

-- The totals the triggers keep, counted once for the year.
SELECT vorta_pcp.recalcula_total_endereco() AS totais \gset
SELECT vorta_pcp.recalcula_total_grade() AS totais_grade \gset

DROP TABLE ano_pesagem, ano_peca, ano_carcaca, ano_dia;
