// Every layout of the demo plant printed by a real label job to the virtual printer and drawn:
// no command unknown, nothing left undrawn, and the barcodes read back as the numbers stored.

#include "labels/U_EtiquetaZPL.h"
#include "labels/visualizacao/U_VisualizacaoJob.h"
#include "labels/visualizacao/U_VisualizacaoZpl.h"
#include "tests/labels/FixtureEtiquetas.h"
#include "tests/labels/visualizacao/ApoioVisualizacao.h"

#include <gtest/gtest.h>

namespace {

class VisualizacaoDemo : public FixtureEtiquetas {
protected:
    VisualizacaoDemo() : FixtureEtiquetas(TestDatabase::Demo) {}

    // A job that binds what any demo layout declares: a stored lot, its rack, a carcass.
    TEtiqueta JobDemo(double layout) {
        TEtiqueta job = Job(layout, portaImpressora);
        job.idLoteEntrada = lote.toDouble();
        job.idPallet = pallet.toDouble();
        job.cracha = cracha;
        job.dataAbate = QDateTime(QDate::fromString(dataAbate, Qt::ISODate), QTime(0, 0));
        job.idLinhaProducao = 1;
        return job;
    }

    // The labels the job printed, each as the printer received it.
    QList<QByteArray> Imprime(double layout) {
        const qsizetype antes = Etiquetas().size();
        TGeraEtiquetaTesteira::CriarEtq(JobDemo(layout), false);
        AguardaJobs();
        return Etiquetas().mid(antes);
    }

    void LeDadosDemo() {
        lote =
            testDb.scalar(QStringLiteral("select min(id_lote_entrada) from vorta_pcp.lote_entrada "
                                         "where numero_caixa is not null"));
        caixa = testDb.scalar(QStringLiteral("select numero_caixa from vorta_pcp.lote_entrada "
                                             "where id_lote_entrada = ") +
                              lote);
        pallet = testDb.scalar(QStringLiteral(
            "select min(p.id_pallet) from vorta_pcp.pallet p "
            "where exists (select 1 from vorta_pcp.lote_entrada l where l.id_pallet = p.id_pallet)"));
        cracha = testDb.scalar(QStringLiteral(
            "select min(cracha) from vorta_pec.registro_abate where codigo_empresa = 1"));
        dataAbate = testDb.scalar(QStringLiteral(
            "select min(data_abate)::date from vorta_pec.registro_abate where codigo_empresa = 1 "
            "and cracha = (select min(cracha) from vorta_pec.registro_abate where codigo_empresa = "
            "1)"));
        ASSERT_FALSE(lote.isEmpty() || caixa.isEmpty() || pallet.isEmpty() || cracha.isEmpty());
    }

    QString lote, caixa, pallet, cracha, dataAbate;
};

TEST_F(VisualizacaoDemo, EveryDemoLayoutDrawsWithEveryCommandKnownAndItsBarcodesRead) {
    LeDadosDemo();

    const QStringList layouts =
        testDb
            .scalar(QStringLiteral("select string_agg(id_layout_exp::text, ',' order by 1) "
                                   "from vorta_ven.layout_exp where ativo = 1"))
            .split(u',');
    ASSERT_GE(layouts.size(), 4) << layouts.join(u',').toStdString();
    TVisualizadorZpl visualizador;
    for (const QString& layout : layouts) {
        const QList<QByteArray> etiquetas = Imprime(layout.toDouble());
        ASSERT_FALSE(etiquetas.isEmpty()) << "layout " << layout.toStdString() << ": "
                                          << TextosDe(mensagens).join(u'|').toStdString();
        for (const QByteArray& zpl : etiquetas) {
            const TEtiquetaVisualizada etiqueta = visualizador.RenderizaEtiqueta(zpl);
            const std::string onde = "layout " + layout.toStdString();
            EXPECT_TRUE(etiqueta.desconhecidos.isEmpty())
                << onde << ": " << etiqueta.desconhecidos.join(u' ').toStdString();
            EXPECT_TRUE(etiqueta.avisos.isEmpty())
                << onde << ": " << etiqueta.avisos.join(u'|').toStdString();
            EXPECT_GT(PixelsTinta(etiqueta.imagem), 2000) << onde;
            const QStringList lidos = CodigosLidos(etiqueta.imagem);
            ASSERT_EQ(lidos.size(), 1) << onde << ": " << lidos.join(u'|').toStdString();
            // The stock label carries the box number stored with its lot.
            if (layout == QLatin1String("10")) {
                EXPECT_EQ(lidos.first(), QStringLiteral("CODE-128:") + caixa);
            }
        }
    }
    EXPECT_TRUE(mensagens.empty()) << TextosDe(mensagens).join(u'|').toStdString();
}

// The picture the second-copy dialogs show: the job's label made without printing it.
TEST_F(VisualizacaoDemo, AJobsLabelIsDrawnWithoutPrintingAndAFieldLayoutIsRefused) {
    LeDadosDemo();
    const TEtiquetaVisualizada etiqueta = VisualizaEtiquetaJob(JobDemo(10));
    EXPECT_EQ(CodigosLidos(etiqueta.imagem), QStringList{QStringLiteral("CODE-128:") + caixa});
    EXPECT_TRUE(etiqueta.desconhecidos.isEmpty() && etiqueta.avisos.isEmpty());
    EXPECT_TRUE(Etiquetas().isEmpty());

    // The hook-rack copy passes its statement as the job's fixed one; a row per piece and side.
    TEtiqueta garrao = JobDemo(612);
    garrao.sqlFixaImpressao = testDb.scalar(
        QStringLiteral("select sql || ' ' from vorta_ven.layout_exp where id_layout_exp = 612"));
    const TEtiquetaVisualizada classificacao = VisualizaEtiquetaJob(garrao);
    const QStringList lidos = CodigosLidos(classificacao.imagem);
    ASSERT_EQ(lidos.size(), 1);
    EXPECT_TRUE(lidos.first().startsWith(QStringLiteral("CODE-128:R")))
        << lidos.first().toStdString();

    EXPECT_THROW(VisualizaEtiquetaJob(JobDemo(613)), ErroEtiqueta);
    TEtiqueta semLinhas = JobDemo(10);
    semLinhas.idLoteEntrada = -1.0;
    const TEtiquetaVisualizada vazia = VisualizaEtiquetaJob(semLinhas);
    EXPECT_TRUE(vazia.imagem.isNull());
    EXPECT_EQ(vazia.avisos.size(), 1);
}

}  // namespace
