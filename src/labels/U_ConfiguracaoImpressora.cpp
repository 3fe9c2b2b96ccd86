#include "labels/U_ConfiguracaoImpressora.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <stdexcept>

namespace {
const QString kChave = QStringLiteral("PORTIMPRESSORA");
const QByteArray kPrefixoPorta = "[PORTA] ";
}  // namespace

QString ArquivoPortaImpressora() {
    return QDir::current().filePath(QStringLiteral("PORTIMPRESSORA.INI"));
}

QString ArquivoPortaGRF() {
    return QDir::current().filePath(QStringLiteral("PORT.INI"));
}

QStringList ItensPortaImpressoraEstacao() {
    return {QStringLiteral("PRN"),  QStringLiteral("TSPRN"), QStringLiteral("LPT1"),
            QStringLiteral("LPT2"), QStringLiteral("LPT3"),  QStringLiteral("COM1"),
            QStringLiteral("COM2"), QStringLiteral("COM3")};
}

QStringList ItensPortaGRF() {
    return {QStringLiteral("PRN"),  QStringLiteral("TSPRN"), QStringLiteral("GENERIC"),
            QStringLiteral("LPT1"), QStringLiteral("LPT2"),  QStringLiteral("LPT3"),
            QStringLiteral("LPT4"), QStringLiteral("COM1"),  QStringLiteral("COM2"),
            QStringLiteral("COM3"), QStringLiteral("COM4")};
}

QString LePortaImpressoraEstacao(const QString& secao, const QString& padrao) {
    QSettings ini(ArquivoPortaImpressora(), QSettings::IniFormat);
    return ini.value(secao + u'/' + kChave, padrao).toString();
}

void GravaPortaImpressoraEstacao(const QString& secao, const QString& porta) {
    QSettings ini(ArquivoPortaImpressora(), QSettings::IniFormat);
    ini.setValue(secao + u'/' + kChave, porta);
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw std::runtime_error(
            QCoreApplication::translate("U_ConfiguracaoImpressora", "Não foi possível gravar %1.")
                .arg(ArquivoPortaImpressora())
                .toStdString());
}

std::optional<QString> LePortaGRF() {
    QFile arquivo(ArquivoPortaGRF());
    if (!arquivo.exists()) return std::nullopt;
    if (!arquivo.open(QIODevice::ReadOnly)) return QString();
    QByteArray linha = arquivo.readLine();
    while (linha.endsWith('\n') || linha.endsWith('\r')) linha.chop(1);
    return QString::fromUtf8(linha).mid(7).trimmed();
}

void GravaPortaGRF(const QString& porta) {
    const QString caminho = ArquivoPortaGRF();
    QFile::remove(caminho);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        arquivo.write(kPrefixoPorta + porta.toUtf8()) < 0 || !arquivo.flush())
        throw std::runtime_error(arquivo.errorString().toStdString());
}
