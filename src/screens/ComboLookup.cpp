#include "screens/ComboLookup.h"

#include "core/Query.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

TComboLookup::TComboLookup(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, &TComboLookup::MoveLinha);
    // A narrow screen cuts a long entry in the field: the whole text is one hover away.
    connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
}

void TComboLookup::Carrega(TQuery& consulta, const QString& campoChave, const QString& campoTexto) {
    // Filling is no choice of the operator's: the query is being walked here.
    const QSignalBlocker bloqueio(this);
    lista_ = nullptr;
    clear();
    for (consulta.first(); !consulta.eof(); consulta.next())
        addItem(consulta.field(campoTexto).asString(), consulta.field(campoChave).value());
    consulta.first();
    setCurrentIndex(-1);
    lista_ = &consulta;
}

void TComboLookup::DefineChave(const QVariant& chave) {
    int indice = -1;
    for (int i = 0; i < count() && !chave.isNull(); ++i)
        if (itemData(i).toString() == chave.toString()) indice = i;
    setCurrentIndex(indice);
}

void TComboLookup::MoveLinha(int indice) {
    if (lista_ && lista_->isOpen() && indice >= 0 && indice < lista_->recordCount())
        lista_->seek(indice);
}

void TComboLookup::showPopup() {
    aberta_ = true;
    // The list shows every entry whole, however narrow the field.
    int largura = 0;
    for (int i = 0; i < count(); ++i)
        largura = std::max(largura, view()->fontMetrics().horizontalAdvance(itemText(i)));
    view()->setMinimumWidth(largura + 4 * view()->frameWidth() +
                            view()->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
}

void TComboLookup::hidePopup() {
    QComboBox::hidePopup();
    if (!std::exchange(aberta_, false)) return;
    // Qt applies the row chosen in the list only after hiding it: close up once it has.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT CloseUp(); }, Qt::QueuedConnection);
}
