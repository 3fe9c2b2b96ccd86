#pragma once
// Opening the scale (serial port or network client) and the reader's serial port from a
// workstation's settings, finding a scale plugged into another serial port, and PORT.INI, the
// workstation's file of the last serial settings used per component.
//
// The component arguments are QObject*, as the screens hand over whichever component they hold:
// a TComPort (serial) or a QTcpSocket (network scale); anything else is an unknown device.
// Warnings go through AvisaDispositivo (U_AvisoDispositivo.h).

#include "U_ComPort.h"
#include "U_ParametrizacaoPeriferico.h"
#include "U_PastaTemporaria.h"

#include <QString>

class QTcpSocket;

// The settings of the record on a port object (closed, or they apply at once).
// Scale rates: 110 ... 256000; reader rates: 2400 ... 38400; any other rate, and data bits other
// than 5-8, leave the port's current value. Stop bits: exactly 1 one, exactly 1.5 one and a
// half, anything else two.
void AplicaConfiguracaoBalanca(TComPort& porta, const TParametrizacaoPeriferico& p);
void AplicaConfiguracaoLeitor(TComPort& porta, const TParametrizacaoPeriferico& p);
void AplicaConfiguracaoSerial(TComPort& porta, bool leitor, int32_t bitsSegundos, int32_t bitsDados,
                              double bitsParada, TParidadePeriferico paridade,
                              TControleFluxo fluxo);

// Design-time settings of the screens' components.
inline constexpr int32_t kBaudPadraoBalanca = 2400;
inline constexpr int32_t kBaudPadraoLeitor = 9600;

// true only when a serial port was opened.
bool AbrePortaBalanca(QObject* componente, const TParametrizacaoPeriferico& p);
// Waits (processing events) up to 600 ms for the network scale's connection.
bool VerificaConexaoBalanca(QTcpSocket* cliente);
// Only when detectar_porta_serial is 1: the configured port, then COM1 ... COM20.
void DetectaPortaBalanca(const TParametrizacaoPeriferico& p, TComPort& porta);
// Opens the port on that name and returns the first data it delivers within about 124 ms.
QString LeituraTestePorta(TComPort& porta, const QString& nome);
// Writes a detected port back to the workstation's scale item.
void AtualizaPortaBalanca(const TParametrizacaoPeriferico& p, const QString& porta);
bool AbrePortaLeitor(QObject* componente, TComDataPacket& pacote,
                     const TParametrizacaoPeriferico& p);
// Serial port: settings to PORT.INI, buffers cleared, closed. Network client: disconnected.
void FechaPorta(QObject* componente);
// Writes Port, BaudRate, StopBits, DataBits, Parity, FlowControl (and CustomBaudRate) into the
// component's section; an empty folder is PastaTemporaria. Errors are ignored.
void GravaPortaIni(const TComPort& porta, const QString& pasta = {},
                   const QString& arquivo = QStringLiteral("PORT.INI"));
// Reads them back; a missing key leaves the port's setting unchanged.
void LePortaIni(TComPort& porta, const QString& pasta = {},
                const QString& arquivo = QStringLiteral("PORT.INI"));
// The device can be opened exclusively now (not held by another program or component).
bool PortaDisponivel(const QString& nome);
QString SubstituiCaracter(const QString& texto, QChar de, QChar para);
