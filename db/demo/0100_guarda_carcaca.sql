-- The carcass guard on the demo plant. Its pieces are 47 % (hind quarter), 14 % (needle point)
-- and 39 % (front quarter) of the hot side after 2 % chilling loss: 46.1 %, 13.7 % and 38.2 % of
-- the hot weight. The ranges leave about 5 points either way, so a bull's piece on a heifer's
-- label (sides of 140-156 kg against 112-125 kg) falls outside. The supervisor of the approval
-- login may let such a piece through.
INSERT INTO vorta_pcp.parametro_faixa_peca_carcaca
    (codigo_empresa, id_especie_gado, tipo_peca, percentual_minimo, percentual_maximo)
SELECT 1, e.id_especie_gado, t.tipo, t.minimo, t.maximo
  FROM vorta_pec.especie_gado e
 CROSS JOIN (VALUES (1, 41.0, 51.0), (2, 10.0, 18.0), (3, 33.0, 43.0)) t (tipo, minimo, maximo);

UPDATE vorta_pcp.parametros SET tolerancia_peso_quente_banda = 2 WHERE codigo_empresa = 1;

INSERT INTO vorta_pcp.parametro_usuario_estorno
    (codigo_empresa, usuario, tipo_permissao_estorno, forma_leitura, permite_liberar_fora_faixa)
VALUES (1, 'SUPERVISOR', NULL, NULL, 1);
