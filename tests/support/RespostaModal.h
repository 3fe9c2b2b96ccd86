#pragma once
// Answers the next modal window that opens (a message, a question, a screen shown with exec()),
// remembering what it showed. Create it before the call that opens the window; from inside an
// answer, it waits for a window other than the one being answered.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include <functional>

class RespostaModal {
public:
    using Acao = std::function<void(QWidget*)>;

    // By default the window is closed (rejected).
    explicit RespostaModal(Acao acao = {})
        : acao_(std::move(acao)), anterior_(QApplication::activeModalWidget()) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tenta(); });
        timer_.start();
    }

    bool visto() const { return visto_; }
    const QString& classe() const { return classe_; }
    const QString& titulo() const { return titulo_; }
    // Every visible text of the window: labels, buttons, memos, panel captions, one per line.
    const QString& texto() const { return texto_; }
    bool contem(const QString& trecho) const { return texto_.contains(trecho); }

private:
    void tenta() {
        QWidget* w = QApplication::activeModalWidget();
        // The window that was already open when this answer was made is not the one awaited.
        if (!w || !w->isVisible() || w == anterior_) return;
        // Keys and shortcuts reach only the active window: wait for it (a loaded machine may
        // take a while), asking for it meanwhile.
        if (!w->isActiveWindow() && ++esperas_ < 300) {
            w->activateWindow();
            return;
        }
        timer_.stop();
        visto_ = true;
        classe_ = QString::fromLatin1(w->metaObject()->className());
        titulo_ = w->windowTitle();
        QStringList partes;
        for (QWidget* filho : w->findChildren<QWidget*>()) {
            if (!filho->isVisibleTo(w)) continue;
            if (auto* l = qobject_cast<QLabel*>(filho))
                partes << l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(filho))
                partes << b->text();
            else if (auto* m = qobject_cast<QPlainTextEdit*>(filho))
                partes << m->toPlainText();
            const QVariant caption = filho->property("caption");
            if (caption.isValid()) partes << caption.toString();
        }
        texto_ = partes.join(u'\n');
        if (acao_)
            acao_(w);
        else if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    }

    Acao acao_;
    QPointer<QWidget> anterior_;
    QTimer timer_;
    int esperas_ = 0;
    bool visto_ = false;
    QString classe_, titulo_, texto_;
};
