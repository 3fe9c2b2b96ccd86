/*
 * Builds SQL text that several screens share and looks up one company setting. The text functions
 * run nothing: their named parameters stay open for the caller to bind. ImprimeEmpresa queries the
 * database on each call.
 */
#include "stations/U_ConsultasEstacao.h"

#include "core/Query.h"

const QString& SqlParametroCodigoBarras() {
    static const QString sql = QStringLiteral(
        "select /*PRG# 6312*/ i.* from vorta_pcp.item_parametro_codigo_barras i "
        "  join vorta_pcp.parametro_codigo_barras p "
        "    on p.id_parametro_codigo_barras = i.id_parametro_codigo_barras "
        " where p.campo_chave = :campo_chave "
        "   and i.coluna_relacionada = coalesce(nullif(:coluna_relacionada, ''), "
        "i.coluna_relacionada)");
    return sql;
}

bool ImprimeEmpresa(int codigoEmpresa) {
    static const QString sql = QStringLiteral(
        "select /*PRG# 6312*/ coalesce(imprime_empresa, 0) imprime_empresa "
        "  from vorta_pcp.parametro_numero_etiqueta where codigo_empresa = :codigo_empresa");
    TQuery q(kDataBase, sql);
    q.bind(QStringLiteral("codigo_empresa"), FieldType::Integer, codigoEmpresa);
    q.open();
    // A company without a row, or with a null flag that the coalesce turns into 0, counts as
    // false.
    return !q.isEmpty() && q.field(0).asInteger() == 1;
}

namespace {

// Half-open range: 00:00 of the day is in, 00:00 of the next day is out, so times of day need no
// truncating.
QString SqlPalletAlocadoNoDia(const QString& pallet) {
    return QStringLiteral(
               "%1.data_alocacao is not null and %1.data_alocacao >= :data_movimentacao::date "
               "and %1.data_alocacao < :data_movimentacao::date + 1")
        .arg(pallet);
}

QString SqlPesadaSemAlocacaoNoDia(const QString& pallet, const QString& pesagem) {
    return QStringLiteral(
               "%1.data_alocacao is null and %2.data_movimentacao >= :data_movimentacao::date "
               "and %2.data_movimentacao < :data_movimentacao::date + 1")
        .arg(pallet, pesagem);
}

}  // namespace

QString SqlRamosDoDia(const QString& ramo, const QString& pallet, const QString& pesagem) {
    // Both calls fill the same ramo, so a %1 that occurs twice in it gets the condition in both
    // places.
    return ramo.arg(SqlPalletAlocadoNoDia(pallet)) + QStringLiteral(" union all ") +
           ramo.arg(SqlPesadaSemAlocacaoNoDia(pallet, pesagem));
}
