#include "screens/Painel.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>

namespace {
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
constexpr int kMargem = 12;
constexpr int kLarguraMinima = 600;
}  // namespace

TPainel::TPainel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
}

void TPainel::setCaption(const QString& caption) {
    caption_ = caption;
    reservaLegenda();
    updateGeometry();
    update();
}

int TPainel::alturaLegenda(int largura) const {
    if (caption_.trimmed().isEmpty()) return 0;
    return fontMetrics()
               .boundingRect(QRect(0, 0, std::max(largura - 2 * kMargem, 50), 10000), kFlags,
                             caption_)
               .height() +
           2 * kMargem;
}

// The layout starts below the caption: its top margin is the designed one plus the caption's
// height at the panel's width (before the first show, at the width the hint asks for).
void TPainel::reservaLegenda() {
    QLayout* l = layout();
    if (!l) return;
    QMargins m = l->contentsMargins();
    if (margemBase_ < 0) margemBase_ = m.top();
    const int largura = isVisible() ? width() : std::max(width(), kLarguraMinima);
    const int topo = margemBase_ + alturaLegenda(largura);
    if (m.top() == topo) return;
    m.setTop(topo);
    l->setContentsMargins(m);
}

void TPainel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    reservaLegenda();
}

void TPainel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange) reservaLegenda();
}

QSize TPainel::sizeHint() const {
    const QSize base = QFrame::sizeHint();
    const int largura = std::max(base.width(), kLarguraMinima);
    if (layout()) return {largura, base.height()};
    return {largura, base.height() + alturaLegenda(largura)};
}

QSize TPainel::minimumSizeHint() const {
    const QSize base = QFrame::minimumSizeHint();
    if (layout()) return base;
    return {base.width(), base.height() + alturaLegenda(std::max(width(), base.width()))};
}

// From the top to the highest visible child: the children sit below the caption.
QRect TPainel::areaLegenda() const {
    QRect area = contentsRect();
    int topo = area.bottom();
    for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible())
            topo = std::min(topo, w->geometry().top());
    area.setBottom(topo);
    return area.adjusted(kMargem, kMargem / 2, -kMargem, -kMargem / 2);
}

void TPainel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (caption_.isEmpty()) return;
    QPainter p(this);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(areaLegenda(), kFlags, caption_);
}
