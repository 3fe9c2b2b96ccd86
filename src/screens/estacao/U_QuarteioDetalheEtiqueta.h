#pragma once
// "Informe o Número da Etiqueta....": the second copy of stock labels of the station's grid,
// each with a reason, typed or read by the dialog's own serial reader; it stays open for the
// next label until cancelled. Every station opens it (the hook-rack stations as
// TF_PesagemGancheiraDetalheEtiqueta); the rules are the stations' core (TReimpressaoEstacao).

#include "devices/U_ComPort.h"
#include "devices/U_LigacaoDispositivo.h"
#include "devices/U_ParametrizacaoPeriferico.h"
#include "screens/C_Filter5.h"
#include "screens/estacao/U_QuarteioDetalheEstorno.h"
#include "stations/U_ReimpressaoEstacao.h"

#include <memory>

namespace Ui {
class TF_QuarteioDetalheEtiqueta;
}
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class TEstacao;
class TLampada;
class TVisualizacaoEtiqueta;

class TF_QuarteioDetalheEtiqueta : public TFilter5 {
    Q_OBJECT
    // First: the base's application-wide event filter reaches eventFilter while the members
    // below (children of this dialog) are made.
    std::unique_ptr<Ui::TF_QuarteioDetalheEtiqueta> ui_;

public:
    explicit TF_QuarteioDetalheEtiqueta(TEstacao& estacao, QWidget* parent = nullptr);
    ~TF_QuarteioDetalheEtiqueta() override;

    QMenu* PopupMenu1;
    QAction* Ok1;       // "Ok", F5
    QAction* Cancela1;  // "Cancela", F4
    TLigacaoSerial ComPort3{QStringLiteral("ComPort3"), this};
    TComDataPacket ComDataPacket1{this};
    TF_ImpressaoEtiquetasMensagem* F_Mensagem = nullptr;  // created with the dialog
    QString PlayerOK1;

    QString DadosEntrada;
    bool cancelou = false;
    TParametrizacaoPeriferico parametroPeriferico;

    QRadioButton* AdrockRadioButton1() const;  // "Leitor"
    QRadioButton* AdrockRadioButton2() const;  // "Manual"
    TLampada* ComLed3() const;
    QLineEdit* Edit1() const;
    QToolButton* btnPesquisar() const;
    QLineEdit* edtMotivo() const;
    QToolButton* btnMotivo() const;
    QLabel* txtMotivo() const;
    TCamposDetalhes Detalhes() const;
    // The picture of the label the shown one would print as a second copy.
    TVisualizacaoEtiqueta* VisualizacaoEtiqueta() const;

    void ComDataPacket1Packet(const QString& pacote);

protected:
    void FormShow() override;
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    void done(int resultado) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void AdrockRadioButton1Click();
    void AdrockRadioButton2Click();
    void Edit1Exit();
    void btnMotivoClick();
    // false: an unknown reason (told; the focus stays).
    bool edtMotivoExit();
    // true: the key was the reason field's own (F3 runs the reason search where the profile
    // says so).
    bool edtMotivoKeyDown(QKeyEvent* key);
    void Ok1Click();
    void LeEtiquetaEstoque(const TCodigoEstoque& codigo);
    void MostraEtiqueta(const TRegistro& etiqueta);
    // Draws the second copy's job without printing it or marking the copy.
    void MostraImagem(const TRegistro& etiqueta);
    void LimpaDetalhes();
    void AtualizaLampada();
    bool leitorSerial() const;

    TEstacao& estacao_;
    TReimpressaoEstacao reimpressao_;
    TRegistro etiqueta_;  // the label shown
    TSaidaCampo saida_;
    bool fechada_ = true;
};
