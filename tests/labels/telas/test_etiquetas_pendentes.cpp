// The module's exit while label jobs run: every queued job is printed while the window counts
// the labels left; giving up stops the jobs before their next label and lists the box numbers
// not printed; nothing is shown when no job runs.

#include "core/Query.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "labels/telas/U_EtiquetasPendentes.h"
#include "tests/labels/telas/FixtureTelasEtiqueta.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

class EtiquetasPendentes : public FixtureTelasEtiqueta {
protected:
    void SetUp() override {
        FixtureTelasEtiqueta::SetUp();
        // A template layout whose statement may make the label as large as asked.
        testDb.exec(QStringLiteral(
            "insert into vorta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, "
            "layout_etiqueta) values (9001, 'Saída', 1, 1, 'select numero_caixa || repeat(''x'', "
            "cast(:TARA_CAIXA as integer)) as x from vorta_pcp.lote_entrada where id_lote_entrada "
            "= "
            ":ID_LOTE_ENTRADA', '^XA<<X>>^XZ')"));
        TQuery q(kDataBase,
                 QStringLiteral("select id_lote_entrada, numero_caixa from vorta_pcp.lote_entrada "
                                "where numero_caixa is not null order by id_lote_entrada limit 3"));
        for (q.open(); !q.eof(); q.next()) {
            lotes << q.field(QStringLiteral("ID_LOTE_ENTRADA")).asFloat();
            caixas << q.field(QStringLiteral("NUMERO_CAIXA")).asString();
        }
        ASSERT_EQ(lotes.size(), 3);
    }
    void TearDown() override {
        EXPECT_TRUE(AguardaGeradoresEtiqueta(30000, true));
        FixtureTelasEtiqueta::TearDown();
    }

    // A job of a stored weighing as the stations fill it (exempt from numbering).
    void CriaJob(double lote, const QString& porta, int enchimento = 0) {
        TEtiqueta job;
        job.imprimeTesteira = true;
        job.qtdEtiquetas = 1;
        job.idLayoutImpressao = 9001;
        job.portaImpressora = porta;
        job.numeroCaixa = QStringLiteral("ISENTO");
        job.idLoteEntrada = lote;
        job.taraCaixa = enchimento;
        TGeraEtiquetaTesteira::CriarEtq(job, false);
    }

    // Runs the exit, calling `aoVer` with the window each time the timer finds it shown.
    void Sai(const std::function<void(TF_EtiquetasPendentes&)>& aoVer) {
        QTimer olhar;
        olhar.setInterval(20);
        QObject::connect(&olhar, &QTimer::timeout, [&] {
            auto* janela = qobject_cast<TF_EtiquetasPendentes*>(QApplication::activeModalWidget());
            if (janela && janela->isVisible()) aoVer(*janela);
        });
        olhar.start();
        AguardaEtiquetasNaSaida();
    }

    QList<double> lotes;
    QStringList caixas;
};

QString restantes(int n) {
    return QStringLiteral("Imprimindo etiquetas: %1 ainda em impressão.").arg(n);
}

}  // namespace

TEST_F(EtiquetasPendentes, EveryQueuedJobIsPrintedWhileTheWindowCountsTheLabelsLeft) {
    for (double lote : lotes) CriaJob(lote, portaImpressora);
    QStringList vistos;
    Sai([&](TF_EtiquetasPendentes& janela) {
        const QString texto = janela.lblSituacao()->text();
        if (vistos.isEmpty() || vistos.last() != texto) vistos << texto;
    });
    EXPECT_EQ(GeradoresEtiquetaAtivos(), 0);
    EXPECT_EQ(vistos, (QStringList{restantes(3), restantes(2), restantes(1)}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // closed by itself: all printed
    QList<QByteArray> recebidos = Recebidos();
    std::sort(recebidos.begin(), recebidos.end());
    QList<QByteArray> esperados;
    for (const QString& caixa : caixas) esperados << "^XA" + caixa.toUtf8() + "^XZ";
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(recebidos, esperados);
    EXPECT_TRUE(EtiquetasNaoImpressas().isEmpty());

    // With no job left the exit shows nothing.
    bool mostrada = false;
    Sai([&](TF_EtiquetasPendentes&) { mostrada = true; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(mostrada);
}

TEST_F(EtiquetasPendentes, GivingUpOnAnUnreachablePrinterListsTheBoxNumbersNotPrinted) {
    // A printer whose buffer stays full: the first label waits for the time limit, the other
    // two jobs wait for the generator lock.
    ParTcp cheia(ParTcp::Modo::NuncaLe, 2048);
    for (double lote : lotes) CriaJob(lote, cheia.endereco(), 1 << 20);
    QStringList vistos;
    QString lista;
    bool desistiu = false;
    Sai([&](TF_EtiquetasPendentes& janela) {
        const QString texto = janela.lblSituacao()->text();
        if (vistos.isEmpty() || vistos.last() != texto) vistos << texto;
        if (!desistiu && texto == restantes(3)) {
            desistiu = true;
            janela.btnDesistir()->click();
            // Esc does not close it while a job runs.
            QTest::keyClick(&janela, Qt::Key_Escape);
            EXPECT_TRUE(janela.isVisible());
        } else if (janela.memCaixas()->isVisible()) {
            lista = janela.memCaixas()->toPlainText();
            janela.btnDesistir()->click();
        }
    });
    EXPECT_TRUE(desistiu);
    EXPECT_EQ(GeradoresEtiquetaAtivos(), 0);
    ASSERT_GE(vistos.size(), 3);
    EXPECT_EQ(vistos[1], QStringLiteral("Aguardando o fim da etiqueta em andamento..."));
    EXPECT_EQ(vistos.last(),
              QStringLiteral("Etiquetas não impressas (3). Imprima-as de novo como segunda via:"));
    QStringList listadas = lista.split(u'\n');
    listadas.sort();
    QStringList esperadas = caixas;
    esperadas.sort();
    EXPECT_EQ(listadas, esperadas);
    EXPECT_TRUE(EtiquetasNaoImpressas().isEmpty());  // the record ends with the exit
}

TEST_F(EtiquetasPendentes, AWindowMadeJustAfterTheLastJobEndedStillClosesByItself) {
    TF_EtiquetasPendentes janela;
    QTimer::singleShot(5000, &janela, [&] { janela.done(-1); });  // instead of hanging
    EXPECT_EQ(janela.exec(), QDialog::Accepted);
}
