#pragma once
// The hook-rack weighing station: the stations' shared screen with the hook rack (its pallet
// number and piece counter, F6 to start or continue one), the piece-traceability counters, and
// the day's pallets with their labels (master and detail) below it.

#include "core/Query.h"
#include "screens/estacao/U_EstacaoDetalhe.h"
#include "stations/U_GradeEstacao.h"

#include <QTimer>

class QGroupBox;
class QTableView;
class TF_PesagemGancheiraImpressora;
class TGradeRodape;
class TModeloConsulta;

class TF_PesagemGancheiraDetalhe : public TF_EstacaoDetalhe {
    Q_OBJECT
public:
    explicit TF_PesagemGancheiraDetalhe(TContextoEstacao& contexto, QWidget* parent = nullptr);
    ~TF_PesagemGancheiraDetalhe() override;

    static inline const QString kSecaoImpressora = QStringLiteral("F_PesagemGancheiraDetalhe");

    TF_PesagemGancheiraImpressora* F_PesagemGancheiraImpressora() const;

    // The pallets of the day (master) and their weighings (detail); Atualiza_Grids reopens both.
    void Atualiza_Grids();

    QToolButton* btnEtiquetaPallet;
    QPushButton* btnGancheira() const { return btnGancheira_; }
    QLabel* lblPallet() const { return lblPallet_; }
    QLabel* lblTerminal() const { return lblTerminal_; }
    QLabel* txtTerminal() const { return txtTerminal_; }
    QLabel* lblContador() const { return lblContador_; }
    QGroupBox* gbRastreabilidadePc() const { return gbRastreabilidadePc_; }
    TGradeRodape* grdPesagemQuarteioPallet() const { return grdPallet_; }
    QTableView* grdPesagemQuarteioEtiquetas() const { return grdEtiquetas_; }
    QTimer* tmMensagem() { return &tmMensagem_; }

    QVariant ValorLinhaGrade(const QString& coluna) const override;
    bool LocalizaLinhaGrade(const QString& coluna, const QVariant& valor) override;
    void AtualizaGrade() override;
    QVariant ValorLinhaPallet(const QString& coluna) const override;
    void MostraPallet(const QString& pallet, const QString& contador) override;
    void DefineTerminal(const QString& texto) override;
    void MostraBotoesEtiqueta(bool visiveis) override;
    void IniciaTemporizadorMensagem() override;
    void MostraRastreabilidade(bool visivel, const QString& codigoProduto,
                               const QVariant& idItemTabelaPcp) override;
    // The piece-traceability counters of the current weighing, shown when the order counts
    // pieces (AtualizaRastreabilidadePecas).
    void AtualizaRastreabilidade();

protected:
    // A hook-rack station of another profile (its grids are the profile's).
    TF_PesagemGancheiraDetalhe(TTipoEstacao tipo, TContextoEstacao& contexto,
                               TTextosTelaEstacao textos, QWidget* parent);
    const TGradesEstacao& grades() const { return grades_; }
    QGroupBox* grpPallet() const { return grpPallet_; }
    // The printer choice stays on while the other label buttons are off.
    bool impressoraSempre_ = true;
    // F9: the pallet label dialog, the pallet given proposed.
    void AbreEtiquetaPallet(const QVariant& pallet);
    TF_ImpressoraEstacao* CriaImpressora() override;
    bool TeclaEstacao(QKeyEvent* key) override;
    void btnEstornoClick() override;
    void btnSegundaViaClick() override;
    void btnSegundaViaGarraoClick() override;

private:
    // F9: the pallet label again, the station's newest pallet proposed.
    void btnEtiquetaPalletClick();
    void monta();
    void montaTopo();
    void montaGrades();
    void mostraEtiquetasDoPallet();
    // Makes the pallet's row the master's current one; false when it is not there.
    bool escolhePallet(const QVariant& pallet);
    void AtualizaRodape();

    TGradesEstacao grades_;
    QGroupBox* grpPallet_;
    QPushButton* btnGancheira_;
    QLabel* lblPallet_;
    QLabel* lblTerminal_;
    QLabel* txtTerminal_;
    QLabel* lblContador_;
    QGroupBox* gbRastreabilidadePc_;
    QLabel* lblRastreabilidade_[4] = {};  // Produzidas, Restante, Peças Totais, Produzidas Grupo
    TGradeRodape* grdPallet_;
    QTableView* grdEtiquetas_;
    TModeloConsulta* modeloPallet_;
    TModeloConsulta* modeloEtiquetas_;
    QTimer tmMensagem_;
};
