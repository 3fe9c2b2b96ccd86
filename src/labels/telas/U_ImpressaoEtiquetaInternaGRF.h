#pragma once
// The graphic package selection: every package with a tick box (the ones the list screen's
// layouts need ticked in advance), the layouts themselves, the port screen, and the way to the
// sending screen with the files of the ticked packages. The list screen leaves its layouts in
// VORTA.CLAUSULA_IN key 99 before showing it.

#include "labels/U_PacoteGRF.h"
#include "screens/C_Form5.h"

#include <memory>
#include <vector>

namespace Ui {
class TF_ImpressaoEtiquetaInternaGRF;
}
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class TModeloMarcacao;

class TF_ImpressaoEtiquetaInternaGRF : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaInternaGRF(QWidget* parent = nullptr);
    ~TF_ImpressaoEtiquetaInternaGRF() override;

    QToolButton* btnConfirmar;  // "&Arquivos"
    QToolButton* btnPorta;

    // Kept in memory only: tick marks and statuses are never written back.
    std::vector<TPacoteGRF> pacotes;
    std::vector<TLayoutGRF> layouts;
    std::vector<TArquivoGRF> arquivos;  // the file list the sending screen works on

    QTabWidget* pgcPacotes() const;
    QTableView* grdPacotes() const;
    QTableView* grdLayouts() const;
    QPushButton* btnSelecionarTodos() const;
    QPushButton* btnDesmarcarTodos() const;
    QPushButton* btnInverterSelecao() const;

protected:
    void FormKeyDown(QKeyEvent* key) override;
    void B_SairClick() override;
    void FormShow() override;

private:
    void btnConfirmarClick();
    void btnPortaClick();
    void btnSelecionarTodosClick();
    void btnDesmarcarTodosClick();
    void btnInverterSelecaoClick();

    std::unique_ptr<Ui::TF_ImpressaoEtiquetaInternaGRF> ui_;
    TModeloMarcacao* modeloPacotes_;
    QStandardItemModel* modeloLayouts_;
};
