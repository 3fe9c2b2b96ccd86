#pragma once
// Finding a serial scale plugged into another port than the configured one, and whether a port
// can be opened now.

#include "devices/U_ComPort.h"
#include "devices/U_ParametrizacaoPeriferico.h"

#include <QString>

// Only when detectar_porta_serial is 1: the configured port, then COM1 ... COM20. The port is left
// on the last name tried; a port found elsewhere is written back to the workstation's scale item.
void DetectaPortaBalanca(const TParametrizacaoPeriferico& p, TComPort& porta);
// Opens the port on that name and returns the first data it delivers within about 124 ms.
QString LeituraTestePorta(TComPort& porta, const QString& nome);
// Writes a detected port back to the workstation's scale item.
void AtualizaPortaBalanca(const TParametrizacaoPeriferico& p, const QString& porta);
// The device can be opened exclusively now (not held by another program or component).
bool PortaDisponivel(const QString& nome);
