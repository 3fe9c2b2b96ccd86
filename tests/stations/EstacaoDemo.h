#pragma once
// A quarter station run headless on the demo plant, its labels going to a virtual printer on
// loopback, its devices (when a test gives them) the simulators on pseudo-terminals.

#include "core/U_Datamodule_Library.h"
#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "stations/U_Estacao.h"
#include "stations/U_TelaSemJanela.h"
#include "tests/devices/Auxiliares.h"
#include "tests/support/Simuladores.h"
#include "tests/support/TestDatabase.h"
#include "tools/zpl-printer/U_ImpressoraVirtual.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>

using Tipo = TTelaSemJanela::TipoMensagem;

// The demo workstation's scale as scale-sim plays it (Toledo, 2 decimals), empty, 50 frames a
// second.
inline const QStringList kBalancaDemo = {QStringLiteral("--format"),   QStringLiteral("toledo"),
                                         QStringLiteral("--decimals"), QStringLiteral("2"),
                                         QStringLiteral("--rate"),     QStringLiteral("50"),
                                         QStringLiteral("settle 0 5")};

// Yesterday's carcass 7 (a bull, classified, a bruise on side B) waits for the quartering.
inline const QString kTraseiro7 = QStringLiteral("R0000004000407A1");

struct EstacaoDemo : ::testing::Test {
    // The carcass guard's tests run on the demo plant with its ranges.
    explicit EstacaoDemo(TestDatabase::Modelo modelo = TestDatabase::Demo) : testDb(modelo) {}
    // The station a derived fixture runs instead, handed over as its list would.
    TTipoEstacao tipoEstacao = TTipoEstacao::Quarteio;
    int linhaProducao = 1;
    PastaPropria pasta;
    GravadorAvisos avisos;
    TestDatabase testDb;
    TDataModule_Library dm;
    TContextoEstacao contexto;
    TTelaSemJanela tela;
    std::unique_ptr<TEstacao> estacao;
    QTemporaryDir pastaImpressora;
    TImpressoraVirtualThread impressora{pastaImpressora.path()};

    void SetUp() override {
        dm.Database1.Attach(testDb.connect());
        AjustaSeparadores();
        contexto = CarregaContextoEstacao(LeLinhaProducao(linhaProducao), DataHoraServidor().date(),
                                          NomeEstacao(), tipoEstacao != TTipoEstacao::Quarteio);
        ASSERT_TRUE(contexto.ativa);
        estacao = std::make_unique<TEstacao>(PerfilEstacao(tipoEstacao), contexto, tela);
        tela.estacao = estacao.get();
        ASSERT_TRUE(impressora.OuveTcp());
        tela.portaImpressora = impressora.endereco();
        estacao->FormCreate();
    }
    void TearDown() override {
        if (estacao) estacao->FormClose();
        // Label jobs use the test's connection: they end before it goes.
        AguardaGeradoresEtiqueta(10000);
    }
    // Shows the station with its devices on the simulators, the weighing open.
    void abre(Simulador* balanca = nullptr, Simulador* leitor = nullptr) {
        const TParametrizacaoPeriferico p =
            CarregaParametrizacaoPeriferico(1, NomeEstacao(), contexto.IdParametroBalancaItem());
        QStringList mapa;
        if (balanca) mapa << p.PortaComunicacao + QLatin1Char('=') + balanca->dispositivo();
        if (leitor) mapa << p.PortaComunicacaoLeitor + QLatin1Char('=') + leitor->dispositivo();
        qputenv("PESAGEM_PORTAS", mapa.join(QLatin1Char(';')).toLocal8Bit());
        estacao->FormShow();
        estacao->btnAbrirPesagemClick();
        tela.mensagens.clear();
    }
    // The operator types a code into the ID field and leaves it.
    void digita(const QString& codigo) {
        tela.DefineTextoID(codigo);
        estacao->edtManualIDExit();
    }
    // Weighings stored of a piece (not reversed), whichever station stored them.
    int pesagensDaPeca(qint64 registro, int tipo, int banda) {
        return testDb
            .scalar(QStringLiteral("select count(*) from vorta_pcp.quarteio where "
                                   "id_registro_abate = %1 and tipo_peca = %2 and banda = %3 "
                                   "and data_estorno is null")
                        .arg(registro)
                        .arg(tipo)
                        .arg(banda))
            .toInt();
    }
    // The operator reads the label (and changes what `ajusta` changes); the piece lies on the
    // scale, the lamp lit; F5.
    void confirma(const QString& etiqueta, double liquido,
                  const std::function<void(TTelaSemJanela&)>& ajusta = {}) {
        digita(etiqueta);
        if (ajusta) ajusta(tela);
        estacao->PesoNaBalanca(liquido);
        tela.lampada = true;
        estacao->btnConfirmaClick();
    }
    // A piece already weighed today and not reversed, as its label reads.
    QString etiquetaPesada() {
        return testDb.scalar(QStringLiteral(
            "select 'R' || lpad(id_registro_abate::text, 13, '0') || "
            "       case banda when 1 then 'A' else 'B' end || tipo_peca "
            "  from vorta_pcp.quarteio where origem = 'Q' and data_estorno is null "
            "   and data_movimentacao::date = current_date order by id_quarteio limit 1"));
    }
};
