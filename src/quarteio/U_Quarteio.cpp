/*
 * Lists the quartering lines the session's user is assigned to, with one day's weighings summed
 * per product, and opens the weighing station from there. Most of the behaviour sits in
 * TF_ListaEstacao: this code hands it the statements, grid columns and texts as one
 * TDefinicaoLista and overrides two hooks. AbreEstacao runs the station as a modal dialog on the
 * list's own context, and AvisaSemOrdem builds its message from the current row of Q_Linha. The
 * column names in the definition have to match the fields that kSqlQuarteio returns.
 */
#include "quarteio/U_Quarteio.h"

#include "quarteio/U_QuarteioDetalhe.h"
#include "screens/HabilitaControles.h"
#include "screens/U_Mensagens.h"
#include "stations/U_PerfilEstacao.h"

#include <QToolButton>

// A QPointer becomes null by itself when the list is destroyed, so test it before use.
QPointer<TF_Quarteio> F_Quarteio;

namespace {

// User names are compared without regard to case: the suite keeps them in upper case, as Oracle
// folds them, and PostgreSQL logins are in lower case.
const QString kSqlLinha = QStringLiteral(
    "select l.id_linha_producao, l.codigo_empresa, l.descricao, l.codigo_fabrica, "
    "       l.codigo_almoxarifado_producao, l.id_endereco_almoxarifado, l.dias_limite_data_abate "
    "  from vorta_pcp.linha_producao l "
    "  join vorta_fis.empresa e on e.codigo_empresa = l.codigo_empresa "
    "  join vorta_pcp.usuario_linha_producao u on u.id_linha_producao = l.id_linha_producao "
    " where upper(u.usuario) = upper(trim(session_user)) "
    "   and l.ativa = 1 and l.tipo_processo = 'T' "
    "   and vorta.permissao_empresa(l.codigo_empresa) = 1 "
    " order by l.descricao, l.id_linha_producao");

// Unlike kSqlLinha this looks at neither the user's assignments nor l.ativa. The order by makes
// the lowest id the first row.
const QString kSqlLinhaPadrao = QStringLiteral(
    "select l.id_linha_producao from vorta_pcp.linha_producao l "
    " where l.codigo_empresa = :codigo_empresa and l.tipo_processo = 'T' "
    "   and vorta.permissao_empresa(l.codigo_empresa) = 1 "
    " order by l.id_linha_producao");

// A null tare counts as 0 and a weighing without an entry lot counts as one piece, so weights 80
// (tare 2) and 70 (no tare) give 152 gross, 150 net. With a null delimiter string_to_array splits
// :origens into single characters: "AB" matches origin A or B. The date range is half-open, which
// takes in the whole day whatever the time of the weighing.
const QString kSqlQuarteio = QStringLiteral(
    "select sum(q.peso + coalesce(q.tara, 0)) peso_bruto, sum(coalesce(le.quantidade, 1)) "
    "qtd_pecas, "
    "       sum(q.peso) peso_liquido, p.codigo_produto, p.descricao, "
    "       :data_movimentacao::date data_movimentacao "
    "  from vorta_pcp.quarteio q "
    "  join vorta_ven.produto p on p.sequencial_produto = q.sequencial_produto "
    "  join vorta_mat.almoxarifado a on a.codigo_almoxarifado = q.codigo_almoxarifado "
    "  join vorta_mat.endereco_almoxarifado ea on ea.id_endereco_almoxarifado = "
    "q.id_endereco_almoxarifado "
    "  join vorta_pcp.linha_producao l on l.id_linha_producao = q.id_linha_producao "
    "  left join vorta_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada "
    " where q.data_estorno is null and q.origem = any(string_to_array(:origens, null)) "
    "   and a.codigo_empresa = :codigo_empresa "
    "   and q.data_movimentacao >= :data_movimentacao::date "
    "   and q.data_movimentacao < :data_movimentacao::date + 1 "
    "   and q.id_linha_producao = :linha_producao "
    " group by p.codigo_produto, p.descricao "
    " order by p.descricao");

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// Built on call rather than held as a constant, so that tr() runs when a list is made and not
// during static initialisation, before a translator can be installed.
TDefinicaoLista definicaoQuarteio() {
    return {
        .titulo = TF_Quarteio::tr("Pesagem do Quarteio"),
        .sqlLinha = kSqlLinha,
        .sqlLinhaPadrao = kSqlLinhaPadrao,
        .sqlGrade = kSqlQuarteio,
        .origens = QString(PerfilEstacao(TTipoEstacao::Quarteio).confirmacao.origem),
        .colunas =
            {
                {QStringLiteral("CODIGO_PRODUTO"), TF_Quarteio::tr("Produto")},
                {QStringLiteral("DESCRICAO"), TF_Quarteio::tr("Descrição")},
                {QStringLiteral("QTD_PECAS"), TF_Quarteio::tr("Qtde. Peças"), 0, false, false,
                 kDireita},
                {QStringLiteral("PESO_BRUTO"), TF_Quarteio::tr("Peso Bruto"), 3, false, false,
                 kDireita, true},
                {QStringLiteral("PESO_LIQUIDO"), TF_Quarteio::tr("Peso Líquido"), 3, false, false,
                 kDireita, true},
            },
        .semData =
            TF_Quarteio::tr("Não é possível iniciar a pesagem! \rInforme uma Data de Movimento!"),
        .gancheira = false,
        .layoutsGrf = {QStringLiteral("LAYOUT_QUARTEIO")},
    };
}

}  // namespace

TF_Quarteio::TF_Quarteio(QWidget* parent) : TF_ListaEstacao(definicaoQuarteio(), parent) {}

TF_Quarteio::~TF_Quarteio() = default;

// The station is a local object and exec() blocks, so the context it refers to outlives it and the
// list continues after it closes.
void TF_Quarteio::AbreEstacao() {
    TF_QuarteioDetalhe F_QuarteioDetalhe(contexto(), this);
    // Without an active order the station can only be looked at and closed.
    HabilitaControles(&F_QuarteioDetalhe, contexto().ativa);
    // These two calls come after HabilitaControles so that they have the last word: the exit
    // button stays usable even when contexto().ativa is false.
    F_QuarteioDetalhe.btnUltimaEtiqueta->setEnabled(contexto().ativa);
    F_QuarteioDetalhe.B_Sair->setEnabled(true);
    F_QuarteioDetalhe.exec();
}

void TF_Quarteio::AvisaSemOrdem() {
    // Both values go into one arg() call, which replaces the markers in a single pass; a line
    // description that itself contains "%1" is left as it is.
    ExibeMensagemPadrao(tr(PerfilEstacao(TTipoEstacao::Quarteio).abertura.textoSemOrdem)
                            .arg(Q_Linha.field(QStringLiteral("ID_LINHA_PRODUCAO")).asString(),
                                 Q_Linha.field(QStringLiteral("DESCRICAO")).asString()),
                        27, true);
}
