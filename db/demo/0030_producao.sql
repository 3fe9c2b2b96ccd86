-- Demo plant, production: one quartering order a day for the last three days (closed) and today
-- (running), today's deboning order, and the weighings. Each quartering day cuts the carcasses
-- slaughtered the day before: three days of history on the trails of chamber 01 and 02 and, for
-- today, carcasses 1 to 6 of yesterday (the needle points of carcass 6 on a hook rack, the front
-- quarter of side B of carcass 3 weighed, reversed and weighed again). Yesterday's carcasses 7 to
-- 12 and four days old carcass 12 are waiting. Numbers come from the module's sequences.

\ir estacao.psql
SELECT set_config('demo.estacao', :'estacao', false) AS estacao_sessao \gset

-- --- orders ------------------------------------------------------------------------------------

INSERT INTO vorta_pcp.tabela_pcp
    (id_tabela_pcp, codigo_empresa, descricao, origem, situacao, id_linha_producao, id_familia,
     prioridade, data_programacao, data_encerramento, operacao)
SELECT 1000 + j, 1,
       'OP TENDAL ' || to_char(current_date - (4 - j), 'DD/MM/YYYY') || ' - QUARTEIO BOVINO',
       'T', CASE WHEN j < 4 THEN 'E' ELSE 'A' END, 1, 4, 1, current_date - (4 - j),
       CASE WHEN j < 4 THEN current_date - (4 - j) + time '15:30' END, 'Q'
  FROM generate_series(1, 4) j;

INSERT INTO vorta_pcp.tabela_pcp
    (id_tabela_pcp, codigo_empresa, descricao, origem, situacao, id_linha_producao, id_familia,
     prioridade, data_programacao, operacao)
VALUES (2004, 1, 'OP DESOSSA ' || to_char(current_date, 'DD/MM/YYYY') || ' - CORTES DO TRASEIRO E DIANTEIRO',
        'P', 'A', 2, 5, 1, current_date, 'P');

INSERT INTO vorta_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim, usuario)
SELECT id_tabela_pcp,
       CASE situacao WHEN 'A' THEN 'A' ELSE 'E' END,
       data_programacao + time '05:00',
       data_encerramento,
       'pesagem'
  FROM vorta_pcp.tabela_pcp;

-- Quarters are counted in pieces, deboned cuts in kilograms.
INSERT INTO vorta_pcp.item_tabela_pcp
    (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, quantidade_produzir, tipo_unidade_medida,
     limite_minimo_peso, limite_maximo_peso, id_parametro_lote, fator_rastreabilidade_desossa)
SELECT t.id_tabela_pcp * 100 + p.sequencial_produto, t.id_tabela_pcp, p.sequencial_produto,
       CASE t.origem WHEN 'T' THEN 200 ELSE 800 END,
       CASE t.origem WHEN 'T' THEN 'U' ELSE 'K' END,
       0, 0,
       CASE t.origem WHEN 'T' THEN 1 ELSE 2 END,
       1
  FROM vorta_pcp.tabela_pcp t
  JOIN vorta_ven.produto p ON (t.origem = 'T' AND p.sequencial_produto BETWEEN 21 AND 26)
                           OR (t.origem = 'P' AND p.sequencial_produto BETWEEN 31 AND 34);

-- Raw materials: the quartering orders consume carcasses of any slaughter day, deboning
-- consumes quarters.
INSERT INTO vorta_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto, data_abate, quantidade)
SELECT t.id_tabela_pcp * 100 + p.sequencial_produto, t.id_tabela_pcp, p.sequencial_produto, NULL, NULL
  FROM vorta_pcp.tabela_pcp t
  JOIN vorta_ven.produto p ON (t.origem = 'T' AND p.sequencial_produto IN (1, 2))
                           OR (t.origem = 'P' AND p.sequencial_produto BETWEEN 21 AND 24);

-- --- weighings ---------------------------------------------------------------------------------

-- One quarter weighing with its stock lot, as the stations write them. The piece's weight is its
-- share of the hot side weight after 2 % chilling loss, on a 50 g scale.
CREATE FUNCTION pg_temp.pesa(p_registro bigint, p_banda integer, p_tipo integer, p_quando timestamp,
                             p_tabela integer, p_endereco integer, p_origem char DEFAULT 'Q',
                             p_pallet bigint DEFAULT NULL, p_estorno timestamp DEFAULT NULL)
    RETURNS bigint
    LANGUAGE plpgsql
    AS $$
DECLARE
    r record;
    p vorta_ven.produto%ROWTYPE;
    e vorta_mat.endereco_almoxarifado%ROWTYPE;
    i vorta_pcp.item_tabela_pcp%ROWTYPE;
    v_peso numeric;
    v_tara_produto numeric;
    v_almox integer;
    v_quarteio bigint := nextval('vorta_pcp.sq_quarteio');
    v_lote bigint := nextval('vorta_pcp.sq_lote_entrada');
BEGIN
    SELECT ra.*, cp.peso1, cp.peso2, oc.tipo_abate, oc.id_entidade_proprietario INTO r
      FROM vorta_pec.registro_abate ra
      JOIN vorta_pec.carcaca_pesagem cp ON cp.id_carcaca_pesagem = ra.id_carcaca_pesagem
      JOIN vorta_pec.lote_abate la ON la.id_lote_abate = ra.id_lote_abate
      JOIN vorta_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado
     WHERE ra.id_registro_abate = p_registro;
    SELECT pr.* INTO STRICT p
      FROM vorta_ven.produto pr
      JOIN vorta_pcp.parametro_quarteio_especie pq ON pq.sequencial_produto = pr.sequencial_produto
     WHERE pq.id_especie_gado = r.id_especie AND pr.tipo_peca = p_tipo;
    SELECT * INTO STRICT e FROM vorta_mat.endereco_almoxarifado WHERE id_endereco_almoxarifado = p_endereco;
    SELECT * INTO STRICT i FROM vorta_pcp.item_tabela_pcp
     WHERE id_tabela_pcp = p_tabela AND sequencial_produto = p.sequencial_produto;

    v_peso := round(CASE p_banda WHEN 1 THEN r.peso1 ELSE r.peso2 END * 0.98
                    * CASE p_tipo WHEN 1 THEN 0.47 WHEN 2 THEN 0.14 ELSE 0.39 END * 20) / 20;
    v_tara_produto := vorta_ven.peso_bruto_produto(p.sequencial_produto, 0, 1, 1);
    v_almox := CASE WHEN r.tipo_abate = 'T'
                    THEN (SELECT a.codigo_almoxarifado FROM vorta_mat.almoxarifado a
                           WHERE a.id_entidade_relacionada = r.id_entidade_proprietario)
                    ELSE e.codigo_almoxarifado END;

    INSERT INTO vorta_pcp.lote_entrada
        (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento,
         especie_movimento, data_validade, quantidade, tipo_embalagem, tara_total, reimpressao,
         producao, reprocessamento, tara_embalagem, tara_caixa, data_impressa, codigo_sif,
         codigo_almoxarifado, id_endereco_almoxarifado, id_camara, quarteio, data_abate,
         id_tabela_pcp, corte_menor, quarteio_sem_corte_menor, id_pallet, nome_terminal,
         id_parametro_lote, id_linha_producao, id_item_tabela_pcp, usuario_criacao, data_etiqueta)
    VALUES
        (v_lote, lpad(nextval('vorta_pcp.sq_numero_caixa')::text, 8, '0') || '001', p_quando::date,
         p.sequencial_produto, v_peso, 101, 'PRD', r.data_abate + p.dias_validade, 1, 1, v_tara_produto, 0,
         1, 0, coalesce(p.embalagem_individual, 0) + coalesce(p.embalagem_coletiva, 0), 0, r.data_abate, '3781',
         v_almox, e.id_endereco_almoxarifado, e.id_camara, 1, r.data_abate,
         p_tabela, 0, 1, p_pallet, current_setting('demo.estacao'),
         i.id_parametro_lote, 1, i.id_item_tabela_pcp, 'pesagem', p_quando);

    INSERT INTO vorta_pcp.quarteio
        (id_quarteio, codigo_almoxarifado, id_endereco_almoxarifado, sequencial_produto,
         id_carcaca_pesagem, data_movimentacao, peso, tara, usuario_criacao, id_linha_producao,
         forma_pesagem, tipo_peca, id_registro_abate, banda, origem, nome_terminal, id_tabela_pcp,
         id_lote_entrada, id_pallet, data_estorno, usuario_estorno)
    VALUES
        (v_quarteio, v_almox, e.id_endereco_almoxarifado, p.sequencial_produto,
         r.id_carcaca_pesagem, p_quando, v_peso,
         v_tara_produto + 1.2 + CASE WHEN p.utiliza_gancheira = 1 THEN 2.5 ELSE 0 END,
         'pesagem', 1, 'Q', p_tipo, p_registro, p_banda, p_origem, current_setting('demo.estacao'),
         p_tabela, v_lote, p_pallet, p_estorno, CASE WHEN p_estorno IS NOT NULL THEN 'pesagem' END);
    RETURN v_quarteio;
END
$$;

-- A deboned cut weighed at the smaller-cut station (no carcass label, on a pallet).
CREATE FUNCTION pg_temp.pesa_corte(p_produto integer, p_peso numeric, p_quando timestamp, p_pallet bigint)
    RETURNS void
    LANGUAGE plpgsql
    AS $$
DECLARE
    p vorta_ven.produto%ROWTYPE;
    i vorta_pcp.item_tabela_pcp%ROWTYPE;
    v_lote bigint := nextval('vorta_pcp.sq_lote_entrada');
    v_tara numeric;
BEGIN
    SELECT * INTO STRICT p FROM vorta_ven.produto WHERE sequencial_produto = p_produto;
    SELECT * INTO STRICT i FROM vorta_pcp.item_tabela_pcp WHERE id_tabela_pcp = 2004 AND sequencial_produto = p_produto;
    v_tara := vorta_ven.peso_bruto_produto(p_produto, 0, 1, 1);
    INSERT INTO vorta_pcp.lote_entrada
        (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento,
         especie_movimento, data_validade, quantidade, tipo_embalagem, tara_total, reimpressao,
         producao, reprocessamento, tara_embalagem, tara_caixa, codigo_sif, codigo_almoxarifado,
         id_endereco_almoxarifado, id_camara, quarteio, id_tabela_pcp, corte_menor,
         quarteio_sem_corte_menor, id_pallet, nome_terminal, id_parametro_lote, id_linha_producao,
         id_item_tabela_pcp, usuario_criacao, data_etiqueta)
    VALUES
        (v_lote, lpad(nextval('vorta_pcp.sq_numero_caixa')::text, 8, '0') || '001', p_quando::date,
         p_produto, p_peso, 101, 'PRD', p_quando::date + p.dias_validade, 1, 1, v_tara, 0, 1, 0,
         coalesce(p.embalagem_individual, 0) + coalesce(p.embalagem_coletiva, 0), 0, '3781', 20,
         201, 3, 1, 2004, 0, 1, p_pallet, current_setting('demo.estacao'), i.id_parametro_lote, 2,
         i.id_item_tabela_pcp, 'pesagem', p_quando);
    INSERT INTO vorta_pcp.quarteio
        (id_quarteio, codigo_almoxarifado, id_endereco_almoxarifado, sequencial_produto,
         data_movimentacao, peso, tara, usuario_criacao, id_linha_producao, forma_pesagem, origem,
         nome_terminal, id_lote_entrada, id_pallet)
    VALUES
        (nextval('vorta_pcp.sq_quarteio'), 20, 201, p_produto, p_quando, p_peso, v_tara,
         'pesagem', 2, 'Q', 'C', current_setting('demo.estacao'), v_lote, p_pallet);
END
$$;

-- Three days of history: day j cuts the carcasses slaughtered on day j - 1 (the oldest day's
-- carcass 12 was never cut). Side A first, then side B; hind, needle point, front.
DO $$
DECLARE
    w record;
BEGIN
    FOR w IN
        SELECT j, r.id_registro_abate, r.sequencia_abate, b.banda, t.tipo,
               (current_date - (4 - j)) + time '06:00'
                   + (row_number() OVER (PARTITION BY j ORDER BY r.sequencia_abate, b.banda, t.tipo))
                     * interval '90 seconds' AS quando
          FROM generate_series(1, 3) j
          JOIN vorta_pec.registro_abate r ON r.data_abate = current_date - (5 - j)
         CROSS JOIN (VALUES (1), (2)) b (banda)
         CROSS JOIN (VALUES (1), (2), (3)) t (tipo)
         WHERE NOT (j = 1 AND r.sequencia_abate = 12)
         ORDER BY j, r.sequencia_abate, b.banda, t.tipo
    LOOP
        -- a single hook (105) holds one hind quarter; trail 02 of chamber 02 takes hind quarters only
        PERFORM pg_temp.pesa(w.id_registro_abate, w.banda, w.tipo, w.quando, 1000 + w.j,
                             CASE WHEN w.j = 3 AND w.sequencia_abate = 1 AND w.banda = 1 AND w.tipo = 1 THEN 105
                                  WHEN w.j = 3 AND w.sequencia_abate = 2 AND w.tipo = 1 THEN 107
                                  WHEN w.j = 1 THEN 104 WHEN w.j = 2 THEN 102 ELSE 101 END);
    END LOOP;
END
$$;

-- Today: the weighings spread between midnight and now, so they are all today's and past.
-- Hook rack of today's needle points (carcass 6) on trail 01 of chamber 02.
INSERT INTO vorta_pcp.pallet
    (id_pallet, id_endereco_almoxarifado, id_camara, codigo_almoxarifado, data_abertura,
     data_encerramento, usuario_abertura, usuario_encerramento, destino, situacao,
     desmontar_automatico, tipo, nome_terminal)
VALUES (nextval('vorta_pcp.sq_pallet'), 104, 2, 10, current_date + (localtimestamp - current_date) * 0.85,
        current_date + (localtimestamp - current_date) * 0.85, 'pesagem', 'pesagem', 'PRD', 'C', 0, 'M',
        current_setting('demo.estacao'));

DO $$
DECLARE
    w record;
    agora interval := localtimestamp - current_date;
BEGIN
    FOR w IN
        SELECT r.id_registro_abate AS registro, r.sequencia_abate, b.banda, t.tipo, rep.repeticao,
               row_number() OVER (ORDER BY r.sequencia_abate, b.banda, t.tipo, rep.repeticao) AS n
          FROM vorta_pec.registro_abate r
         CROSS JOIN (VALUES (1), (2)) b (banda)
         CROSS JOIN (VALUES (1), (2), (3)) t (tipo)
         CROSS JOIN (VALUES (1), (2)) rep (repeticao)
         WHERE r.data_abate = current_date - 1 AND r.sequencia_abate <= 6
           AND (rep.repeticao = 1 OR (r.sequencia_abate = 3 AND b.banda = 2 AND t.tipo = 3))
         ORDER BY n
    LOOP
        IF w.sequencia_abate = 6 AND w.tipo = 2 THEN
            PERFORM pg_temp.pesa(w.registro, w.banda, w.tipo, current_date + agora * (w.n / 40.0), 1004, 104, 'G',
                                 (SELECT max(id_pallet) FROM vorta_pcp.pallet WHERE id_endereco_almoxarifado = 104));
        ELSE
            PERFORM pg_temp.pesa(w.registro, w.banda, w.tipo, current_date + agora * (w.n / 40.0), 1004, 101, 'Q', NULL,
                                 CASE WHEN w.sequencia_abate = 3 AND w.banda = 2 AND w.tipo = 3 AND w.repeticao = 1
                                      THEN current_date + agora * ((w.n + 0.5) / 40.0) END);
        END IF;
    END LOOP;
END
$$;

-- Deboning today: a hook rack of four striploins and two single pieces.
INSERT INTO vorta_pcp.pallet
    (id_pallet, id_endereco_almoxarifado, codigo_almoxarifado, data_abertura, data_encerramento,
     usuario_abertura, usuario_encerramento, destino, situacao, desmontar_automatico, tipo, nome_terminal)
SELECT nextval('vorta_pcp.sq_pallet'), 201, 20, current_date + (localtimestamp - current_date) * f,
       current_date + (localtimestamp - current_date) * f, 'pesagem', 'pesagem', 'PRD', 'E', 1, 'M',
       current_setting('demo.estacao')
  FROM (VALUES (0.90), (0.93), (0.96)) v (f)
 ORDER BY f;

DO $$
DECLARE
    c record;
    agora interval := localtimestamp - current_date;
BEGIN
    FOR c IN
        SELECT pa.id_pallet AS pallet, x.produto, x.peso, x.f
          FROM (VALUES (1, 32, 4.815, 0.900), (1, 32, 5.120, 0.905), (1, 32, 4.655, 0.910), (1, 32, 4.930, 0.915),
                       (2, 31, 1.385, 0.930), (3, 33, 7.640, 0.960)) x (ordem, produto, peso, f)
          JOIN (SELECT id_pallet, row_number() OVER (ORDER BY id_pallet) AS ordem
                  FROM vorta_pcp.pallet WHERE id_endereco_almoxarifado = 201) pa ON pa.ordem = x.ordem
         ORDER BY x.f
    LOOP
        PERFORM pg_temp.pesa_corte(c.produto, c.peso, current_date + agora * c.f, c.pallet);
    END LOOP;
END
$$;
