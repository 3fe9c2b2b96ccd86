-- The line page shows each line's carcass sides (the day's shrink and the sides outside their
-- range): its login reads the slaughter register, the hot weights and the ranges, and nothing
-- else of the slaughter schema.
GRANT USAGE ON SCHEMA vorta_pec TO pesagem_painel;
GRANT SELECT ON vorta_pec.registro_abate, vorta_pec.carcaca_pesagem,
    vorta_pcp.parametro_faixa_peca_carcaca
    TO pesagem_painel;
