#include "core/U_QuebraCarcaca.h"

#include "core/Query.h"

// A function's own static: the statements of other units are built from it as they start.
const QString& SqlBandasQuebra() {
    // The sides of the line's days (quarteio_linha_data) and, per side, its pieces stored by the
    // end of that day (quarteio_registro). The carcass is read per side by its key (the "limit 1"
    // keeps the lookup a nested loop: joined, a busy day makes the planner hash the whole
    // register).
    static const QString sql = QStringLiteral(
        "with dia as ( "
        "  select distinct q.data_movimentacao::date dia, q.id_registro_abate, q.banda "
        "    from vorta_pcp.quarteio q "
        "   where q.id_linha_producao = :id_linha_producao "
        "     and q.data_movimentacao >= :inicio and q.data_movimentacao < :fim "
        "     and q.data_estorno is null and q.id_registro_abate is not null "
        "     and q.banda in (1, 2)), "
        "bandas as ( "
        "  select d.dia, d.id_registro_abate, d.banda, r.id_especie, r.sequencia_abate, "
        "         r.data_abate, r.peso_quente, p.tipos, p.peso_pecas, p.ultima, p.pesadas, "
        "         p.tipos = 3 completa "
        "    from dia d "
        "   cross join lateral ( "
        "     select r.id_especie, r.sequencia_abate, r.data_abate, "
        "            case d.banda when 1 then cp.peso1 else cp.peso2 end peso_quente "
        "       from vorta_pec.registro_abate r "
        "       left join vorta_pec.carcaca_pesagem cp "
        "              on cp.id_carcaca_pesagem = r.id_carcaca_pesagem "
        "      where r.id_registro_abate = d.id_registro_abate limit 1) r "
        "   cross join lateral ( "
        "     select count(distinct q.tipo_peca) tipos, sum(q.peso) peso_pecas, "
        "            max(q.data_movimentacao) ultima, "
        "            string_agg(distinct q.tipo_peca::text, ',') pesadas "
        "       from vorta_pcp.quarteio q "
        "      where q.id_registro_abate = d.id_registro_abate and q.banda = d.banda "
        "        and q.data_estorno is null and q.data_movimentacao < d.dia + 1) p), "
        "quebra as ( "
        "  select b.*, (b.peso_quente - b.peso_pecas) * 100.0 / b.peso_quente quebra "
        "    from bandas b where b.completa and b.peso_quente > 0) ");
    return sql;
}

namespace {

// A carcass is complete when its six pieces are stored by the end of the day.
const QString kSqlResumo =
    SqlBandasQuebra() +
    QStringLiteral(
        "select d.dia, count(distinct d.id_registro_abate) carcacas, "
        "       count(distinct d.id_registro_abate) filter (where c.pecas = 6) carcacas_completas, "
        "       count(*) bandas, count(*) filter (where d.completa) bandas_completas, "
        "       count(*) filter (where not d.completa) bandas_incompletas, "
        "       (select sum(q.peso_quente) from quebra q where q.dia = d.dia) peso_quente, "
        "       (select sum(q.peso_pecas) from quebra q where q.dia = d.dia) peso_pecas, "
        "       (select avg(q.quebra) from quebra q where q.dia = d.dia) quebra_media, "
        "       (select coalesce(stddev_samp(q.quebra), 0) from quebra q where q.dia = d.dia) "
        "         quebra_desvio "
        "  from bandas d "
        " cross join lateral ( "
        "   select count(distinct (q.banda, q.tipo_peca)) pecas from vorta_pcp.quarteio q "
        "    where q.id_registro_abate = d.id_registro_abate and q.data_estorno is null "
        "      and q.data_movimentacao < d.dia + 1) c "
        " group by d.dia order by d.dia");

// The ranges of the line's company.
const QString kSqlForaDaFaixa =
    SqlBandasQuebra() +
    QStringLiteral(
        ", pecas as ( "
        "  select b.dia, b.id_registro_abate, b.sequencia_abate, b.banda, b.peso_quente, "
        "         q.tipo_peca, q.peso, q.peso * 100.0 / b.peso_quente percentual, "
        "         f.percentual_minimo, f.percentual_maximo "
        "    from bandas b "
        "    join vorta_pcp.quarteio q on q.id_registro_abate = b.id_registro_abate "
        "     and q.banda = b.banda and q.data_estorno is null and q.data_movimentacao < b.dia + 1 "
        "    join vorta_pcp.linha_producao l on l.id_linha_producao = :id_linha_producao "
        "    left join vorta_pcp.parametro_faixa_peca_carcaca f "
        "      on f.codigo_empresa = l.codigo_empresa and f.id_especie_gado = b.id_especie "
        "     and f.tipo_peca = q.tipo_peca "
        "   where b.peso_quente > 0) "
        "select p.*, p.percentual not between p.percentual_minimo and p.percentual_maximo fora "
        "  from pecas p "
        " where exists (select 1 from pecas o where o.dia = p.dia "
        "                  and o.id_registro_abate = p.id_registro_abate and o.banda = p.banda "
        "                  and o.percentual not between o.percentual_minimo and o.percentual_maximo) "
        " order by p.dia, p.sequencia_abate, p.id_registro_abate, p.banda, p.tipo_peca");

}  // namespace

namespace quebra {

QDate Dia(const TQuery& q) {
    return q.field(QStringLiteral("dia")).asDateTime().date();
}
int Inteiro(const TQuery& q, const char* coluna) {
    return static_cast<int>(q.field(QString::fromLatin1(coluna)).asInteger());
}
double Real(const TQuery& q, const char* coluna) {
    return q.field(QString::fromLatin1(coluna)).asFloat();
}

}  // namespace quebra

using quebra::Dia;
using quebra::Inteiro;
using quebra::Real;

void AbreQuebra(TQuery& q, int idLinhaProducao, const QDate& inicio, const QDate& fim) {
    q.bind(QStringLiteral("id_linha_producao"), FieldType::Integer, idLinhaProducao)
        .bind(QStringLiteral("inicio"), FieldType::DateTime, inicio.startOfDay())
        .bind(QStringLiteral("fim"), FieldType::DateTime, fim.addDays(1).startOfDay());
    q.open();
}

std::vector<TResumoQuebra> LeResumoQuebra(const QString& banco, int idLinhaProducao,
                                          const QDate& inicio, const QDate& fim) {
    std::vector<TResumoQuebra> resumo;
    TQuery q(banco, kSqlResumo);
    AbreQuebra(q, idLinhaProducao, inicio, fim);
    for (; !q.eof(); q.next())
        resumo.push_back({.dia = Dia(q),
                          .carcacas = Inteiro(q, "carcacas"),
                          .carcacasCompletas = Inteiro(q, "carcacas_completas"),
                          .bandas = Inteiro(q, "bandas"),
                          .bandasCompletas = Inteiro(q, "bandas_completas"),
                          .bandasIncompletas = Inteiro(q, "bandas_incompletas"),
                          .pesoQuente = Real(q, "peso_quente"),
                          .pesoPecas = Real(q, "peso_pecas"),
                          .quebraMedia = Real(q, "quebra_media"),
                          .quebraDesvio = Real(q, "quebra_desvio")});
    return resumo;
}

std::vector<TPecaForaDaFaixa> LeForaDaFaixa(const QString& banco, int idLinhaProducao,
                                            const QDate& inicio, const QDate& fim) {
    std::vector<TPecaForaDaFaixa> pecas;
    TQuery q(banco, kSqlForaDaFaixa);
    AbreQuebra(q, idLinhaProducao, inicio, fim);
    for (; !q.eof(); q.next())
        pecas.push_back(
            {.dia = Dia(q),
             .idRegistroAbate = q.field(QStringLiteral("id_registro_abate")).asInteger(),
             .sequenciaAbate = Inteiro(q, "sequencia_abate"),
             .banda = Inteiro(q, "banda"),
             .pesoQuente = Real(q, "peso_quente"),
             .tipoPeca = Inteiro(q, "tipo_peca"),
             .peso = Real(q, "peso"),
             .percentual = Real(q, "percentual"),
             .minimo = Real(q, "percentual_minimo"),
             .maximo = Real(q, "percentual_maximo"),
             .fora = q.field(QStringLiteral("fora")).value().toBool()});
    return pecas;
}
