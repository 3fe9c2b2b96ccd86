#include "labels/U_PacoteGRF.h"

#include "core/Query.h"
#include "core/U_Funcoes.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/U_SaidaImpressora.h"

#include <QCoreApplication>

namespace {

const QString kSqlPacotes = QStringLiteral(
    "SELECT 0 SELECIONADO,\n"
    "P.*\n"
    "FROM VORTA_PCP.PACOTE_GRF P\n"
    "ORDER BY P.ID_PACOTE_GRF");
const QString kSqlLayoutsUtilizados = QStringLiteral(
    "SELECT L.ID_LAYOUT_EXP, L.DESCRICAO\n"
    "  FROM VORTA_VEN.LAYOUT_EXP L\n"
    " WHERE L.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM VORTA.CLAUSULA_IN C WHERE C.CHAVE = 99)\n"
    " ORDER BY L.ID_LAYOUT_EXP");
const QString kSqlPacotesVinculados = QStringLiteral(
    "SELECT G.ID_PACOTE_GRF\n"
    "  FROM VORTA_VEN.LAYOUT_EXP_GRF G\n"
    " WHERE G.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM VORTA.CLAUSULA_IN C WHERE C.CHAVE = 99)\n"
    " ORDER BY G.ID_PACOTE_GRF");
const QString kSqlArquivos = QStringLiteral(
    "SELECT A.ID_ARQUIVOS_GRF, A.NOME_ARQUIVO, P.DESCRICAO AS DESCRICAO_PACOTE,\n"
    "       RPAD(' ', 254) AS STATUS, 1 AS SELECIONADO\n"
    "  FROM VORTA_PCP.ARQUIVOS_GRF A\n"
    "  JOIN VORTA_PCP.PACOTE_GRF P ON P.ID_PACOTE_GRF = A.ID_PACOTE_GRF\n"
    " WHERE A.ID_PACOTE_GRF IN (SELECT C.NUMERO FROM VORTA.CLAUSULA_IN C WHERE C.CHAVE = 1)\n"
    " ORDER BY A.ID_PACOTE_GRF, A.ID_ARQUIVOS_GRF");
const QString kSqlConteudo = QStringLiteral(
    "SELECT ARQUIVO FROM VORTA_PCP.ARQUIVOS_GRF WHERE ID_ARQUIVOS_GRF = :ID_ARQUIVOS_GRF");
const QString kSqlRegistraEnvio = QStringLiteral(
    "insert into vorta_pcp.arquivos_grf_impressao\n"
    "  (id_arquivos_grf_impressao, id_arquivos_grf, descricao_pacote, nome_arquivo, "
    "data_impressao,\n"
    "   usuario_impressao, estacao_trabalho, porta_impressao)\n"
    "values (nextval('vorta_pcp.sq_arquivos_grf_impressao'), :id_arquivos_grf, :descricao_pacote, "
    ":nome_arquivo,\n"
    "        localtimestamp, trim(session_user), :estacao_trabalho, :porta_impressao)");

// The texts of this unit, in its own translation context.
struct U_PacoteGRF {
    Q_DECLARE_TR_FUNCTIONS(U_PacoteGRF)
};

void envia(const TArquivoGRF& arquivo, TSaidaImpressora& saida) {
    TQuery q(kDataBase, kSqlConteudo);
    q.bind(QStringLiteral("ID_ARQUIVOS_GRF"), FieldType::Float, arquivo.idArquivosGrf);
    q.open();
    if (q.isEmpty())
        throw std::runtime_error(U_PacoteGRF::tr("Arquivo não encontrado").toStdString());
    saida.Escreve(q.field(QStringLiteral("ARQUIVO")).asString().toUtf8());
    saida.Fecha();
}

void registra(const TArquivoGRF& arquivo, const QString& estacao, const QString& porta) {
    TQuery q(kDataBase, kSqlRegistraEnvio);
    q.bind(QStringLiteral("id_arquivos_grf"), FieldType::Float, arquivo.idArquivosGrf);
    q.bind(QStringLiteral("descricao_pacote"), FieldType::Text, arquivo.descricaoPacote);
    q.bind(QStringLiteral("nome_arquivo"), FieldType::Text, arquivo.nomeArquivo);
    q.bind(QStringLiteral("estacao_trabalho"), FieldType::Text, estacao);
    q.bind(QStringLiteral("porta_impressao"), FieldType::Text, porta);
    q.exec();
}

}  // namespace

std::vector<TPacoteGRF> BuscaPacotesGRF() {
    std::vector<TPacoteGRF> pacotes;
    TQuery q(kDataBase, kSqlPacotes);
    for (q.open(); !q.eof(); q.next())
        pacotes.push_back({q.field(QStringLiteral("SELECIONADO")).asInteger() == 1,
                           q.field(QStringLiteral("ID_PACOTE_GRF")).asFloat(),
                           q.field(QStringLiteral("DESCRICAO")).asString()});
    return pacotes;
}

std::vector<TLayoutGRF> BuscaLayoutsUtilizadosGRF() {
    std::vector<TLayoutGRF> layouts;
    TQuery q(kDataBase, kSqlLayoutsUtilizados);
    for (q.open(); !q.eof(); q.next())
        layouts.push_back({q.field(QStringLiteral("ID_LAYOUT_EXP")).asFloat(),
                           q.field(QStringLiteral("DESCRICAO")).asString()});
    return layouts;
}

std::vector<double> BuscaPacotesVinculadosGRF() {
    std::vector<double> vinculados;
    TQuery q(kDataBase, kSqlPacotesVinculados);
    for (q.open(); !q.eof(); q.next())
        vinculados.push_back(q.field(QStringLiteral("ID_PACOTE_GRF")).asFloat());
    return vinculados;
}

void PreSelecionaPacotesGRF(std::vector<TPacoteGRF>& pacotes,
                            const std::vector<double>& vinculados) {
    size_t v = 0;
    for (TPacoteGRF& pacote : pacotes) {
        if (v >= vinculados.size()) break;
        if (NumeroParaTexto(pacote.idPacoteGrf) == NumeroParaTexto(vinculados[v])) {
            pacote.selecionado = true;
            ++v;
        }
    }
}

std::vector<TArquivoGRF> BuscaArquivosGRF() {
    std::vector<TArquivoGRF> arquivos;
    TQuery q(kDataBase, kSqlArquivos);
    for (q.open(); !q.eof(); q.next())
        arquivos.push_back({true, q.field(QStringLiteral("ID_ARQUIVOS_GRF")).asFloat(),
                            q.field(QStringLiteral("NOME_ARQUIVO")).asString(),
                            q.field(QStringLiteral("DESCRICAO_PACOTE")).asString(),
                            q.field(QStringLiteral("STATUS")).asString()});
    return arquivos;
}

// Without the generator lock, as the suite sends packages: a label printed meanwhile may mix in.
int EnviaArquivosGRF(std::vector<TArquivoGRF>& arquivos, const QString& porta,
                     const TEnvioGRF& envio) {
    const auto log = [&](const QString& linha) {
        if (envio.registraLog) envio.registraLog(linha);
    };
    const QString estacao = NomeEstacao();
    const QString falhou = U_PacoteGRF::tr("Falhou");
    const bool cups = porta == QLatin1String("TSPRN") || porta == QLatin1String("PRN");
    int falhas = 0;
    // A file not sent: its line in the log, its status, the count.
    const auto falha = [&](TArquivoGRF& arquivo, const QString& linha) {
        log(linha);
        arquivo.status = falhou;
        ++falhas;
    };
    for (TArquivoGRF& arquivo : arquivos) {
        if (!arquivo.selecionado) continue;
        if (porta == QLatin1String("GENERIC")) {
            const QString texto = U_PacoteGRF::tr("Porta inválida! (%1)").arg(porta);
            if (envio.erro) envio.erro(texto);
            falha(arquivo,
                  U_PacoteGRF::tr("FALHA: %1. Arquivo %2").arg(texto, arquivo.nomeArquivo));
            continue;
        }
        std::unique_ptr<TSaidaImpressora> saida;
        try {
            saida = cups ? AbreSaidaTextoCups() : AbreSaidaPorta(porta);
        } catch (const std::exception&) {
            falha(arquivo,
                  U_PacoteGRF::tr("FALHA: Acesso Negado. Arquivo %1").arg(arquivo.nomeArquivo));
            continue;
        }
        try {
            envia(arquivo, *saida);
            log(U_PacoteGRF::tr("SUCESSO: Arquivo %1 OK!").arg(arquivo.nomeArquivo));
            arquivo.selecionado = false;
            arquivo.status = U_PacoteGRF::tr("Enviado com sucesso!");
            registra(arquivo, estacao, porta);
        } catch (const std::exception& erro) {
            falha(arquivo, U_PacoteGRF::tr("FALHA: %1. Arquivo %2")
                               .arg(QString::fromUtf8(erro.what()), arquivo.nomeArquivo));
        }
    }
    return falhas;
}
