#pragma once
// What the device tests and the device benchmark share: the workstation frame they feed a scale
// with, the settings that read it, and a station's screen as the reading routine sees it. No
// test framework here: the benchmark includes it too.

#include "devices/U_ParametrizacaoPeriferico.h"
#include "stations/U_LeituraGenerica.h"

#include <QString>

#include <functional>
#include <optional>

// The workstation frame: STX, weight (6 digits, 3 decimals), S or M at position 8, ETX.
inline QString QuadroEstacao(double kg, bool estavel = true) {
    return QStringLiteral("\x02%1%2\x03")
        .arg(qRound64(kg * 1000), 6, 10, QLatin1Char('0'))
        .arg(estavel ? QLatin1Char('S') : QLatin1Char('M'));
}

// A scale object reading that frame.
inline void ConfiguraBalancaEstacao(TBalanca& balanca) {
    balanca.setPosicaoInicioPeso(2);
    balanca.setTamanhoPeso(6);
    balanca.setCasasDecimaisPeso(3);
    balanca.setUtilizaEstabilizacaoBalanca(1);
    balanca.setPosicaoCaracterEstabilizacao(8);
    balanca.setCaracterPesoEstavel(QStringLiteral("S"));
}

// A workstation with a serial scale sending that frame on `porta`, 8N1: pseudo-terminals refuse
// parity.
inline TParametrizacaoPeriferico BalancaSerialEstacao(const QString& porta, int32_t bitsSegundos) {
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.balancaComunicacao = QStringLiteral("S");
    p.PortaComunicacao = porta;
    p.BitsSegundos = bitsSegundos;
    p.BitsDados = 8;
    p.BitsParada = 1;
    p.CaracterInicio = 2;
    p.CaracterFim = 3;
    p.PosicoesInicioPeso = 2;
    p.TamanhoString = 6;
    p.NumeroDecimais = 3;
    p.PosicoesInicioEstab = 8;
    p.CaracterEstab = QStringLiteral("S");
    p.UtilizaEstabilizacaoBalanca = 1;
    return p;
}

// A station's screen as the routine sees it.
class EstacaoTeste : public TEstacaoPesagem {
public:
    TEstadoPesagem estado;
    std::optional<double> tara = 0.0;
    bool automatica = false;
    bool chave = true, dadosEtiqueta = true, produto = true;
    bool lampada = false;
    int confirmacoes = 0;
    QString bruto, taraTexto, liquido, mensagem;
    std::function<void()> aoConfirmar;
    std::function<void()> aoMostrar;

    TEstadoPesagem& EstadoPesagem() override { return estado; }
    std::optional<double> ValorTara() const override { return tara; }
    void MostraPesos(const QString& b, const QString& t, const QString& l) override {
        bruto = b;
        taraTexto = t;
        liquido = l;
        if (aoMostrar) aoMostrar();
    }
    void LiberaConfirmacao(bool liberar) override { lampada = liberar; }
    bool PesagemAutomatica() const override { return automatica; }
    void ClicaConfirma() override {
        ++confirmacoes;
        if (aoConfirmar) aoConfirmar();
        estado.Nova_Pesagem = false;  // a completed confirmation disarms
        lampada = false;
    }
    void MostraMensagem(const QString& texto) override { mensagem = texto; }
    bool CampoChavePreenchido() const override { return chave; }
    bool DadosEtiquetaAbertos() const override { return dadosEtiqueta; }
    bool ProdutoAberto() const override { return produto; }
};
