-- Demo plant, labels: the active stock label of the quarters (layout 10) and the hook-rack label
-- (layout 11), both template layouts for 203 dpi Zebra printers, 100 x 100 mm, UTF-8 (^CI28 as
-- the first command of the format, so accented text prints right). Box numbers are eight digits
-- of the box sequence followed by the three-digit plant code.

INSERT INTO vorta_ven.layout_exp (id_layout_exp, descricao, ativo) VALUES
    (10, 'ETIQUETA DE ESTOQUE - QUARTEIO (ZEBRA 203 DPI)', 1),
    (11, 'ETIQUETA DE GANCHEIRA / PALLET (ZEBRA 203 DPI)', 1);

UPDATE vorta_pcp.parametros SET layout_quarteio = 10, layout_gancheira = 11 WHERE codigo_empresa = 1;

SELECT count(*) = 5 AS tem_modelo
  FROM information_schema.columns
 WHERE table_schema = 'vorta_ven' AND table_name = 'layout_exp'
   AND column_name IN ('sql', 'novo_layout', 'layout_etiqueta', 'tipo', 'id_idioma') \gset
\if :tem_modelo

-- The stock label of one lot (the weighing's lot, also while it is not yet committed).
UPDATE vorta_ven.layout_exp SET novo_layout = 1, tipo = 'ZPL', id_idioma = NULL, sql = $sql$
SELECT p.codigo_produto,
       p.descricao,
       p.descricao_ministerio,
       p.registro_rotulo,
       replace(to_char(l.peso, 'FM999990.00'), '.', ',') AS peso_liquido,
       replace(to_char(l.peso + coalesce(l.tara_total, 0), 'FM999990.00'), '.', ',') AS peso_bruto,
       replace(to_char(coalesce(l.tara_total, 0), 'FM999990.000'), '.', ',') AS tara,
       l.numero_caixa,
       to_char(l.data_producao, 'DD/MM/YYYY') AS data_producao,
       to_char(l.data_validade, 'DD/MM/YYYY') AS data_validade,
       coalesce(to_char(l.data_abate, 'DD/MM/YYYY'), '-') AS data_abate,
       coalesce(l.codigo_sif, e.sif) AS sif,
       e.razao_social,
       e.cnpj,
       e.endereco,
       e.municipio,
       e.uf,
       coalesce(pl.numero_lote::text, '-') AS numero_lote
  FROM vorta_pcp.lote_entrada l
  JOIN vorta_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  JOIN vorta_mat.almoxarifado a ON a.codigo_almoxarifado = l.codigo_almoxarifado
  JOIN vorta_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
  LEFT JOIN vorta_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote
 WHERE l.id_lote_entrada = :ID_LOTE_ENTRADA
$sql$, layout_etiqueta = $zpl$^XA
^CI28
^PW800
^LL800
^LH0,0
^FO20,20^GB760,760,3^FS
^FO40,36^A0N,30,30^FD<<RAZAO_SOCIAL>>^FS
^FO40,72^A0N,22,22^FD<<ENDERECO>> - <<MUNICIPIO>>/<<UF>>^FS
^FO40,98^A0N,22,22^FDCNPJ <<CNPJ>>^FS
^FO600,32^GB164,96,2^FS
^FO600,44^A0N,24,24^FB164,1,0,C^FDS.I.F.^FS
^FO600,76^A0N,44,44^FB164,1,0,C^FD<<SIF>>^FS
^FO20,140^GB760,0,2^FS
^FO40,154^A0N,36,36^FB720,2,4,L^FD<<DESCRICAO>>^FS
^FO40,236^A0N,22,22^FD<<DESCRICAO_MINISTERIO>>^FS
^FO40,262^A0N,22,22^FDCódigo: <<CODIGO_PRODUTO>>    Lote: <<NUMERO_LOTE>>    Registro do rótulo: <<REGISTRO_ROTULO>>^FS
^FO20,294^GB760,0,2^FS
^FO40,308^A0N,26,26^FDPESO LÍQUIDO^FS
^FO40,338^A0N,84,84^FD<<PESO_LIQUIDO>> kg^FS
^FO500,312^A0N,24,24^FDPeso bruto: <<PESO_BRUTO>> kg^FS
^FO500,346^A0N,24,24^FDTara: <<TARA>> kg^FS
^FO20,432^GB760,0,2^FS
^FO40,446^A0N,24,24^FDData de abate: <<DATA_ABATE>>^FS
^FO40,478^A0N,24,24^FDData de produção: <<DATA_PRODUCAO>>^FS
^FO40,510^A0N,24,24^FDValidade: <<DATA_VALIDADE>>^FS
^FO440,446^A0N,24,24^FB320,3,6,L^FDCONSERVAR RESFRIADO\&ENTRE 0 °C E 4 °C^FS
^FO130,556^BY3^BCN,140,Y,N,N,A^FD<<NUMERO_CAIXA>>^FS
^FO40,744^A0N,20,20^FDSIF/DIPOA Nº <<SIF>> - INDÚSTRIA BRASILEIRA^FS
^XZ
$zpl$
 WHERE id_layout_exp = 10;

-- The hook-rack label: the pieces on the rack, their total weight and the rack number.
UPDATE vorta_ven.layout_exp SET novo_layout = 1, tipo = 'ZPL', id_idioma = NULL, sql = $sql$
SELECT pa.id_pallet,
       lpad(pa.id_pallet::text, 9, '0') AS numero_pallet,
       CASE WHEN count(DISTINCT p.sequencial_produto) = 1
            THEN min(p.codigo_produto || ' - ' || p.descricao) ELSE 'GANCHEIRA MISTA' END AS produto,
       count(l.id_lote_entrada) AS pecas,
       replace(to_char(sum(l.peso), 'FM999990.00'), '.', ',') AS peso_liquido,
       replace(to_char(sum(l.peso + coalesce(l.tara_total, 0)), 'FM999990.00'), '.', ',') AS peso_bruto,
       to_char(pa.data_abertura, 'DD/MM/YYYY HH24:MI') AS data_producao,
       to_char(min(l.data_abate), 'DD/MM/YYYY') AS data_abate,
       to_char(min(l.data_validade), 'DD/MM/YYYY') AS data_validade,
       e.sif,
       e.razao_social,
       e.municipio,
       e.uf
  FROM vorta_pcp.pallet pa
  JOIN vorta_pcp.lote_entrada l ON l.id_pallet = pa.id_pallet
  JOIN vorta_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  JOIN vorta_mat.almoxarifado a ON a.codigo_almoxarifado = coalesce(pa.codigo_almoxarifado, l.codigo_almoxarifado)
  JOIN vorta_fis.empresa e ON e.codigo_empresa = a.codigo_empresa
 WHERE pa.id_pallet = :ID_PALLET
 GROUP BY pa.id_pallet, pa.data_abertura, e.sif, e.razao_social, e.municipio, e.uf
$sql$, layout_etiqueta = $zpl$^XA
^CI28
^PW800
^LL800
^LH0,0
^FO20,20^GB760,760,3^FS
^FO40,36^A0N,30,30^FD<<RAZAO_SOCIAL>>^FS
^FO40,72^A0N,22,22^FD<<MUNICIPIO>>/<<UF>>^FS
^FO600,32^GB164,96,2^FS
^FO600,44^A0N,24,24^FB164,1,0,C^FDS.I.F.^FS
^FO600,76^A0N,44,44^FB164,1,0,C^FD<<SIF>>^FS
^FO20,140^GB760,0,2^FS
^FO40,156^A0N,44,44^FDGANCHEIRA Nº <<ID_PALLET>>^FS
^FO40,212^A0N,30,30^FB720,2,4,L^FD<<PRODUTO>>^FS
^FO20,290^GB760,0,2^FS
^FO40,304^A0N,26,26^FDPEÇAS^FS
^FO40,334^A0N,84,84^FD<<PECAS>>^FS
^FO300,304^A0N,26,26^FDPESO LÍQUIDO^FS
^FO300,334^A0N,84,84^FD<<PESO_LIQUIDO>> kg^FS
^FO300,424^A0N,24,24^FDPeso bruto: <<PESO_BRUTO>> kg^FS
^FO20,460^GB760,0,2^FS
^FO40,474^A0N,24,24^FDData de abate: <<DATA_ABATE>>^FS
^FO40,506^A0N,24,24^FDMontagem: <<DATA_PRODUCAO>>^FS
^FO440,474^A0N,24,24^FDValidade: <<DATA_VALIDADE>>^FS
^FO150,552^BY3^BCN,140,Y,N,N,A^FD<<NUMERO_PALLET>>^FS
^FO40,744^A0N,20,20^FDSIF/DIPOA Nº <<SIF>> - INDÚSTRIA BRASILEIRA^FS
^XZ
$zpl$
 WHERE id_layout_exp = 11;

\endif

SELECT to_regclass('vorta_pcp.parametro_numero_etiqueta') IS NOT NULL AS tem_numeracao \gset
\if :tem_numeracao
INSERT INTO vorta_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa)
VALUES (1, '00000000', 1);
\endif
