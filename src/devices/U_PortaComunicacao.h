#pragma once
// Opening the serial scale and the reader from a workstation's settings, and closing any device
// link. The other device units are included too: serial settings (U_ConfiguracaoSerial), the
// network scale (U_BalancaRede), port detection (U_DeteccaoPorta) and PORT.INI (U_PortaIni).
// Warnings go through AvisaDispositivo (U_AvisoDispositivo.h).

#include "core/U_PastaTemporaria.h"
#include "devices/U_BalancaRede.h"
#include "devices/U_ComPort.h"
#include "devices/U_ConfiguracaoSerial.h"
#include "devices/U_DeteccaoPorta.h"
#include "devices/U_LigacaoDispositivo.h"
#include "devices/U_ParametrizacaoPeriferico.h"
#include "devices/U_PortaIni.h"

#include <QString>

// Closes the port, then: with settings, the port PortaComunicacao with the scale's serial
// settings; without, the component's settings from PORT.INI (and no port name, so nothing opens).
// True only when the port was opened (buffers cleared); a port missing or held elsewhere warns.
bool AbrePortaBalanca(TLigacaoSerial& porta, const TParametrizacaoPeriferico& p);
// Closes the port, then opens PortaComunicacaoLeitor with the reader's settings (without
// settings: the port and settings of PORT.INI) with the packet attached, framing by the reader's
// start and stop texts and leaving them out of the code.
bool AbrePortaLeitor(TLigacaoSerial& porta, TComDataPacket& pacote,
                     const TParametrizacaoPeriferico& p);
// Serial port: settings to PORT.INI, buffers cleared, closed. Network client: disconnected.
void FechaPorta(TLigacaoDispositivo& ligacao);
QString SubstituiCaracter(const QString& texto, QChar de, QChar para);
