#include "tools/screenshots/Captura.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QPointer>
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
    CapturaModais(pasta, {nome}, abre);
}

void CapturaModais(const QString& pasta, const QStringList& nomes,
                   const std::function<void()>& abre) {
    QWidget* antes = QApplication::activeModalWidget();
    QPointer<QWidget> ultima;  // the one pictured last, until it has gone
    qsizetype capturadas = 0;
    QTimer espera;
    espera.setInterval(20);
    QObject::connect(&espera, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == antes || w == ultima || !w->isVisible()) return;
        SalvaImagem(w, pasta, nomes[capturadas]);
        ultima = w;
        if (++capturadas == nomes.size()) espera.stop();
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    });
    espera.start();
    abre();
    if (capturadas < nomes.size())
        throw std::runtime_error("no window appeared for " + nomes[capturadas].toStdString());
}
