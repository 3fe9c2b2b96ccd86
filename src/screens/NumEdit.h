#pragma once
// Numeric entry: only digits, one decimal separator and a sign toggle get in; the value is shown
// with thousands separators when the control is not being edited; a range is checked on exit.

#include <QLineEdit>

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    Qt::Alignment Alignment() const { return alignment(); }
    void SetAlignment(Qt::Alignment a) { setAlignment(a); }
    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals);
    bool ShowSeparator() const { return showSeparator_; }
    void SetShowSeparator(bool on);
    double MinValue = 0;  // MinValue and MaxValue both 0: no range
    double MaxValue = 0;

    double Value() const;
    void SetValue(double value);
    // The value a text stands for: its digits and first decimal separator, negative when it
    // starts with "-"; everything else is dropped.
    double ValorDoTexto(const QString& texto) const;

Q_SIGNALS:
    // OnOutOfRange: the operator left the control with a value outside the range.
    void OutOfRange();
    // OnExit: the control was left with an acceptable value.
    void Saida();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void reescreve();
    bool tudoSelecionado() const;
    bool trataTecla(QKeyEvent* event);  // false: rejected
    bool foraDaFaixa() const;

    int decimals_ = 2;
    bool showSeparator_ = true;
    bool cliqueDeEntrada_ = false;  // the focus came with a press not yet delivered
    bool arrastoIgnorado_ = false;  // the press selected everything; until its release
};
