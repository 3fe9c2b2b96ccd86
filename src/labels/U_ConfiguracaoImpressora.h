#pragma once
// The workstation's printer settings files, in the process's working folder:
//   PORTIMPRESSORA.INI  one section per station screen ("F_QuarteioDetalhe", ...), key
//                       "PORTIMPRESSORA" = the station's printer port;
//   PORT.INI            first line "[PORTA] " + the graphic packages' port, written alone.

#include <QString>
#include <QStringList>

#include <optional>

QString ArquivoPortaImpressora();  // <working folder>/PORTIMPRESSORA.INI
QString ArquivoPortaGRF();         // <working folder>/PORT.INI

// The items of the stations' printer choice (PRN, TSPRN, LPT1-3, COM1-3).
QStringList ItensPortaImpressoraEstacao();
// The items of the graphic packages' port choice (PRN, TSPRN, GENERIC, LPT1-4, COM1-4).
QStringList ItensPortaGRF();

// The station's port, or `padrao` when the file, section or key is missing.
QString LePortaImpressoraEstacao(const QString& secao, const QString& padrao);
// Writes the station's port; throws std::runtime_error when the file cannot be written (the
// quarter and hook-rack stations ignore that, the smaller-cut station shows it).
void GravaPortaImpressoraEstacao(const QString& secao, const QString& porta);

// The port of PORT.INI's first line (from its eighth character on, trimmed); none when the file
// does not exist.
std::optional<QString> LePortaGRF();
// Deletes PORT.INI and writes "[PORTA] " + porta into it, with no line end. Throws
// std::runtime_error when it cannot.
void GravaPortaGRF(const QString& porta);
