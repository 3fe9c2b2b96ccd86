/*
 * Reverses a stored weighing: checks the user's right, finds the weighing and its lot, refuses
 * those that belong elsewhere or are too old, then stamps the reversal date and user on the row. A
 * caller goes through PodeAbrir first, because it loads the rights that Estorna later judges by.
 * UltimaPesagem or Etiqueta then supply what the operator sees, and Estorna looks the weighing up
 * again before it writes. The profile flag daOrdemELinha selects, in each lookup, between the
 * queries tied to an order and line and the ones that are not. Refusals are shown through
 * TTelaEstacao and reported as a TResultadoEstorno.
 */
#include "stations/U_EstornoEstacao.h"

#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "labels/U_EtiquetaZPL.h"
#include "stations/U_ContextoEstacao.h"
#include "stations/U_Estacao.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {

// Gives the free functions and TEstornoEstacao one translation context. The refusal text that
// comes from the profile is translated under the same name, written as a literal in
// recusaPorOrdem, so renaming this struct means changing that literal and the translation files
// too.
struct U_EstornoEstacao {
    Q_DECLARE_TR_FUNCTIONS(U_EstornoEstacao)
};

// User names are compared without regard to case (see U_ContextoEstacao).
const QString kSqlUltimaPesagemDialogo = QStringLiteral(
    "select l.numero_caixa, q.id_quarteio from vorta_pcp.quarteio q "
    "  left join vorta_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada "
    " where q.id_quarteio = (select max(u.id_quarteio) from vorta_pcp.quarteio u "
    "                         where upper(u.usuario_criacao) = upper(trim(session_user)) "
    "                           and u.data_estorno is null "
    "                           and strpos(:origens_fora, u.origem) = 0)");

// A stock lot as the reversal dialog shows it; the lot's latest weighing is the one its label
// reverses.
const QString kSqlLoteEtiqueta = QStringLiteral(
    "select l.numero_caixa, l.data_producao, pl.numero_lote, l.quantidade, "
    "       lpad(p.codigo_produto, 5, '0') codigo_produto, p.descricao, "
    "       l.peso + l.tara_total peso_bruto, l.tara_total, l.peso peso_liquido, "
    "       l.usuario_criacao, "
    "       (select max(q.id_quarteio) from vorta_pcp.quarteio q "
    "         where q.id_lote_entrada = l.id_lote_entrada) id_quarteio, "
    "       p.forma_movimentacao, l.id_lote_entrada, l.id_idioma "
    "  from vorta_pcp.lote_entrada l "
    "  join vorta_ven.produto p on p.sequencial_produto = l.sequencial_produto "
    "  join vorta_mat.material m on m.codigo_material = p.codigo_material "
    "  left join vorta_pcp.parametro_lote pl on pl.id_parametro_lote = l.id_parametro_lote ");

// Q_Etiqueta of the reversal dialog: a stock lot by box number, or a weighing of a product that
// moves no stock by its id.
const QString kSqlEtiqueta =
    kSqlLoteEtiqueta +
    QStringLiteral(
        " where l.numero_caixa = :numero_caixa and coalesce(p.forma_movimentacao, ' ') <> 'S' "
        "   and l.expedido = 0 and l.id_gancheira is null and l.id_item_pedido_lote is null "
        "union all "
        "select '', q.data_movimentacao::date, 0, 1, lpad(p.codigo_produto, 5, '0'), p.descricao, "
        "       q.peso + q.tara, q.tara, q.peso, q.usuario_criacao, q.id_quarteio, "
        "       p.forma_movimentacao, 0, 0 "
        "  from vorta_pcp.quarteio q "
        "  join vorta_ven.produto p on p.sequencial_produto = q.sequencial_produto "
        " where q.id_quarteio = :id_quarteio and q.data_estorno is null "
        "   and p.forma_movimentacao = 'S'");

// The station's latest weighing with a lot of its origin, line (when > 0) and order (when > 0),
// whoever made it. Each of the order's lots reads its weighings (offset 0 keeps the lateral
// subquery apart): joined plainly, the planner hashed the line's whole history of the origin.
const QString kSqlUltimaPesagemOrdem = QStringLiteral(
    "select le.numero_caixa from vorta_pcp.quarteio q "
    "  join vorta_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada "
    " where q.id_quarteio = (select max(u.id_quarteio) from vorta_pcp.lote_entrada l "
    "          cross join lateral (select u.id_quarteio from vorta_pcp.quarteio u "
    "                               where u.id_lote_entrada = l.id_lote_entrada "
    "                                 and u.data_estorno is null and u.origem = :origem "
    "                                 and (:id_linha <= 0 or u.id_linha_producao = :id_linha) "
    "                              offset 0) u "
    "         where (:id_tabela_pcp <= 0 or l.id_tabela_pcp = :id_tabela_pcp))");

// Q_Etiqueta of the hook-rack stations: a stock lot by box number with a weighing standing of the
// station's origin and line.
const QString kSqlEtiquetaOrigem =
    kSqlLoteEtiqueta +
    QStringLiteral(
        " where l.numero_caixa = :numero_caixa "
        "   and l.expedido = 0 and l.id_gancheira is null and l.id_item_pedido_lote is null "
        "   and exists (select 1 from vorta_pcp.quarteio q "
        "                where q.id_lote_entrada = l.id_lote_entrada and q.data_estorno is null "
        "                  and q.origem = :origem and q.id_linha_producao = :id_linha)");

// Q_UltimoPeso: the weighing given, or (null or 0) the user's latest not reversed.
const QString kSqlUltimoPeso = QStringLiteral(
    "select q.id_quarteio, q.peso, q.origem, q.forma_pesagem from vorta_pcp.quarteio q "
    " where q.id_quarteio = coalesce(nullif(:id_quarteio, 0), "
    "         (select max(u.id_quarteio) from vorta_pcp.quarteio u "
    "           where upper(u.usuario_criacao) = upper(trim(session_user)) "
    "             and u.data_estorno is null and u.origem <> :origem_ignorada))");

// Q_UltimoPeso of the hook-rack stations: the weighing given when its lot is of the order and it
// of the line, or (null or 0) the latest standing one with a lot of the order and line made at
// either hook-rack station (:origens), by anyone (:todos = 1) or by the current user. The order's
// weighings are read first (materialized), so the login's index never walks the user's history.
const QString kSqlUltimoPesoOrdem = QStringLiteral(
    "with da_ordem as materialized ( "
    "  select u.id_quarteio, u.usuario_criacao from vorta_pcp.quarteio u "
    "    join vorta_pcp.lote_entrada l on l.id_lote_entrada = u.id_lote_entrada "
    "   where l.id_tabela_pcp = :id_tabela_pcp and u.id_linha_producao = :id_linha "
    "     and u.data_estorno is null and u.origem = any(string_to_array(:origens, null))) "
    "select q.id_quarteio, q.peso, q.origem, q.forma_pesagem, q.id_lote_entrada "
    "  from vorta_pcp.quarteio q "
    "  join vorta_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada "
    " where le.id_tabela_pcp = :id_tabela_pcp and q.id_linha_producao = :id_linha "
    "   and q.id_quarteio = coalesce(nullif(:id_quarteio, 0), "
    "         (select max(d.id_quarteio) from da_ordem d "
    "           where :todos = 1 "
    "              or upper(d.usuario_criacao) = upper(trim(session_user))))");

// Q_VerificaEtiqueta of the hook-rack stations: a lot with a weighing standing made at either
// hook-rack station (:origens), and the seconds since its label.
const QString kSqlVerificaLote = QStringLiteral(
    "select l.*, coalesce(extract(epoch from localtimestamp - l.data_etiqueta), 0) "
    "       limite_segundos_etiqueta "
    "  from vorta_pcp.lote_entrada l "
    " where l.id_lote_entrada = :id_lote_entrada "
    "   and exists (select 1 from vorta_pcp.quarteio q "
    "                where q.id_lote_entrada = l.id_lote_entrada and q.data_estorno is null "
    "                  and q.origem = any(string_to_array(:origens, null)))");

// Q_VerificaEtiqueta: the lot of a weighing not reversed, and the seconds since its label on
// the server's clock (a lot without label time counts as 0).
const QString kSqlVerificaEtiqueta = QStringLiteral(
    "select l.*, q.origem origem_quarteio, "
    "       coalesce(extract(epoch from localtimestamp - l.data_etiqueta), 0) "
    "       limite_segundos_etiqueta "
    "  from vorta_pcp.quarteio q "
    "  left join vorta_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada "
    " where q.id_quarteio = :id_quarteio and q.data_estorno is null");

// A weighing already reversed keeps its first reversal.
const QString kSqlEstorno = QStringLiteral(
    "update vorta_pcp.quarteio set data_estorno = :data_estorno, "
    "       usuario_estorno = :usuario_estorno "
    " where id_quarteio = :id_quarteio and data_estorno is null");

// The one permission type that opens the reversal of a label the operator chooses; DireitoEstorno
// reads other non-empty types as the lesser right.
const QString kDireitoTotal = QStringLiteral("T");
// The same letter is written inside kSqlEtiqueta, where it keeps such products out of the half
// that reads lots and is required in the half that reads weighings. The two must change together,
// or recusaPorOrdem would exempt other products than the query finds.
const QString kSemEstoque = QStringLiteral("S");

// A null weight is shown as "0.0", not as an empty field.
QString textoPeso(const QVariant& v) {
    return v.isNull() ? QStringLiteral("0.0") : v.toString();
}

// Callers pass a query that is bound but not yet open, and take only the row it stands on after
// opening; further rows are ignored.
TRegistro primeiraLinha(TQuery& q) {
    q.open();
    return TRegistro::LinhaAtual(q);
}

}  // namespace

// Only the first row of the rights counts. No rows, or a row with an empty type, give Nenhum; "T"
// gives QualquerEtiqueta; another non-empty type gives UltimaPesagem. A type unknown to this code
// therefore lands on the narrower right, not the wider one.
TDireitoEstorno DireitoEstorno(const TContextoEstacao& contexto) {
    const QString tipo = contexto.direitosEstorno.empty()
                             ? QString()
                             : contexto.direitosEstorno.front()
                                   .valor(QStringLiteral("TIPO_PERMISSAO_ESTORNO"))
                                   .toString();
    if (tipo.isEmpty()) return TDireitoEstorno::Nenhum;
    return tipo == kDireitoTotal ? TDireitoEstorno::QualquerEtiqueta
                                 : TDireitoEstorno::UltimaPesagem;
}

// Turns a row of Etiqueta into display texts; an empty record gives blank details. The product
// code arrives padded by the query, so code 42 is shown as "00042 - " and the description. The
// designated initializers must keep the order in which the struct declares its fields.
TDetalhesEtiqueta DetalhesEtiqueta(const TRegistro& r) {
    if (r.vazio()) return {};
    auto texto = [&](const char* coluna) {
        return r.valor(QString::fromLatin1(coluna)).toString();
    };
    return {
        .produto = texto("CODIGO_PRODUTO") + QStringLiteral(" - ") + texto("DESCRICAO"),
        .dataProducao = DataParaTexto(r.valor(QStringLiteral("DATA_PRODUCAO")).toDate()),
        .quantidade = texto("QUANTIDADE"),
        .numeroSerie = texto("NUMERO_CAIXA"),
        .pesoBruto = textoPeso(r.valor(QStringLiteral("PESO_BRUTO"))),
        .tara = textoPeso(r.valor(QStringLiteral("TARA_TOTAL"))),
        .pesoLiquido = textoPeso(r.valor(QStringLiteral("PESO_LIQUIDO"))),
        .lote = texto("NUMERO_LOTE"),
        .usuario = texto("USUARIO_CRIACAO"),
    };
}

// The outcomes after which the operator can still act in the dialog: a missing right or an expired
// last label does not rule out trying another choice. Declined, refused and completed reversals
// answer false.
bool DialogoFicaAberto(TResultadoEstorno resultado) {
    return resultado == TResultadoEstorno::SemDireito ||
           resultado == TResultadoEstorno::ForaDoTempo;
}

// Runs a dialog with the serial reader's port closed, so a label scanned meanwhile does not reach
// the station's CodigoLido handler and start a piece. The port is reopened only if it was open
// before; a station in manual mode, whose reader chkManualClick closed, stays that way.
void ComLeitorSuspenso(TEstacao& estacao, const std::function<void()>& dialogo) {
    TDispositivosEstacao& d = estacao.dispositivos();
    const bool aberto = d.ComPortLeitor.Aberta();
    d.FechaLeitor();
    try {
        dialogo();
    } catch (...) {
        // The reader must come back before the exception leaves, or the station would go on
        // without it after a failed dialog.
        if (aberto) d.AbreLeitor();
        throw;
    }
    // Stands outside the try, so a failure to reopen goes to the caller without a second attempt
    // from the catch block.
    if (aberto) d.AbreLeitor();
}

TEstornoEstacao::TEstornoEstacao(TEstacao& estacao)
    : estacao_(estacao), regras_(estacao.perfil().estorno) {}

// Fetches the rights again at each opening and stores them in the context, where DireitoEstorno
// reads them. Any right at all opens the dialog; which of the two reversals is allowed is settled
// later, in Estorna.
bool TEstornoEstacao::PodeAbrir() {
    TContextoEstacao& c = estacao_.contexto();
    c.direitosEstorno = LeDireitosEstorno(c.CodigoEmpresa());
    if (DireitoEstorno(c) != TDireitoEstorno::Nenhum) return true;
    estacao_.tela().CaixaAtencao(
        U_EstornoEstacao::tr("ATENÇÃO: Usuário sem Permissão para Estornar Etiquetas! Verificar "
                             "Permissões no cadastro de Parâmetros Módulo Produção -> Aba "
                             "Permissões -> Aba Estorno Produção."));
    return false;
}

QString TEstornoEstacao::origem() const {
    return QString(estacao_.perfil().confirmacao.origem);
}

// Finds what the dialog proposes as the last weighing, or nothing when none stands. With
// daOrdemELinha it looks at the station's origin, line and order, whoever weighed. Otherwise it
// takes the current user's latest weighing, skipping each origin whose text occurs in
// origensForaUltimaPesagem.
std::optional<TUltimaPesagem> TEstornoEstacao::UltimaPesagem() const {
    if (regras_.daOrdemELinha) {
        TQuery q(kDataBase, kSqlUltimaPesagemOrdem);
        q.bind(QStringLiteral("origem"), FieldType::Text, origem())
            .bind(QStringLiteral("id_linha"), FieldType::Float, id_linha_producao)
            .bind(QStringLiteral("id_tabela_pcp"), FieldType::Integer,
                  estacao_.contexto().id_tabela_pcp);
        q.open();
        if (q.isEmpty()) return std::nullopt;
        // The weighing reversed is the one the station's Q_UltimoPeso gives for 0.
        return TUltimaPesagem{.numeroCaixa = q.field(QStringLiteral("NUMERO_CAIXA")).asString(),
                              .idQuarteio = 0};
    }
    TQuery q(kDataBase, kSqlUltimaPesagemDialogo);
    q.bind(QStringLiteral("origens_fora"), FieldType::Text, regras_.origensForaUltimaPesagem);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    // The id matters here because the lot is only left-joined: a weighing without a lot has no box
    // number, and Etiqueta can then find it only by its id.
    return TUltimaPesagem{
        .numeroCaixa = q.field(QStringLiteral("NUMERO_CAIXA")).asString(),
        .idQuarteio = q.field(QStringLiteral("ID_QUARTEIO")).asFloat(),
    };
}

// Loads the label to be shown, by trimmed box number since the SQL compares it exactly. The
// order-and-line query ignores idQuarteio. The general one uses both values: the box number finds
// a stock lot, the id finds a standing weighing of a product that moves no stock, which comes back
// with quantity 1 and lot 0.
TRegistro TEstornoEstacao::Etiqueta(const QString& numeroCaixa, double idQuarteio) const {
    if (regras_.daOrdemELinha) {
        TQuery q(kDataBase, kSqlEtiquetaOrigem);
        q.bind(QStringLiteral("numero_caixa"), FieldType::Text, numeroCaixa.trimmed())
            .bind(QStringLiteral("origem"), FieldType::Text, origem())
            .bind(QStringLiteral("id_linha"), FieldType::Float, id_linha_producao);
        return primeiraLinha(q);
    }
    TQuery q(kDataBase, kSqlEtiqueta);
    q.bind(QStringLiteral("numero_caixa"), FieldType::Text, numeroCaixa.trimmed())
        .bind(QStringLiteral("id_quarteio"), FieldType::Float, idQuarteio);
    return primeiraLinha(q);
}

// The age, in seconds, up to which the last label may be reversed. Only a null parameter falls
// back to 5; a stored 0 stays 0 and refuses every label older than that.
double TEstornoEstacao::LimiteSegundos() const {
    const QVariant limite =
        estacao_.contexto().Parametro(QStringLiteral("LIMITE_TEMPO_ESTORNO_ETIQUETA"));
    return limite.isNull() ? 5 : limite.toDouble();
}

// Built from two translated fragments around the limit and the label time, so a translation has to
// keep that order: limit first, date last.
QString TEstornoEstacao::TextoForaDoTempo(const QVariant& dataEtiqueta) const {
    return U_EstornoEstacao::tr(
               "ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.\rA mesma "
               "ultrapassou o limite de ") +
           NumeroParaTexto(LimiteSegundos()) +
           U_EstornoEstacao::tr(" segundos parametrizados. Data Produção Etiqueta: ") +
           DataHoraParaTexto(dataEtiqueta.toDateTime()) + QStringLiteral("!");
}

// The checks run from cheap to final: right, operator's answer, age, origin, order, and only then
// the update. Each refusal shows its own message and returns at once, so the operator sees one
// reason. idQuarteio may be 0, which leaves the choice of weighing to ultimoPeso.
TResultadoEstorno TEstornoEstacao::Estorna(bool ultimaPesagem, double idQuarteio,
                                           const TRegistro& etiqueta) {
    // Cleared first so that an earlier successful call on the same object cannot leave it set for
    // an attempt that is refused.
    confirmado_ = false;
    TTelaEstacao& tela = estacao_.tela();
    const TDireitoEstorno direito = DireitoEstorno(estacao_.contexto());
    // Either right is enough for the last weighing, while a label the operator names needs
    // QualquerEtiqueta. A user holding only UltimaPesagem passes here and is stopped by the next
    // check when ultimaPesagem is false.
    if (ultimaPesagem && direito == TDireitoEstorno::Nenhum) {
        tela.CaixaAtencao(U_EstornoEstacao::tr(
            "ATENÇÃO: Usuário sem Permissão para Estornar Última Etiqueta! Verificar Permissões "
            "no cadastro de Parâmetros Módulo Produção -> Aba Permissões -> Aba Estorno "
            "Produção."));
        return TResultadoEstorno::SemDireito;
    }
    if (!ultimaPesagem && direito != TDireitoEstorno::QualquerEtiqueta) {
        tela.CaixaAtencao(U_EstornoEstacao::tr(
            "ATENÇÃO: Usuário sem Permissão para Estornar Etiquetas! Verificar Permissões no "
            "cadastro de Parâmetros Módulo Produção -> Aba Permissões -> Aba Estorno Produção."));
        return TResultadoEstorno::SemDireito;
    }

    // No scale reading may confirm a weighing while the operator decides, whatever way this
    // ends (an error included).
    const bool bloqueia = regras_.bloqueiaLeituras;
    if (bloqueia) estacao_.EntraEmEstorno();
    // Created right after EntraEmEstorno, so every later return and every exception leaves
    // reversal mode again. The refusals for a missing right come earlier and never enter it.
    const auto restaura = qScopeGuard([&] {
        if (bloqueia) estacao_.SaiDoEstorno();
    });

    const QString qual = ultimaPesagem ? U_EstornoEstacao::tr("Última Pesagem")
                                       : U_EstornoEstacao::tr("Etiqueta Informada");
    if (!tela.Pergunta(U_EstornoEstacao::tr("Confirma o estorno da ") + qual + u'?'))
        return TResultadoEstorno::NaoConfirmado;

    const TRegistro pesagem = ultimoPeso(idQuarteio);
    // The id to reverse is the one of the row found, not the parameter, which may be 0 and would
    // match no weighing.
    const QVariant idPesagem = pesagem.valor(QStringLiteral("ID_QUARTEIO"));
    const TRegistro lote = verificaEtiqueta(pesagem, etiqueta);

    // Age is checked only for the last weighing; a label named by a user with the full right has
    // no time limit. The comparison is strict: with a limit of 5, a label 5.0 seconds old passes
    // and one of 5.2 is refused. A lot without a label time counts as 0 seconds and passes.
    if (ultimaPesagem &&
        lote.valor(QStringLiteral("LIMITE_SEGUNDOS_ETIQUETA")).toDouble() > LimiteSegundos()) {
        tela.CaixaAtencao(TextoForaDoTempo(lote.valor(QStringLiteral("DATA_ETIQUETA"))));
        return TResultadoEstorno::ForaDoTempo;
    }
    if (recusaPorOrigem(pesagem, lote) || recusaPorOrdem(lote, etiqueta))
        return TResultadoEstorno::Recusado;
    // Set once all refusals are behind and before the write, so it stays true even when the update
    // below finds nothing to reverse.
    confirmado_ = true;
    // False when no row changed, for example because another terminal reversed the same weighing
    // while this operator was answering the question.
    if (!estorna(idPesagem)) {
        tela.ExibeAlerta(U_EstornoEstacao::tr("Pesagem não encontrada ou já estornada!"), 20);
        return TResultadoEstorno::Recusado;
    }
    tela.ExibeAlerta(U_EstornoEstacao::tr("Estorno de Etiqueta realizado com sucesso!"), 20);
    tela.AtualizaGrade();
    return TResultadoEstorno::Estornado;
}

// Resolves the weighing to reverse. In the general query a non-zero id is taken as given, without
// looking at user, origin or reversal; those filters apply only when 0 asks for the latest. In the
// order query the id must also belong to the current order and line, otherwise no row comes back.
TRegistro TEstornoEstacao::ultimoPeso(double idQuarteio) const {
    if (!regras_.daOrdemELinha) {
        TQuery q(kDataBase, kSqlUltimoPeso);
        q.bind(QStringLiteral("id_quarteio"), FieldType::Float, idQuarteio)
            .bind(QStringLiteral("origem_ignorada"), FieldType::Text,
                  TextoOrigem(regras_.origemIgnoradaUltimoPeso));
        return primeiraLinha(q);
    }
    TQuery q(kDataBase, kSqlUltimoPesoOrdem);
    q.bind(QStringLiteral("id_quarteio"), FieldType::Float, idQuarteio)
        .bind(QStringLiteral("id_linha"), FieldType::Float, id_linha_producao)
        .bind(QStringLiteral("id_tabela_pcp"), FieldType::Integer,
              estacao_.contexto().id_tabela_pcp)
        .bind(QStringLiteral("todos"), FieldType::Integer, regras_.ultimaDeTodos ? 1 : 0)
        .bind(QStringLiteral("origens"), FieldType::Text, regras_.origensDaOrdem);
    return primeiraLinha(q);
}

// Reads the lot and the age of its label, both needed by the refusals. The general query starts
// from the weighing and left-joins the lot, so a weighing without a lot still gives a row, with
// the lot's columns null and only the origin filled. The order query starts from the lot itself.
TRegistro TEstornoEstacao::verificaEtiqueta(const TRegistro& pesagem,
                                            const TRegistro& etiqueta) const {
    if (!regras_.daOrdemELinha) {
        TQuery q(kDataBase, kSqlVerificaEtiqueta);
        q.bind(QStringLiteral("id_quarteio"), FieldType::Float,
               pesagem.valor(QStringLiteral("ID_QUARTEIO")));
        return primeiraLinha(q);
    }
    // A label whose weighing is not of the order gives no weighing: its own lot then names the
    // order it belongs to in the refusal.
    QVariant lote = pesagem.valor(QStringLiteral("ID_LOTE_ENTRADA"));
    if (lote.isNull()) lote = etiqueta.valor(QStringLiteral("ID_LOTE_ENTRADA"));
    TQuery q(kDataBase, kSqlVerificaLote);
    q.bind(QStringLiteral("id_lote_entrada"), FieldType::Float, lote)
        .bind(QStringLiteral("origens"), FieldType::Text, regras_.origensDaOrdem);
    return primeiraLinha(q);
}

// Answers true after showing the first reason that applies. Origins E and R come from the weighing
// and send the operator to the screen that made the label; the other two reasons are read from the
// lot's row.
bool TEstornoEstacao::recusaPorOrigem(const TRegistro& pesagem, const TRegistro& lote) {
    TTelaEstacao& tela = estacao_.tela();
    const QString origem = pesagem.valor(QStringLiteral("ORIGEM")).toString();
    if (origem == QStringLiteral("E")) {
        tela.ExibeAlerta(U_EstornoEstacao::tr("Etiqueta gerada pela Expedição. Efetue o estorno "
                                              "pela Expedição!!"),
                         20);
        return true;
    }
    if (origem == QStringLiteral("R")) {
        tela.ExibeAlerta(U_EstornoEstacao::tr("Etiqueta gerada pela Recepção Produto. Efetue o "
                                              "estorno pela Recepção!!"),
                         14);
        return true;
    }
    // A null origemRecusada switches this check off. The column ORIGEM_QUARTEIO is delivered only
    // by kSqlVerificaEtiqueta, the query used without daOrdemELinha.
    if (!regras_.origemRecusada.isNull() &&
        lote.valor(QStringLiteral("ORIGEM_QUARTEIO")).toString() ==
            TextoOrigem(regras_.origemRecusada)) {
        tela.ExibeAlerta(U_EstornoEstacao::tr("Etiqueta gerada na Gancheira. Efetue o estorno na "
                                              "Tela de Pesagem Gancheira!"),
                         14);
        return true;
    }
    if (lote.valor(QStringLiteral("CANCELADO")).toDouble() == 1) {
        tela.ExibeAlerta(U_EstornoEstacao::tr("Esta etiqueta está cancelada no sistema!"), 24);
        return true;
    }
    return false;
}

// Refuses a lot of another order than the one being weighed. With order 120 open, a lot of 120
// passes, while a lot of 118 or one with no order goes on to the exemption below and, failing
// that, is refused.
bool TEstornoEstacao::recusaPorOrdem(const TRegistro& lote, const TRegistro& etiqueta) {
    const TContextoEstacao& c = estacao_.contexto();
    const QVariant ordemLote = lote.valor(QStringLiteral("ID_TABELA_PCP"));
    // A lot without an active weighing has no order: it differs from any.
    if (!ordemLote.isNull() && ordemLote.toInt() == c.id_tabela_pcp) return false;
    // Products that move no stock have weighings without a lot, hence without an order to compare,
    // and would always be refused here. Profiles with ordemSoMovimentaEstoque let them through,
    // judged by the label's own row.
    if (regras_.ordemSoMovimentaEstoque &&
        etiqueta.valor(QStringLiteral("FORMA_MOVIMENTACAO")).toString() == kSemEstoque)
        return false;
    // Fills the profile's text: %1 is the current order, %2 the lot's order and %3 its production
    // date. The last two stay blank when the lot has none.
    const QVariant data = lote.valor(QStringLiteral("DATA_PRODUCAO"));
    estacao_.tela().ExibeAlertaLinhas(
        QCoreApplication::translate("U_EstornoEstacao", regras_.textoOrdem)
            .arg(QString::number(c.id_tabela_pcp), ordemLote.toString(),
                 data.isNull() ? QString() : DataParaTexto(data.toDate())),
        18, 18);
    return true;
}

// Writes the reversal and tells whether a row changed. Date and time come from the server, so
// terminals with different clocks store comparable times.
bool TEstornoEstacao::estorna(const QVariant& idQuarteio) {
    // Its own transaction, or a savepoint inside one the caller holds: never someone else's
    // commit.
    TTransaction t(DatabaseByName(kDataBase));
    TQuery q(kDataBase, kSqlEstorno);
    q.bind(QStringLiteral("data_estorno"), FieldType::DateTime, DataHoraServidor())
        .bind(QStringLiteral("usuario_estorno"), FieldType::Text, UsuarioBanco())
        .bind(QStringLiteral("id_quarteio"), FieldType::Float, idQuarteio);
    // The update matches only a weighing not yet reversed, so of two attempts on the same id the
    // second changes 0 rows and answers false, leaving the first date and user in place. The
    // commit follows in both cases and ends the transaction.
    const int linhas = q.exec();
    t.commit();
    return linhas > 0;
}
