#pragma once
// A station's screen on real widgets on the demo plant: the workstation's scale and reader played
// by the simulators on pseudo-terminals at the ports its settings name, its labels going to the
// virtual printer on loopback, PORT.INI and the current folder the test's own. `Tela` is the
// station's screen a test opens itself (`estacao`, closed with "Sair" at the end); a test that
// opens it from its list leaves `estacao` empty.

#include "core/U_Datamodule_Library.h"
#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "devices/U_ParametrizacaoPeriferico.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "screens/estacao/U_EstacaoDetalhe.h"
#include "stations/U_ContextoEstacao.h"
#include "tests/devices/Auxiliares.h"
#include "tests/support/Simuladores.h"
#include "tests/support/TestDatabase.h"
#include "tools/zpl-printer/U_ImpressoraVirtual.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

template <class Tela = TF_EstacaoDetalhe>
struct TelaEstacaoDemo : ::testing::Test {
    // The scale simulator's frames per second (a derived fixture may change it before SetUp).
    int quadrosBalanca = 50;
    PastaPropria pasta;
    TestDatabase testDb{TestDatabase::Demo};
    TDataModule_Library dm;
    TParametrizacaoPeriferico posto;  // the workstation's settings on the demo plant
    std::unique_ptr<Simulador> balanca;
    std::unique_ptr<Simulador> leitor;
    QTemporaryDir pastaImpressora;
    TImpressoraVirtualThread impressora{pastaImpressora.path()};
    QString diretorio = QDir::currentPath();
    TContextoEstacao contexto;
    std::unique_ptr<Tela> estacao;

    void SetUp() override {
        dm.Database1.Open(TestDatabase::conninfoFor(testDb.name()));
        AjustaSeparadores();
        QDir::setCurrent(pasta.caminho());
        posto = CarregaParametrizacaoPeriferico(1, NomeEstacao(), 0);
        ASSERT_TRUE(posto.Parametrizado)
            << "the demo plant has no settings for " << qPrintable(NomeEstacao());
        SimulaPosto(balanca, leitor, kScaleSim, kReaderSim, posto.PortaComunicacao,
                    posto.PortaComunicacaoLeitor,
                    {QStringLiteral("--rate"), QString::number(quadrosBalanca)});
        ASSERT_FALSE(balanca->dispositivo().isEmpty());
        ASSERT_FALSE(leitor->dispositivo().isEmpty());
        ASSERT_TRUE(impressora.OuveTcp());
    }
    void TearDown() override {
        if (estacao) estacao->B_Sair->click();
        estacao.reset();
        // Label jobs use the test's connection: they end before it goes.
        AguardaGeradoresEtiqueta(10000);
        QDir::setCurrent(diretorio);
    }

    // The context the list hands the station of `linha` today.
    void carregaContexto(int linha, bool gancheira = false) {
        contexto = CarregaContextoEstacao(LeLinhaProducao(linha), DataHoraServidor().date(),
                                          NomeEstacao(), gancheira);
        ASSERT_TRUE(contexto.ativa);
    }
    // The station shown on `contexto` (a screen that asks for its printer at once needs the
    // answer ready before this).
    void mostraEstacao() {
        estacao = std::make_unique<Tela>(contexto);
        estacao->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(estacao.get()));
    }
};
