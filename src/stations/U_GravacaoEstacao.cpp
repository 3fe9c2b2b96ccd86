/*
 * Holds the database side of storing a weighing: SQL texts kept as constants and the functions
 * that bind and run them. TEstacao::grava calls them in order: the read before the write, the
 * language of the label layout, then the write inside a transaction that grava opens and commits.
 * If the outcome of that commit is unknown, the weighing is looked up by the id the write
 * answered. No state is kept between calls; values come in as arguments and leave as a record, a
 * small struct or a number. Database errors are not caught here but left to the caller.
 */
#include "stations/U_GravacaoEstacao.h"

namespace {

// Q_GravaDados in one statement: for a hook rack's first piece its pallet, the stock lot (for
// products that move stock, or always where the station says so), then the weighing pointing
// at its lot and pallet. Answers the weighing's id and the lot's (taken even when no lot is
// written). Every station weighs in form 'Q': none cuts a source lot (form 'C'), so a lot never
// has a previous one here.
// The pallet is opened and closed on the server's clock, even where the weighing is dated on the
// list's day. Parameters in select lists carry their column's type: nothing else tells the
// server.
const QString kSqlGravaPesagem = QStringLiteral(
    "with relogio as (select date_trunc('milliseconds', "
    "                                   timezone('UTC', statement_timestamp())) + "
    "                        make_interval(secs => :deslocamento_utc::integer) servidor), "
    "ids as (select nextval('vorta_pcp.sq_quarteio') id_quarteio, "
    "               nextval('vorta_pcp.sq_lote_entrada') id_lote_entrada, "
    "               coalesce(:data::timestamp, relogio.servidor) data_hora, relogio.servidor "
    "          from relogio), "
    "pallet as (insert into vorta_pcp.pallet (id_pallet, id_endereco_almoxarifado, id_camara, "
    "             data_abertura, data_encerramento, usuario_abertura, usuario_encerramento, "
    "             destino, situacao, codigo_almoxarifado, desmontar_automatico, tipo, "
    "             nome_terminal) "
    "           select :id_pallet::bigint, :id_endereco_almoxarifado::integer, "
    "                  :id_camara_pallet::integer, ids.servidor, ids.servidor, "
    "                  trim(session_user), trim(session_user), 'PRD', :situacao_pallet::varchar, "
    "                  :codigo_almoxarifado::integer, :desmontar_automatico::integer, 'M', "
    "                  :nome_terminal::varchar "
    "             from ids where :inseri_pallet::integer = 1), "
    "lote as (insert into vorta_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, "
    "           sequencial_produto, peso, tipo_movimento, especie_movimento, data_validade, "
    "           quantidade, tipo_embalagem, tara_total, reimpressao, producao, reprocessamento, "
    "           tara_embalagem, tara_caixa, id_idioma, data_impressa, codigo_sif, "
    "           codigo_almoxarifado, id_endereco_almoxarifado, id_camara, quarteio, "
    "           id_lote_anterior, data_abate, id_item_recepcao_produto, id_tabela_pcp, "
    "           corte_menor, quarteio_sem_corte_menor, id_gancheira, quantidade_gancheira, "
    "           id_pallet, nome_terminal, id_parametro_lote, id_linha_producao, "
    "           id_item_tabela_pcp) "
    "         select ids.id_lote_entrada, :numero_caixa::varchar, ids.data_hora::date, "
    "           :sequencial_produto::integer, :peso::numeric, :tipo_movimento::integer, "
    "           :especie_movimento::varchar, :data_validade::date, 1, 1, :tara_total::numeric, "
    "           0, 1, 0, :tara_embalagem::numeric, :tara_caixa::numeric, :id_idioma::integer, "
    "           :data_abate::date, :codigo_sif::varchar, :codigo_almoxarifado::integer, "
    "           :id_endereco_almoxarifado::integer, :id_camara::integer, 1, "
    "           null::bigint, :data_abate::date, null::integer, :id_tabela_pcp::integer, 0, 1, "
    "           null::integer, "
    "           null::numeric, :id_pallet::bigint, :nome_terminal::varchar, "
    "           :id_parametro_lote::integer, :id_linha_producao::integer, "
    "           :id_item_tabela_pcp::integer "
    "           from ids where :grava_lote::integer = 1 "
    "         returning id_lote_entrada) "
    "insert into vorta_pcp.quarteio (id_quarteio, codigo_almoxarifado, id_endereco_almoxarifado, "
    "  sequencial_produto, id_carcaca_pesagem, data_movimentacao, peso, tara, usuario_criacao, "
    "  id_linha_producao, forma_pesagem, tipo_peca, id_lote_entrada_saida, id_registro_abate, "
    "  banda, origem, historico_estoque, nome_terminal, id_tabela_pcp, id_lote_entrada, "
    "  id_lote_anterior, id_pallet, usuario_liberacao_faixa, data_liberacao_faixa) "
    "select ids.id_quarteio, :codigo_almoxarifado::integer, :id_endereco_almoxarifado::integer, "
    "  :sequencial_produto::integer, :id_carcaca_pesagem::integer, ids.data_hora, "
    "  :peso::numeric, :tara::numeric, trim(session_user), :id_linha_producao::integer, "
    "  'Q', :tipo_peca::integer, null::bigint, "
    "  :id_registro_abate::bigint, :banda::integer, :origem::varchar, "
    "  :historico_estoque::varchar, :nome_terminal::varchar, "
    "  :id_tabela_pcp_pesagem::integer, (select id_lote_entrada from lote), "
    "  null::bigint, "
    "  :id_pallet::bigint, :usuario_liberacao_faixa::varchar, "
    "  case when :usuario_liberacao_faixa::varchar is not null then ids.servidor end "
    "  from ids "
    "returning id_quarteio, (select id_lote_entrada from ids) id_lote_entrada");

// Asks for the row by its key alone. The id came from a sequence, so a row found under it is the
// weighing in question and not another station's.
const QString kSqlQuarteioGravado =
    QStringLiteral("select 1 from vorta_pcp.quarteio where id_quarteio = :id_quarteio");

// Before the write, in one round trip: the box number's sequence (when the station numbers its
// boxes), the carcass side's hind quarters and needle points already stored, and the storeroom
// of the cattle's owner when the carcass was slaughtered on their behalf. Both counts are always
// taken: guarding them with a parameter made the server plan the statement afresh at every run
// (a plan for each value is cheaper than one for all), which cost more than the counts.
const QString kSqlAntesDaGravacao = QStringLiteral(
    "select case when :numera::integer = 1 then nextval('vorta_pcp.sq_numero_caixa') end "
    "sequencial, "
    "       (select count(*) from vorta_pcp.quarteio q "
    "          join vorta_ven.produto p on p.sequencial_produto = q.sequencial_produto "
    "         where q.id_registro_abate = :id_registro_abate::bigint "
    "           and q.banda = :banda::integer and p.quarto_traseiro = 1) traseiros, "
    "       (select count(*) from vorta_pcp.quarteio q "
    "         where q.id_registro_abate = :id_registro_abate::bigint "
    "           and q.banda = :banda::integer and q.tipo_peca in (2, 9)) pontas, "
    "       (select a.codigo_almoxarifado from vorta_pec.registro_abate r "
    "          join vorta_pec.lote_abate la on la.id_lote_abate = r.id_lote_abate "
    "          join vorta_pec.ordem_compra_gado o "
    "            on o.id_ordem_compra_gado = la.id_ordem_compra_gado "
    "          join vorta_mat.almoxarifado a "
    "            on a.id_entidade_relacionada = o.id_entidade_proprietario "
    "         where r.id_registro_abate = :id_registro_abate::bigint and o.tipo_abate = 'T' "
    "         limit 1) almoxarifado_proprietario");

// A layout without a language answers 0 and an unknown layout answers no row; IdiomaLayout brings
// both to 0.
const QString kSqlIdiomaLayout = QStringLiteral(
    "select coalesce(le.id_idioma, 0) from vorta_ven.layout_exp le where le.id_layout_exp = "
    ":id_layout");

}  // namespace

// The station's fields use 0 for "none", while the tables expect null there. Use it where 0 is no
// valid value: a weight or tare of 0 is a real measure and is bound as it stands.
QVariant NuloSeZero(double valor) {
    return valor == 0 ? QVariant() : QVariant(valor);
}

// The statement has no outer FROM, so it answers exactly one row whatever the arguments. A null
// idRegistroAbate matches nothing: both counts come back 0 and the owner's storeroom null. With
// numera false the sequence is not touched and SEQUENCIAL is null.
TRegistro TGravacaoEstacao::AntesDaGravacao(bool numera, const QVariant& idRegistroAbate,
                                            int banda) {
    TQuery q(kDataBase, kSqlAntesDaGravacao);
    // numera goes as 1 or 0 because the statement compares it with 1. Calling this twice with
    // numera set uses up two box numbers, so it is called once for a piece.
    q.bind(QStringLiteral("numera"), FieldType::Integer, numera ? 1 : 0)
        .bind(QStringLiteral("id_registro_abate"), FieldType::Integer, idRegistroAbate)
        .bind(QStringLiteral("banda"), FieldType::Integer, banda);
    q.open();
    return TRegistro::LinhaAtual(q);
}

// Must run inside the caller's transaction, as it neither opens nor commits one. Pallet, lot and
// weighing are parts of a single statement, so they are stored together or not at all. With
// gravaLote false the lote part inserts nothing and the weighing's lot is null; with inserePallet
// false no pallet row is added, though the weighing still carries the idPallet it was given.
TPesagemGravada TGravacaoEstacao::Escreve(const TValoresPesagem& v) {
    TQuery q(kDataBase, kSqlGravaPesagem);
    // Parameters are bound by name, once each, even where the statement uses them several times;
    // the names must match its text letter by letter, as in inseri_pallet. Most ids travel as
    // double, which holds whole numbers exactly up to 2^53, and the casts in the statement turn
    // them into integer or bigint. A null data makes the server's clock count, shifted by
    // deslocamento_utc seconds: at 15:00 UTC an offset of -10800 dates the weighing 12:00.
    q.bind(QStringLiteral("origem"), FieldType::Text, v.origem)
        .bind(QStringLiteral("inseri_pallet"), FieldType::Integer, v.inserePallet ? 1 : 0)
        .bind(QStringLiteral("id_pallet"), FieldType::Float, v.idPallet)
        .bind(QStringLiteral("situacao_pallet"), FieldType::Text, v.situacaoPallet)
        .bind(QStringLiteral("desmontar_automatico"), FieldType::Integer, v.desmontarAutomatico)
        .bind(QStringLiteral("grava_lote"), FieldType::Integer, v.gravaLote ? 1 : 0)
        .bind(QStringLiteral("codigo_almoxarifado"), FieldType::Float, v.codigoAlmoxarifado)
        .bind(QStringLiteral("id_endereco_almoxarifado"), FieldType::Float, v.idEndereco)
        .bind(QStringLiteral("id_camara"), FieldType::Float, v.camara)
        .bind(QStringLiteral("id_camara_pallet"), FieldType::Float, v.camaraPallet)
        .bind(QStringLiteral("sequencial_produto"), FieldType::Float, v.sequencialProduto)
        .bind(QStringLiteral("id_carcaca_pesagem"), FieldType::Float, v.idCarcacaPesagem)
        .bind(QStringLiteral("data"), FieldType::DateTime, v.data)
        .bind(QStringLiteral("deslocamento_utc"), FieldType::Integer, v.deslocamentoUtc)
        .bind(QStringLiteral("peso"), FieldType::Float, v.peso)
        .bind(QStringLiteral("tara"), FieldType::Float, v.tara)
        .bind(QStringLiteral("id_linha_producao"), FieldType::Float, v.idLinhaProducao)
        .bind(QStringLiteral("tipo_peca"), FieldType::Integer, v.tipoPeca)
        .bind(QStringLiteral("id_registro_abate"), FieldType::Float, v.idRegistroAbate)
        .bind(QStringLiteral("banda"), FieldType::Integer, v.banda)
        .bind(QStringLiteral("historico_estoque"), FieldType::Text, v.historicoEstoque)
        .bind(QStringLiteral("nome_terminal"), FieldType::Text, v.nomeTerminal)
        .bind(QStringLiteral("id_tabela_pcp"), FieldType::Integer, v.idTabelaPcp)
        .bind(QStringLiteral("id_tabela_pcp_pesagem"), FieldType::Integer, v.idTabelaPcpPesagem)
        .bind(QStringLiteral("numero_caixa"), FieldType::Text, v.numeroCaixa)
        .bind(QStringLiteral("tipo_movimento"), FieldType::Float, v.tipoMovimento)
        .bind(QStringLiteral("especie_movimento"), FieldType::Text, v.especieMovimento)
        .bind(QStringLiteral("data_validade"), FieldType::DateTime, v.dataValidade)
        .bind(QStringLiteral("tara_total"), FieldType::Float, v.taraTotal)
        .bind(QStringLiteral("tara_embalagem"), FieldType::Float, v.taraEmbalagem)
        .bind(QStringLiteral("tara_caixa"), FieldType::Float, v.taraCaixa)
        .bind(QStringLiteral("id_idioma"), FieldType::Float, v.idIdioma)
        .bind(QStringLiteral("data_abate"), FieldType::DateTime, v.dataAbate)
        .bind(QStringLiteral("codigo_sif"), FieldType::Text, v.codigoSif)
        .bind(QStringLiteral("id_parametro_lote"), FieldType::Float, v.idParametroLote)
        .bind(QStringLiteral("id_item_tabela_pcp"), FieldType::Float, v.idItemTabelaPcp)
        .bind(QStringLiteral("usuario_liberacao_faixa"), FieldType::Text, v.usuarioLiberacao);
    // Opened like a query, although it inserts, because the RETURNING clause answers a row with
    // the new ids.
    q.open();
    // Both ids were drawn from their sequences before the inserts, and the lot's is answered even
    // when no lot was written, so idLote alone does not prove that a lot exists. The language is
    // the one passed in, with null turned back into 0 for the label. Until the caller commits, the
    // ids name rows that may still be rolled back.
    return {
        .idQuarteio = q.field(QStringLiteral("ID_QUARTEIO")).asFloat(),
        .idLote = q.field(QStringLiteral("ID_LOTE_ENTRADA")).asFloat(),
        .idIdioma = v.idIdioma.toDouble(),
    };
}

// Meant for the time after a commit whose answer was lost. False means that the server was reached
// and has no such weighing; if the server cannot be asked, the error goes on to pesagemGravada,
// which tells the operator that the outcome is not known.
bool TGravacaoEstacao::Gravada(double idQuarteio) {
    TQuery q(kDataBase, kSqlQuarteioGravado);
    q.bind(QStringLiteral("id_quarteio"), FieldType::Float, idQuarteio);
    q.open();
    return !q.isEmpty();
}

// Answers 0 for "no language", which valoresPesagem then stores as null.
double TGravacaoEstacao::IdiomaLayout(double idLayout) {
    const auto q = ConsultaIdioma(idLayout);
    q->open();
    // The column is a coalesce without an alias, so it is read by position and not by name.
    return q->isEmpty() ? 0 : q->field(0).asFloat();
}

// Answers the query bound but not opened, so the caller decides when it runs. IdiomaLayout builds
// its own through this function; anyone sending the statement ahead should do the same, so that
// text and parameter stay alike.
std::unique_ptr<TQuery> TGravacaoEstacao::ConsultaIdioma(double idLayout) {
    auto q = std::make_unique<TQuery>(kDataBase, kSqlIdiomaLayout);
    q->bind(QStringLiteral("id_layout"), FieldType::Float, idLayout);
    return q;
}
