#pragma once
// The quarter weighing station: the stations' shared screen with the line's weighings of the
// order below it, F6 for manual entry and the quarter's reversal and second-copy dialogs.

#include "core/Query.h"
#include "screens/estacao/U_EstacaoDetalhe.h"
#include "stations/U_GradeEstacao.h"

class TF_QuarteioImpressora;
class TGradeRodape;
class TModeloConsulta;

class TF_QuarteioDetalhe : public TF_EstacaoDetalhe {
    Q_OBJECT
public:
    // The list's context: read for the chosen line, order, parameters and date.
    explicit TF_QuarteioDetalhe(TContextoEstacao& contexto, QWidget* parent = nullptr);
    ~TF_QuarteioDetalhe() override;

    TF_QuarteioImpressora* F_QuarteioImpressora() const;

    // Grid of the line's weighings of the order and date, a page of the newest with the day's
    // totals below (Atualiza_Grids reopens it).
    void Atualiza_Grids();
    TGradeRodape* grdPesagemQuarteio() const { return grdPesagemQuarteio_; }

    // The printer port's section in the workstation file: the screen's component name.
    static inline const QString kSecaoImpressora = QStringLiteral("F_QuarteioDetalhe");

    QVariant ValorLinhaGrade(const QString& coluna) const override;
    bool LocalizaLinhaGrade(const QString& coluna, const QVariant& valor) override;
    void AtualizaGrade() override;

protected:
    TF_ImpressoraEstacao* CriaImpressora() override;
    bool TeclaEstacao(QKeyEvent* key) override;
    void btnEstornoClick() override;
    void btnSegundaViaClick() override;
    void btnSegundaViaGarraoClick() override;

private:
    void AtualizaRodape();

    TGradesEstacao grades_;
    TGradeRodape* grdPesagemQuarteio_;
    TModeloConsulta* modelo_;
};
