-- The carcass guard: a piece's weight checked against its side's hot weight
-- (vorta_pec.carcaca_pesagem.peso1/peso2), to catch swapped or misread labels and pieces
-- weighed twice. Off for a company until it has rows in the parameter table.

-- Expected share of the side's hot weight per company, species and piece type (1 hind quarter,
-- 2 needle point, 3 front quarter), in percent.
CREATE TABLE vorta_pcp.parametro_faixa_peca_carcaca (
    codigo_empresa integer NOT NULL REFERENCES vorta_fis.empresa,
    id_especie_gado integer NOT NULL REFERENCES vorta_pec.especie_gado,
    tipo_peca integer NOT NULL CHECK (tipo_peca IN (1, 2, 3)),
    percentual_minimo numeric(7,2) NOT NULL CHECK (percentual_minimo >= 0),
    percentual_maximo numeric(7,2) NOT NULL,
    PRIMARY KEY (codigo_empresa, id_especie_gado, tipo_peca),
    CHECK (percentual_maximo >= percentual_minimo)
);

-- How far (percent of the side's hot weight) the side's stored pieces may go above it before a
-- piece is refused outright; used only where the table above has rows.
ALTER TABLE vorta_pcp.parametros
    ADD COLUMN tolerancia_peso_quente_banda numeric(7,2) NOT NULL DEFAULT 2
        CHECK (tolerancia_peso_quente_banda >= 0);

-- The right to let a piece outside its expected share through, beside the reversal rights of the
-- user (the approver of the approval login) in the company.
ALTER TABLE vorta_pcp.parametro_usuario_estorno
    ADD COLUMN permite_liberar_fora_faixa integer NOT NULL DEFAULT 0;

-- Who let an out-of-range piece through, and when.
ALTER TABLE vorta_pcp.quarteio
    ADD COLUMN usuario_liberacao_faixa varchar(30),
    ADD COLUMN data_liberacao_faixa timestamp;
