#pragma once
// A combo over a query's rows, showing one field and keyed by another. Every change of the entry
// shown (list, arrow keys, typing, mouse wheel) moves the query's current row to it; CloseUp is
// emitted whenever its list closes, chosen or not.

#include <QComboBox>

class TQuery;

class TComboLookup : public QComboBox {
    Q_OBJECT
public:
    explicit TComboLookup(QWidget* parent = nullptr);
    // Fills the list from every row of an open query and follows it from then on: the entry
    // shown is the query's current row (the cursor is left at the start, no entry shown).
    void Carrega(TQuery& consulta, const QString& campoChave, const QString& campoTexto);
    // Shows the row with this key; no text when none has it.
    void DefineChave(const QVariant& chave);
    QVariant Chave() const { return currentData(); }
    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    void CloseUp();

private:
    void MoveLinha(int indice);

    TQuery* lista_ = nullptr;  // the screen's query, which outlives its combo
    // Qt also hides the list when the window goes (and with it the screen's state): only a list
    // that was open closes up.
    bool aberta_ = false;
};
