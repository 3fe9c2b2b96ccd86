-- The capacity of a scale in kg: a reading above it is invalid, like a malformed message. The
-- item's value wins over the workstation's; null on both keeps only the weight field's own range.
ALTER TABLE vorta_pcp.parametro_balanca ADD COLUMN capacidade_peso numeric(12, 3);
ALTER TABLE vorta_pcp.parametro_balanca_item ADD COLUMN capacidade_peso numeric(12, 3);
