#pragma once
// The smaller-cut station of a deboning line: the hook-rack station without carcass labels. The
// operator keeps or changes the production order, chooses the product from its items and weighs
// pieces hung on a hook rack ("Gancheira" ticked) or one by one, each then a pallet of its own.

#include "gancheira/U_PesagemGancheiraDetalhe.h"

class QCheckBox;
class QLineEdit;

class TF_PesagemGancheiraDetalheCorteMenor : public TF_PesagemGancheiraDetalhe {
    Q_OBJECT
public:
    explicit TF_PesagemGancheiraDetalheCorteMenor(TContextoEstacao& contexto,
                                                  QWidget* parent = nullptr);
    ~TF_PesagemGancheiraDetalheCorteMenor() override;

    static inline const QString kSecaoImpressora =
        QStringLiteral("F_PesagemGancheiraDetalheCorteMenor");

    QLineEdit* edtOrdemProducao() const { return edtOrdemProducao_; }
    QToolButton* btnOrdemProducao() const { return btnOrdemProducao_; }
    QCheckBox* chkGancheira() const { return chkGancheira_; }

    QVariant ValorLinhaGrade(const QString& coluna) const override;
    void DefineOrdemProducao(const QString& texto) override;
    QString TextoOrdem() const override;
    void LiberaProduto(bool liberar) override;
    void Foco(TCampoEstacao campo) override;
    void MostraPallet(const QString&, const QString&) override {}
    void IniciaTemporizadorMensagem() override {}

protected:
    void FormShow() override;
    void FormKeyDown(QKeyEvent* key) override;
    bool TeclaEstacao(QKeyEvent* key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaOrdem();
    void chkGancheiraClick();
    void btnOrdemProducaoClick();
    void edtOrdemProducaoExit();
    // After F1: the hook-rack button follows the mode while a weighing is open.
    void depoisAbrirPesagem();

    QLineEdit* edtOrdemProducao_;
    QToolButton* btnOrdemProducao_;
    QCheckBox* chkGancheira_;
};
