#pragma once
// PORT.INI, the workstation's file of the last serial settings used, one section per port
// component (named after it: "ComPortBalanca", "ComPortLeitor", ...).

#include "devices/U_ComPort.h"

#include <QString>

// Writes Port, BaudRate, StopBits, DataBits, Parity, FlowControl (and CustomBaudRate) into the
// component's section; an empty folder is PastaTemporaria. Errors are ignored.
void GravaPortaIni(const TComPort& porta, const QString& pasta = {},
                   const QString& arquivo = QStringLiteral("PORT.INI"));
// Reads them back; a missing key leaves the port's setting unchanged.
void LePortaIni(TComPort& porta, const QString& pasta = {},
                const QString& arquivo = QStringLiteral("PORT.INI"));
