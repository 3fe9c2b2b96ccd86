#pragma once
// Sends the ticked graphic files of the selection screen's file list to the port, with a log
// line and a status per file and the final count of failures.

#include "labels/U_PacoteGRF.h"
#include "screens/C_Form5.h"

#include <memory>
#include <vector>

namespace Ui {
class TF_ImpressaoEtiquetaInternaGRF_Enviar;
}
class QLabel;
class QPlainTextEdit;
class QTableView;
class TModeloMarcacao;

class TF_ImpressaoEtiquetaInternaGRF_Enviar : public TF_Single_Form5 {
    Q_OBJECT
public:
    // Works on `arquivos`, the file list of the screen that creates it.
    explicit TF_ImpressaoEtiquetaInternaGRF_Enviar(std::vector<TArquivoGRF>& arquivos,
                                                   QWidget* parent = nullptr);
    ~TF_ImpressaoEtiquetaInternaGRF_Enviar() override;

    QToolButton* btnEnviar;
    QString porta;  // given by the creator before showing

    QTableView* grdArquivos() const;
    QPlainTextEdit* mmoLog() const;
    QLabel* lblPorta() const;

protected:
    void FormShow() override;
    void FormKeyDown(QKeyEvent* key) override;

private:
    void btnEnviarClick();

    std::vector<TArquivoGRF>& arquivos_;
    std::unique_ptr<Ui::TF_ImpressaoEtiquetaInternaGRF_Enviar> ui_;
    TModeloMarcacao* modelo_;
};
