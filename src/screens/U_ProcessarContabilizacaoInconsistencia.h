#pragma once
// The accounting inconsistencies of a failed online posting: a grid with their count and an A4
// report of them.

#include "core/Query.h"
#include "screens/C_Form5.h"

#include <memory>

namespace Ui {
class TF_ProcessarContabilizacaoInconsistencia;
}
class QPrinter;
class TGradeRodape;
class TModeloConsulta;

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QToolButton* B_Imprime;
    TQuery Q_Inconsistencia;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void Q_InconsistenciaReabre();
    int QuantidadeInconsistencias() const;
    TGradeRodape* cxGrid1() const;
    // The report, page by page, on any printer (a PDF file in tests).
    void Imprime(QPrinter& impressora);

private:
    void FormCreate();
    void B_ImprimeClick();

    std::unique_ptr<Ui::TF_ProcessarContabilizacaoInconsistencia> ui_;
    TModeloConsulta* modelo_;
};
