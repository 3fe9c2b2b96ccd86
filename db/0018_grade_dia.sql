-- The quarter station's grid after every stored piece: a page of the line's newest weighings of
-- the day by origin, in the weighings' order, and the day's totals, both from the day's entries.
CREATE INDEX quarteio_grade_dia ON vorta_pcp.quarteio
    (id_linha_producao, origem, (data_movimentacao::date), id_quarteio)
    INCLUDE (peso, id_lote_entrada, id_endereco_almoxarifado)
    WHERE data_estorno IS NULL;
