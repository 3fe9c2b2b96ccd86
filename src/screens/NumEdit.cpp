#include "screens/NumEdit.h"

#include "core/U_Formatos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <utility>

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    reescreve();
}

void TNumEdit::SetDecimals(int decimals) {
    const double valor = Value();
    decimals_ = std::clamp(decimals, 0, 255);
    SetValue(valor);
}

void TNumEdit::SetShowSeparator(bool on) {
    showSeparator_ = on;
    update();
}

double TNumEdit::ValorDoTexto(const QString& texto) const {
    if (texto == objectName()) return 0;  // the design-time placeholder
    QString numero = QStringLiteral("0");
    bool temSeparador = false;
    for (const QChar c : texto) {
        if (c >= u'0' && c <= u'9') {
            numero += c;
        } else if (c == SeparadorDecimal() && !temSeparador) {
            numero += u'.';
            temSeparador = true;
        }
    }
    const double valor = numero.toDouble();
    return texto.startsWith(u'-') ? -valor : valor;
}

double TNumEdit::Value() const {
    return ValorDoTexto(text());
}

void TNumEdit::SetValue(double value) {
    setText(FormataNumero(value, decimals_, false));
    if (hasFocus()) selectAll();
    update();
}

void TNumEdit::reescreve() {
    setText(FormataNumero(Value(), decimals_, false));
}

bool TNumEdit::tudoSelecionado() const {
    return text().isEmpty() || selectedText() == text();
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    const QString digitado = event->text();
    const bool clipboard = event->matches(QKeySequence::Copy) ||
                           event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut);
    // Keys without a printable character (arrows, Delete, Backspace, Enter...) work as in any
    // edit; Ctrl combinations other than the clipboard's are filtered below.
    const bool controle = !digitado.isEmpty() &&
                          digitado.at(0).category() == QChar::Other_Control &&
                          !(event->modifiers() & Qt::ControlModifier);
    if (clipboard || digitado.isEmpty() || controle) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!trataTecla(event)) QApplication::beep();
}

bool TNumEdit::trataTecla(QKeyEvent* event) {
    QChar c = event->text().at(0);
    const QChar separador = SeparadorDecimal();
    if (c == u',' || c == u'.') c = separador;
    if (event->modifiers() & Qt::ControlModifier) return false;  // only the clipboard keys

    const QString atual = text();
    const int cursor = cursorPosition();
    // Before the minus sign of a negative value only the sign can be typed.
    if (atual.startsWith(u'-') && cursor == 0 && !hasSelectedText() && c != u'-') return false;

    if (c == u'-') {
        if (tudoSelecionado()) {
            insert(QStringLiteral("-"));
        } else if (atual.startsWith(u'-')) {
            setText(atual.mid(1));
            setCursorPosition(std::max(cursor - 1, 0));
        } else if (Value() != 0) {
            setText(u'-' + atual);
            setCursorPosition(cursor + 1);
        }
        return true;
    }
    if (c == separador) {
        if (decimals_ == 0) return false;
        const qsizetype posicao = atual.indexOf(separador);
        if (tudoSelecionado()) {
            insert(QString(separador));
        } else if (posicao >= 0) {
            setCursorPosition(static_cast<int>(posicao) + 1);
        } else {
            if (atual.size() - cursor > decimals_) setText(atual.left(cursor + decimals_));
            setCursorPosition(cursor);
            insert(QString(separador));
        }
        return true;
    }
    if (c >= u'0' && c <= u'9') {
        const qsizetype posicao = atual.indexOf(separador);
        const bool casasCheias = posicao >= 0 && !hasSelectedText() && cursor > posicao &&
                                 atual.size() - posicao - 1 >= decimals_;
        if (casasCheias) {
            if (cursor >= atual.size()) return false;
            setText(atual.left(atual.size() - 1));  // the digit keeps the count of decimals
            setCursorPosition(cursor);
        }
        insert(QString(c));
        return true;
    }
    return false;
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    reescreve();
    selectAll();
    // Qt gives the focus before it delivers the press that brought it: that press must not
    // place the caret over the selection.
    cliqueDeEntrada_ = event->reason() == Qt::MouseFocusReason;
    // That press comes in the same delivery; a focus that came otherwise does not wait for one.
    QMetaObject::invokeMethod(
        this, [this] { cliqueDeEntrada_ = false; }, Qt::QueuedConnection);
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    const bool entrada = !hasFocus() || std::exchange(cliqueDeEntrada_, false);
    if (entrada) {
        if (!hasFocus()) setFocus(Qt::MouseFocusReason);
        selectAll();
        arrastoIgnorado_ = true;
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TNumEdit::mouseMoveEvent(QMouseEvent* event) {
    // The press that selected everything does not start a drag selection.
    if (arrastoIgnorado_) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void TNumEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (std::exchange(arrastoIgnorado_, false)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

bool TNumEdit::foraDaFaixa() const {
    if (MinValue == 0 && MaxValue == 0) return false;
    const double v = Value();
    return v < MinValue || v > MaxValue;
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const auto motivo = event->reason();
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) return;
    if (foraDaFaixa()) {
        // The exit does not happen: the focus comes back with the text selected.
        QTimer::singleShot(0, this, [this] {
            setFocus(Qt::OtherFocusReason);
            selectAll();
        });
        if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::OutOfRange)))
            Q_EMIT OutOfRange();
        else
            QApplication::beep();
        return;
    }
    Q_EMIT Saida();
}

void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // Not being edited: the value drawn by the control, grouped when asked.
    QPainter p(this);
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcao, &p, this);
    const QRect area =
        style()->subElementRect(QStyle::SE_LineEditContents, &opcao, this).adjusted(2, 0, -2, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(area, static_cast<int>(alignment()),
               FormataNumero(Value(), decimals_, showSeparator_));
}
