// Scale messages to weight and stability (TBalanca).

#include "devices/U_RotinaBalanca.h"
#include "tests/devices/Auxiliares.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

// Sends scale messages through TBalanca and checks the weight, its validity and whether it counts
// as stable. The weight is cut from the message by position and length and scaled by the number of
// decimals; an unreadable field leaves the previous weight showing but marks it invalid. Stability
// comes from a run of equal weights or from a character in the message, depending on the
// configured rule. A TBalanca carries its last weight and run count from one message to the next,
// so the order of processarString calls is part of each test. This helper sets the weight field,
// and tests about stability then choose their own rule.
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
    // Positions count from 1 and include STX, so the six digits start at 2.
    TBalanca b = balancaPosicional(2, 6, 0);
    // The literal is split because \x02 would otherwise take the digits after it as part of the
    // hex escape.
    b.processarString(
        u"\x02"
        "000050\x03");
    // The cases that keep the previous weight mean nothing unless it really is 50, so the test
    // stops here otherwise.
    ASSERT_DOUBLE_EQ(b.Peso(), 50.0);
    b.setPosicaoInicioPeso(caso.posicao);
    b.setTamanhoPeso(caso.tamanho);
    b.setCasasDecimaisPeso(caso.decimais);
    b.processarString(caso.mensagem);
    EXPECT_DOUBLE_EQ(b.Peso(), caso.esperado);
    // Also true where the weight was rejected: it says that the message was processed, not that
    // its weight was valid.
    EXPECT_TRUE(b.StringProcessada());
}

// With two decimals 001234 gives 12.34, and 012,34 gives the same once its comma is dropped. A
// point in the text is taken as the decimal point: 01.234 with no decimals set is 1.234. A message
// that ends early uses the digits it has, so "12" becomes 0.12. In "ST,GS,+0012.50kg" characters
// 10 to 14 are 12.50.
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

TEST(Balanca, SoMensagensValidasAssentamOPeso) {
    TBalanca b = balancaPosicional(2, 6, 1);
    b.setUtilizaEstabilizacaoBalanca(0);
    // Two repetitions are asked for, so three equal messages are needed: the first sets the weight
    // and the next two confirm it.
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
    EXPECT_TRUE(b.PesoValido());
    EXPECT_EQ(b.QuantidadeVezesPesoVerificado, 2);
    b.processarString(
        QStringLiteral("\x02"
                       "000105\x03"));
    EXPECT_FALSE(b.PesoEstavel());
    // 000105 with one decimal is 10.5, a new weight, so the count goes back to zero.
    EXPECT_EQ(b.QuantidadeVezesPesoVerificado, 0);
    // Unreadable messages keep 10.5 for the panel but never count: however many come, the
    // weight is not settled, and the run of identical weights starts again after them.
    for (const QString& lixo : {QStringLiteral("\x02xxxxxx\x03"), QStringLiteral("\x02-00105\x03"),
                                QStringLiteral("\x02\x03"), QStringLiteral("\x02xxxxxx\x03")}) {
        b.processarString(lixo);
        EXPECT_DOUBLE_EQ(b.Peso(), 10.5);
        EXPECT_FALSE(b.PesoValido());
        EXPECT_FALSE(b.PesoEstavel());
        EXPECT_EQ(b.QuantidadeVezesPesoVerificado, 0);
    }
    const QString dezEMeio = QStringLiteral(
        "\x02"
        "000105\x03");
    // Equal to the 10.5 still showing, yet it does not count as a repetition of it: after
    // unreadable messages the run needs three readings again.
    b.processarString(dezEMeio);
    EXPECT_FALSE(b.PesoEstavel());
    b.processarString(dezEMeio);
    EXPECT_FALSE(b.PesoEstavel());
    b.processarString(dezEMeio);
    EXPECT_TRUE(b.PesoEstavel());

    // The stability character of an unreadable message does not make it stable either.
    TBalanca porCaracter = balancaPosicional(2, 6, 2);
    porCaracter.setUtilizaEstabilizacaoBalanca(1);
    porCaracter.setPosicaoCaracterEstabilizacao(8);
    porCaracter.setCaracterPesoEstavel(QStringLiteral("S"));
    porCaracter.processarString(
        QStringLiteral("\x02"
                       "001000S\x03"));
    EXPECT_TRUE(porCaracter.PesoEstavel());
    // The S is still at position 8, but the "?" spoils the weight field, and that alone makes the
    // reading unstable.
    porCaracter.processarString(
        QStringLiteral("\x02"
                       "00?000S\x03"));
    EXPECT_FALSE(porCaracter.PesoEstavel());
    EXPECT_DOUBLE_EQ(porCaracter.Peso(), 10.0);
}

// Over-range: past the scale's capacity, or a field full of nines (what an indicator sends past
// its range, or a longer number cut to the field), is invalid like a malformed message.
TEST(Balanca, AcimaDaCapacidadeEhInvalido) {
    struct Caso {
        const char* nome;
        QString mensagem;
        // Zero means that no capacity is known, which leaves the nines check and the width of the
        // field as the limits.
        double capacidade;
        bool valido;
        double peso;
    };
    // The capacity is inclusive: with two decimals 030000 is 300.00 and passes, 030001 is 300.01
    // and does not. Nines count as over-range when they fill the field, with or without a point,
    // so 9999.9 fails while 009999 is a plain 99.99.
    const Caso casos[] = {
        {"TrezentosNoves", QStringLiteral("\x02") + QString(300, u'9') + QStringLiteral("S\x03"), 0,
         false, 50.0},
        {"CampoDeNoves",
         QStringLiteral("\x02"
                        "999999S\x03"),
         0, false, 50.0},
        {"NovesComPonto",
         QStringLiteral("\x02"
                        "9999.9S\x03"),
         0, false, 50.0},
        {"NovesNaoEnchemOCampo",
         QStringLiteral("\x02"
                        "009999S\x03"),
         0, true, 99.99},
        {"AcimaDaCapacidade",
         QStringLiteral("\x02"
                        "030001S\x03"),
         300, false, 50.0},
        {"NaCapacidade",
         QStringLiteral("\x02"
                        "030000S\x03"),
         300, true, 300.0},
        {"SemCapacidadeValeOCampo",
         QStringLiteral("\x02"
                        "999998S\x03"),
         0, true, 9999.98},
    };
    for (const Caso& c : casos) {
        // Adds the case name to a failure, since the whole table runs inside one test.
        SCOPED_TRACE(c.nome);
        TBalanca b = balancaPosicional(2, 6, 2);
        b.setUtilizaEstabilizacaoBalanca(1);
        b.setPosicaoCaracterEstabilizacao(8);
        b.setCaracterPesoEstavel(QStringLiteral("S"));
        b.setCapacidadePeso(c.capacidade);
        // Gives 50.00 as the earlier weight, which the invalid cases must leave in place.
        b.processarString(
            QStringLiteral("\x02"
                           "005000S\x03"));
        b.processarString(c.mensagem);
        EXPECT_EQ(b.PesoValido(), c.valido);
        // Apart from the 300 nines, the messages carry the S at position 8, so an unstable result
        // there can come from nothing but the invalid weight.
        EXPECT_EQ(b.PesoEstavel(), c.valido);
        EXPECT_DOUBLE_EQ(b.Peso(), c.peso);
    }
}

TEST(Balanca, RegrasDeEstabilidade) {
    // Rule 1: the character at its position, whatever the weight did.
    TBalanca b = balancaPosicional(2, 6, 2);
    b.setUtilizaEstabilizacaoBalanca(1);
    // STX is 1, the weight takes 2 to 7 and the blank is 8, which puts the S at 9.
    b.setPosicaoCaracterEstabilizacao(9);
    b.setCaracterPesoEstavel(QStringLiteral("S"));
    b.processarString(
        QStringLiteral("\x02"
                       "001000 S\x03"));
    EXPECT_TRUE(b.PesoEstavel());
    b.processarString(
        QStringLiteral("\x02"
                       "002000 S\x03"));
    // The weight moved from 10 to 20 between messages, which would break a run of equal weights
    // but has no effect under this rule.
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
    // With the CR in second place the S is at raw position 9 as configured, while the weight is
    // found at 2 once the CR is left out.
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
    // One repetition would be met by the second of the five equal messages, so it is the rule that
    // keeps the weight unstable here, not the count.
    outra.setQuantidadeVerificacoesPeso(1);
    for (int i = 0; i < 5; ++i)
        outra.processarString(
            QStringLiteral("\x02"
                           "001000\x03"));
    EXPECT_FALSE(outra.PesoEstavel());
}

TEST(Balanca, ConfiguradaPelosParametros) {
    TParametrizacaoPeriferico p;
    // In the frame below, character 3 is the status, 4 is a blank and 5 to 10 are the weight, so
    // 002345 with three decimals reads 2.345.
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
    // The status is now 8 instead of the configured 0, so the weight is read but not stable.
    b.processarString(QStringLiteral("\x02-8 002350000000\r"));
    EXPECT_FALSE(b.PesoEstavel());
    EXPECT_EQ(b.QuantidadeVerificacoesPeso(), 4);
    EXPECT_DOUBLE_EQ(b.CapacidadePeso(), 0);
    p.CapacidadeBalanca = 150;
    // Configuring the same object again replaces the capacity of 0 left by the first call.
    ConfiguraBalanca(b, p);
    EXPECT_DOUBLE_EQ(b.CapacidadePeso(), 150);
    EXPECT_EQ(TextoCaracter(2), QStringLiteral("\x02"));
    // Code 0 stands for no character and gives an empty text, not a string holding a NUL.
    EXPECT_EQ(TextoCaracter(0), QString());
}

}  // namespace
