// pesagem-screenshots FOLDER: every screen and dialog of the module with representative content,
// on the database libpq's settings reach (./run screenshots gives it the demo plant).

#include "core/Query.h"
#include "core/U_Datamodule_Library.h"
#include "gancheira/U_PesagemGancheira.h"
#include "quarteio/U_Quarteio.h"
#include "screens/NumEdit.h"
#include "screens/Painel.h"
#include "screens/U_Erro.h"
#include "screens/U_ImpressaoEtiquetasMensagem.h"
#include "screens/U_Mensagens.h"
#include "screens/U_ProcessarContabilizacaoInconsistencia.h"
#include "screens/U_VerificaSenha.h"
#include "screens/pesquisa/U_Pesquisas.h"
#include "tools/screenshots/Captura.h"
#include "tools/screenshots/Screenshots_Etiquetas.h"
#include "tools/screenshots/Screenshots_Gancheira.h"
#include "tools/screenshots/Screenshots_Pesquisa.h"
#include "tools/screenshots/Screenshots_Quarteio.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QToolButton>

#include <libpq-fe.h>

#include <cstdio>

namespace {

void dialogos(const QString& pasta) {
    CapturaModal(pasta, QStringLiteral("mensagem_padrao"), [] {
        ExibeMensagemPadrao(
            QStringLiteral("Etiqueta já lida!\rVerifique o quarto traseiro da carcaça 407."), 24,
            false);
    });
    CapturaModal(pasta, QStringLiteral("mensagem_linhas"), [] {
        ExibeMensagemLinhas(
            QStringLiteral(
                "Balança: COM7 - 9600,8,N,1\nLeitor: COM8\nImpressora: tcp://127.0.0.1:9100"),
            18);
    });
    CapturaModal(pasta, QStringLiteral("mensagem_alerta"), [] {
        ExibeAlerta(nullptr, QStringLiteral("Produto não pertence à ordem de produção 1004!"), 20);
    });
    CapturaModal(pasta, QStringLiteral("mensagem_alerta_linhas"), [] {
        ExibeAlertaLinhas(
            nullptr,
            QStringLiteral("Peso Inválido!!\nO peso deve estar entre 20.000 Kg e 30.000 Kg."), 18,
            16);
    });
    CapturaModal(pasta, QStringLiteral("mensagem_pergunta"), [] {
        PerguntaSimNao(nullptr, QStringLiteral("Confirma o estorno da pesagem 123456?"), 20);
    });
    CapturaModal(pasta, QStringLiteral("impressao_etiquetas_mensagem"), [] {
        TF_ImpressaoEtiquetasMensagem dlg;
        dlg.Label1()->setText(QStringLiteral("Deseja reimprimir a última etiqueta?"));
        dlg.SpeedButton1()->hide();
        dlg.exec();
    });
}

void erros(const QString& pasta) {
    TF_Erro erro;
    CapturaModal(pasta, QStringLiteral("erro"), [&] {
        erro.Translate(QStringLiteral(
            "ERROR:  duplicate key value violates unique constraint \"quarteio_peca_ativa_uk\"\n"
            "DETAIL:  Key (id_registro_abate, tipo_peca, banda)=(4000407, 1, 1) already exists."));
    });
    TQuery(kDataBase,
           QStringLiteral("insert into vorta_fis.inconsistencia_pendente (codigo_empresa, data, "
                          "chave, especie, documento, descricao_erro) values "
                          "(1, localtimestamp, 10021, 'NF', '000123', 'Conta contábil 3.1.01.002 "
                          "sem centro de custo para o histórico de venda.'),"
                          "(1, localtimestamp, 10022, 'NF', '000124', 'Evento contábil 45 inativo "
                          "para a empresa 1.')"))
        .exec();
    CapturaModal(pasta, QStringLiteral("inconsistencias_contabeis"), [&] {
        erro.Translate(QStringLiteral("ORA-20001: CTB_ONLINE - falha na contabilização"));
    });
}

void telas(const QString& pasta) {
    CapturaModal(pasta, QStringLiteral("verifica_senha"), [] {
        TF_VerificaSenha dlg;
        dlg.exec();
    });
    // The numeric edit, edited and at rest.
    QWidget janela;
    janela.setWindowTitle(QStringLiteral("TNumEdit"));
    auto* layout = new QFormLayout(&janela);
    auto* peso = new TNumEdit(&janela);
    auto* tara = new TNumEdit(&janela);
    peso->SetDecimals(3);
    peso->SetValue(1234.5);
    tara->SetValue(-12.75);
    layout->addRow(QStringLiteral("Peso (sem foco):"), peso);
    layout->addRow(QStringLiteral("Tara (editando):"), tara);
    janela.resize(360, 90);
    janela.show();
    tara->setFocus();
    SalvaImagem(&janela, pasta, QStringLiteral("numedit"));
}

void listas(const QString& pasta) {
    TF_Quarteio quarteio;
    quarteio.show();
    SalvaImagem(&quarteio, pasta, QStringLiteral("quarteio"));
    // The chilling shrink report of the list's line and date.
    CapturaModal(pasta, QStringLiteral("quebra"), [&] { quarteio.btnQuebra->click(); });
    TF_PesagemGancheira gancheira;
    gancheira.show();
    SalvaImagem(&gancheira, pasta, QStringLiteral("gancheira"));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString pasta =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("var/screenshots");
    QDir().mkpath(pasta);
    PGconn* conn = PQconnectdb("");
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "pesagem-screenshots: %s", PQerrorMessage(conn));
        return 1;
    }
    try {
        TDataModule_Library dm;
        dm.Database1.Attach(conn);
        dialogos(pasta);
        erros(pasta);
        telas(pasta);
        RenderizaTelasEtiqueta(pasta);
        RenderizaPesquisa(pasta);
        listas(pasta);
        RenderizaSegundaViaGarrao(pasta);
        RenderizaEstacaoQuarteio(pasta);
        RenderizaEstacaoGancheira(pasta);
        RenderizaEstacaoCorteMenor(pasta);
        RenderizaMontagemPallet(pasta);
        LiberaPesquisas();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pesagem-screenshots: %s\n", e.what());
        return 1;
    }
    PQfinish(conn);
    return 0;
}
