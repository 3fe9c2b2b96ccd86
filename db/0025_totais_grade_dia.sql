-- The quarter station's grid shows, after every stored piece, the day's pieces and weight of the
-- line's weighings of an origin whose lot is of the order. Read from the day's weighings that
-- cost a read of the whole day at every piece (a 5,600-piece day at the end of a shift); they are
-- now a total kept by the weighing's own transaction, as the address totals are: a row per line,
-- origin, day and order in each server session's slot (its process id modulo 16), summed by the
-- reader. A standing weighing with an address and a lot counts its lot's quantity and its weight.

CREATE TABLE vorta_pcp.total_grade_dia (
    id_linha_producao integer NOT NULL,
    origem varchar NOT NULL,
    dia date NOT NULL,
    id_tabela_pcp integer NOT NULL,
    faixa smallint NOT NULL,
    pecas numeric NOT NULL DEFAULT 0,
    peso numeric NOT NULL DEFAULT 0,
    PRIMARY KEY (id_linha_producao, origem, dia, id_tabela_pcp, faixa)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON vorta_pcp.total_grade_dia TO vorta_user;

CREATE FUNCTION vorta_pcp.total_grade_dia_soma(p_linha integer, p_origem varchar, p_dia date,
                                               p_ordem integer, p_pecas numeric, p_peso numeric)
    RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    IF p_linha IS NULL OR p_origem IS NULL OR p_dia IS NULL OR p_ordem IS NULL THEN
        RETURN;  -- no grid shows it
    END IF;
    INSERT INTO vorta_pcp.total_grade_dia AS t
        (id_linha_producao, origem, dia, id_tabela_pcp, faixa, pecas, peso)
    VALUES (p_linha, p_origem, p_dia, p_ordem, pg_backend_pid() % 16, coalesce(p_pecas, 0),
            coalesce(p_peso, 0))
    ON CONFLICT (id_linha_producao, origem, dia, id_tabela_pcp, faixa)
    DO UPDATE SET pecas = t.pecas + excluded.pecas, peso = t.peso + excluded.peso;
END
$$;

-- A weighing's share: taken out as it was, put in as it is.
CREATE FUNCTION vorta_pcp.quarteio_total_grade() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
DECLARE
    v_lote record;
BEGIN
    IF TG_OP <> 'INSERT' AND OLD.data_estorno IS NULL AND OLD.id_endereco_almoxarifado IS NOT NULL
       AND OLD.id_lote_entrada IS NOT NULL THEN
        SELECT l.id_tabela_pcp, l.quantidade INTO v_lote
          FROM vorta_pcp.lote_entrada l WHERE l.id_lote_entrada = OLD.id_lote_entrada;
        IF FOUND THEN
            PERFORM vorta_pcp.total_grade_dia_soma(OLD.id_linha_producao, OLD.origem,
                                                   OLD.data_movimentacao::date, v_lote.id_tabela_pcp,
                                                   -v_lote.quantidade, -OLD.peso);
        END IF;
    END IF;
    IF TG_OP <> 'DELETE' AND NEW.data_estorno IS NULL AND NEW.id_endereco_almoxarifado IS NOT NULL
       AND NEW.id_lote_entrada IS NOT NULL THEN
        SELECT l.id_tabela_pcp, l.quantidade INTO v_lote
          FROM vorta_pcp.lote_entrada l WHERE l.id_lote_entrada = NEW.id_lote_entrada;
        IF FOUND THEN
            PERFORM vorta_pcp.total_grade_dia_soma(NEW.id_linha_producao, NEW.origem,
                                                   NEW.data_movimentacao::date, v_lote.id_tabela_pcp,
                                                   v_lote.quantidade, NEW.peso);
        END IF;
    END IF;
    RETURN NULL;
END
$$;

CREATE TRIGGER quarteio_total_grade
    AFTER INSERT OR DELETE OR UPDATE OF data_estorno, id_endereco_almoxarifado, id_lote_entrada,
                                        id_linha_producao, origem, data_movimentacao, peso
    ON vorta_pcp.quarteio FOR EACH ROW EXECUTE FUNCTION vorta_pcp.quarteio_total_grade();

-- A lot whose order or quantity changes moves the share of the weighings that point at it.
CREATE FUNCTION vorta_pcp.lote_total_grade() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
DECLARE
    q record;
BEGIN
    FOR q IN SELECT w.id_linha_producao, w.origem, w.data_movimentacao, w.peso
               FROM vorta_pcp.quarteio w
              WHERE w.id_lote_entrada = OLD.id_lote_entrada AND w.data_estorno IS NULL
                AND w.id_endereco_almoxarifado IS NOT NULL LOOP
        PERFORM vorta_pcp.total_grade_dia_soma(q.id_linha_producao, q.origem,
                                               q.data_movimentacao::date, OLD.id_tabela_pcp,
                                               -OLD.quantidade, -q.peso);
        IF TG_OP = 'UPDATE' THEN
            PERFORM vorta_pcp.total_grade_dia_soma(q.id_linha_producao, q.origem,
                                                   q.data_movimentacao::date, NEW.id_tabela_pcp,
                                                   NEW.quantidade, q.peso);
        END IF;
    END LOOP;
    RETURN NULL;
END
$$;

CREATE TRIGGER lote_total_grade
    AFTER DELETE OR UPDATE OF id_tabela_pcp, quantidade
    ON vorta_pcp.lote_entrada FOR EACH ROW EXECUTE FUNCTION vorta_pcp.lote_total_grade();

-- Counted afresh from the weighings (the bulk loads that run without triggers call it too).
CREATE FUNCTION vorta_pcp.recalcula_total_grade() RETURNS void
    LANGUAGE sql
    AS $$
    DELETE FROM vorta_pcp.total_grade_dia;
    INSERT INTO vorta_pcp.total_grade_dia
        (id_linha_producao, origem, dia, id_tabela_pcp, faixa, pecas, peso)
    SELECT q.id_linha_producao, q.origem, q.data_movimentacao::date, l.id_tabela_pcp, 0,
           coalesce(sum(l.quantidade), 0), coalesce(sum(q.peso), 0)
      FROM vorta_pcp.quarteio q
      JOIN vorta_pcp.lote_entrada l ON l.id_lote_entrada = q.id_lote_entrada
     WHERE q.data_estorno IS NULL AND q.id_endereco_almoxarifado IS NOT NULL
       AND q.id_linha_producao IS NOT NULL AND q.origem IS NOT NULL
       AND q.data_movimentacao IS NOT NULL AND l.id_tabela_pcp IS NOT NULL
     GROUP BY q.id_linha_producao, q.origem, q.data_movimentacao::date, l.id_tabela_pcp;
$$;

DO $$ BEGIN PERFORM vorta_pcp.recalcula_total_grade(); END $$;
