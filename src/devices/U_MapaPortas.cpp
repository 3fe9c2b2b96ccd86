/*
 * Turns a port name from the settings into the path to open. CaminhoPorta tries each source in
 * turn and returns at the first hit, ending with the computed default. Names are compared through
 * chave, which trims and upper-cases both sides. The programmatic map is shared by the whole
 * process and guarded by a mutex; the environment and PORT.INI are read again on each call that
 * reaches them.
 */
#include "devices/U_MapaPortas.h"

#include "core/U_PastaTemporaria.h"

#include <QRegularExpression>
#include <QSettings>

#include <mutex>

namespace {

std::mutex& travaMapa() {
    static std::mutex trava;
    return trava;
}

QHash<QString, QString>& mapaDefinido() {
    static QHash<QString, QString> mapa;
    return mapa;
}

QString chave(const QString& nome) {
    return nome.trimmed().toUpper();
}

// COM3 gives /dev/ttyS2 and LPT1 gives /dev/usb/lp0. COM0 has no predecessor and comes back
// unchanged, as does text that is not COM or LPT with one to three digits.
QString padrao(const QString& nome) {
    static const QRegularExpression windows(QStringLiteral("^(COM|LPT)([0-9]{1,3})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto achado = windows.match(nome);
    if (!achado.hasMatch()) return nome;
    const int numero = achado.captured(2).toInt();
    if (numero < 1) return nome;
    return achado.captured(1).toUpper() == QLatin1String("COM")
               ? QStringLiteral("/dev/ttyS%1").arg(numero - 1)
               : QStringLiteral("/dev/usb/lp%1").arg(numero - 1);
}

}  // namespace

QHash<QString, QString> LeMapaPortas(const QString& texto) {
    QHash<QString, QString> mapa;
    for (const QString& item : texto.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype igual = item.indexOf(QLatin1Char('='));
        // Skips an item with no '=' or with nothing before it.
        if (igual <= 0) continue;
        const QString nome = chave(item.left(igual));
        const QString caminho = item.mid(igual + 1).trimmed();
        // A repeated name keeps its last path.
        if (!nome.isEmpty() && !caminho.isEmpty()) mapa.insert(nome, caminho);
    }
    return mapa;
}

void DefineMapaPortas(const QHash<QString, QString>& mapa) {
    QHash<QString, QString> normalizado;
    for (auto it = mapa.cbegin(); it != mapa.cend(); ++it)
        normalizado.insert(chave(it.key()), it.value());
    // Keys are normalized before locking, so the lock covers only the swap.
    std::lock_guard trava(travaMapa());
    mapaDefinido() = std::move(normalizado);
}

QString CaminhoPorta(const QString& nome) {
    const QString k = chave(nome);
    if (k.isEmpty()) return {};
    {
        std::lock_guard trava(travaMapa());
        const auto it = mapaDefinido().constFind(k);
        if (it != mapaDefinido().cend()) return it.value();
    }
    const QString ambiente = qEnvironmentVariable("PESAGEM_PORTAS");
    if (!ambiente.isEmpty()) {
        const auto mapa = LeMapaPortas(ambiente);
        const auto it = mapa.constFind(k);
        if (it != mapa.cend()) return it.value();
    }
    QSettings ini(PastaTemporaria() + QStringLiteral("PORT.INI"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("MapaPortas"));
    // Keys are compared one by one because the file may spell a name in any case; an empty path is
    // passed over.
    for (const QString& nomeIni : ini.childKeys()) {
        if (chave(nomeIni) == k) {
            const QString caminho = ini.value(nomeIni).toString().trimmed();
            if (!caminho.isEmpty()) return caminho;
        }
    }
    // Anything else is a path, kept as written.
    return padrao(nome.trimmed());
}
