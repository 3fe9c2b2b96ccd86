#pragma once
// Module-wide formats. Dates turn into text and back as day/month/four-digit year, whatever the
// workstation's regional settings say. Numbers use the module's decimal and thousands separators:
// the workstation's until a station sets "." and "," (AjustaSeparadores); from then on every
// conversion of the module uses those.

#include <QChar>
#include <QDateTime>
#include <QString>

inline const QString kFormatoDataCurta = QStringLiteral("dd/MM/yyyy");
inline const QString kFormatoDataHora = QStringLiteral("dd/MM/yyyy HH:mm:ss");

inline QString DataParaTexto(const QDate& data) {
    return data.toString(kFormatoDataCurta);
}
inline QString DataHoraParaTexto(const QDateTime& dataHora) {
    return dataHora.toString(kFormatoDataHora);
}
inline QDate TextoParaData(const QString& texto) {
    return QDate::fromString(texto.trimmed(), kFormatoDataCurta);
}

QChar SeparadorDecimal();
QChar SeparadorMilhar();
void DefineSeparadores(QChar decimal, QChar milhar);
// The stations' setting: "." for decimals, "," for thousands.
void AjustaSeparadores();

// Fixed-point text with the module's separators; thousands grouped when asked.
QString FormataNumero(double valor, int decimais, bool comMilhar);
