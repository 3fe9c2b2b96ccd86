-- What a stored weighing costs the server, with twenty stations at once.

-- The layout's day of use: every station's labels update the same layout row, so they queue on
-- its row lock. The row is written once a day, when the stored day is not today's; it still
-- holds the time of the layout's use (the first of the day). Both functions are plpgsql: the
-- server plans their statement once per session instead of at every call (an SQL function
-- whose body reads a table is never inlined).
CREATE OR REPLACE FUNCTION vorta_ven.pkg_layout_exp_setar_data_utilizacao(p_id_layout_exp numeric) RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    UPDATE vorta_ven.layout_exp SET data_utilizacao = localtimestamp
     WHERE id_layout_exp = p_id_layout_exp
       AND (data_utilizacao IS NULL OR data_utilizacao::date <> localtimestamp::date);
END
$$;

-- The same gross weight.
CREATE OR REPLACE FUNCTION vorta_ven.peso_bruto_produto(p_sequencial_produto numeric, p_peso_liquido numeric,
                                                        p_qtd_pc numeric DEFAULT 1, p_qtd_cx numeric DEFAULT 1)
    RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
DECLARE
    v_bruto numeric;
BEGIN
    SELECT p_peso_liquido
           + coalesce(p.embalagem_individual, 0) * coalesce(p_qtd_pc, 1)
           + (coalesce(p.embalagem_coletiva, 0) + coalesce(e.peso, 0)) * coalesce(p_qtd_cx, 1)
      INTO v_bruto
      FROM vorta_ven.produto p
      LEFT JOIN vorta_ven.embalagem e ON e.id_embalagem = p.id_embalagem
     WHERE p.sequencial_produto = p_sequencial_produto;
    RETURN v_bruto;
END
$$;

-- The order's quantity produced of a product and the pieces at an address, counted at every
-- confirmation: the same keys, now carrying the columns the counts filter on and add up, so
-- they are read from the index alone.
DROP INDEX vorta_pcp.lote_entrada_tabela_produto;
CREATE INDEX lote_entrada_tabela_produto ON vorta_pcp.lote_entrada (id_tabela_pcp, sequencial_produto)
    INCLUDE (quarteio, peso);
DROP INDEX vorta_pcp.quarteio_endereco;
CREATE INDEX quarteio_endereco ON vorta_pcp.quarteio (id_endereco_almoxarifado)
    INCLUDE (origem, forma_pesagem, id_pallet, sequencial_produto) WHERE data_estorno IS NULL;
