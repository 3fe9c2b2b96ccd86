#include "Som.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <utility>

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

QString ArquivoSom(const QString& nome) {
    const QString pasta = qEnvironmentVariable("PESAGEM_SONS", QStringLiteral(PESAGEM_SONS_PADRAO));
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
