#include "screens/Lampada.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

TLampada::TLampada(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TLampada::setLigada(bool ligada) {
    if (ligada == ligada_) return;
    ligada_ = ligada;
    update();
}

void TLampada::setCor(const QColor& cor) {
    cor_ = cor;
    update();
}

void TLampada::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int lado = std::min(width(), height()) - 2;
    const QRectF area((width() - lado) / 2.0, (height() - lado) / 2.0, lado, lado);
    // A dark lamp keeps a trace of its colour, so it reads as a lamp that is off.
    const QColor base = ligada_ ? cor_ : cor_.darker(400);
    QRadialGradient brilho(area.center() - QPointF(lado / 6.0, lado / 6.0), lado / 1.6);
    brilho.setColorAt(0, ligada_ ? base.lighter(170) : base.lighter(130));
    brilho.setColorAt(1, base);
    p.setPen(QPen(palette().color(QPalette::Dark), 1));
    p.setBrush(brilho);
    p.drawEllipse(area);
}
