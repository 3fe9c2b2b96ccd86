// The order field of a station that weighs for an order of its choice: the order is looked up
// for the line when the operator leaves the field, and a taken order becomes the list's.

#include "labels/U_EtiquetaZPL.h"
#include "stations/U_Estacao.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

struct U_OrdemEstacao {
    Q_DECLARE_TR_FUNCTIONS(U_OrdemEstacao)
};

// The order on the line, when its production history is open. Only the first row counts.
const QString kSqlOrdemDaLinha = QStringLiteral(
    "select distinct h.id_tabela_pcp, h.situacao "
    "  from vorta_pcp.historico_horas_tabela_pcp h "
    "  join vorta_pcp.tabela_pcp t on t.id_tabela_pcp = h.id_tabela_pcp "
    " where t.origem = :origem and t.id_linha_producao = :id_linha_producao "
    "   and t.id_tabela_pcp = :id_tabela_pcp and t.situacao <> 'C' and h.data_fim is null "
    " order by h.situacao");

// The lookup's statement over the line's active orders; only the line's id is appended.
const QString kSqlPesquisaOrdem = QStringLiteral(
    "SELECT DISTINCT H.ID_TABELA_PCP \"Ordem Produção\", T.DESCRICAO \"Descrição\", "
    "T.DATA_PROGRAMACAO \"Data Programação\" FROM VORTA_PCP.HISTORICO_HORAS_TABELA_PCP H "
    "JOIN VORTA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = H.ID_TABELA_PCP "
    "WHERE T.ORIGEM = '%1' AND H.SITUACAO = 'A' AND T.SITUACAO <> 'C' AND H.DATA_FIM IS NULL "
    "AND T.ID_LINHA_PRODUCAO = ");

// The field's order; 0 when it holds no integer.
int ordemDoTexto(const QString& texto, bool* ok = nullptr) {
    return texto.trimmed().toInt(ok);
}

}  // namespace

int TEstacao::OrdemProducao() const {
    return perfil_.campoOrdem ? ordemDoTexto(tela_.TextoOrdem()) : contexto_.id_tabela_pcp;
}

void TEstacao::edtOrdemProducaoEnter() {
    OrdemNaEntrada = ordemDoTexto(tela_.TextoOrdem());
}

QString TEstacao::IniciaPesquisaOrdem() {
    edtOrdemProducaoEnter();
    tela_.Foco(TCampoEstacao::Ordem);
    return kSqlPesquisaOrdem.arg(perfil_.confirmacao.origemOrdem) +
           QString::number(static_cast<qint64>(leituraAtual_.idLinhaProducao));
}

bool TEstacao::edtOrdemProducaoExit() {
    const QString texto = tela_.TextoOrdem().trimmed();
    const auto esqueceProduto = [this] {
        tela_.DefineTextoProduto({});
        edtProdutoExit();
    };
    if (texto.isEmpty()) {
        esqueceProduto();
        return true;
    }
    bool numero = false;
    const int ordem = ordemDoTexto(texto, &numero);
    if (!numero)
        throw std::invalid_argument(
            U_OrdemEstacao::tr("'%1' não é um número inteiro válido").arg(texto).toStdString());
    if (ordem == OrdemNaEntrada) return true;
    TQuery q(kDataBase, kSqlOrdemDaLinha);
    q.bind(QStringLiteral("origem"), FieldType::Text, QString(perfil_.confirmacao.origemOrdem))
        .bind(QStringLiteral("id_linha_producao"), FieldType::Float, leituraAtual_.idLinhaProducao)
        .bind(QStringLiteral("id_tabela_pcp"), FieldType::Integer, ordem);
    q.open();
    if (!q.isEmpty() && q.field(QStringLiteral("SITUACAO")).asString() != QStringLiteral("A")) {
        tela_.CaixaErro(U_OrdemEstacao::tr("ATENÇÃO! A Ordem de Produção %1 não está ativa no "
                                           "controle de produção. Por favor verifique.")
                            .arg(texto));
        esqueceProduto();
        return false;
    }
    // An order the line does not have is told but taken: every confirmation then refuses it.
    const bool localizada = !q.isEmpty();
    if (!localizada) {
        tela_.CaixaErro(U_OrdemEstacao::tr("ATENÇÃO! Ordem de Produção não localizada para a "
                                           "linha de produção %1. Por favor verifique.")
                            .arg(NumeroParaTexto(leituraAtual_.idLinhaProducao)));
        esqueceProduto();
    }
    contexto_.id_tabela_pcp = ordem;
    OrdemNaEntrada = ordem;
    tela_.AtualizaGrade();
    tela_.DefineTextoProduto({});
    return localizada;
}
