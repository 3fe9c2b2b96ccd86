-- A statement that moves a weighing (or a pallet) from one address to another updates two total
-- rows of its session's slot: the old one's and the new one's. Two sessions in the same slot
-- moving pieces the opposite ways took them in opposite orders (old first) and could deadlock;
-- both rows are now taken in the order of their keys, so the second move waits for the first.
-- Moving a hook-rack weighing between pallets takes both pallets' rows first, in the order of
-- their ids, before any total: as an allocation does, the pallet's row comes before its totals.

CREATE OR REPLACE FUNCTION vorta_pcp.quarteio_total_endereco() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
DECLARE
    v_velha boolean := false;
    v_nova boolean := false;
BEGIN
    IF TG_OP <> 'INSERT' THEN
        v_velha := OLD.data_estorno IS NULL AND OLD.origem = 'Q' AND OLD.forma_pesagem = 'Q'
                   AND OLD.id_endereco_almoxarifado IS NOT NULL;
    END IF;
    IF TG_OP <> 'DELETE' THEN
        v_nova := NEW.data_estorno IS NULL AND NEW.origem = 'Q' AND NEW.forma_pesagem = 'Q'
                  AND NEW.id_endereco_almoxarifado IS NOT NULL;
    END IF;
    IF v_velha AND v_nova
       AND OLD.id_endereco_almoxarifado = NEW.id_endereco_almoxarifado
       AND OLD.sequencial_produto = NEW.sequencial_produto
       AND (OLD.id_pallet IS NULL) = (NEW.id_pallet IS NULL) THEN
        RETURN NULL;
    END IF;
    -- The new row first when its key is the lower one.
    IF v_velha AND v_nova
       AND (NEW.id_endereco_almoxarifado, NEW.sequencial_produto)
           < (OLD.id_endereco_almoxarifado, OLD.sequencial_produto) THEN
        PERFORM vorta_pcp.total_endereco_produto_soma(NEW.id_endereco_almoxarifado, NEW.sequencial_produto,
                                                      1, (NEW.id_pallet IS NULL)::integer);
        PERFORM vorta_pcp.total_endereco_produto_soma(OLD.id_endereco_almoxarifado, OLD.sequencial_produto,
                                                      -1, -(OLD.id_pallet IS NULL)::integer);
        RETURN NULL;
    END IF;
    IF v_velha THEN
        PERFORM vorta_pcp.total_endereco_produto_soma(OLD.id_endereco_almoxarifado, OLD.sequencial_produto,
                                                      -1, -(OLD.id_pallet IS NULL)::integer);
    END IF;
    IF v_nova THEN
        PERFORM vorta_pcp.total_endereco_produto_soma(NEW.id_endereco_almoxarifado, NEW.sequencial_produto,
                                                      1, (NEW.id_pallet IS NULL)::integer);
    END IF;
    RETURN NULL;
END
$$;

CREATE OR REPLACE FUNCTION vorta_pcp.quarteio_total_pallet() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
DECLARE
    v_velha boolean := false;
    v_nova boolean := false;
BEGIN
    IF TG_OP <> 'INSERT' THEN
        v_velha := OLD.data_estorno IS NULL AND OLD.origem = 'G' AND OLD.id_pallet IS NOT NULL;
    END IF;
    IF TG_OP <> 'DELETE' THEN
        v_nova := NEW.data_estorno IS NULL AND NEW.origem = 'G' AND NEW.id_pallet IS NOT NULL;
    END IF;
    IF v_velha AND v_nova AND OLD.id_pallet = NEW.id_pallet THEN
        RETURN NULL;
    END IF;
    IF v_velha AND v_nova THEN
        PERFORM 1 FROM vorta_pcp.pallet WHERE id_pallet IN (OLD.id_pallet, NEW.id_pallet)
         ORDER BY id_pallet FOR NO KEY UPDATE;
        IF NEW.id_pallet < OLD.id_pallet THEN
            PERFORM vorta_pcp.total_pallet_gancheira_soma(NEW.id_pallet, 1);
            PERFORM vorta_pcp.total_pallet_gancheira_soma(OLD.id_pallet, -1);
            RETURN NULL;
        END IF;
    END IF;
    IF v_velha THEN
        PERFORM vorta_pcp.total_pallet_gancheira_soma(OLD.id_pallet, -1);
    END IF;
    IF v_nova THEN
        PERFORM vorta_pcp.total_pallet_gancheira_soma(NEW.id_pallet, 1);
    END IF;
    RETURN NULL;
END
$$;

CREATE OR REPLACE FUNCTION vorta_pcp.pallet_total_endereco() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
DECLARE
    v_pecas integer;
    v_velho boolean := false;
    v_novo boolean := false;
BEGIN
    SELECT pecas INTO v_pecas FROM vorta_pcp.total_pallet_gancheira
     WHERE id_pallet = CASE WHEN TG_OP = 'DELETE' THEN OLD.id_pallet ELSE NEW.id_pallet END;
    IF TG_OP <> 'INSERT' THEN
        v_velho := OLD.data_alocacao IS NOT NULL AND OLD.id_endereco_almoxarifado IS NOT NULL
                   AND coalesce(v_pecas, 0) > 0;
    END IF;
    IF TG_OP <> 'DELETE' THEN
        v_novo := NEW.data_alocacao IS NOT NULL AND NEW.id_endereco_almoxarifado IS NOT NULL
                  AND coalesce(v_pecas, 0) > 0;
    END IF;
    IF v_velho AND v_novo AND OLD.id_endereco_almoxarifado = NEW.id_endereco_almoxarifado THEN
        RETURN NULL;
    END IF;
    -- The new address first when it is the lower one.
    IF v_velho AND v_novo AND NEW.id_endereco_almoxarifado < OLD.id_endereco_almoxarifado THEN
        PERFORM vorta_pcp.total_endereco_pallet_soma(NEW.id_endereco_almoxarifado, 1);
        PERFORM vorta_pcp.total_endereco_pallet_soma(OLD.id_endereco_almoxarifado, -1);
        RETURN NULL;
    END IF;
    IF v_velho THEN
        PERFORM vorta_pcp.total_endereco_pallet_soma(OLD.id_endereco_almoxarifado, -1);
    END IF;
    IF v_novo THEN
        PERFORM vorta_pcp.total_endereco_pallet_soma(NEW.id_endereco_almoxarifado, 1);
    END IF;
    RETURN NULL;
END
$$;
