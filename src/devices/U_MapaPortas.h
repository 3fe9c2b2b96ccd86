#pragma once
// Windows device names in the workstation settings (COMn, LPTn) and the device paths they stand
// for here. Defaults: COMn -> /dev/ttyS(n-1), LPTn -> /dev/usb/lp(n-1); any other text is
// already a path. A name can be mapped elsewhere (a USB adapter, a simulator's pseudo-terminal)
// by, in order of precedence:
//   - DefineMapaPortas (tests, the host),
//   - the environment variable PESAGEM_PORTAS, "COM1=/dev/ttyUSB0;COM2=/tmp/leitor",
//   - the section [MapaPortas] of PORT.INI in PastaTemporaria, "COM1=/dev/ttyUSB0".

#include <QHash>
#include <QString>

QString CaminhoPorta(const QString& nome);

// Replaces the programmatic map (keys are Windows names, any case). An empty map removes it.
void DefineMapaPortas(const QHash<QString, QString>& mapa);

// "COM1=/a;com2=/b" -> {COM1: /a, COM2: /b}; malformed entries are skipped.
QHash<QString, QString> LeMapaPortas(const QString& texto);
