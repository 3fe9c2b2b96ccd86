#pragma once
// Statements the stations' units share (the label checks, the reprints, the pallet assembly and
// the hook-rack screens), written once. Each is built on first use, so units may compose theirs
// from them at start-up.

#include <QString>

// The barcode table's items for a code length (:campo_chave) and, when :coluna_relacionada is
// not empty, for that column.
const QString& SqlParametroCodigoBarras();
// Whether the company's stock-label numbers carry the plant code after the box number.
bool ImprimeEmpresa(int codigoEmpresa);
// A weighing belongs to the day's pallets (:data_movimentacao) when its pallet (alias `pallet`)
// was allocated that day, or, while the pallet is not allocated, when it was weighed that day
// (alias `pesagem`). The statement `ramo` (%1 where the condition goes) once per half, joined
// with "union all": the halves never share a row, and each is served by its own day's index
// (an "or" of the two would read all history).
QString SqlRamosDoDia(const QString& ramo, const QString& pallet, const QString& pesagem);
