#include "core/U_PastaTemporaria.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <stdexcept>

namespace {

enum class Situacao { Propria, Alheia, Falha };

// The texts of this unit, in its own translation context.
struct U_PastaTemporaria {
    Q_DECLARE_TR_FUNCTIONS(U_PastaTemporaria)
};

// Makes the folder when missing and tells whether it is this user's own, private one. An own
// folder open to others is an error for the operator, never taken as it is.
Situacao preparaPasta(const QString& pasta, QString& motivo) {
    const QByteArray caminho = QFile::encodeName(QDir::cleanPath(pasta));
    if (::mkdir(caminho.constData(), 0700) != 0 && errno != EEXIST) {
        motivo = qt_error_string(errno);
        return Situacao::Falha;
    }
    struct stat info {};
    // lstat: a link under the name is seen as a link, never followed.
    if (::lstat(caminho.constData(), &info) != 0) {
        motivo = qt_error_string(errno);
        return Situacao::Falha;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return Situacao::Alheia;
    const mode_t modo = info.st_mode & 07777;
    if ((modo & 077) != 0)
        throw std::runtime_error(
            U_PastaTemporaria::tr(
                "A pasta %1 deste usuário está aberta a outros usuários (permissões %2); o que há "
                "nela pode ter sido trocado. Verifique-a e deixe-a só para este usuário "
                "(chmod 700) ou apague-a.")
                .arg(pasta)
                .arg(modo, 4, 8, QLatin1Char('0'))
                .toStdString());
    // Closed to others but not exactly 0700 (a narrow umask, a special bit): the owner sets it.
    if (modo != 0700 && ::chmod(caminho.constData(), 0700) != 0) {
        motivo = qt_error_string(errno);
        return Situacao::Falha;
    }
    return Situacao::Propria;
}

}  // namespace

QString PastaTemporariaPropria(const QString& nome) {
    // Files there steer which devices are opened (PORT.INI) or what a printer receives (print
    // files): the folder must be this user's own, as the user's temporary folder is on the
    // original platform. A shared /tmp may hold one of another user (or a link planted there);
    // this user then gets a folder of its own.
    QStringList candidatas;
    const QString temporaria = QDir::tempPath();
    if (!temporaria.isEmpty()) {
        candidatas << temporaria + u'/' + nome + u'/';
        candidatas << temporaria + u'/' + nome + QStringLiteral("-%1/").arg(::geteuid());
    }
    candidatas << QDir::homePath() + QStringLiteral("/.") + nome + u'/';
    QString motivo;
    for (const QString& pasta : candidatas)
        if (preparaPasta(pasta, motivo) == Situacao::Propria) return pasta;
    throw std::runtime_error(
        U_PastaTemporaria::tr("Não foi possível criar uma pasta própria deste usuário para %1 "
                              "(a última tentativa foi %2%3).")
            .arg(nome, candidatas.last(),
                 motivo.isEmpty() ? QString() : QStringLiteral(": ") + motivo)
            .toStdString());
}

QString PastaTemporaria() {
    return PastaTemporariaPropria(QStringLiteral("TORVELLA"));
}
