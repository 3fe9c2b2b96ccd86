-- Demo plant, slaughter: four days before today, twelve carcasses a day. Carcass n of day k
-- (k = 1 four days ago ... k = 4 yesterday) is record 4000000 + 100k + n, so its labels read
-- R000000400kNNSP (side S = A/B, piece P = 1 hind quarter, 2 needle point, 3 front quarter).
-- Every third animal is a heifer. Animals 1-8 are the plant's own cattle, 9-12 are slaughtered
-- on behalf of Agropecuária São João (their stock goes to storeroom 90).

INSERT INTO vorta_pec.ordem_compra_gado
    (id_ordem_compra_gado, codigo_empresa, id_entidade_proprietario, nome_proprietario, tipo_abate,
     data_abate, quantidade_cabecas)
SELECT k * 10 + o, 1,
       CASE o WHEN 1 THEN 4001 ELSE 5001 END,
       CASE o WHEN 1 THEN 'FAZENDA SANTA RITA - JOSÉ ALMEIDA' ELSE 'AGROPECUÁRIA SÃO JOÃO LTDA' END,
       CASE o WHEN 1 THEN 'P' ELSE 'T' END,
       current_date - (5 - k),
       CASE o WHEN 1 THEN 8 ELSE 4 END
  FROM generate_series(1, 4) k, generate_series(1, 2) o;

INSERT INTO vorta_pec.lote_abate (id_lote_abate, codigo_empresa, id_ordem_compra_gado, id_destino_abate, data_abate, quantidade_cabecas)
SELECT id_ordem_compra_gado, 1, id_ordem_compra_gado, 1, data_abate, quantidade_cabecas
  FROM vorta_pec.ordem_compra_gado;

INSERT INTO vorta_pec.registro_abate
    (id_registro_abate, codigo_empresa, id_lote_abate, data_abate, sequencia_abate, id_especie, sexo,
     cracha, id_linha_abate, id_linha_abate_b)
SELECT 4000000 + k * 100 + n, 1,
       k * 10 + CASE WHEN n <= 8 THEN 1 ELSE 2 END,
       current_date - (5 - k), n,
       CASE WHEN n % 3 = 0 THEN 2 ELSE 1 END,
       CASE WHEN n % 3 = 0 THEN 'F' ELSE 'M' END,
       to_char(current_date - (5 - k), 'DDMM') || lpad(n::text, 3, '0'),
       1, 2
  FROM generate_series(1, 4) k, generate_series(1, 12) n;

-- Hot weights per side; yesterday's last two carcasses are not classified yet.
INSERT INTO vorta_pec.carcaca_pesagem
    (id_carcaca_pesagem, id_registro_abate, data_pesagem, peso1, peso2,
     sequencial_produto_carcaca_1, sequencial_produto_carcaca_2, usuario)
SELECT r.id_registro_abate - 4000000,
       r.id_registro_abate,
       r.data_abate + time '07:00' + r.sequencia_abate * interval '4 minutes',
       CASE r.sexo WHEN 'M' THEN 140 + (r.id_registro_abate * 37 % 160) / 10.0
                   ELSE 112 + (r.id_registro_abate * 53 % 130) / 10.0 END,
       CASE r.sexo WHEN 'M' THEN 140 + (r.id_registro_abate * 41 % 160) / 10.0
                   ELSE 112 + (r.id_registro_abate * 59 % 130) / 10.0 END,
       c.classe, c.classe, 'pesagem'
  FROM vorta_pec.registro_abate r
 CROSS JOIN LATERAL (SELECT CASE WHEN r.data_abate = current_date - 1 AND r.sequencia_abate >= 11 THEN NULL
                                 WHEN r.sexo = 'M' THEN 11 ELSE 12 END AS classe) c;

UPDATE vorta_pec.registro_abate SET id_carcaca_pesagem = id_registro_abate - 4000000;

-- Disqualifications: a haematoma and a bruise (the quarters accept them), poor fat cover, and
-- an abscess (no quarter product accepts it).
INSERT INTO vorta_pec.historico_anomalia (id_registro_abate, motivo_desclassificacao, banda, data, observacao)
VALUES
    (4000402, 'HEM', 1, current_date - 1 + time '07:20', 'Hematoma no coxão, banda A'),
    (4000407, 'CON', 2, current_date - 1 + time '07:40', 'Contusão leve na paleta'),
    (4000408, 'ABS', 1, current_date - 1 + time '07:44', 'Abscesso no pescoço'),
    (4000305, 'FAC', NULL, current_date - 2 + time '07:32', 'Acabamento de gordura escasso');

-- The hind quarter of side A of yesterday's carcass 10 already left as a whole quarter.
UPDATE vorta_pec.registro_abate SET a1 = 1 WHERE id_registro_abate = 4000410;
