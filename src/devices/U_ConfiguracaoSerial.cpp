/*
 * Copies a workstation's serial settings onto a port object, for its scale or its reader. The two
 * wrappers pick the matching fields of the record and pass them to AplicaConfiguracaoSerial, which
 * checks or translates each value on its own, so a skipped value does not stop the others. The
 * caller is not told when a value is skipped.
 */
#include "devices/U_ConfiguracaoSerial.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int32_t, 15> kBaudsBalanca{110,   300,   600,    1200,   2400,
                                                4800,  9600,  14400,  19200,  38400,
                                                56000, 57600, 115200, 128000, 256000};
constexpr std::array<int32_t, 6> kBaudsLeitor{2400, 4800, 9600, 14400, 19200, 38400};

template <std::size_t N>
bool contem(const std::array<int32_t, N>& lista, int32_t valor) {
    return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

QSerialPort::Parity paridadeDe(TParidadePeriferico paridade) {
    switch (paridade) {
        case ppPar:
            return QSerialPort::EvenParity;
        case ppImpar:
            return QSerialPort::OddParity;
        case ppMarca:
            return QSerialPort::MarkParity;
        case ppEspaco:
            return QSerialPort::SpaceParity;
        // Both ppNenhum and a value outside the listed cases end as no parity.
        case ppNenhum:
            break;
    }
    return QSerialPort::NoParity;
}

}  // namespace

bool BaudDeBalanca(int32_t bitsSegundos) {
    return contem(kBaudsBalanca, bitsSegundos);
}

void AplicaConfiguracaoSerial(TComPort& porta, bool leitor, int32_t bitsSegundos, int32_t bitsDados,
                              double bitsParada, TParidadePeriferico paridade,
                              TControleFluxo fluxo) {
    // The device kind picks the list: 115200 is set on a scale port, while on a reader port it is
    // skipped and the former rate, such as the 9600 default, remains.
    if (leitor ? contem(kBaudsLeitor, bitsSegundos) : contem(kBaudsBalanca, bitsSegundos))
        porta.setBaudRate(bitsSegundos);
    if (bitsDados >= 5 && bitsDados <= 8)
        porta.setDataBits(static_cast<QSerialPort::DataBits>(bitsDados));
    // Exact comparison works because 1.0 and 1.5 have exact binary forms; 0 and 2 both give two
    // stop bits.
    porta.setStopBits(bitsParada == 1.0   ? QSerialPort::OneStop
                      : bitsParada == 1.5 ? QSerialPort::OneAndHalfStop
                                          : QSerialPort::TwoStop);
    porta.setParity(paridadeDe(paridade));
    porta.setFluxo(fluxo == cfHardware   ? TFluxoPorta::Hardware
                   : fluxo == cfSoftware ? TFluxoPorta::Software
                                         : TFluxoPorta::Nenhum);
    porta.clearError();  // an open pseudo-terminal refuses some settings and stays usable
}

void AplicaConfiguracaoBalanca(TComPort& porta, const TParametrizacaoPeriferico& p) {
    AplicaConfiguracaoSerial(porta, false, p.BitsSegundos, p.BitsDados, p.BitsParada, p.Paridade,
                             p.ControleFluxo);
}

void AplicaConfiguracaoLeitor(TComPort& porta, const TParametrizacaoPeriferico& p) {
    AplicaConfiguracaoSerial(porta, true, p.BitsSegundosLeitor, p.BitsDadosLeitor,
                             p.BitsParadaLeitor, p.ParidadeLeitor, p.ControleFluxoLeitor);
}
