#pragma once
// The chilling shrink report of a line's carcass sides, opened from both weighing lists: the
// day's figures, the shrink by hour, the sides outside their expected range and the incomplete
// sides; printed on A4 (a PDF file in tests).

#include "screens/C_Form5.h"
#include "stations/U_RelatorioQuebra.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TF_RelatorioQuebra;
}
class QPainter;
class QPrinter;
class QTableWidget;

// Bars of the mean shrink per hour.
class TGraficoQuebra : public QWidget {
    Q_OBJECT
public:
    explicit TGraficoQuebra(QWidget* parent = nullptr) : QWidget(parent) {}
    void Define(std::vector<TQuebraHora> horas);
    const std::vector<TQuebraHora>& Horas() const { return horas_; }
    // Drawn on screen and on the printed page alike.
    static void Desenha(QPainter& p, const QRect& area, const std::vector<TQuebraHora>& horas);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TQuebraHora> horas_;
};

class TF_RelatorioQuebra : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_RelatorioQuebra(int idLinhaProducao, const QString& descricaoLinha, const QDate& inicio,
                       const QDate& fim, QWidget* parent = nullptr);
    ~TF_RelatorioQuebra() override;

    QToolButton* B_Imprime;
    const TRelatorioQuebra& Relatorio() const { return relatorio_; }
    QTableWidget* grdResumo() const;
    QTableWidget* grdForaDaFaixa() const;
    QTableWidget* grdIncompletas() const;
    TGraficoQuebra* grfHora() const;
    void Carrega();
    void Imprime(QPrinter& impressora);

private:
    void B_ImprimeClick();

    const int idLinha_;
    const QString descricaoLinha_;
    const QDate inicio_;
    const QDate fim_;
    TRelatorioQuebra relatorio_;
    std::unique_ptr<Ui::TF_RelatorioQuebra> ui_;
};
