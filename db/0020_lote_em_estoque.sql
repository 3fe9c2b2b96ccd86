-- The lots still in stock on a pallet (not cancelled, released or shipped): a station's check
-- of another product at a pallet address reads them, not every pallet the address ever held.
CREATE INDEX lote_entrada_pallet_em_estoque ON vorta_pcp.lote_entrada (id_pallet)
    WHERE cancelado = 0 AND coalesce(liberado_saida, 0) = 0 AND expedido = 0;
