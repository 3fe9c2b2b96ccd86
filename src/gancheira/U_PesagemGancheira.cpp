#include "gancheira/U_PesagemGancheira.h"

#include "gancheira/U_PesagemGancheiraDetalhe.h"
#include "gancheira/U_PesagemGancheiraDetalheCorteMenor.h"
#include "gancheira/U_PesagemGancheiraMontagemPallet.h"
#include "screens/Guarda.h"
#include "screens/HabilitaControles.h"
#include "screens/U_Mensagens.h"
#include "stations/U_ConsultasEstacao.h"
#include "stations/U_EnderecoEstacao.h"
#include "stations/U_PerfilEstacao.h"

#include <QToolButton>

#include <optional>
#include <utility>

QPointer<TF_PesagemGancheira> F_PesagemGancheira;

namespace {

// User names are compared without regard to case, as on the quarter list.
const QString kSqlLinha = QStringLiteral(
    "select l.id_linha_producao, l.codigo_empresa, l.descricao, l.codigo_fabrica, "
    "       l.codigo_almoxarifado_producao, l.id_endereco_almoxarifado, l.dias_limite_data_abate, "
    "       l.tipo_processo, l.desativar_controle_pc_produz "
    "  from vorta_pcp.linha_producao l "
    "  join vorta_fis.empresa e on e.codigo_empresa = l.codigo_empresa "
    "  join vorta_pcp.usuario_linha_producao u on u.id_linha_producao = l.id_linha_producao "
    " where upper(u.usuario) = upper(trim(session_user)) "
    "   and l.ativa = 1 and l.tipo_processo in ('T', 'D') "
    "   and vorta.permissao_empresa(l.codigo_empresa) = 1 "
    " order by l.descricao, l.id_linha_producao");

const QString kSqlLinhaPadrao = QStringLiteral(
    "select l.id_linha_producao from vorta_pcp.linha_producao l "
    " where l.codigo_empresa = :codigo_empresa and l.tipo_processo in ('T', 'D') "
    "   and vorta.permissao_empresa(l.codigo_empresa) = 1 "
    " order by l.id_linha_producao");

// The line's hook-rack and smaller-cut weighings of the day per order and product: those on a
// pallet allocated that day, and those on no allocated pallet weighed that day.
const QString kSqlQuarteioRamo = QStringLiteral(
    "select p.codigo_produto, p.descricao, le.id_tabela_pcp, "
    "       sum(q.peso + coalesce(q.tara, 0)) peso_bruto, "
    "       sum(coalesce(le.quantidade, 0)) qtd_pecas, sum(q.peso) peso_liquido "
    "  from vorta_pcp.quarteio q "
    "  join vorta_ven.produto p on p.sequencial_produto = q.sequencial_produto "
    "  join vorta_mat.almoxarifado a on a.codigo_almoxarifado = q.codigo_almoxarifado "
    "  left join vorta_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada "
    "  left join vorta_pcp.pallet pa on pa.id_pallet = q.id_pallet "
    " where q.data_estorno is null and q.origem = any(string_to_array(:origens, null)) "
    "   and a.codigo_empresa = :codigo_empresa and q.id_linha_producao = :linha_producao "
    "   and %1 "
    " group by p.codigo_produto, p.descricao, le.id_tabela_pcp");
const QString kSqlQuarteio =
    SqlRamosDoDia(kSqlQuarteioRamo, QStringLiteral("pa"), QStringLiteral("q")) +
    QStringLiteral(" order by id_tabela_pcp, descricao");

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

TDefinicaoLista definicaoGancheira() {
    return {
        .titulo = TF_PesagemGancheira::tr("Pesagem Gancheira"),
        .sqlLinha = kSqlLinha,
        .sqlLinhaPadrao = kSqlLinhaPadrao,
        .sqlGrade = kSqlQuarteio,
        .origens = OrigensGancheira(),
        .colunas =
            {
                {QStringLiteral("ID_TABELA_PCP"), TF_PesagemGancheira::tr("OP")},
                {QStringLiteral("CODIGO_PRODUTO"), TF_PesagemGancheira::tr("Produto")},
                {QStringLiteral("DESCRICAO"), TF_PesagemGancheira::tr("Descrição")},
                {QStringLiteral("QTD_PECAS"), TF_PesagemGancheira::tr("Qtde. Peças"), 0, false,
                 false, kDireita},
                {QStringLiteral("PESO_BRUTO"), TF_PesagemGancheira::tr("Peso Bruto"), 3, false,
                 false, kDireita, true},
                {QStringLiteral("PESO_LIQUIDO"), TF_PesagemGancheira::tr("Peso Líquido"), 3, false,
                 false, kDireita, true},
            },
        .semData = TF_PesagemGancheira::tr(
            "Não é possível iniciar pesagem! \rInforme uma Data de Movimento!"),
        .gancheira = true,
        .layoutsGrf = {QStringLiteral("LAYOUT_QUARTEIO"), QStringLiteral("LAYOUT_GANCHEIRA")},
        .parametrosDaLinha = true,
    };
}

}  // namespace

TF_PesagemGancheira::TF_PesagemGancheira(QWidget* parent)
    : TF_ListaEstacao(definicaoGancheira(), parent) {
    btnMontarGancheira =
        AdicionaBotao(QStringLiteral("btnMontarGancheira"), tr("&Montar Gancheira"),
                      tr("Montagem de  Pallet Gancheira"));
    Conecta(btnMontarGancheira, &QToolButton::clicked, this,
            &TF_PesagemGancheira::btnMontarGancheiraClick);
    for (const auto& [botao, dica] : {std::pair{btnPesagem, tr("Abre a tela de pesagem")},
                                      std::pair{B_CarregarGRF, tr("Carregar GRF")}}) {
        botao->setToolTip(dica);
        botao->setStatusTip(dica);
    }
}

bool TF_PesagemGancheira::F_ValidaEnderecamentoBloqueado(
    const QVariant& P_id_endereco_almoxarifado) {
    const std::optional<QString> bloqueio = TEnderecoEstacao::Bloqueio(P_id_endereco_almoxarifado);
    if (bloqueio) ExibeMensagemPadrao(*bloqueio, 20, true);
    return !bloqueio;
}

TF_PesagemGancheira::~TF_PesagemGancheira() = default;

void TF_PesagemGancheira::AvisaSemOrdem() {
    // The station the line would open names the order it lacks.
    const char* texto =
        PerfilEstacao(EstacaoDaLinha(contexto().linha, true)).abertura.textoSemOrdem;
    ExibeMensagemPadrao(
        tr(texto).arg(Q_Linha.field(QStringLiteral("ID_LINHA_PRODUCAO")).asString()), 27, true);
}

void TF_PesagemGancheira::AbreEstacao() {
    // A line without a running order opens no station at all.
    if (!contexto().ativa) return;
    // Deboning lines weigh their smaller cuts, without carcass labels.
    switch (EstacaoDaLinha(contexto().linha, true)) {
        case TTipoEstacao::CorteMenor: {
            TF_PesagemGancheiraDetalheCorteMenor F_PesagemGancheiraDetalheCorteMenor(contexto(),
                                                                                     this);
            abre(F_PesagemGancheiraDetalheCorteMenor);
            return;
        }
        case TTipoEstacao::Gancheira:
        case TTipoEstacao::Quarteio:
            break;
    }
    TF_PesagemGancheiraDetalhe F_PesagemGancheiraDetalhe(contexto(), this);
    abre(F_PesagemGancheiraDetalhe);
}

void TF_PesagemGancheira::abre(TF_PesagemGancheiraDetalhe& estacao) {
    HabilitaControles(&estacao, contexto().ativa);
    estacao.btnUltimaEtiqueta->setEnabled(contexto().ativa);
    estacao.B_Sair->setEnabled(true);
    estacao.exec();
}

void TF_PesagemGancheira::btnMontarGancheiraClick() {
    if (!ExigeData(tr("Não é possível Montar Gancheira! \rInforme uma Data de Movimento!"))) return;
    TF_PesagemGancheiraMontagemPallet F_PesagemGancheiraMontagemPallet(this);
    F_PesagemGancheiraMontagemPallet.exec();
}
