#include "screens/HabilitaControles.h"

#include "screens/NumEdit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
bool controleDeEntrada(QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QTextEdit*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<TNumEdit*>(w) ||
           qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w);
}

bool linhaSimples(QWidget* w) {
    // Exactly a line edit: numeric and masked edits are disabled like the other edits.
    return w->metaObject() == &QLineEdit::staticMetaObject &&
           static_cast<QLineEdit*>(w)->inputMask().isEmpty();
}
}  // namespace

void HabilitaControles(QWidget* container, bool habilita) {
    for (QObject* filho : container->children()) {
        auto* w = qobject_cast<QWidget*>(filho);
        if (!w || w->isWindow()) continue;
        if (w->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            HabilitaControles(w, habilita);
        if (linhaSimples(w)) {
            static_cast<QLineEdit*>(w)->setReadOnly(!habilita);
            continue;
        }
        if (controleDeEntrada(w)) w->setEnabled(habilita);
    }
}
