#pragma once
// A station's dialog that takes a label typed into its field or read by the dialog's own serial
// reader (CR LF framed): "Leitor" or "Manual" chosen at show by the workstation's reader type,
// the reader port open while the dialog is, "<F8> Con&figurar", F5 OK and F4 Cancel, the focused
// radio button in red. A descendant sets up its .ui, hands over its entry widgets and says what
// each entry and a code read do.

#include "devices/U_ComPort.h"
#include "devices/U_LigacaoDispositivo.h"
#include "devices/U_ParametrizacaoPeriferico.h"
#include "screens/C_Filter5.h"
#include "screens/SaidaCampo.h"

class QLineEdit;
class QRadioButton;
class TEstacao;
class TF_ImpressaoEtiquetasMensagem;

// The label message dialog with only its "&OK" button, the text in its label.
void MensagemEtiqueta(TF_ImpressaoEtiquetasMensagem& mensagem, const QString& texto);

// The widgets of a descendant's .ui the reader and the entry choice work on.
struct TCamposLeitor {
    QRadioButton* rdbEntradaLeitor;
    QRadioButton* rdbEntradaManual;
    QLineEdit* edtEtiqueta;
    QToolButton* btnPesquisar;  // looks the field up, as leaving it does
};

class TDialogoLeitor : public TFilter5 {
    Q_OBJECT
    // First: the base's application-wide event filter reaches eventFilter while the members
    // below (children of this dialog) are made.
    TCamposLeitor campos_{};

public:
    TDialogoLeitor(TEstacao& estacao, QWidget* parent);
    ~TDialogoLeitor() override;

    QToolButton* btnConfigurar;
    TLigacaoSerial ComPortLeitor{QStringLiteral("ComPortLeitor"), this};
    TComDataPacket ComDataPacketLeitor{this};
    TF_ImpressaoEtiquetasMensagem* F_Mensagem = nullptr;  // created with the dialog

    TParametrizacaoPeriferico parametroPeriferico;  // the station's, at show
    QString CodBarra;                               // the last code read

    QRadioButton* rdbEntradaLeitor() const { return campos_.rdbEntradaLeitor; }
    QRadioButton* rdbEntradaManual() const { return campos_.rdbEntradaManual; }
    QLineEdit* edtEtiqueta() const { return campos_.edtEtiqueta; }
    QToolButton* btnPesquisar() const { return campos_.btnPesquisar; }

    // A code read: into the label field, answered by CodigoLido, then the focus moves on.
    void ComDataPacketLeitorPacket(const QString& pacote);

protected:
    // Once, after the descendant's .ui is set up.
    void LigaCampos(const TCamposLeitor& campos);

    // The entry chosen by the reader type (its click handler run) and the reader port opened.
    void FormShow() override;
    // F5 OK, F4 Cancel, F8 "Configurar".
    void FormKeyDown(QKeyEvent* key) override;
    void done(int resultado) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    virtual void rdbEntradaLeitorClick() = 0;
    virtual void rdbEntradaManualClick() = 0;
    virtual void edtEtiquetaExit() = 0;
    // The code just put into the label field.
    virtual void CodigoLido() = 0;

    TEstacao& estacao_;

private:
    void FormCreate();
    void FormClose();
    void btnConfigurarClick();
    void ComPortLeitorAfterOpen();
    bool leitorSerial() const;

    TSaidaCampo saida_;
    bool fechada_ = true;
};
