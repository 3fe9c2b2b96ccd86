#pragma once
// A panel whose own caption carries text, drawn centred above the controls it holds.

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect areaLegenda() const;
    int alturaLegenda(int largura) const;
    QString caption_;
};
