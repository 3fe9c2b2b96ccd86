#include "screens/SaidaCampo.h"

#include <QFocusEvent>
#include <QLineEdit>

#include <utility>

bool MudancaDeCampo(const QEvent* event) {
    const auto motivo = static_cast<const QFocusEvent*>(event)->reason();
    return motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
}

void TSaidaCampo::Observa(QLineEdit* campo) {
    QObject::connect(campo, &QLineEdit::textChanged, campo, [this, campo] {
        if (vista_ == campo) vista_ = nullptr;
    });
}

bool TSaidaCampo::Saida(QObject* watched, const QEvent* event) {
    const bool entrada = event->type() == QEvent::FocusIn;
    if (!entrada && event->type() != QEvent::FocusOut) return false;
    if (!MudancaDeCampo(event)) return false;
    if (entrada) {
        if (vista_ == watched) vista_ = nullptr;
        return false;
    }
    return std::exchange(vista_, watched) != watched;
}
