#include "tools/screenshots/Captura.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QTimer>

#include <stdexcept>

void SalvaImagem(QWidget* janela, const QString& pasta, const QString& nome) {
    QApplication::processEvents();
    const QString arquivo = QDir(pasta).filePath(nome + QStringLiteral(".png"));
    if (!janela->grab().save(arquivo))
        throw std::runtime_error("cannot write " + arquivo.toStdString());
    std::printf("%s\n", qPrintable(arquivo));
}

void CapturaModal(const QString& pasta, const QString& nome, const std::function<void()>& abre) {
    QWidget* antes = QApplication::activeModalWidget();
    bool capturada = false;
    QTimer espera;
    espera.setInterval(20);
    QObject::connect(&espera, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == antes || !w->isVisible()) return;
        espera.stop();
        SalvaImagem(w, pasta, nome);
        capturada = true;
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    });
    espera.start();
    abre();
    if (!capturada) throw std::runtime_error("no window appeared for " + nome.toStdString());
}
