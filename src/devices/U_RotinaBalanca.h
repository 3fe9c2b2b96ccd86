#pragma once
// Scale reading: TBalanca turns one scale message into a weight and a stable/unstable verdict.
// The stations' routine that acts on it (LeituraGenerica) is the stations' core.

#include "devices/U_ParametrizacaoPeriferico.h"

#include <QString>

#include <cstdint>
#include <optional>

// The digits of a text, in order.
QString SomenteDigitos(QStringView texto);

class TBalanca {
public:
    int16_t PosicaoCaracterEstabilizacao() const { return FPosicaoCaracterEstabilizacao; }
    void setPosicaoCaracterEstabilizacao(int16_t v) { FPosicaoCaracterEstabilizacao = v; }
    const QString& CaracterPesoEstavel() const { return FCaracterPesoEstavel; }
    void setCaracterPesoEstavel(const QString& v) { FCaracterPesoEstavel = v; }
    int16_t PosicaoInicioPeso() const { return FPosicaoInicioPeso; }
    void setPosicaoInicioPeso(int16_t v) { FPosicaoInicioPeso = v; }
    int16_t TamanhoPeso() const { return FTamanhoPeso; }
    void setTamanhoPeso(int16_t v) { FTamanhoPeso = v; }
    int16_t CasasDecimaisPeso() const { return FCasasDecimaisPeso; }
    void setCasasDecimaisPeso(int16_t v) { FCasasDecimaisPeso = v; }
    // 1 = stability character, 0 = repeated identical weights, anything else = never stable.
    int16_t UtilizaEstabilizacaoBalanca() const { return FUtilizaEstabilizacaoBalanca; }
    void setUtilizaEstabilizacaoBalanca(int16_t v) { FUtilizaEstabilizacaoBalanca = v; }
    int16_t QuantidadeVerificacoesPeso() const { return FQuantidadeVerificacoesPeso; }
    void setQuantidadeVerificacoesPeso(int16_t v) { FQuantidadeVerificacoesPeso = v; }
    // The scale's capacity in kg; 0 = none (only the weight field's width bounds the weight).
    double CapacidadePeso() const { return FCapacidadePeso; }
    void setCapacidadePeso(double v) { FCapacidadePeso = v; }

    double Peso() const { return FPeso; }
    bool PesoEstavel() const { return FPesoEstavel; }
    bool StringProcessada() const { return FStringProcessada; }
    // The last message held a weight. An invalid one (a weight field that is not a plain unsigned
    // number, a field full of nines, a weight above the capacity) keeps the previous weight for
    // the panel, is never stable and breaks a run of identical weights: only valid messages
    // settle a weight.
    bool PesoValido() const { return FPesoValido; }

    // Parses one message; afterwards Peso, PesoEstavel and PesoValido hold the result.
    void processarString(QStringView stringBalanca);

    int32_t QuantidadeVezesPesoVerificado = 0;

private:
    // The weight of the message's field; empty when the message is invalid.
    std::optional<double> ExtraiPeso(QStringView mensagem) const;

    int16_t FPosicaoCaracterEstabilizacao = 0;
    QString FCaracterPesoEstavel;
    int16_t FPosicaoInicioPeso = 0;
    int16_t FTamanhoPeso = 0;
    int16_t FCasasDecimaisPeso = 0;
    int16_t FUtilizaEstabilizacaoBalanca = 0;
    int16_t FQuantidadeVerificacoesPeso = 0;
    double FCapacidadePeso = 0;
    double FPesoAnterior = 0;
    double FPeso = 0;
    bool FPesoEstavel = false;
    bool FStringProcessada = false;
    bool FPesoEstavelAnterior = false;
    bool FPesoValido = false;
    bool FSequenciaInterrompida = false;  // the last message was invalid: the next starts a run
};

// The seven message settings of a station's scale and its capacity, from its peripheral
// settings.
void ConfiguraBalanca(TBalanca& balanca, const TParametrizacaoPeriferico& p);
// The scale framer's start and stop texts: the character of each code, empty for 0.
QString TextoCaracter(int32_t codigo);
