#include "core/U_QuebraCarcaca.h"

#include "core/Query.h"

// A function's own static: the statements of other units are built from it as they start.
const QString& SqlBandasQuebra() {
    // The carcasses of the line's days (quarteio_linha_data), each read once per day: its register
    // row by its key and its pieces stored by the end of that day (quarteio_registro), grouped by
    // side. Both are laterals by key, so each stays a nested loop over the day's carcasses
    // ("limit 1": joined, a busy day makes the planner hash the whole register). Nothing joins
    // one common table expression to another: their row estimates are guesses, and a guess of
    // one row has the planner compare every side with every other.
    static const QString sql = QStringLiteral(
        "with dia as ( "
        "  select q.data_movimentacao::date dia, q.id_registro_abate, "
        "         bool_or(q.banda = 1) banda1, bool_or(q.banda = 2) banda2 "
        "    from vorta_pcp.quarteio q "
        "   where q.id_linha_producao = :id_linha_producao "
        "     and q.data_movimentacao >= :inicio and q.data_movimentacao < :fim "
        "     and q.data_estorno is null and q.id_registro_abate is not null "
        "     and q.banda in (1, 2) "
        "   group by q.data_movimentacao::date, q.id_registro_abate), "
        // Materialized: read once per carcass, before its sides are.
        "carcacas as materialized ( "
        "  select c.*, r.id_especie, r.sequencia_abate, r.data_abate, r.peso1, r.peso2 "
        "    from dia c "
        "   cross join lateral ( "
        "     select r.id_especie, r.sequencia_abate, r.data_abate, cp.peso1, cp.peso2 "
        "       from vorta_pec.registro_abate r "
        "       left join vorta_pec.carcaca_pesagem cp "
        "              on cp.id_carcaca_pesagem = r.id_carcaca_pesagem "
        "      where r.id_registro_abate = c.id_registro_abate limit 1) r), "
        // Per side: its pieces' types (one stored piece of a type per side, by
        // quarteio_peca_ativa_uk), weights and last time; the carcass's distinct (side, type)
        // pairs over every side's group; the pieces' types and weights for the statements that
        // list them.
        "bandas as ( "
        "  select c.dia, c.id_registro_abate, p.banda, c.id_especie, c.sequencia_abate, "
        "         c.data_abate, case p.banda when 1 then c.peso1 else c.peso2 end peso_quente, "
        "         p.tipos, p.peso_pecas, p.ultima, p.pesadas, p.tipos = 3 completa, "
        "         p.pecas_carcaca, p.tipos_pecas, p.pesos_pecas "
        "    from carcacas c "
        "   cross join lateral ( "
        "     select q.banda, count(q.tipo_peca) tipos, sum(q.peso) peso_pecas, "
        "            max(q.data_movimentacao) ultima, "
        "            string_agg(q.tipo_peca::text, ',' order by q.tipo_peca) pesadas, "
        "            sum(count(q.tipo_peca) + bool_or(q.tipo_peca is null)::integer) over () "
        "              pecas_carcaca, "
        "            array_agg(q.tipo_peca) tipos_pecas, array_agg(q.peso) pesos_pecas "
        "       from vorta_pcp.quarteio q "
        "      where q.id_registro_abate = c.id_registro_abate and q.data_estorno is null "
        "        and q.data_movimentacao < c.dia + 1 "
        "      group by q.banda) p "
        "   where (p.banda = 1 and c.banda1) or (p.banda = 2 and c.banda2)), "
        "quebra as ( "
        "  select b.*, (b.peso_quente - b.peso_pecas) * 100.0 / b.peso_quente quebra "
        "    from bandas b where b.completa and b.peso_quente > 0) ");
    return sql;
}

namespace {

// Per day: a carcass is complete when its six pieces are stored by the end of the day; the shrink
// figures over the day's complete sides with a hot weight (as "quebra" has them).
const QString kCteResumo = QStringLiteral(
    ", dias as ( "
    "  select b.*, case when b.completa and b.peso_quente > 0 "
    "                   then (b.peso_quente - b.peso_pecas) * 100.0 / b.peso_quente end quebra "
    "    from bandas b), "
    "resumo as ( "
    "  select d.dia, count(distinct d.id_registro_abate) carcacas, "
    "         count(distinct d.id_registro_abate) filter (where d.pecas_carcaca = 6) "
    "           carcacas_completas, "
    "         count(*) bandas, count(*) filter (where d.completa) bandas_completas, "
    "         count(*) filter (where not d.completa) bandas_incompletas, "
    "         sum(d.peso_quente) filter (where d.quebra is not null) peso_quente, "
    "         sum(d.peso_pecas) filter (where d.quebra is not null) peso_pecas, "
    "         avg(d.quebra) quebra_media, coalesce(stddev_samp(d.quebra), 0) quebra_desvio "
    "    from dias d group by d.dia) ");

// Every piece of the sides with a piece outside the range of the line's company. A side is out
// when one of its own pieces is (a window over the side's pieces).
const QString kCteFora = QStringLiteral(
    ", pecas as ( "
    "  select b.dia, b.id_registro_abate, b.sequencia_abate, b.banda, "
    "         b.peso_quente peso_quente_banda, u.tipo_peca, u.peso, "
    "         u.peso * 100.0 / b.peso_quente percentual, f.percentual_minimo, "
    "         f.percentual_maximo "
    "    from bandas b "
    "   cross join lateral unnest(b.tipos_pecas, b.pesos_pecas) u (tipo_peca, peso) "
    "    left join vorta_pcp.parametro_faixa_peca_carcaca f "
    "      on f.codigo_empresa = (select l.codigo_empresa from vorta_pcp.linha_producao l "
    "                              where l.id_linha_producao = :id_linha_producao) "
    "     and f.id_especie_gado = b.id_especie and f.tipo_peca = u.tipo_peca "
    "   where b.peso_quente > 0), "
    "lados as ( "
    "  select p.*, p.percentual not between p.percentual_minimo and p.percentual_maximo fora, "
    "         bool_or(p.percentual not between p.percentual_minimo and p.percentual_maximo) "
    "           over (partition by p.dia, p.id_registro_abate, p.banda) lado_fora "
    "    from pecas p), "
    "fora as materialized (select l.* from lados l where l.lado_fora) ");

const QString kOrdemFora =
    QStringLiteral("f.sequencia_abate, f.id_registro_abate, f.banda, f.tipo_peca");

const QString kSqlResumo =
    SqlBandasQuebra() + kCteResumo + QStringLiteral("select r.* from resumo r order by r.dia");

const QString kSqlForaDaFaixa = SqlBandasQuebra() + kCteFora +
                                QStringLiteral("select f.* from fora f order by f.dia, ") +
                                kOrdemFora;

// Both from one reading of the sides: each day's figures, with its pieces outside (none: nulls).
const QString kSqlQuebraEFora =
    SqlBandasQuebra() + kCteResumo + kCteFora +
    QStringLiteral(
        "select r.*, f.id_registro_abate, f.sequencia_abate, f.banda, f.peso_quente_banda, "
        "       f.tipo_peca, f.peso, f.percentual, f.percentual_minimo, f.percentual_maximo, "
        "       f.fora "
        "  from resumo r left join fora f on f.dia = r.dia order by r.dia, ") +
    kOrdemFora;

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

namespace {

TResumoQuebra resumoDe(const TQuery& q) {
    return {.dia = Dia(q),
            .carcacas = Inteiro(q, "carcacas"),
            .carcacasCompletas = Inteiro(q, "carcacas_completas"),
            .bandas = Inteiro(q, "bandas"),
            .bandasCompletas = Inteiro(q, "bandas_completas"),
            .bandasIncompletas = Inteiro(q, "bandas_incompletas"),
            .pesoQuente = Real(q, "peso_quente"),
            .pesoPecas = Real(q, "peso_pecas"),
            .quebraMedia = Real(q, "quebra_media"),
            .quebraDesvio = Real(q, "quebra_desvio")};
}

TPecaForaDaFaixa pecaForaDe(const TQuery& q) {
    return {.dia = Dia(q),
            .idRegistroAbate = q.field(QStringLiteral("id_registro_abate")).asInteger(),
            .sequenciaAbate = Inteiro(q, "sequencia_abate"),
            .banda = Inteiro(q, "banda"),
            .pesoQuente = Real(q, "peso_quente_banda"),
            .tipoPeca = Inteiro(q, "tipo_peca"),
            .peso = Real(q, "peso"),
            .percentual = Real(q, "percentual"),
            .minimo = Real(q, "percentual_minimo"),
            .maximo = Real(q, "percentual_maximo"),
            .fora = q.field(QStringLiteral("fora")).value().toBool()};
}

}  // namespace

std::vector<TResumoQuebra> LeResumoQuebra(const QString& banco, int idLinhaProducao,
                                          const QDate& inicio, const QDate& fim) {
    std::vector<TResumoQuebra> resumo;
    TQuery q(banco, kSqlResumo);
    AbreQuebra(q, idLinhaProducao, inicio, fim);
    for (; !q.eof(); q.next()) resumo.push_back(resumoDe(q));
    return resumo;
}

std::vector<TPecaForaDaFaixa> LeForaDaFaixa(const QString& banco, int idLinhaProducao,
                                            const QDate& inicio, const QDate& fim) {
    std::vector<TPecaForaDaFaixa> pecas;
    TQuery q(banco, kSqlForaDaFaixa);
    AbreQuebra(q, idLinhaProducao, inicio, fim);
    for (; !q.eof(); q.next()) pecas.push_back(pecaForaDe(q));
    return pecas;
}

TQuebraComFaixa LeQuebraComFaixa(const QString& banco, int idLinhaProducao, const QDate& inicio,
                                 const QDate& fim) {
    TQuebraComFaixa r;
    TQuery q(banco, kSqlQuebraEFora);
    AbreQuebra(q, idLinhaProducao, inicio, fim);
    for (; !q.eof(); q.next()) {
        if (r.resumo.empty() || r.resumo.back().dia != Dia(q)) r.resumo.push_back(resumoDe(q));
        if (!q.field(QStringLiteral("id_registro_abate")).isNull())
            r.foraDaFaixa.push_back(pecaForaDe(q));
    }
    return r;
}
