// The station's scale routine fed by a real scale port: the simulator on a pseudo-terminal,
// through the workstation's devices.

#include "devices/U_DispositivosEstacao.h"
#include "devices/U_RotinaBalanca.h"
#include "stations/U_PerfilEstacao.h"
#include "tests/devices/Auxiliares.h"
#include "tests/stations/EstacaoTeste.h"
#include "tests/support/Simuladores.h"

#include <gtest/gtest.h>

namespace {

struct LeituraBalanca : ::testing::Test {
    PastaPropria pasta;
    GravadorAvisos avisos;
};

// Moving frames, then unreadable ones (malformed, over-range), never make a weight stable:
// the repetition rule counts valid frames only. A valid frame after the garbage is the barrier
// before asserting nothing was confirmed; valid stable frames then confirm once.
TEST_F(LeituraBalanca, QuadrosInvalidosNuncaConfirmam) {
    for (const TTipoEstacao tipo : {TTipoEstacao::Quarteio, TTipoEstacao::Gancheira}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        Simulador balanca(kScaleSim, {QStringLiteral("--rate"), QStringLiteral("0")});
        DefineMapaPortas({{QStringLiteral("COM1"), balanca.dispositivo()}});
        TParametrizacaoPeriferico p = BalancaSerialEstacao(QStringLiteral("COM1"), 9600);
        p.UtilizaEstabilizacaoBalanca = 0;  // the demo workstation's rule: repeated weights
        p.QuantidadeVerificacaoPeso = 3;
        TDispositivosEstacao d;
        d.Configura(p);
        TBalanca objBalanca;
        ConfiguraBalanca(objBalanca, p);
        EstacaoTeste estacao;
        estacao.automatica = true;
        estacao.estado.Pesando = true;
        estacao.estado.Nova_Pesagem = true;
        estacao.estado.PesoMinimoNovaPesagem = 5;
        const TPerfilEstacao& perfil = PerfilEstacao(tipo);
        TLeituraGenerica leitura(estacao, objBalanca, perfil.leitura);
        QStringList mostrados;
        estacao.aoMostrar = [&] { mostrados << estacao.bruto; };
        double confirmado = 0;
        estacao.aoConfirmar = [&] { confirmado = estacao.estado.pesoLiquido; };
        QObject::connect(&d, &TDispositivosEstacao::LeituraBalanca,
                         [&](const QString& m) { leitura.LeituraGenerica(m); });
        ASSERT_TRUE(d.AbreBalanca(false));

        balanca.envia("raw \\x02080000M\\x03");
        for (const char* lixo : {"\\x02@@@@@@M\\x03", "\\x02-80000M\\x03", "\\x02 8 000M\\x03"})
            balanca.envia(QByteArray("raw ") + lixo);
        balanca.envia("raw \\x02" + QByteArray(300, '9') + "\\x03");
        balanca.envia("raw \\x02079990M\\x03");
        ASSERT_TRUE(EsperaAte([&] { return estacao.bruto == QStringLiteral("79.990"); }))
            << qPrintable(mostrados.join(u'|'));
        EXPECT_EQ(estacao.confirmacoes, 0);
        EXPECT_FALSE(estacao.lampada);
        // The unreadable frames kept the last weight on the panel.
        EXPECT_EQ(mostrados,
                  (QStringList(5, QStringLiteral("80.000")) << QStringLiteral("79.990")));

        for (int i = 0; i < 4; ++i) balanca.envia("raw \\x02078650S\\x03");
        ASSERT_TRUE(EsperaAte([&] { return estacao.confirmacoes == 1; }))
            << qPrintable(mostrados.join(u'|'));
        EXPECT_DOUBLE_EQ(confirmado, 78.65);
        d.FechaBalanca();
    }
}

}  // namespace
