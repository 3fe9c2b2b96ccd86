#pragma once
// A combo over a query's rows, showing one field and keyed by another; CloseUp is emitted
// whenever its list closes, chosen or not.

#include <QComboBox>

class TQuery;

class TComboLookup : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    // Fills the list from every row of an open query (the query's cursor is left at the start).
    void Carrega(TQuery& consulta, const QString& campoChave, const QString& campoTexto);
    // Shows the row with this key; no text when none has it.
    void DefineChave(const QVariant& chave);
    QVariant Chave() const { return currentData(); }
    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    void CloseUp();

private:
    // Qt also hides the list when the window goes (and with it the screen's state): only a list
    // that was open closes up.
    bool aberta_ = false;
};
