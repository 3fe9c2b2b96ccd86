// Scale messages to weight and stability (TBalanca) and the stations' reading routine.

#include "Auxiliares.h"
#include "EstacaoTeste.h"
#include "U_RotinaBalanca.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

TBalanca balancaPosicional(int16_t posicao, int16_t tamanho, int16_t decimais) {
    TBalanca b;
    b.setPosicaoInicioPeso(posicao);
    b.setTamanhoPeso(tamanho);
    b.setCasasDecimaisPeso(decimais);
    b.setUtilizaEstabilizacaoBalanca(2);
    return b;
}

struct CasoPeso {
    const char* nome;
    QString mensagem;
    int16_t posicao, tamanho, decimais;
    double esperado;  // the previous weight is 50
};
void PrintTo(const CasoPeso& c, std::ostream* os) {
    *os << c.nome;
}

class ExtracaoPeso : public ::testing::TestWithParam<CasoPeso> {};

TEST_P(ExtracaoPeso, PesoDaMensagem) {
    const CasoPeso& caso = GetParam();
    TBalanca b = balancaPosicional(2, 6, 0);
    b.processarString(
        u"\x02"
        "000050\x03");
    ASSERT_DOUBLE_EQ(b.Peso(), 50.0);
    b.setPosicaoInicioPeso(caso.posicao);
    b.setTamanhoPeso(caso.tamanho);
    b.setCasasDecimaisPeso(caso.decimais);
    b.processarString(caso.mensagem);
    EXPECT_DOUBLE_EQ(b.Peso(), caso.esperado);
    EXPECT_TRUE(b.StringProcessada());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ExtracaoPeso,
    ::testing::Values(
        CasoPeso{"Digitos",
                 QStringLiteral("\x02"
                                "001234\x03"),
                 2, 6, 2, 12.34},
        CasoPeso{"VirgulaDeMilhar",
                 QStringLiteral("\x02"
                                "012,34\x03"),
                 2, 6, 2, 12.34},
        CasoPeso{"PontoDecimal",
                 QStringLiteral("\x02"
                                "01.234\x03"),
                 2, 6, 0, 1.234},
        CasoPeso{"SinalMantemOAnterior",
                 QStringLiteral("\x02"
                                "-01234\x03"),
                 2, 6, 2, 50.0},
        CasoPeso{"LetraMantemOAnterior",
                 QStringLiteral("\x02"
                                "01A234\x03"),
                 2, 6, 2, 50.0},
        CasoPeso{"DoisPontosMantemOAnterior",
                 QStringLiteral("\x02"
                                "1.2.34\x03"),
                 2, 6, 2, 50.0},
        CasoPeso{"BrancoInternoMantemOAnterior",
                 QStringLiteral("\x02"
                                "01 234\x03"),
                 2, 6, 2, 50.0},
        CasoPeso{"BrancosEmVoltaValem",
                 QStringLiteral("\x02"
                                "  1234\x03"),
                 2, 6, 2, 12.34},
        CasoPeso{"CampoVazioMantemOAnterior", QStringLiteral("\x02"), 2, 6, 2, 50.0},
        CasoPeso{"SoBrancosMantemOAnterior", QStringLiteral("\x02      \x03"), 2, 6, 2, 50.0},
        CasoPeso{"MensagemCurta",
                 QStringLiteral("\x02"
                                "12"),
                 2, 6, 2, 0.12},
        CasoPeso{"QuebrasDeLinhaNaoContam", QStringLiteral("\x02\r\n001234\x03"), 2, 6, 2, 12.34},
        CasoPeso{"SemDelimitadores", QStringLiteral("ST,GS,+0012.50kg"), 10, 5, 0, 12.5}),
    [](const ::testing::TestParamInfo<CasoPeso>& caso) { return std::string(caso.param.nome); });

TEST(Balanca, RepeticoesContamInclusiveMensagemInvalida) {
    TBalanca b = balancaPosicional(2, 6, 1);
    b.setUtilizaEstabilizacaoBalanca(0);
    b.setQuantidadeVerificacoesPeso(2);
    const QString dez = QStringLiteral(
        "\x02"
        "000100\x03");
    // 10.0, 10.0, 10.0: unstable, unstable, stable; then 10.5 unstable.
    b.processarString(dez);
    EXPECT_FALSE(b.PesoEstavel());
    b.processarString(dez);
    EXPECT_FALSE(b.PesoEstavel());
    b.processarString(dez);
    EXPECT_TRUE(b.PesoEstavel());
    EXPECT_EQ(b.QuantidadeVezesPesoVerificado, 2);
    b.processarString(
        QStringLiteral("\x02"
                       "000105\x03"));
    EXPECT_FALSE(b.PesoEstavel());
    EXPECT_EQ(b.QuantidadeVezesPesoVerificado, 0);
    // An unreadable message keeps 10.5 and counts as a repetition.
    b.processarString(
        QStringLiteral("\x02"
                       "xxxxxx\x03"));
    EXPECT_DOUBLE_EQ(b.Peso(), 10.5);
    EXPECT_EQ(b.QuantidadeVezesPesoVerificado, 1);
    b.processarString(
        QStringLiteral("\x02"
                       "-00105\x03"));
    EXPECT_TRUE(b.PesoEstavel());
}

TEST(Balanca, RegrasDeEstabilidade) {
    // Rule 1: the character at its position, whatever the weight did.
    TBalanca b = balancaPosicional(2, 6, 2);
    b.setUtilizaEstabilizacaoBalanca(1);
    b.setPosicaoCaracterEstabilizacao(9);
    b.setCaracterPesoEstavel(QStringLiteral("S"));
    b.processarString(
        QStringLiteral("\x02"
                       "001000 S\x03"));
    EXPECT_TRUE(b.PesoEstavel());
    b.processarString(
        QStringLiteral("\x02"
                       "002000 S\x03"));
    EXPECT_TRUE(b.PesoEstavel());
    EXPECT_DOUBLE_EQ(b.Peso(), 20.0);
    b.processarString(
        QStringLiteral("\x02"
                       "002000 M\x03"));
    EXPECT_FALSE(b.PesoEstavel());
    // The stability position counts carriage returns, the weight position does not.
    b.processarString(
        QStringLiteral("\x02\r"
                       "003000S\x03"));
    EXPECT_TRUE(b.PesoEstavel());
    EXPECT_DOUBLE_EQ(b.Peso(), 30.0);
    b.processarString(
        QStringLiteral("\x02"
                       "0030"));  // shorter than the position
    EXPECT_FALSE(b.PesoEstavel());

    // Rule 0 with no repetitions asked for: never stable.
    TBalanca zero = balancaPosicional(2, 6, 2);
    zero.setUtilizaEstabilizacaoBalanca(0);
    for (int i = 0; i < 5; ++i)
        zero.processarString(
            QStringLiteral("\x02"
                           "001000\x03"));
    EXPECT_FALSE(zero.PesoEstavel());
    // Rule 3 on a workstation: never stable.
    TBalanca outra = balancaPosicional(2, 6, 2);
    outra.setUtilizaEstabilizacaoBalanca(3);
    outra.setQuantidadeVerificacoesPeso(1);
    for (int i = 0; i < 5; ++i)
        outra.processarString(
            QStringLiteral("\x02"
                           "001000\x03"));
    EXPECT_FALSE(outra.PesoEstavel());
}

TEST(Balanca, ConfiguradaPelosParametros) {
    TParametrizacaoPeriferico p;
    p.PosicoesInicioEstab = 3;
    p.CaracterEstab = QStringLiteral("0");
    p.PosicoesInicioPeso = 5;
    p.TamanhoString = 6;
    p.NumeroDecimais = 3;
    p.UtilizaEstabilizacaoBalanca = 1;
    p.QuantidadeVerificacaoPeso = 4;
    TBalanca b;
    ConfiguraBalanca(b, p);
    // A Toledo-type frame: STX SWA SWB SWC, weight, tare, CR; SWB '0' = stable, kg, gross.
    b.processarString(QStringLiteral("\x02-0 002345000000\r"));
    EXPECT_DOUBLE_EQ(b.Peso(), 2.345);
    EXPECT_TRUE(b.PesoEstavel());
    b.processarString(QStringLiteral("\x02-8 002350000000\r"));
    EXPECT_FALSE(b.PesoEstavel());
    EXPECT_EQ(b.QuantidadeVerificacoesPeso(), 4);
    EXPECT_EQ(TextoCaracter(2), QStringLiteral("\x02"));
    EXPECT_EQ(TextoCaracter(0), QString());
}

struct Leitura : ::testing::Test {
    EstacaoTeste estacao;
    TBalanca balanca;
    std::unique_ptr<TLeituraGenerica> leitura;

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

TEST_F(Leitura, QuarteioArmaSoDepoisDeDescerAoMinimo) {
    cria(VarianteQuarteio());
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
    le(0);
    le(4.9);
    EXPECT_TRUE(estacao.estado.Nova_Pesagem);
    EXPECT_FALSE(estacao.lampada);
}

TEST_F(Leitura, QuarteioAutomaticoConfirmaUmaVezPorPeca) {
    cria(VarianteQuarteio());
    estacao.estado.PesoMinimoNovaPesagem = 60;
    estacao.automatica = true;
    for (int i = 0; i < 3; ++i) le(120);
    EXPECT_EQ(estacao.confirmacoes, 1);
    le(60);  // at the minimum: armed again
    for (int i = 0; i < 3; ++i) le(118);
    EXPECT_EQ(estacao.confirmacoes, 2);
}

TEST_F(Leitura, QuarteioTaraIlegivelEForaDePesagem) {
    cria(VarianteQuarteio());
    estacao.tara.reset();
    le(7.25);
    EXPECT_EQ(estacao.liquido, QStringLiteral("7.250"));
    EXPECT_DOUBLE_EQ(estacao.estado.pesoLiquido, 7.25);
    estacao.estado.Pesando = false;
    le(9);
    EXPECT_EQ(estacao.bruto, QStringLiteral("7.250"));  // ignored, nothing parsed
    EXPECT_DOUBLE_EQ(balanca.Peso(), 7.25);
}

TEST_F(Leitura, GancheiraPesaOAcrescimo) {
    cria(VarianteGancheira());
    estacao.tara = 3.0;
    le(35.4);
    EXPECT_EQ(estacao.liquido, QStringLiteral("32.400"));
    estacao.estado.pesoGancheiraOLD = 35.4;
    le(61);
    EXPECT_EQ(estacao.liquido, QStringLiteral("25.600"));
    EXPECT_NEAR(estacao.estado.pesoLiquido, 25.6, 1e-9);
}

TEST_F(Leitura, GancheiraEstornoTerminaAoAliviarOMinimo) {
    cria(VarianteGancheira());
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

TEST_F(Leitura, GancheiraProntaSoComEtiquetaEDados) {
    cria(VarianteGancheira());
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
    cria(VarianteQuarteio());
    estacao.estado.PesoMinimoNovaPesagem = 5;
    estacao.estado.Nova_Pesagem = false;
    le(5, false);
    EXPECT_TRUE(estacao.estado.Nova_Pesagem);

    cria(VarianteCorteMenor());
    estacao.estado.PesoMinimoNovaPesagem = 5;
    estacao.estado.pesoGancheiraOLD = 100;
    estacao.estado.Nova_Pesagem = false;
    le(105, false);
    EXPECT_FALSE(estacao.estado.Nova_Pesagem);
    le(104.9, false);
    EXPECT_TRUE(estacao.estado.Nova_Pesagem);
    EXPECT_EQ(estacao.mensagem, QStringLiteral("Aguardando Pesagem"));
}

TEST_F(Leitura, CorteMenorConfirmaSemDadosDeEtiqueta) {
    cria(VarianteCorteMenor());
    estacao.estado.PesoMinimoNovaPesagem = 2;
    estacao.dadosEtiqueta = false;
    estacao.produto = false;
    estacao.automatica = true;
    le(12);
    EXPECT_EQ(estacao.confirmacoes, 1);
}

TEST_F(Leitura, ErroNaConfirmacaoViraAvisoESaiDoEstorno) {
    GravadorAvisos avisos;
    cria(VarianteGancheira());
    estacao.automatica = true;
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
    cria(VarianteQuarteio());
    leitura->setTempoEspera(300);
    QElapsedTimer relogio;
    relogio.start();
    std::vector<std::pair<QString, qint64>> exibidos;
    estacao.aoMostrar = [&] { exibidos.emplace_back(estacao.bruto, relogio.elapsed()); };
    std::vector<qint64> chegadas;
    for (int i = 1; i <= 5; ++i) {
        chegadas.push_back(relogio.elapsed());
        le(i);  // returns at once
        QThread::msleep(10);
    }
    EXPECT_TRUE(exibidos.empty()) << "parsed before its wait";
    EXPECT_EQ(leitura->pendentes(), 5);
    // The event loop runs while the messages wait.
    bool eventoAntes = false;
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
    cria(VarianteQuarteio());
    estacao.automatica = true;
    std::vector<QString> ordem;
    estacao.aoMostrar = [&] { ordem.push_back(estacao.bruto); };
    // The confirmation shows a dialog (a nested event loop) while the scale keeps sending.
    estacao.aoConfirmar = [&] {
        ordem.push_back(QStringLiteral("confirma"));
        le(30);
        QEventLoop dialogo;
        QTimer::singleShot(20, &dialogo, &QEventLoop::quit);
        dialogo.exec();
        ordem.push_back(QStringLiteral("fim"));
    };
    le(20);
    EXPECT_EQ(ordem, (std::vector<QString>{QStringLiteral("20.000"), QStringLiteral("confirma"),
                                           QStringLiteral("fim"), QStringLiteral("30.000")}));
    EXPECT_EQ(estacao.confirmacoes, 1);
}

}  // namespace
