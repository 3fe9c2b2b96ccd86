/*
 * Gathers one company's production day from the database into a single JSON object, with an entry
 * per active line of type 'T' or 'D'. PainelEmpresa reads the lines first, which fixes the set and
 * order of the entries. It then runs one statement per subject for the whole company, collects the
 * rows in maps keyed by id_linha_producao and joins them to the lines at the end. The shrink
 * figures are the exception: carcaca reads them with a call per line. PainelDiaServidor gives the
 * database's own date, and PainelEstacoes lists the connected stations without regard to company
 * or day.
 */
#include "painel/U_PainelDados.h"

#include "core/Query.h"
#include "core/U_QuebraCarcaca.h"

#include <functional>
#include <map>
#include <set>

namespace {

// A line is on the page while it is active; quartering ('T') and deboning ('D') lines are the
// stations' lines.
const QString kSqlLinhas = QStringLiteral(
    "select l.id_linha_producao, l.descricao, l.tipo_processo, p.pecas_maxima_gancheira "
    "  from vorta_pcp.linha_producao l "
    "  left join vorta_pcp.parametros p on p.codigo_empresa = l.codigo_empresa "
    " where l.codigo_empresa = :empresa and l.ativa = 1 and l.tipo_processo in ('T', 'D') "
    " order by l.descricao, l.id_linha_producao");

const QString kSqlEmpresa =
    QStringLiteral("select razao_social from vorta_fis.empresa where codigo_empresa = :empresa");

// The order running on each line, chosen as the stations choose it (highest priority, then the
// oldest), with its quantity in pieces and in kilograms and what the day weighed for it. A
// weighing names its order; one that does not (written by other programs) counts by its lot's.
const QString kSqlOrdens = QStringLiteral(
    "select l.id_linha_producao, o.id_tabela_pcp, o.descricao, "
    "       (select sum(i.quantidade_produzir) from vorta_pcp.item_tabela_pcp i "
    "         where i.id_tabela_pcp = o.id_tabela_pcp and i.tipo_unidade_medida = 'U') "
    "quantidade_pecas, "
    "       (select sum(i.quantidade_produzir) from vorta_pcp.item_tabela_pcp i "
    "         where i.id_tabela_pcp = o.id_tabela_pcp "
    "           and coalesce(i.tipo_unidade_medida, 'K') <> 'U') quantidade_kg, "
    "       d.pecas, d.peso "
    "  from vorta_pcp.linha_producao l "
    "  cross join lateral ( "
    "        select t.id_tabela_pcp, t.descricao "
    "          from vorta_pcp.tabela_pcp t "
    "          join vorta_pcp.historico_horas_tabela_pcp h on h.id_tabela_pcp = t.id_tabela_pcp "
    "         where t.id_linha_producao = l.id_linha_producao "
    "           and t.origem = case l.tipo_processo when 'T' then 'T' else 'P' end "
    "           and h.situacao = 'A' and h.data_fim is null "
    "         order by t.prioridade, t.id_tabela_pcp limit 1) o "
    "  cross join lateral ( "
    "        select count(*) pecas, coalesce(sum(q.peso), 0) peso "
    "          from vorta_pcp.quarteio q "
    "         where q.id_linha_producao = l.id_linha_producao "
    "           and q.data_movimentacao >= :dia::date and q.data_movimentacao < :dia::date + 1 "
    "           and q.data_estorno is null "
    "           and (q.id_tabela_pcp = o.id_tabela_pcp "
    "                or (q.id_tabela_pcp is null "
    "                    and exists (select 1 from vorta_pcp.lote_entrada le "
    "                                 where le.id_lote_entrada = q.id_lote_entrada "
    "                                   and le.id_tabela_pcp = o.id_tabela_pcp)))) d "
    " where l.codigo_empresa = :empresa and l.ativa = 1");

// The day's pieces per line, workstation and hour.
const QString kSqlPorHora = QStringLiteral(
    "select q.id_linha_producao, coalesce(q.nome_terminal, '') nome_terminal, "
    "       extract(hour from q.data_movimentacao)::integer hora, count(*) pecas, "
    "       sum(q.peso) peso "
    "  from vorta_pcp.linha_producao l "
    "  join vorta_pcp.quarteio q on q.id_linha_producao = l.id_linha_producao "
    " where l.codigo_empresa = :empresa and l.ativa = 1 "
    "   and q.data_movimentacao >= :dia::date and q.data_movimentacao < :dia::date + 1 "
    "   and q.data_estorno is null "
    " group by 1, 2, 3 order by 1, 2, 3");

// The last pieces stored on each line that day (the index's backward scan, a few rows each).
const QString kSqlUltimas = QStringLiteral(
    "select l.id_linha_producao, u.* "
    "  from vorta_pcp.linha_producao l "
    "  cross join lateral ( "
    "        select to_char(q.data_movimentacao, 'HH24:MI:SS') hora, le.numero_caixa, "
    "               p.descricao produto, q.peso, coalesce(q.nome_terminal, '') nome_terminal "
    "          from vorta_pcp.quarteio q "
    "          join vorta_ven.produto p on p.sequencial_produto = q.sequencial_produto "
    "          left join vorta_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada "
    "         where q.id_linha_producao = l.id_linha_producao "
    "           and q.data_movimentacao >= :dia::date and q.data_movimentacao < :dia::date + 1 "
    "           and q.data_estorno is null "
    "         order by q.data_movimentacao desc, q.id_quarteio desc limit :limite) u "
    " where l.codigo_empresa = :empresa and l.ativa = 1");

// The hook racks still on the line: holding pieces of the day and not yet allocated to an
// address.
const QString kSqlPallets = QStringLiteral(
    "select q.id_linha_producao, q.id_pallet, count(*) pecas, sum(q.peso) peso, "
    "       string_agg(distinct p.descricao, ', ') produtos, "
    "       coalesce(max(pa.nome_terminal), '') nome_terminal, "
    "       to_char(min(q.data_movimentacao), 'HH24:MI:SS') primeira, "
    "       to_char(max(q.data_movimentacao), 'HH24:MI:SS') ultima "
    "  from vorta_pcp.linha_producao l "
    "  join vorta_pcp.quarteio q on q.id_linha_producao = l.id_linha_producao "
    "  join vorta_pcp.pallet pa on pa.id_pallet = q.id_pallet "
    "  join vorta_ven.produto p on p.sequencial_produto = q.sequencial_produto "
    " where l.codigo_empresa = :empresa and l.ativa = 1 "
    "   and q.data_movimentacao >= :dia::date and q.data_movimentacao < :dia::date + 1 "
    "   and q.data_estorno is null and pa.data_alocacao is null "
    " group by q.id_linha_producao, q.id_pallet order by q.id_linha_producao, q.id_pallet");

// The day's reversals of each line: the last ones, each row with the day's count.
const QString kSqlEstornos = QStringLiteral(
    "select l.id_linha_producao, e.* "
    "  from vorta_pcp.linha_producao l "
    "  cross join lateral ( "
    "        select to_char(q.data_estorno, 'HH24:MI:SS') hora, le.numero_caixa, "
    "               p.descricao produto, q.peso, coalesce(q.usuario_estorno, '') usuario, "
    "               count(*) over () total "
    "          from vorta_pcp.quarteio q "
    "          join vorta_ven.produto p on p.sequencial_produto = q.sequencial_produto "
    "          left join vorta_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada "
    "         where q.id_linha_producao = l.id_linha_producao and q.data_estorno is not null "
    "           and q.data_estorno >= :dia::date and q.data_estorno < :dia::date + 1 "
    "         order by q.data_estorno desc, q.id_quarteio desc limit :limite) e "
    " where l.codigo_empresa = :empresa and l.ativa = 1");

// The day's second copies of each line's labels: the last ones, each row with the day's count.
const QString kSqlSegundasVias = QStringLiteral(
    "select l.id_linha_producao, v.* "
    "  from vorta_pcp.linha_producao l "
    "  cross join lateral ( "
    "        select to_char(s.data_segunda_via, 'HH24:MI:SS') hora, le.numero_caixa, "
    "               p.descricao produto, coalesce(m.descricao, '') motivo, "
    "               coalesce(s.estacao, '') estacao, count(*) over () total "
    "          from vorta_pcp.segunda_via s "
    "          join vorta_pcp.lote_entrada le "
    "            on le.id_lote_entrada = s.id_lote_entrada::bigint "
    "          join vorta_ven.produto p on p.sequencial_produto = le.sequencial_produto "
    "          left join vorta_pcp.motivo_segunda_via m "
    "                 on m.id_motivo_segunda_via = s.id_motivo_segunda_via::integer "
    "         where le.id_linha_producao = l.id_linha_producao "
    "           and s.data_segunda_via >= :dia::date and s.data_segunda_via < :dia::date + 1 "
    "         order by s.data_segunda_via desc, s.id_segunda_via desc limit :limite) v "
    " where l.codigo_empresa = :empresa and l.ativa = 1");

// The time leaves the server already formatted by to_char, so its text does not depend on how the
// client would convert a timestamp.
const QString kSqlEstacoes = QStringLiteral(
    "select coalesce(estacao, '') estacao, coalesce(endereco, '') endereco, "
    "       to_char(desde, 'YYYY-MM-DD HH24:MI:SS') desde "
    "  from vorta.painel_estacoes_conectadas()");

// The pattern has to stay year-month-day: PainelDiaServidor parses the text as Qt::ISODate.
const QString kSqlDia = QStringLiteral("select to_char(current_date, 'YYYY-MM-DD') dia");

QString texto(const TQuery& q, const char* coluna) {
    return q.field(QString::fromLatin1(coluna)).asString();
}

// Counts and ids pass through here as well as weights. A double holds whole numbers exactly up to
// 2^53, so an id below that reaches the JSON unchanged.
double numero(const TQuery& q, const char* coluna) {
    return q.field(QString::fromLatin1(coluna)).asFloat();
}

// The statement has to select the line under exactly this name; the value is the key that joins
// the rows of all statements in PainelEmpresa.
int linhaDe(const TQuery& q) {
    return static_cast<int>(q.field(QStringLiteral("id_linha_producao")).asInteger());
}

// Binds the two parameters the day's statements share and hands the query back, so that a caller
// can chain a further bind or open it at once. The statements cast the text to a date and take the
// half-open range from it: 2024-03-05 covers 00:00:00 of the 5th up to, but not including,
// 00:00:00 of the 6th. The day must be valid, as an invalid QDate turns into an empty text.
TQuery& doDia(TQuery& q, int empresa, const QDate& dia) {
    return q.bind(QStringLiteral("empresa"), FieldType::Integer, empresa)
        .bind(QStringLiteral("dia"), FieldType::Text, dia.toString(Qt::ISODate));
}

// A line's last reversals or second copies of the day, with the day's count of them.
struct Ultimos {
    // The whole day's count, which can exceed the size of itens: the window count is taken before
    // the limit cuts the rows. With 40 reversals and a limit of 10, total is 40 and itens holds
    // 10. It stays 0 for a line without rows.
    int total = 0;
    QJsonArray itens;
};

// Each line's, from a statement whose rows carry the day's count in "total".
std::map<int, Ultimos> ultimosDoDia(const QString& banco, const QString& sql, int empresa,
                                    const QDate& dia,
                                    const std::function<QJsonObject(const TQuery&)>& item) {
    // Holds only the lines that returned a row; PainelEmpresa gets an empty Ultimos for the others
    // when it looks them up.
    std::map<int, Ultimos> porLinha;
    TQuery q(banco, sql);
    // The statement passed in must therefore use :empresa, :dia and :limite, with :limite applied
    // inside the lateral part so that it counts per line.
    doDia(q, empresa, dia).bind(QStringLiteral("limite"), FieldType::Integer, kPainelUltimas);
    for (q.open(); !q.eof(); q.next()) {
        Ultimos& u = porLinha[linhaDe(q)];
        // The rows of one line carry the same count, so writing it again on each of them changes
        // nothing.
        u.total = static_cast<int>(numero(q, "total"));
        // item reads the row the query stands on, so it has to run before q.next().
        u.itens.append(item(q));
    }
    return porLinha;
}

// The key of the list is the caller's because the two sections name it differently: "ultimos" for
// the reversals, "ultimas" for the second copies.
QJsonObject resumo(const Ultimos& u, const QString& chave) {
    return {{QStringLiteral("total"), u.total}, {chave, u.itens}};
}

// The line's day as the shrink report reads it (the same figures, from one statement): the sides
// weighed, their shrink and the sides outside their range, with the last pieces outside.
QJsonObject carcaca(const QString& banco, int linha, const QDate& dia) {
    // The day is both ends of the period, which makes the range a single day.
    const TQuebraComFaixa quebraDoDia = LeQuebraComFaixa(banco, linha, dia, dia);
    // A day without a summary goes on with a default TResumoQuebra, so the object has the same
    // keys whether or not anything was weighed.
    const TResumoQuebra r =
        quebraDoDia.resumo.empty() ? TResumoQuebra{} : quebraDoDia.resumo.front();
    // Without a pesoQuente there is no base for a shrink. The weights and shrink figures then go
    // out as null, since a 0 would read as a measured shrink of zero; the counts of sides stay
    // numbers.
    const bool comQuebra = r.pesoQuente > 0;
    const auto quebra = [comQuebra](double v) {
        return comQuebra ? QJsonValue(v) : QJsonValue(QJsonValue::Null);
    };
    // A side is the pair of idRegistroAbate and banda, and several pieces can belong to it. The
    // set counts it once: entries (10, 1), (10, 1) and (10, 2) give bandasFora 2.
    std::set<std::pair<qint64, int>> lados;
    QJsonArray fora;
    const std::vector<TPecaForaDaFaixa>& pecas = quebraDoDia.foraDaFaixa;
    // Walked from the back so that the limit keeps the last entries, latest first. The loop must
    // not stop once fora is full, because the remaining entries still add their sides to the
    // count.
    for (auto p = pecas.rbegin(); p != pecas.rend(); ++p) {
        lados.emplace(p->idRegistroAbate, p->banda);
        // Only the pieces with fora set are listed, whereas the line above adds the side of an
        // entry either way. So bandasFora can be larger than the number of pieces shown.
        if (p->fora && fora.size() < kPainelUltimas)
            fora.append(QJsonObject{
                {QStringLiteral("sequencia"), p->sequenciaAbate},
                {QStringLiteral("banda"), p->banda},
                {QStringLiteral("tipoPeca"), p->tipoPeca},
                {QStringLiteral("percentual"), p->percentual},
                {QStringLiteral("minimo"), p->minimo},
                {QStringLiteral("maximo"), p->maximo},
            });
    }
    return {
        {QStringLiteral("bandas"), r.bandas},
        {QStringLiteral("completas"), r.bandasCompletas},
        {QStringLiteral("incompletas"), r.bandasIncompletas},
        {QStringLiteral("pesoQuente"), quebra(r.pesoQuente)},
        {QStringLiteral("pesoPecas"), quebra(r.pesoPecas)},
        {QStringLiteral("quebraMedia"), quebra(r.quebraMedia)},
        {QStringLiteral("quebraDesvio"), quebra(r.quebraDesvio)},
        {QStringLiteral("bandasFora"), static_cast<int>(lados.size())},
        {QStringLiteral("fora"), fora},
    };
}

}  // namespace

// Runs the statements one after another, each in its own block so that its TQuery is gone before
// the next one starts. The lines have to be read before the orders, which are written straight
// into the lines' sections; the other subjects wait in their own maps until the final loop.
QJsonObject PainelEmpresa(const QString& banco, int empresa, const QDate& dia) {
    QJsonObject resultado{{QStringLiteral("empresa"), empresa},
                          {QStringLiteral("dia"), dia.toString(Qt::ISODate)}};
    {
        TQuery q(banco, kSqlEmpresa);
        q.bind(QStringLiteral("empresa"), FieldType::Integer, empresa);
        q.open();
        // A company without a row gives an empty name and not an error.
        resultado.insert(QStringLiteral("nome"),
                         q.isEmpty() ? QString() : texto(q, "razao_social"));
    }

    // Each line's section, filled by the statements below in the lines' order.
    std::vector<int> ordem;
    // The map sorts by id, which is not the page's order, hence the separate list. Lines A with id
    // 7 and B with id 3 stand as 7, 3 in ordem but as 3, 7 here.
    std::map<int, QJsonObject> secoes;
    // Appending keeps the row order of each statement within a line. These maps can also receive
    // lines of other types, since their statements filter only on l.ativa; such entries are
    // dropped because the final loop walks ordem.
    std::map<int, QJsonArray> porHora, ultimas, pallets;
    {
        TQuery q(banco, kSqlLinhas);
        q.bind(QStringLiteral("empresa"), FieldType::Integer, empresa);
        // Relies on one row per line: the join to parametros must match at most one row per
        // company, or a line would enter ordem twice.
        for (q.open(); !q.eof(); q.next()) {
            const int id = linhaDe(q);
            ordem.push_back(id);
            // The order starts as null and stays so for a line with none running, because
            // kSqlOrdens returns no row for it. A missing rack capacity is also null, to keep it
            // apart from a capacity of 0.
            secoes[id] = QJsonObject{
                {QStringLiteral("id"), id},
                {QStringLiteral("descricao"), texto(q, "descricao")},
                {QStringLiteral("tipo"), texto(q, "tipo_processo")},
                {QStringLiteral("ordem"), QJsonValue::Null},
                {QStringLiteral("capacidadeGancheira"),
                 q.field(QStringLiteral("pecas_maxima_gancheira")).isNull()
                     ? QJsonValue(QJsonValue::Null)
                     : QJsonValue(numero(q, "pecas_maxima_gancheira"))},
            };
        }
    }
    {
        TQuery q(banco, kSqlOrdens);
        for (doDia(q, empresa, dia).open(); !q.eof(); q.next()) {
            const auto s = secoes.find(linhaDe(q));
            // The statement does not filter by line type, so it can return a line that has no
            // section. Looking it up with find, and not with the index operator, avoids creating
            // one.
            if (s == secoes.end()) continue;
            // A sum over no items is null in SQL and stays null here. An order with items of 100
            // and 50 in unit 'U' and no others gives quantidadePecas 150 and quantidadeKg null,
            // not 0.
            const auto quantidade = [&](const char* coluna) {
                return q.field(QString::fromLatin1(coluna)).isNull()
                           ? QJsonValue(QJsonValue::Null)
                           : QJsonValue(numero(q, coluna));
            };
            // Replaces the null set above; the limit 1 in the statement gives a line at most one
            // order. The weighed pecas and peso need no null check, as count and coalesce yield 0
            // when nothing was weighed.
            s->second.insert(
                QStringLiteral("ordem"),
                QJsonObject{
                    {QStringLiteral("id"), numero(q, "id_tabela_pcp")},
                    {QStringLiteral("descricao"), texto(q, "descricao")},
                    {QStringLiteral("quantidadePecas"), quantidade("quantidade_pecas")},
                    {QStringLiteral("quantidadeKg"), quantidade("quantidade_kg")},
                    {QStringLiteral("pecas"), numero(q, "pecas")},
                    {QStringLiteral("peso"), numero(q, "peso")},
                });
        }
    }
    {
        // Only hours with pieces come back. A workstation that weighed at 6 and at 8 has two
        // entries, so a reader must go by "hora" and not by the position in the array.
        TQuery q(banco, kSqlPorHora);
        for (doDia(q, empresa, dia).open(); !q.eof(); q.next())
            porHora[linhaDe(q)].append(QJsonObject{
                {QStringLiteral("terminal"), texto(q, "nome_terminal")},
                {QStringLiteral("hora"), numero(q, "hora")},
                {QStringLiteral("pecas"), numero(q, "pecas")},
                {QStringLiteral("peso"), numero(q, "peso")},
            });
    }
    {
        TQuery q(banco, kSqlUltimas);
        // The limit sits inside the lateral part and applies to each line on its own: three busy
        // lines return up to three times kPainelUltimas rows.
        doDia(q, empresa, dia).bind(QStringLiteral("limite"), FieldType::Integer, kPainelUltimas);
        for (q.open(); !q.eof(); q.next())
            ultimas[linhaDe(q)].append(QJsonObject{
                {QStringLiteral("hora"), texto(q, "hora")},
                {QStringLiteral("etiqueta"), texto(q, "numero_caixa")},
                {QStringLiteral("produto"), texto(q, "produto")},
                {QStringLiteral("peso"), numero(q, "peso")},
                {QStringLiteral("terminal"), texto(q, "nome_terminal")},
            });
    }
    {
        // Grouped by line and rack, so a rack holding pieces of two lines appears under both, each
        // time with that line's pieces only. Pieces of earlier days on the same rack are not in
        // the figures.
        TQuery q(banco, kSqlPallets);
        for (doDia(q, empresa, dia).open(); !q.eof(); q.next())
            pallets[linhaDe(q)].append(QJsonObject{
                {QStringLiteral("id"), numero(q, "id_pallet")},
                {QStringLiteral("pecas"), numero(q, "pecas")},
                {QStringLiteral("peso"), numero(q, "peso")},
                {QStringLiteral("produtos"), texto(q, "produtos")},
                {QStringLiteral("terminal"), texto(q, "nome_terminal")},
                {QStringLiteral("primeira"), texto(q, "primeira")},
                {QStringLiteral("ultima"), texto(q, "ultima")},
            });
    }
    // The day here is that of the reversal, not of the weighing. A piece weighed yesterday and
    // reversed today counts among today's reversals, and has left yesterday's pieces and weights,
    // whose statements require data_estorno to be null.
    auto estornos = ultimosDoDia(banco, kSqlEstornos, empresa, dia, [](const TQuery& q) {
        return QJsonObject{
            {QStringLiteral("hora"), texto(q, "hora")},
            {QStringLiteral("etiqueta"), texto(q, "numero_caixa")},
            {QStringLiteral("produto"), texto(q, "produto")},
            {QStringLiteral("peso"), numero(q, "peso")},
            {QStringLiteral("usuario"), texto(q, "usuario")},
        };
    });
    // A second copy belongs to the line of its lote_entrada, whatever station is recorded for it;
    // the station is only shown.
    auto segundas = ultimosDoDia(banco, kSqlSegundasVias, empresa, dia, [](const TQuery& q) {
        return QJsonObject{
            {QStringLiteral("hora"), texto(q, "hora")},
            {QStringLiteral("etiqueta"), texto(q, "numero_caixa")},
            {QStringLiteral("produto"), texto(q, "produto")},
            {QStringLiteral("motivo"), texto(q, "motivo")},
            {QStringLiteral("estacao"), texto(q, "estacao")},
        };
    });

    QJsonArray linhas;
    for (const int id : ordem) {
        QJsonObject s = secoes[id];
        // The index operator creates an empty array for a line without rows, so every line carries
        // the same keys. The same lookup further down gives a total of 0 with an empty list for
        // reversals and second copies.
        s.insert(QStringLiteral("porHora"), porHora[id]);
        s.insert(QStringLiteral("ultimas"), ultimas[id]);
        s.insert(QStringLiteral("pallets"), pallets[id]);
        s.insert(QStringLiteral("estornos"), resumo(estornos[id], QStringLiteral("ultimos")));
        s.insert(QStringLiteral("segundasVias"), resumo(segundas[id], QStringLiteral("ultimas")));
        // The one read made per line, so its cost grows with the number of lines.
        s.insert(QStringLiteral("carcaca"), carcaca(banco, id, dia));
        linhas.append(s);
    }
    // Inserted even when the company has no active line, as an empty array.
    resultado.insert(QStringLiteral("linhas"), linhas);
    return resultado;
}

// Takes no company: the list is whatever the database function returns for the whole database
// connection.
QJsonArray PainelEstacoes(const QString& banco) {
    QJsonArray estacoes;
    TQuery q(banco, kSqlEstacoes);
    for (q.open(); !q.eof(); q.next())
        estacoes.append(QJsonObject{
            {QStringLiteral("estacao"), texto(q, "estacao")},
            {QStringLiteral("endereco"), texto(q, "endereco")},
            {QStringLiteral("desde"), texto(q, "desde")},
        });
    return estacoes;
}

// Asks the database for the day, so a workstation with a wrong clock still gets the server's date.
// current_date follows the time zone of the database session. A text that does not parse gives an
// invalid QDate, which should not be passed on to PainelEmpresa.
QDate PainelDiaServidor(const QString& banco) {
    TQuery q(banco, kSqlDia);
    q.open();
    return QDate::fromString(texto(q, "dia"), Qt::ISODate);
}
