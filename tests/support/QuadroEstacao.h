#pragma once
// The workstation frame the device tests and benchmarks feed a scale with, and the settings that
// read it. No test framework here: the benchmarks include it too.

#include "devices/U_ParametrizacaoPeriferico.h"
#include "devices/U_RotinaBalanca.h"

#include <QString>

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
