#include "screens/GradeRodape.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

class TRodapeGrade : public QWidget {
public:
    TRodapeGrade(QTableView* grade, QWidget* parent) : QWidget(parent), grade_(grade) {
        setFixedHeight(fontMetrics().height() + 10);
        auto atualiza = [this] { update(); };
        connect(grade->horizontalHeader(), &QHeaderView::sectionResized, this, atualiza);
        connect(grade->horizontalHeader(), &QHeaderView::sectionMoved, this, atualiza);
        connect(grade->horizontalScrollBar(), &QScrollBar::valueChanged, this, atualiza);
    }
    std::map<int, QString> textos;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(rect().topLeft(), rect().topRight());
        p.setPen(palette().color(QPalette::WindowText));
        const QHeaderView* cabecalho = grade_->horizontalHeader();
        // The grid and the footer are siblings: measure both from their common parent.
        const int deslocamento = grade_->viewport()->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
        for (const auto& [coluna, texto] : textos) {
            if (cabecalho->isSectionHidden(coluna)) continue;
            const QRect area(deslocamento + cabecalho->sectionViewportPosition(coluna) + 3, 0,
                             cabecalho->sectionSize(coluna) - 6, height());
            const auto alinhamento =
                grade_->model() ? grade_->model()
                                      ->headerData(coluna, Qt::Horizontal, Qt::TextAlignmentRole)
                                      .value<Qt::Alignment>()
                                : Qt::Alignment();
            p.drawText(
                area, static_cast<int>((alinhamento & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter),
                texto);
        }
    }

private:
    QTableView* grade_;
};

TGradeRodape::TGradeRodape(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    grade_ = new QTableView(this);
    grade_->setObjectName(QStringLiteral("grade"));
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->verticalHeader()->setVisible(false);
    grade_->setAlternatingRowColors(true);
    rodape_ = new TRodapeGrade(grade_, this);
    layout->addWidget(grade_);
    layout->addWidget(rodape_);
}

void TGradeRodape::setRodape(int coluna, const QString& texto) {
    rodape_->textos[coluna] = texto;
    rodape_->update();
}

QString TGradeRodape::rodape(int coluna) const {
    const auto it = rodape_->textos.find(coluna);
    return it == rodape_->textos.end() ? QString() : it->second;
}

void TGradeRodape::limpaRodape() {
    rodape_->textos.clear();
    rodape_->update();
}
