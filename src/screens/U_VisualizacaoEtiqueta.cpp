#include "screens/U_VisualizacaoEtiqueta.h"

#include <QPixmap>
#include <QVBoxLayout>

TVisualizacaoEtiqueta::TVisualizacaoEtiqueta(QWidget* parent)
    : QWidget(parent), figura_(new QLabel(this)), legenda_(new QLabel(this)) {
    setObjectName(QStringLiteral("VisualizacaoEtiqueta"));
    figura_->setObjectName(QStringLiteral("figuraEtiqueta"));
    figura_->setAlignment(Qt::AlignCenter);
    figura_->setMinimumSize(120, 120);
    figura_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    figura_->setFrameShape(QFrame::StyledPanel);
    legenda_->setObjectName(QStringLiteral("legendaEtiqueta"));
    legenda_->setWordWrap(true);
    legenda_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(figura_, 1);
    layout->addWidget(legenda_);
    Limpa();
}

void TVisualizacaoEtiqueta::Mostra(const QImage& imagem, const QStringList& avisos) {
    imagem_ = imagem;
    figura_->setText({});
    legenda_->setText(avisos.isEmpty()
                          ? QString()
                          : tr("A imagem não mostra: %1").arg(avisos.join(QStringLiteral("; "))));
    legenda_->setVisible(!avisos.isEmpty());
    ajusta();
}

void TVisualizacaoEtiqueta::MostraTexto(const QString& texto) {
    imagem_ = {};
    figura_->setPixmap({});
    figura_->setText(texto);
    legenda_->hide();
}

void TVisualizacaoEtiqueta::Limpa() {
    MostraTexto(tr("Sem etiqueta."));
}

void TVisualizacaoEtiqueta::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ajusta();
}

void TVisualizacaoEtiqueta::ajusta() {
    if (imagem_.isNull()) return;
    const QSize espaco = figura_->contentsRect().size().boundedTo(imagem_.size());
    // Smooth scaling keeps thin lines and small text readable at a fraction of the dots.
    figura_->setPixmap(
        QPixmap::fromImage(imagem_.scaled(espaco, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
