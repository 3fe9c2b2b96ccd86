#pragma once
// A station's screen as the scale's reading routine sees it, for the tests and benchmarks of
// that routine; with the workstation frame they feed it. No test framework here: benchmarks
// include it too.

#include "stations/U_LeituraGenerica.h"
#include "tests/support/QuadroEstacao.h"

#include <QString>

#include <functional>
#include <optional>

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
