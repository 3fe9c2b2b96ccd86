// The database server dies in the middle of a run of weighings and comes back: each piece ends
// stored once with its label (or its label named as not printed), or not stored and the operator
// told; and the station goes on without being restarted.

#include "core/U_Datamodule_Library.h"
#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "stations/U_Estacao.h"
#include "stations/U_TelaSemJanela.h"
#include "tests/devices/Auxiliares.h"
#include "tests/support/ClusterProprio.h"
#include "tools/zpl-printer/U_ImpressoraVirtual.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <thread>

namespace {

// Yesterday's hind quarters the demo plant has not weighed (carcass 8 has an abscess, the hind
// quarter A of carcass 10 left whole).
const QStringList kPecas = {
    QStringLiteral("R0000004000407A1"), QStringLiteral("R0000004000407B1"),
    QStringLiteral("R0000004000409A1"), QStringLiteral("R0000004000409B1"),
    QStringLiteral("R0000004000410B1"), QStringLiteral("R0000004000411A1"),
    QStringLiteral("R0000004000411B1"), QStringLiteral("R0000004000412A1"),
    QStringLiteral("R0000004000412B1"),
};

// The boxes of today's stored (not reversed) hind quarters of kPecas.
QStringList caixasGravadas(ClusterProprio& cluster, const QString& banco) {
    return cluster
        .sql(banco, QStringLiteral(
                        "select string_agg(l.numero_caixa, ',') from vorta_pcp.quarteio q "
                        "join vorta_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada "
                        "where q.id_registro_abate between 4000407 and 4000412 "
                        "and q.tipo_peca = 1 and q.data_estorno is null "
                        "and q.data_movimentacao::date = current_date"))
        .split(u',');
}

// The box numbers in the barcodes the printer received, once it holds `esperadas` labels (or
// its wait gave up).
QSet<QString> caixasImpressas(TImpressoraVirtualThread& impressora, qsizetype esperadas) {
    impressora.impressora().AguardaItens(static_cast<size_t>(esperadas), 5000);
    QSet<QString> impressas;
    const QRegularExpression codigoDeBarras(QStringLiteral("\\^BCN[^\\n]*\\^FD(\\d+)\\^FS"));
    for (const TRecebido& r : impressora.impressora().Recebidos())
        for (const QRegularExpressionMatch& m :
             codigoDeBarras.globalMatch(QString::fromUtf8(r.item.dados)))
            impressas << m.captured(1);
    return impressas;
}

TEST(QuedaServidor, CadaPecaGravadaUmaVezOuRecusadaComAviso) {
    // Before the private temporary folder: the cluster's folder must be the server's to reach.
    ClusterProprio cluster(5434);
    PastaPropria pasta;
    GravadorAvisos avisos;
    const QString banco = qEnvironmentVariable("PESAGEM_TEST_DEMO_TEMPLATE");
    cluster.copiaBancoDeTeste(banco);
    QStringList naoImpressas;
    InstalaExibeMensagemEtiqueta([&](const QString& texto, int, bool) { naoImpressas << texto; });
    QTemporaryDir pastaImpressora;
    TImpressoraVirtualThread impressora(pastaImpressora.path());
    ASSERT_TRUE(impressora.OuveTcp());
    {
        TDataModule_Library dm;
        dm.Database1.Open(cluster.conninfo(banco));
        AjustaSeparadores();
        TContextoEstacao contexto =
            CarregaContextoEstacao(LeLinhaProducao(1), DataHoraServidor().date(), NomeEstacao());
        TTelaSemJanela tela;
        tela.portaImpressora = impressora.endereco();
        TEstacao estacao(PerfilEstacao(TTipoEstacao::Quarteio), contexto, tela);
        tela.estacao = &estacao;
        estacao.FormCreate();
        estacao.FormShow();
        estacao.btnAbrirPesagemClick();

        // One automatic weighing: the label read, the piece stable on the scale, confirmed.
        // What escapes a handler is what the screen's error screen would show.
        const auto pesa = [&](const QString& peca) {
            tela.mensagens.clear();
            try {
                tela.DefineTextoID(peca);
                estacao.edtManualIDExit();
                estacao.PesoNaBalanca(80);
                tela.lampada = true;
                estacao.btnConfirmaClick();
            } catch (const std::exception& e) {
                return QString::fromUtf8(e.what());
            }
            return tela.textos().join(u'\n');
        };

        std::thread queda([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            cluster.reiniciaImediato();
        });
        QStringList avisadas;
        for (const QString& peca : kPecas) {
            const QString aviso = pesa(peca);
            if (!aviso.isEmpty()) avisadas << peca;
            ProcessaEventosPor(120);
        }
        queda.join();
        // The restart met the weighings (a run that missed it proves nothing).
        EXPECT_FALSE(avisadas.isEmpty());
        // The server is back: the station goes on as it is, and the pieces the operator was
        // told about are weighed again; a piece stored meanwhile is refused as already read.
        ProcessaEventosPor(500);
        for (const QString& peca : avisadas) {
            const QString aviso = pesa(peca);
            EXPECT_TRUE(aviso.isEmpty() || aviso == QStringLiteral("Esta Etiqueta já foi lida!"))
                << qPrintable(peca) << ": " << qPrintable(aviso);
        }
        estacao.FormClose();
        ASSERT_TRUE(AguardaGeradoresEtiqueta(60000));
    }
    InstalaExibeMensagemEtiqueta({});

    // Every piece stored exactly once.
    EXPECT_EQ(
        cluster.sql(banco, QStringLiteral("select count(*) || '/' || count(distinct "
                                          "(id_registro_abate, banda)) from vorta_pcp.quarteio "
                                          "where id_registro_abate between 4000407 and 4000412 "
                                          "and tipo_peca = 1 and data_estorno is null "
                                          "and data_movimentacao::date = current_date")),
        QStringLiteral("9/9"));
    // Each with its label at the printer, or named to the operator as not printed.
    const QStringList caixas = caixasGravadas(cluster, banco);
    ASSERT_EQ(caixas.size(), 9);
    const QSet<QString> impressas = caixasImpressas(impressora, caixas.size());
    for (const QString& caixa : caixas) {
        const bool avisada = naoImpressas.join(u'\n').contains(caixa);
        EXPECT_TRUE(impressas.contains(caixa) || avisada)
            << qPrintable(caixa) << qPrintable(naoImpressas.join(u'\n'));
    }
}

// The headless station program the races and benchmarks run: a server restart in the middle
// of its pieces refuses at most the pieces it met, with the error, and the program goes on;
// at its end every stored piece has its label printed or named as not printed.
TEST(QuedaServidor, EstacaoSemJanelaSegueEAoSairNomeiaAsEtiquetas) {
    ClusterProprio cluster(5436);
    PastaPropria pasta;
    const QString banco = qEnvironmentVariable("PESAGEM_TEST_DEMO_TEMPLATE");
    cluster.copiaBancoDeTeste(banco);
    QTemporaryDir pastaImpressora;
    TImpressoraVirtualThread impressora(pastaImpressora.path());
    ASSERT_TRUE(impressora.OuveTcp());
    QProcess estacao;
    estacao.start(QStringLiteral(PESAGEM_ESTACAO_SEM_JANELA),
                  {QStringLiteral("--conninfo"), cluster.conninfo(banco),
                   QStringLiteral("--impressora"), impressora.endereco()});
    ASSERT_TRUE(estacao.waitForStarted(10000));
    // One piece a line; its answer is the barrier before the next.
    const auto pesa = [&](const QString& peca) {
        estacao.write((peca + QStringLiteral(" 80\n")).toUtf8());
        while (!estacao.canReadLine())
            if (!estacao.waitForReadyRead(60000)) return QStringLiteral("(sem resposta)");
        return QString::fromUtf8(estacao.readLine()).trimmed();
    };
    QStringList recusadas;
    for (qsizetype i = 0; i < kPecas.size(); ++i) {
        if (i == 3) cluster.reiniciaImediato();
        const QString resposta = pesa(kPecas[i]);
        ASSERT_TRUE(resposta.startsWith(kPecas[i] + u'\t')) << qPrintable(resposta);
        if (resposta != kPecas[i] + QStringLiteral("\tgravada")) recusadas << kPecas[i];
    }
    // The restart met a piece (a run that missed it proves nothing); the station went on.
    EXPECT_FALSE(recusadas.isEmpty());
    EXPECT_FALSE(recusadas.contains(kPecas.last())) << qPrintable(recusadas.join(u' '));
    for (const QString& peca : recusadas) {
        const QString resposta = pesa(peca);
        EXPECT_TRUE(resposta == peca + QStringLiteral("\tgravada") ||
                    resposta.endsWith(QStringLiteral("Esta Etiqueta já foi lida!")))
            << qPrintable(resposta);
    }
    estacao.closeWriteChannel();
    ASSERT_TRUE(estacao.waitForFinished(120000));
    const QString erros = QString::fromUtf8(estacao.readAllStandardError());
    EXPECT_EQ(estacao.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(estacao.exitCode(), 0) << qPrintable(erros);

    const QStringList caixas = caixasGravadas(cluster, banco);
    ASSERT_EQ(caixas.size(), kPecas.size());
    const QSet<QString> impressas = caixasImpressas(impressora, caixas.size());
    for (const QString& caixa : caixas)
        EXPECT_TRUE(impressas.contains(caixa) || erros.contains(caixa))
            << qPrintable(caixa) << qPrintable(erros);
}

}  // namespace
