#include "screens/Som.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <utility>

#include <dlfcn.h>

namespace {
// A file the device has not started within this time is given up for the beep.
constexpr int kEsperaInicioMs = 2000;

void Bipe(const QString& arquivo) {
    QApplication::beep();
    Q_EMIT AvisoSom().Saiu(arquivo, SaidaSom::Bipe);
}

// One effect per cue, freed when it has played or failed; the beep stands in for a failure, and
// for a device that has not started the file in time.
class Efeito : public QSoundEffect {
public:
    Efeito(const QString& arquivo, const QAudioDevice& saida)
        : QSoundEffect(saida, &AvisoSom()), arquivo_(arquivo) {
        espera_.setSingleShot(true);
        connect(this, &QSoundEffect::statusChanged, this, [this] {
            if (status() == QSoundEffect::Error) falha();
        });
        connect(this, &QSoundEffect::playingChanged, this,
                [this] { isPlaying() ? comecou() : terminou(); });
        connect(&espera_, &QTimer::timeout, this, [this] { falha(); });
        espera_.start(kEsperaInicioMs);
        setSource(QUrl::fromLocalFile(arquivo));
        play();
    }

private:
    void comecou() {
        if (fim_) return;
        espera_.stop();
        Q_EMIT AvisoSom().Saiu(arquivo_, SaidaSom::Arquivo);
    }
    void terminou() {
        if (std::exchange(fim_, true)) return;
        deleteLater();
    }
    void falha() {
        if (std::exchange(fim_, true)) return;
        espera_.stop();
        stop();
        deleteLater();
        Bipe(arquivo_);
    }

    QString arquivo_;
    QTimer espera_;
    bool fim_ = false;
};
}  // namespace

TAvisoSom& AvisoSom() {
    static TAvisoSom aviso;
    return aviso;
}

namespace {
// The installed sounds, found from the file this code was loaded from (the module), so any
// program that loads it finds them; empty when that folder is not there (the build tree).
QString PastaSonsInstalados() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ArquivoSom), &info) == 0 || !info.dli_fname) return {};
    const QString pasta = QFileInfo(QString::fromLocal8Bit(info.dli_fname))
                              .dir()
                              .filePath(QStringLiteral(PESAGEM_SONS_INSTALADOS));
    return QFileInfo(pasta).isDir() ? QDir::cleanPath(pasta) : QString();
}
}  // namespace

QString ArquivoSom(const QString& nome) {
    QString pasta = qEnvironmentVariable("PESAGEM_SONS");
    if (pasta.isEmpty()) pasta = PastaSonsInstalados();
    if (pasta.isEmpty()) pasta = QStringLiteral(PESAGEM_SONS_PADRAO);
    return QDir(pasta).filePath(nome);
}

void TocaSom(const QString& arquivo) {
    if (!QFileInfo(arquivo).isFile()) {
        Bipe(arquivo);
        return;
    }
    const QAudioDevice saida = QMediaDevices::defaultAudioOutput();
    if (saida.isNull()) {
        Bipe(arquivo);  // no sound device at this workstation
        return;
    }
    // Owned by the module's own object until it ends, so an effect never outlives the module.
    new Efeito(arquivo, saida);
}
