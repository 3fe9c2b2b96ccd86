#pragma once
// Every date of the module turns into text and back as day/month/four-digit year, whatever the
// workstation's regional settings say.

#include <QDateTime>
#include <QString>

inline const QString kFormatoDataCurta = QStringLiteral("dd/MM/yyyy");
inline const QString kFormatoDataHora = QStringLiteral("dd/MM/yyyy HH:mm:ss");

inline QString DataParaTexto(const QDate& data) { return data.toString(kFormatoDataCurta); }
inline QString DataHoraParaTexto(const QDateTime& dataHora) { return dataHora.toString(kFormatoDataHora); }
inline QDate TextoParaData(const QString& texto) { return QDate::fromString(texto.trimmed(), kFormatoDataCurta); }
