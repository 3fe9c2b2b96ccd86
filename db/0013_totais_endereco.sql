-- A plant keeps every weighing for years: what the stations read at every piece is served by an
-- index on the day, the login or the pallet, or by a total kept with the rows it counts.

-- The pieces standing at an address, by product, as the quarter station's capacity and
-- product-mix rules count them (weighings not reversed, origin and form 'Q'): every piece, and
-- the loose ones (on no pallet). Kept by the trigger below in the transaction that stores,
-- reverses or moves the weighing. Each server session adds to a slot of its own (its process id
-- modulo 16), so twenty stations storing at one address do not queue on one row's lock; the
-- count is the sum of the slots.
CREATE TABLE vorta_pcp.total_endereco_produto (
    id_endereco_almoxarifado integer NOT NULL,
    sequencial_produto integer NOT NULL,
    faixa smallint NOT NULL,
    pecas bigint NOT NULL DEFAULT 0,
    pecas_soltas bigint NOT NULL DEFAULT 0,
    PRIMARY KEY (id_endereco_almoxarifado, sequencial_produto, faixa)
);

CREATE FUNCTION vorta_pcp.total_endereco_produto_soma(p_endereco integer, p_produto integer,
                                                      p_pecas integer, p_soltas integer)
    RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    INSERT INTO vorta_pcp.total_endereco_produto AS t
        (id_endereco_almoxarifado, sequencial_produto, faixa, pecas, pecas_soltas)
    VALUES (p_endereco, p_produto, pg_backend_pid() % 16, p_pecas, p_soltas)
    ON CONFLICT (id_endereco_almoxarifado, sequencial_produto, faixa)
    DO UPDATE SET pecas = t.pecas + excluded.pecas, pecas_soltas = t.pecas_soltas + excluded.pecas_soltas;
END
$$;

CREATE FUNCTION vorta_pcp.quarteio_total_endereco() RETURNS trigger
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

CREATE TRIGGER quarteio_total_endereco
    AFTER INSERT OR DELETE OR UPDATE OF data_estorno, origem, forma_pesagem, id_endereco_almoxarifado,
                                        sequencial_produto, id_pallet
    ON vorta_pcp.quarteio FOR EACH ROW EXECUTE FUNCTION vorta_pcp.quarteio_total_endereco();

-- The hook-rack stations' count at an address: allocated pallets holding a standing hook-rack
-- weighing (origin 'G'). Kept in two steps: the standing hook-rack weighings of each pallet, and
-- per address (in slots, as above) the allocated pallets that hold one. A weighing's trigger
-- takes its pallet's row lock first, as an allocation does, so the two never miss each other.
CREATE TABLE vorta_pcp.total_pallet_gancheira (
    id_pallet bigint PRIMARY KEY,
    pecas integer NOT NULL DEFAULT 0
);

CREATE TABLE vorta_pcp.total_endereco_pallet (
    id_endereco_almoxarifado integer NOT NULL,
    faixa smallint NOT NULL,
    pallets bigint NOT NULL DEFAULT 0,
    PRIMARY KEY (id_endereco_almoxarifado, faixa)
);

CREATE FUNCTION vorta_pcp.total_endereco_pallet_soma(p_endereco integer, p_pallets integer) RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    INSERT INTO vorta_pcp.total_endereco_pallet AS t (id_endereco_almoxarifado, faixa, pallets)
    VALUES (p_endereco, pg_backend_pid() % 16, p_pallets)
    ON CONFLICT (id_endereco_almoxarifado, faixa) DO UPDATE SET pallets = t.pallets + excluded.pallets;
END
$$;

CREATE FUNCTION vorta_pcp.total_pallet_gancheira_soma(p_pallet bigint, p_pecas integer) RETURNS void
    LANGUAGE plpgsql
    AS $$
DECLARE
    v_pallet vorta_pcp.pallet%ROWTYPE;
    v_pecas integer;
BEGIN
    SELECT * INTO v_pallet FROM vorta_pcp.pallet WHERE id_pallet = p_pallet FOR NO KEY UPDATE;
    INSERT INTO vorta_pcp.total_pallet_gancheira AS t (id_pallet, pecas) VALUES (p_pallet, p_pecas)
    ON CONFLICT (id_pallet) DO UPDATE SET pecas = t.pecas + excluded.pecas
    RETURNING t.pecas INTO v_pecas;
    IF v_pallet.id_pallet IS NOT NULL AND v_pallet.data_alocacao IS NOT NULL
       AND v_pallet.id_endereco_almoxarifado IS NOT NULL AND (v_pecas > 0) <> (v_pecas - p_pecas > 0) THEN
        PERFORM vorta_pcp.total_endereco_pallet_soma(v_pallet.id_endereco_almoxarifado,
                                                     CASE WHEN v_pecas > 0 THEN 1 ELSE -1 END);
    END IF;
END
$$;

CREATE FUNCTION vorta_pcp.quarteio_total_pallet() RETURNS trigger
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
    IF v_velha THEN
        PERFORM vorta_pcp.total_pallet_gancheira_soma(OLD.id_pallet, -1);
    END IF;
    IF v_nova THEN
        PERFORM vorta_pcp.total_pallet_gancheira_soma(NEW.id_pallet, 1);
    END IF;
    RETURN NULL;
END
$$;

CREATE TRIGGER quarteio_total_pallet
    AFTER INSERT OR DELETE OR UPDATE OF data_estorno, origem, id_pallet
    ON vorta_pcp.quarteio FOR EACH ROW EXECUTE FUNCTION vorta_pcp.quarteio_total_pallet();

CREATE FUNCTION vorta_pcp.pallet_total_endereco() RETURNS trigger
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
    IF v_velho THEN
        PERFORM vorta_pcp.total_endereco_pallet_soma(OLD.id_endereco_almoxarifado, -1);
    END IF;
    IF v_novo THEN
        PERFORM vorta_pcp.total_endereco_pallet_soma(NEW.id_endereco_almoxarifado, 1);
    END IF;
    RETURN NULL;
END
$$;

CREATE TRIGGER pallet_total_endereco
    AFTER INSERT OR DELETE OR UPDATE OF data_alocacao, id_endereco_almoxarifado
    ON vorta_pcp.pallet FOR EACH ROW EXECUTE FUNCTION vorta_pcp.pallet_total_endereco();

-- The totals counted afresh from the weighings and pallets (here for the rows already stored,
-- and after a bulk load that ran without triggers).
CREATE FUNCTION vorta_pcp.recalcula_total_endereco() RETURNS void
    LANGUAGE sql
    AS $$
    DELETE FROM vorta_pcp.total_endereco_produto;
    INSERT INTO vorta_pcp.total_endereco_produto
        (id_endereco_almoxarifado, sequencial_produto, faixa, pecas, pecas_soltas)
    SELECT q.id_endereco_almoxarifado, q.sequencial_produto, 0, count(*),
           count(*) FILTER (WHERE q.id_pallet IS NULL)
      FROM vorta_pcp.quarteio q
     WHERE q.data_estorno IS NULL AND q.origem = 'Q' AND q.forma_pesagem = 'Q'
       AND q.id_endereco_almoxarifado IS NOT NULL
     GROUP BY q.id_endereco_almoxarifado, q.sequencial_produto;
    DELETE FROM vorta_pcp.total_pallet_gancheira;
    INSERT INTO vorta_pcp.total_pallet_gancheira (id_pallet, pecas)
    SELECT q.id_pallet, count(*) FROM vorta_pcp.quarteio q
     WHERE q.data_estorno IS NULL AND q.origem = 'G' AND q.id_pallet IS NOT NULL
     GROUP BY q.id_pallet;
    DELETE FROM vorta_pcp.total_endereco_pallet;
    INSERT INTO vorta_pcp.total_endereco_pallet (id_endereco_almoxarifado, faixa, pallets)
    SELECT p.id_endereco_almoxarifado, 0, count(*)
      FROM vorta_pcp.pallet p
      JOIN vorta_pcp.total_pallet_gancheira g ON g.id_pallet = p.id_pallet AND g.pecas > 0
     WHERE p.data_alocacao IS NOT NULL AND p.id_endereco_almoxarifado IS NOT NULL
     GROUP BY p.id_endereco_almoxarifado;
$$;

DO $$ BEGIN PERFORM vorta_pcp.recalcula_total_endereco(); END $$;

-- The login's latest standing weighing (the reversal dialog, the last weight): logins are
-- compared without regard to case, so the index is on the upper-cased name.
CREATE INDEX quarteio_usuario_upper ON vorta_pcp.quarteio (upper(usuario_criacao), id_quarteio)
    WHERE data_estorno IS NULL;

-- Pallets allocated on a day (the hook-rack lists, the newest pallet of the day).
CREATE INDEX pallet_data_alocacao ON vorta_pcp.pallet (data_alocacao);
