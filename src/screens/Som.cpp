#include "Som.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

QString ArquivoSom(const QString& nome) {
    const QString pasta = qEnvironmentVariable("PESAGEM_SONS", QStringLiteral(PESAGEM_SONS_PADRAO));
    return QDir(pasta).filePath(nome);
}

void TocaSom(const QString& arquivo) {
    if (!QFileInfo(arquivo).isFile()) {
        QApplication::beep();
        return;
    }
    // ALSA's player, detached: the dialog never waits for the sound, and a failure is ignored.
    QProcess::startDetached(QStringLiteral("aplay"), {QStringLiteral("-q"), arquivo});
}
