#include "stations/U_GradeEstacao.h"

#include "stations/U_ConsultasEstacao.h"
#include "stations/U_Estacao.h"

namespace {

// --- the quarter: the line's weighings of the order on the movement date, newest first ------

// The grid's weighings (a weighing without an address is none of the grid's: the grid joins
// it). The day compares as a date, so the day's index serves it.
const QString kCondicoesDiaQuarteio = QStringLiteral(
    " where q.data_estorno is null "
    "   and q.data_movimentacao::date = :data_movimentacao::date "
    "   and q.id_linha_producao = :linha_producao "
    "   and q.origem = :origem "
    "   and q.id_endereco_almoxarifado is not null ");
const QString kSqlFiltroQuarteio =
    QStringLiteral(
        "  from vorta_pcp.quarteio q "
        "  join vorta_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada ") +
    kCondicoesDiaQuarteio + QStringLiteral("   and l.id_tabela_pcp = :id_tabela_pcp ");

const QString kColunasQuarteio = QStringLiteral(
    "select q.id_quarteio, q.sequencial_produto, q.peso, q.tara, q.data_movimentacao, "
    "       q.usuario_criacao, q.peso - q.tara peso_liquido, q.forma_pesagem, p.codigo_produto, "
    "       p.descricao descricao_produto, l.numero_caixa, l.quantidade qtd_pecas, "
    "       q.id_lote_entrada, q.origem, e.descricao desc_endereco, l.id_gancheira, "
    "       case q.origem when 'Q' then 'Quarteio' when 'E' then 'Expedição' "
    "                     when 'G' then 'Gancheira' when 'R' then 'Recepção Produtos' end "
    "       desc_origem, "
    "       case q.forma_pesagem when 'Q' then 'Quarteio' when 'C' then 'Cortes Menores' "
    "                            when 'P' then 'Produção Tendal' when 'G' then 'Gancheira' "
    "                            when 'R' then 'Reprocesso' end desc_pesagem ");

const QString kJuncoesQuarteio = QStringLiteral(
    "  join vorta_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada "
    "  join vorta_ven.produto p on p.sequencial_produto = q.sequencial_produto "
    "  join vorta_mat.endereco_almoxarifado e "
    "    on e.id_endereco_almoxarifado = q.id_endereco_almoxarifado ");

// The newest page of the day's weighings, in the weighings' order along the day's index (it stops
// at the page), and the day's totals as the weighings' transactions keep them
// (vorta_pcp.total_grade_dia): no read of the whole day. An empty day has no row (and no total).
// The lot is looked up for each weighing walked (a lateral read the planner keeps apart): joined,
// the planner estimated a handful of the day's rows and read the whole day to sort it.
const QString kSqlPesagemQuarteio =
    QStringLiteral(
        "with pagina as (select q.id_quarteio from vorta_pcp.quarteio q "
        "  join lateral (select 1 from vorta_pcp.lote_entrada l "
        "                 where l.id_lote_entrada = q.id_lote_entrada "
        "                   and l.id_tabela_pcp = :id_tabela_pcp offset 0) l on true ") +
    kCondicoesDiaQuarteio +
    QStringLiteral("order by q.id_quarteio desc limit %1) ").arg(TGradesEstacao::kPagina) +
    kColunasQuarteio +
    QStringLiteral(
        ", t.pecas_dia, t.peso_dia "
        "  from pagina g join vorta_pcp.quarteio q on q.id_quarteio = g.id_quarteio ") +
    kJuncoesQuarteio +
    QStringLiteral(
        " cross join (select coalesce(sum(d.pecas), 0) pecas_dia, "
        "                   coalesce(sum(d.peso), 0) peso_dia "
        "              from vorta_pcp.total_grade_dia d "
        "             where d.id_linha_producao = :linha_producao and d.origem = :origem "
        "               and d.dia = :data_movimentacao::date "
        "               and d.id_tabela_pcp = :id_tabela_pcp) t "
        " order by q.id_quarteio desc");

// One lot of the grid, read by itself.
const QString kSqlLoteQuarteio =
    kColunasQuarteio + QStringLiteral(" from vorta_pcp.quarteio q ") + kJuncoesQuarteio +
    QString(kSqlFiltroQuarteio).remove(0, kSqlFiltroQuarteio.indexOf(QLatin1String(" where "))) +
    QStringLiteral(" and q.id_lote_entrada = :lote");

// --- the hook rack: the workstation's weighings of the order and day -------------------------

// On a pallet allocated that day, or not on an allocated pallet and weighed that day: one branch
// each, so that each is served by its day's index (an "or" of the two reads the workstation's
// whole history). %2: the columns of each branch.
const QString kSqlRamoGancheira = QStringLiteral(
    "select %2 "
    "  from vorta_pcp.quarteio q "
    "  join vorta_mat.almoxarifado a on a.codigo_almoxarifado = q.codigo_almoxarifado "
    "  left join vorta_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada "
    "  left join vorta_pcp.pallet p on p.id_pallet = q.id_pallet "
    "  left join vorta_ven.produto pr on pr.sequencial_produto = le.sequencial_produto "
    " where q.data_estorno is null and a.codigo_empresa = :codigo_empresa "
    "   and q.id_linha_producao = :linha_producao and q.origem = :origem "
    "   and coalesce(q.nome_terminal, :nome_terminal) = :nome_terminal "
    "   and le.id_tabela_pcp = :id_tabela_pcp and %1");
const QString kSqlUniaoGancheira =
    SqlRamosDoDia(kSqlRamoGancheira, QStringLiteral("p"), QStringLiteral("q"));

const QString kSqlPalletGancheira =
    QStringLiteral(
        "select id_pallet, sum(peso_bruto) peso_bruto, sum(qtd_pecas) qtd_pecas, "
        "       sum(peso_liquido) peso_liquido "
        "  from (") +
    kSqlUniaoGancheira.arg(
        QStringLiteral("coalesce(q.peso, 0) + coalesce(q.tara, 0) peso_bruto, "
                       "coalesce(le.quantidade, 0) qtd_pecas, coalesce(q.peso, 0) peso_liquido, "
                       "coalesce(le.id_pallet, q.id_pallet) id_pallet")) +
    QStringLiteral(") u group by id_pallet order by id_pallet desc");

// --- the smaller cut: the line's weighings of the day and order, whichever workstation --------

// %1: the columns.
const QString kSqlCorteMenor = QStringLiteral(
    "select %1 "
    "  from vorta_pcp.quarteio q "
    "  join vorta_mat.almoxarifado a on a.codigo_almoxarifado = q.codigo_almoxarifado "
    "  left join vorta_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada "
    "  left join vorta_ven.produto pr on pr.sequencial_produto = le.sequencial_produto "
    " where q.data_estorno is null and a.codigo_empresa = :codigo_empresa "
    "   and q.data_movimentacao >= :data_movimentacao::date "
    "   and q.data_movimentacao < :data_movimentacao::date + 1 "
    "   and q.id_linha_producao = :linha_producao and le.id_tabela_pcp = :id_tabela_pcp "
    "   and q.origem = :origem");

const QString kSqlPalletCorteMenor =
    kSqlCorteMenor.arg(QStringLiteral(
        "sum(coalesce(q.peso, 0) + coalesce(q.tara, 0)) peso_bruto, "
        "sum(coalesce(le.quantidade, 0)) qtd_pecas, sum(coalesce(q.peso, 0)) peso_liquido, "
        "coalesce(le.id_pallet, q.id_pallet) id_pallet")) +
    QStringLiteral(" group by coalesce(le.id_pallet, q.id_pallet) order by id_pallet desc");

// The order's newest weighing on the line that day, of any origin; only its box number is used
// (a second copy's). The line's weighings of the day are read first (materialized): ordered by
// the weighing alone, the planner walked every weighing newer than the day.
const QString kSqlUltimaCorteMenor = QStringLiteral(
    "with dia as materialized ( "
    "  select q.id_quarteio, q.id_lote_entrada from vorta_pcp.quarteio q "
    "   where q.data_estorno is null "
    "     and q.data_movimentacao >= :data_movimentacao::date "
    "     and q.data_movimentacao < :data_movimentacao::date + 1 "
    "     and q.id_linha_producao = :linha_producao) "
    "select l.numero_caixa, d.id_lote_entrada "
    "  from dia d "
    "  join vorta_pcp.lote_entrada l on l.id_lote_entrada = d.id_lote_entrada "
    " where l.id_tabela_pcp = :id_tabela_pcp "
    " order by d.id_quarteio desc limit 1");

QString sqlPesagens(TTipoGrade tipo) {
    const QString ordem = QStringLiteral(" order by pallet desc, id_quarteio desc");
    switch (tipo) {
        case TTipoGrade::PesagensDaOrdem:
            return kSqlPesagemQuarteio;
        case TTipoGrade::PalletsDoTerminal:
            return kSqlUniaoGancheira.arg(TGradesEstacao::ColunasPesagem()) + ordem;
        case TTipoGrade::PalletsDaOrdem:
            return kSqlCorteMenor.arg(TGradesEstacao::ColunasPesagem()) + ordem;
    }
    return {};
}

QString sqlPallets(TTipoGrade tipo) {
    switch (tipo) {
        case TTipoGrade::PesagensDaOrdem:
            return {};
        case TTipoGrade::PalletsDoTerminal:
            return kSqlPalletGancheira;
        case TTipoGrade::PalletsDaOrdem:
            return kSqlPalletCorteMenor;
    }
    return {};
}

}  // namespace

const QString& TGradesEstacao::ColunasPesagem() {
    static const QString colunas = QStringLiteral(
        "to_char(q.data_movimentacao, 'HH24:MI:SS') hora, le.numero_caixa etiqueta, "
        "coalesce(q.peso, 0) peso, coalesce(le.quantidade, 0) pecas, "
        "q.data_movimentacao::date data_impressao, "
        "coalesce(le.id_pallet, q.id_pallet) pallet, le.id_lote_entrada, pr.codigo_produto, "
        "pr.descricao, q.id_quarteio, le.id_pallet, "
        "(select i.id_item_tabela_pcp from vorta_pcp.item_tabela_pcp i "
        "  where i.id_tabela_pcp = le.id_tabela_pcp "
        "    and i.sequencial_produto = le.sequencial_produto limit 1) id_item_tabela_pcp, "
        "(select coalesce(t.id_ordem_venda, i.id_ordem_venda) "
        "   from vorta_pcp.item_tabela_pcp i "
        "   join vorta_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp "
        "  where i.id_tabela_pcp = le.id_tabela_pcp "
        "    and i.sequencial_produto = le.sequencial_produto limit 1) id_ordem_venda, "
        "(select t.operacao from vorta_pcp.tabela_pcp t "
        "  where t.id_tabela_pcp = le.id_tabela_pcp) operacao");
    return colunas;
}

TGradesEstacao::TGradesEstacao(TTipoGrade tipo)
    : tipo_(tipo),
      pesagens_(kDataBase, sqlPesagens(tipo)),
      pallets_(kDataBase, sqlPallets(tipo)),
      ultima_(kDataBase, tipo == TTipoGrade::PalletsDaOrdem ? kSqlUltimaCorteMenor : QString()),
      lote_(kDataBase, tipo == TTipoGrade::PesagensDaOrdem ? kSqlLoteQuarteio : QString()) {}

void TGradesEstacao::vincula(TQuery& q, TEstacao& estacao) const {
    const QDate dia = estacao.contexto().dataMovimento;
    q.bind(QStringLiteral("codigo_empresa"), FieldType::Integer, estacao.contexto().CodigoEmpresa())
        .bind(QStringLiteral("data_movimentacao"), FieldType::Unknown,
              dia.isValid() ? QVariant(dia) : QVariant())
        .bind(QStringLiteral("linha_producao"), FieldType::Integer, estacao.contexto().IdLinha())
        .bind(QStringLiteral("nome_terminal"), FieldType::Text, estacao.NomeTerminal())
        .bind(QStringLiteral("id_tabela_pcp"), FieldType::Integer, estacao.OrdemProducao())
        .bind(QStringLiteral("origem"), FieldType::Text,
              TextoOrigem(estacao.perfil().confirmacao.origem));
}

void TGradesEstacao::Atualiza(TEstacao& estacao) {
    for (TQuery* q : {&ultima_, &pallets_, &pesagens_}) {
        if (q->sql().isEmpty()) continue;
        vincula(*q, estacao);
        q->open();
    }
}

std::vector<std::unique_ptr<TQuery>> TGradesEstacao::Consultas(TEstacao& estacao) const {
    std::vector<std::unique_ptr<TQuery>> consultas;
    for (const TQuery* q : {&ultima_, &pallets_, &pesagens_}) {
        if (q->sql().isEmpty()) continue;
        consultas.push_back(std::make_unique<TQuery>(kDataBase, q->sql()));
        vincula(*consultas.back(), estacao);
    }
    return consultas;
}

TGradesEstacao::TTotais TGradesEstacao::Totais() const {
    if (tipo_ != TTipoGrade::PesagensDaOrdem || !pesagens_.isOpen() || pesagens_.isEmpty())
        return {};
    return {.pecas = pesagens_.field(QStringLiteral("PECAS_DIA")).asFloat(),
            .peso = pesagens_.field(QStringLiteral("PESO_DIA")).asFloat()};
}

TRegistro TGradesEstacao::LinhaDoLote(TEstacao& estacao, const QVariant& lote) {
    if (lote_.sql().isEmpty() || lote.isNull()) return {};
    vincula(lote_, estacao);
    lote_.bind(QStringLiteral("lote"), FieldType::Float, lote.toDouble());
    lote_.open();
    TRegistro linha = TRegistro::LinhaAtual(lote_);
    lote_.close();
    return linha;
}

void TGradesEstacao::AtualizaRastreabilidade(TEstacao& estacao) {
    // Where the product comes from the order, its row decides.
    if (estacao.perfil().produto.qualquerItemDaOrdem) {
        estacao.VerificaControlePecas();
        return;
    }
    // Only a production order's first weighing decides whether pieces are counted.
    if (pesagens_.isOpen() && !pesagens_.isEmpty()) {
        const TRegistro primeira = TRegistro::LinhaAtual(pesagens_);
        if (primeira.valor(QStringLiteral("OPERACAO")).toString() == QStringLiteral("P"))
            estacao.DecideControlePecas(primeira.valor(QStringLiteral("ID_ORDEM_VENDA")));
    }
    TTelaEstacao& tela = estacao.tela();
    tela.MostraRastreabilidade(estacao.UtilizaControlePC(),
                               tela.ValorLinhaGrade(QStringLiteral("CODIGO_PRODUTO")).toString(),
                               tela.ValorLinhaGrade(QStringLiteral("ID_ITEM_TABELA_PCP")));
}
