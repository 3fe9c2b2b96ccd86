-- The line page's notices only for a change it shows: an update that leaves a piece's reversal or
-- a hook rack's allocation as it was (a statement that sets the column to its own value) sends
-- none. An insert always does.
DROP TRIGGER painel_quarteio ON vorta_pcp.quarteio;
CREATE TRIGGER painel_quarteio AFTER INSERT ON vorta_pcp.quarteio
    FOR EACH ROW EXECUTE FUNCTION vorta_pcp.painel_avisa();
CREATE TRIGGER painel_quarteio_estorno AFTER UPDATE OF data_estorno ON vorta_pcp.quarteio
    FOR EACH ROW WHEN (OLD.data_estorno IS DISTINCT FROM NEW.data_estorno)
    EXECUTE FUNCTION vorta_pcp.painel_avisa();

DROP TRIGGER painel_pallet ON vorta_pcp.pallet;
CREATE TRIGGER painel_pallet AFTER UPDATE OF data_alocacao ON vorta_pcp.pallet
    FOR EACH ROW WHEN (OLD.data_alocacao IS DISTINCT FROM NEW.data_alocacao)
    EXECUTE FUNCTION vorta_pcp.painel_avisa();
