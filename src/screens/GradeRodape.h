#pragma once
// A grid with a footer row under its columns (counts, sums), kept aligned with the columns as
// they are resized or scrolled.

#include <QTableView>
#include <QWidget>

#include <map>

class TRodapeGrade;

class TGradeRodape : public QWidget {
    Q_OBJECT
public:
    explicit TGradeRodape(QWidget* parent = nullptr);

    QTableView* grade() const { return grade_; }
    void setRodape(int coluna, const QString& texto);
    QString rodape(int coluna) const;
    void limpaRodape();

private:
    QTableView* grade_;
    TRodapeGrade* rodape_;
};
