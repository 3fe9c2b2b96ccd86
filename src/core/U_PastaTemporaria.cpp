#include "U_PastaTemporaria.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

QString PastaTemporariaPropria(const QString& nome) {
    const QString temporaria = QDir::tempPath();
    // Files there steer which devices are opened (PORT.INI) or what a printer receives (print
    // files): the folder must be this user's own, as the user's temporary folder is on the
    // original platform. A shared /tmp may hold one of another user (or a link planted there);
    // this user then gets a folder of its own.
    const auto propria = [](const QString& pasta) {
        const QFileInfo info(QDir::cleanPath(pasta));  // no trailing slash: a link is not followed
        if (!info.exists() && !info.isSymLink()) {
            if (!QDir().mkpath(pasta)) return false;
            QFile::setPermissions(
                pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            return true;
        }
        return info.isDir() && !info.isSymLink() && info.ownerId() == ::geteuid();
    };
    if (!temporaria.isEmpty()) {
        const QString pasta = temporaria + u'/' + nome + u'/';
        if (propria(pasta)) return pasta;
        const QString doUsuario =
            temporaria + u'/' + nome + QStringLiteral("-%1/").arg(::geteuid());
        if (propria(doUsuario)) return doUsuario;
    }
    const QString naPastaPessoal = QDir::homePath() + QStringLiteral("/.") + nome + u'/';
    QDir().mkpath(naPastaPessoal);
    return naPastaPessoal;
}

QString PastaTemporaria() {
    return PastaTemporariaPropria(QStringLiteral("TORVELLA"));
}
