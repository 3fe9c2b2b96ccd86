#include "stations/U_RelatorioQuebra.h"

#include "core/Query.h"

namespace {

const QString kSqlPorHora =
    SqlBandasQuebra() +
    QStringLiteral(
        "select dia, extract(hour from ultima)::integer hora, count(*) bandas, "
        "       avg(quebra) quebra_media "
        "  from quebra group by dia, extract(hour from ultima) order by dia, hora");

const QString kSqlIncompletas =
    SqlBandasQuebra() +
    QStringLiteral(
        "select b.dia, b.id_registro_abate, b.sequencia_abate, b.data_abate, b.banda, "
        "       b.peso_quente, b.pesadas, "
        "       (select string_agg(t::text, ',' order by t) from generate_series(1, 3) t "
        "         where t::text <> all (string_to_array(b.pesadas, ','))) faltam "
        "  from bandas b where not b.completa "
        " order by b.dia, b.sequencia_abate, b.id_registro_abate, b.banda");

}  // namespace

using quebra::Dia;
using quebra::Inteiro;
using quebra::Real;

TRelatorioQuebra LeRelatorioQuebra(int idLinhaProducao, const QDate& inicio, const QDate& fim) {
    TRelatorioQuebra r;
    r.resumo = LeResumoQuebra(kDataBase, idLinhaProducao, inicio, fim);
    {
        TQuery q(kDataBase, kSqlPorHora);
        AbreQuebra(q, idLinhaProducao, inicio, fim);
        for (; !q.eof(); q.next())
            r.porHora.push_back({.dia = Dia(q),
                                 .hora = Inteiro(q, "hora"),
                                 .bandas = Inteiro(q, "bandas"),
                                 .quebraMedia = Real(q, "quebra_media")});
    }
    r.foraDaFaixa = LeForaDaFaixa(kDataBase, idLinhaProducao, inicio, fim);
    {
        TQuery q(kDataBase, kSqlIncompletas);
        AbreQuebra(q, idLinhaProducao, inicio, fim);
        for (; !q.eof(); q.next())
            r.incompletas.push_back(
                {.dia = Dia(q),
                 .idRegistroAbate = q.field(QStringLiteral("id_registro_abate")).asInteger(),
                 .sequenciaAbate = Inteiro(q, "sequencia_abate"),
                 .dataAbate = q.field(QStringLiteral("data_abate")).asDateTime().date(),
                 .banda = Inteiro(q, "banda"),
                 .pesoQuente = Real(q, "peso_quente"),
                 .pesadas = q.field(QStringLiteral("pesadas")).asString(),
                 .faltam = q.field(QStringLiteral("faltam")).asString()});
    }
    return r;
}
