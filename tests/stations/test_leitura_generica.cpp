// The stations' scale routine, LeituraGenerica, in each station's variant.

#include "stations/U_PerfilEstacao.h"
#include "tests/devices/Auxiliares.h"
#include "tests/stations/EstacaoTeste.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

// Feeds made-up scale frames to TLeituraGenerica and checks what each station variant does with
// them. EstacaoTeste plays the station: a test sets its state, tare and switches, and reads back
// the texts, lamp and number of confirmations. The routine works on the same station and scale
// objects the fixture holds, so a field changed between two readings counts from the next one.
// cria must run before le, which uses the routine it builds. Without a waiting time a reading has
// taken full effect when le returns, so the checks follow directly.
struct Leitura : ::testing::Test {
    EstacaoTeste estacao;
    TBalanca balanca;
    std::unique_ptr<TLeituraGenerica> leitura;

    // Leaves the station weighing and armed for a new piece. A second call in one test swaps the
    // variant and sets these two flags again, but keeps the rest of the station's state.
    void cria(const TVarianteLeitura& variante) {
        ConfiguraBalancaEstacao(balanca);
        leitura = std::make_unique<TLeituraGenerica>(estacao, balanca, variante);
        estacao.estado.Pesando = true;
        estacao.estado.Nova_Pesagem = true;
    }
    void le(double kg, bool estavel = true) {
        leitura->LeituraGenerica(QuadroEstacao(kg, estavel));
    }
};

// The weight must fall to the minimum, here 5, between two pieces. Net is gross less tare, 20 -
// 1.5 = 18.5, and the tare is shown with a minus sign.
TEST_F(Leitura, QuarteioArmaSoDepoisDeDescerAoMinimo) {
    cria(PerfilEstacao(TTipoEstacao::Quarteio).leitura);
    estacao.estado.PesoMinimoNovaPesagem = 5;
    estacao.tara = 1.5;
    le(20);
    EXPECT_TRUE(estacao.lampada);
    EXPECT_EQ(estacao.bruto, QStringLiteral("20.000"));
    EXPECT_EQ(estacao.taraTexto, QStringLiteral("-1.500"));
    EXPECT_EQ(estacao.liquido, QStringLiteral("18.500"));
    EXPECT_DOUBLE_EQ(estacao.estado.pesoLiquido, 18.5);
    estacao.ClicaConfirma();
    // The same piece stays on the scale: not ready again.
    le(20);
    EXPECT_FALSE(estacao.lampada);
    // Lighter, but still above 5, so the station stays unarmed.
    le(12);
    EXPECT_FALSE(estacao.lampada);
    // Down to the minimum (unstable counts), then a new piece.
    le(5, false);
    EXPECT_TRUE(estacao.estado.Nova_Pesagem);
    le(20, false);
    EXPECT_FALSE(estacao.lampada);
    le(20);
    EXPECT_TRUE(estacao.lampada);
    // Below the minimum a stable piece is not ready.
    estacao.ClicaConfirma();
    // The empty scale arms the station again, so the next reading is held back by its weight
    // alone.
    le(0);
    le(4.9);
    EXPECT_TRUE(estacao.estado.Nova_Pesagem);
    EXPECT_FALSE(estacao.lampada);
}

// Repeated readings of a resting piece must not confirm it again: the first 120 confirms and the
// next two find the station unarmed.
TEST_F(Leitura, QuarteioAutomaticoConfirmaUmaVezPorPeca) {
    cria(PerfilEstacao(TTipoEstacao::Quarteio).leitura);
    estacao.estado.PesoMinimoNovaPesagem = 60;
    estacao.automatica = true;
    for (int i = 0; i < 3; ++i) le(120);
    EXPECT_EQ(estacao.confirmacoes, 1);
    le(60);  // at the minimum: armed again
    for (int i = 0; i < 3; ++i) le(118);
    EXPECT_EQ(estacao.confirmacoes, 2);
}

TEST_F(Leitura, QuarteioTaraIlegivelEForaDePesagem) {
    cria(PerfilEstacao(TTipoEstacao::Quarteio).leitura);
    // With no tare value the gross weight passes through as the net.
    estacao.tara.reset();
    le(7.25);
    EXPECT_EQ(estacao.liquido, QStringLiteral("7.250"));
    EXPECT_DOUBLE_EQ(estacao.estado.pesoLiquido, 7.25);
    // Outside weighing the frame is dropped before the scale object parses it, so both the panel
    // and Peso() keep 7.25.
    estacao.estado.Pesando = false;
    le(9);
    EXPECT_EQ(estacao.bruto, QStringLiteral("7.250"));  // ignored, nothing parsed
    EXPECT_DOUBLE_EQ(balanca.Peso(), 7.25);
}

TEST_F(Leitura, GancheiraPesaOAcrescimo) {
    cria(PerfilEstacao(TTipoEstacao::Gancheira).leitura);
    estacao.tara = 3.0;
    le(35.4);
    EXPECT_EQ(estacao.liquido, QStringLiteral("32.400"));
    // With a previous rack weight the net is the increase over it, 61 - 35.4 = 25.6, and the tare
    // of 3 is no longer taken off.
    estacao.estado.pesoGancheiraOLD = 35.4;
    le(61);
    EXPECT_EQ(estacao.liquido, QStringLiteral("25.600"));
    EXPECT_NEAR(estacao.estado.pesoLiquido, 25.6, 1e-9);
}

// Reversal mode lasts until a stable weight lies at least the minimum below the previous rack
// weight: 100 - 96 = 4 is too little, 100 - 95 = 5 ends it. The weight that ends it becomes the
// new reference, so the second half counts from 95.
TEST_F(Leitura, GancheiraEstornoTerminaAoAliviarOMinimo) {
    cria(PerfilEstacao(TTipoEstacao::Gancheira).leitura);
    estacao.estado.PesoMinimoNovaPesagem = 5;
    estacao.estado.pesoGancheiraOLD = 100;
    estacao.estado.Estorno = true;
    le(96);
    EXPECT_TRUE(estacao.estado.Estorno);
    EXPECT_EQ(estacao.mensagem, QStringLiteral("Modo de Estorno, retire a peça da Balança...."));
    le(95, false);
    EXPECT_TRUE(estacao.estado.Estorno);  // only a stable reading ends it
    le(95);
    EXPECT_FALSE(estacao.estado.Estorno);
    EXPECT_DOUBLE_EQ(estacao.estado.pesoGancheiraOLD, 95.0);
    // A new hook rack ends the same way.
    estacao.estado.pesandoNovoPallet = true;
    le(91);
    EXPECT_TRUE(estacao.estado.pesandoNovoPallet);
    le(90);
    EXPECT_FALSE(estacao.estado.pesandoNovoPallet);
    EXPECT_DOUBLE_EQ(estacao.estado.pesoGancheiraOLD, 90.0);
}

// The key, the label data and the error flag each block readiness on their own. A blocked reading
// leaves the station armed, so the same 130 succeeds once the condition is met.
TEST_F(Leitura, GancheiraProntaSoComEtiquetaEDados) {
    cria(PerfilEstacao(TTipoEstacao::Gancheira).leitura);
    estacao.estado.PesoMinimoNovaPesagem = 5;
    estacao.estado.pesoGancheiraOLD = 100;
    estacao.automatica = true;
    estacao.chave = false;
    le(130);
    EXPECT_FALSE(estacao.lampada);
    EXPECT_TRUE(estacao.estado.Nova_Pesagem);
    estacao.chave = true;
    estacao.dadosEtiqueta = false;
    le(130);
    EXPECT_FALSE(estacao.lampada);
    estacao.dadosEtiqueta = true;
    estacao.estado.erro = true;
    le(130);
    EXPECT_FALSE(estacao.lampada);
    estacao.estado.erro = false;
    estacao.produto = false;  // ready, but automatic confirmation needs the product
    le(130);
    EXPECT_TRUE(estacao.lampada);
    EXPECT_EQ(estacao.confirmacoes, 0);
    estacao.produto = true;
    le(130);
    EXPECT_EQ(estacao.confirmacoes, 1);
    // Below the minimum increase it is not ready; the message line is left alone.
    estacao.estado.Nova_Pesagem = true;
    le(104);
    EXPECT_FALSE(estacao.lampada);
    EXPECT_TRUE(estacao.mensagem.isEmpty());
}

TEST_F(Leitura, DesarmeInstavelEstritoNasGancheiras) {
    // Quarter station: an unstable reading at the minimum arms; hook-rack stations need less.
    cria(PerfilEstacao(TTipoEstacao::Quarteio).leitura);
    estacao.estado.PesoMinimoNovaPesagem = 5;
    estacao.estado.Nova_Pesagem = false;
    le(5, false);
    EXPECT_TRUE(estacao.estado.Nova_Pesagem);

    cria(PerfilEstacao(TTipoEstacao::CorteMenor).leitura);
    estacao.estado.PesoMinimoNovaPesagem = 5;
    estacao.estado.pesoGancheiraOLD = 100;
    // cria has just armed the station, so the flag is cleared again to see which reading arms it.
    estacao.estado.Nova_Pesagem = false;
    // The increase is 105 - 100 = 5, equal to the minimum, which is not enough here; 104.9 gives
    // 4.9 and arms.
    le(105, false);
    EXPECT_FALSE(estacao.estado.Nova_Pesagem);
    le(104.9, false);
    EXPECT_TRUE(estacao.estado.Nova_Pesagem);
    EXPECT_EQ(estacao.mensagem, QStringLiteral("Aguardando Pesagem"));
}

// Missing label data and product, which hold back the hook-rack station, do not stop this variant.
TEST_F(Leitura, CorteMenorConfirmaSemDadosDeEtiqueta) {
    cria(PerfilEstacao(TTipoEstacao::CorteMenor).leitura);
    estacao.estado.PesoMinimoNovaPesagem = 2;
    estacao.dadosEtiqueta = false;
    estacao.produto = false;
    estacao.automatica = true;
    le(12);
    EXPECT_EQ(estacao.confirmacoes, 1);
}

TEST_F(Leitura, ErroNaConfirmacaoViraAvisoESaiDoEstorno) {
    GravadorAvisos avisos;
    cria(PerfilEstacao(TTipoEstacao::Gancheira).leitura);
    estacao.automatica = true;
    // The reversal flag is set just before the throw, so finding it cleared afterwards shows that
    // the error path resets it. The exception must not leave le.
    estacao.aoConfirmar = [this] {
        estacao.estado.Estorno = true;
        throw std::runtime_error("falhou a gravação");
    };
    le(40);
    ASSERT_EQ(avisos.avisos.size(), 1u);
    EXPECT_EQ(avisos.avisos[0].tipo, TTipoAviso::Erro);
    EXPECT_EQ(avisos.avisos[0].texto,
              QStringLiteral("Erro na Rotina de Pesagem Genérica. Erro:falhou a gravação"));
    EXPECT_FALSE(estacao.estado.Estorno);
}

TEST_F(Leitura, TempoEsperaNaoPrendeATelaNemPerdeMensagens) {
    cria(PerfilEstacao(TTipoEstacao::Quarteio).leitura);
    leitura->setTempoEspera(300);
    QElapsedTimer relogio;
    relogio.start();
    std::vector<std::pair<QString, qint64>> exibidos;
    estacao.aoMostrar = [&] { exibidos.emplace_back(estacao.bruto, relogio.elapsed()); };
    std::vector<qint64> chegadas;
    for (int i = 1; i <= 5; ++i) {
        // Taken before the call, so the lower bound checked at the end can't be later than the
        // message's real arrival plus 300 ms.
        chegadas.push_back(relogio.elapsed());
        le(i);  // returns at once
        // Sleeping runs no event loop, so nothing can be parsed here and all five messages pile
        // up.
        QThread::msleep(10);
    }
    EXPECT_TRUE(exibidos.empty()) << "parsed before its wait";
    EXPECT_EQ(leitura->pendentes(), 5);
    // The event loop runs while the messages wait.
    bool eventoAntes = false;
    // A zero timer fires as soon as the loop runs, well before the first message's 300 ms are
    // over.
    QTimer::singleShot(0, [&] { eventoAntes = exibidos.empty(); });
    ASSERT_TRUE(EsperaAte([&] { return leitura->pendentes() == 0; }));
    EXPECT_TRUE(eventoAntes);
    // Each message parsed once, in arrival order, none before its own wait was over.
    ASSERT_EQ(exibidos.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(exibidos[i].first, FormataPeso(i + 1));
        EXPECT_GE(exibidos[i].second, chegadas[i] + 300);
    }
}

TEST_F(Leitura, MensagemQueChegaDuranteAConfirmacaoEspera) {
    cria(PerfilEstacao(TTipoEstacao::Quarteio).leitura);
    estacao.automatica = true;
    std::vector<QString> ordem;
    estacao.aoMostrar = [&] { ordem.push_back(estacao.bruto); };
    // The confirmation shows a dialog (a nested event loop) while the scale keeps sending.
    estacao.aoConfirmar = [&] {
        ordem.push_back(QStringLiteral("confirma"));
        // Arrives while the reading of 20 is still being handled, so it must be queued, even
        // though the nested loop below gives it a chance to run.
        le(30);
        QEventLoop dialogo;
        QTimer::singleShot(20, &dialogo, &QEventLoop::quit);
        dialogo.exec();
        ordem.push_back(QStringLiteral("fim"));
    };
    // The queued 30 is handled before this call returns, as no event loop runs between here and
    // the check. It is shown but not confirmed, because the weight never went down to the minimum.
    le(20);
    EXPECT_EQ(ordem, (std::vector<QString>{QStringLiteral("20.000"), QStringLiteral("confirma"),
                                           QStringLiteral("fim"), QStringLiteral("30.000")}));
    EXPECT_EQ(estacao.confirmacoes, 1);
}

}  // namespace
