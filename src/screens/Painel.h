#pragma once
// A panel whose own caption carries text, drawn centred above the controls it holds. Its layout's
// top margin grows to fit the caption, so the controls below never cover it.

#include <QFrame>

class TPainel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit TPainel(QWidget* parent = nullptr);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Where the caption is drawn, in the panel's coordinates.
    QRect areaLegenda() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int alturaLegenda(int largura) const;
    void reservaLegenda();
    QString caption_;
    int margemBase_ = -1;
};
