#pragma once
// Serial settings of a workstation's record applied to a port object (closed, or they apply at
// once), and the baud rates a scale port knows (PORT.INI writes any other as "Custom").

#include "devices/U_ComPort.h"
#include "devices/U_ParametrizacaoPeriferico.h"

#include <cstdint>

// Design-time settings of the screens' components.
inline constexpr int32_t kBaudPadraoBalanca = 2400;
inline constexpr int32_t kBaudPadraoLeitor = 9600;

// Scale rates: 110 ... 256000; reader rates: 2400 ... 38400; any other rate, and data bits other
// than 5-8, leave the port's current value. Stop bits: exactly 1 one, exactly 1.5 one and a
// half, anything else two.
void AplicaConfiguracaoBalanca(TComPort& porta, const TParametrizacaoPeriferico& p);
void AplicaConfiguracaoLeitor(TComPort& porta, const TParametrizacaoPeriferico& p);
void AplicaConfiguracaoSerial(TComPort& porta, bool leitor, int32_t bitsSegundos, int32_t bitsDados,
                              double bitsParada, TParidadePeriferico paridade,
                              TControleFluxo fluxo);

// One of the scale port's rates (110 ... 256000).
bool BaudDeBalanca(int32_t bitsSegundos);
