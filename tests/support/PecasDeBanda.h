#pragma once
// Pieces of carcass sides stored straight into the table, for the tests of the shrink figures:
// each row of `valores` is (registro, banda, tipo, peso, quando, linha, estornada), in SQL.

#include <QString>

inline QString SqlPecasDeBanda(const QString& valores) {
    return QStringLiteral(
               "insert into vorta_pcp.quarteio (id_quarteio, sequencial_produto, "
               "  data_movimentacao, peso, origem, id_registro_abate, banda, tipo_peca, "
               "  id_linha_producao, data_estorno) "
               "select nextval('vorta_pcp.sq_quarteio'), 21, v.quando::timestamp, v.peso, 'Q', "
               "       v.r, v.b, v.t, v.l, case when v.e then v.quando::timestamp end "
               "  from (values ") +
           valores + QStringLiteral(") v (r, b, t, peso, quando, l, e)");
}
