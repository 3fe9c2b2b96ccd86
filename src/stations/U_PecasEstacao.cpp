// Piece traceability at a station whose product comes from its order: whether the order counts
// its pieces, the counters, and the refusal once the order's input pieces are used up.

#include "stations/U_Estacao.h"
#include "stations/U_RastreabilidadePecas.h"

#include <QCoreApplication>

namespace {

struct U_PecasEstacao {
    Q_DECLARE_TR_FUNCTIONS(U_PecasEstacao)
};

}  // namespace

void TEstacao::VerificaControlePecas() {
    if (!ProdutoAberto()) return;
    // Only a production operation decides; any other keeps the last decision.
    if (produto_.Campo(QStringLiteral("OPERACAO")).asString() == QStringLiteral("P"))
        DecideControlePecas(produto_.Campo(QStringLiteral("ID_ORDEM_VENDA")).value());
    tela_.MostraRastreabilidade(utilizaControlePC_,
                                produto_.Campo(QStringLiteral("CODIGO_PRODUTO")).asString(),
                                produto_.Campo(QStringLiteral("ID_ITEM_TABELA_PCP")).value());
}

void TEstacao::DecideControlePecas(const QVariant& idOrdemVenda) {
    utilizaControlePC_ = UtilizaControlePeca(
        idOrdemVenda, contexto_.Linha(QStringLiteral("DESATIVAR_CONTROLE_PC_PRODUZ")).toInt() != 0);
}

void TEstacao::ValidaSaldoPecas() {
    if (!utilizaControlePC_) return;
    const std::optional<TRastreabilidadePecas> pecas = RastreabilidadePecas(
        tela_.TextoProduto().trimmed(),
        ProdutoAberto() ? produto_.Campo(QStringLiteral("ID_ITEM_TABELA_PCP")).value()
                        : QVariant());
    if (!pecas) {
        estado_.erro = true;  // the counters cannot be read: no weighing, no message
        return;
    }
    if (pecas->restante != 0) return;
    tela_.ExibeMensagemPadrao(
        U_PecasEstacao::tr("Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças "
                           "informada (%1) ultrapassou a quantidade restante possível(%2) em "
                           "Relação a Matéria Prima que Entrou na Produção!")
            .arg(QString::number(pecas->produzidas), QString::number(pecas->restante)),
        24, true);
    tela_.Foco(TCampoEstacao::Produto);
    tela_.DefineDescricaoProduto({});
    estado_.erro = true;
}
