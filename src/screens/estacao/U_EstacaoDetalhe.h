#pragma once
// The screen the weighing stations share: the carcass label, the product and its tare, the
// storage address, the weight panel, the message line and the toolbar of every station. The
// station's rules live in TEstacao; this screen shows them on widgets (TTelaEstacao) and hands
// every event to it. A station's screen adds only its own parts (its grids, its keys, its
// dialogs) below and beside these.

#include "screens/C_Form5.h"
#include "stations/U_Estacao.h"
#include "stations/U_TelaEstacao.h"

#include <memory>

namespace Ui {
class TF_EstacaoDetalhe;
}
class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TComboLookup;
class TF_ImpressoraEstacao;
class TLampada;
class TNumEdit;

// What the stations' screens call differently.
struct TTextosTelaEstacao {
    QString titulo;
    QString secaoImpressora;  // the screen's component name: its printer port's section
    QString manualID;         // chkManual's caption, with its key
    QString tara;             // the weight panel's middle and right captions
    QString liquido;
};

class TF_EstacaoDetalhe : public TF_Single_Form5, public TTelaEstacao {
    Q_OBJECT
public:
    ~TF_EstacaoDetalhe() override;

    TEstacao& estacao() { return *estacao_; }
    TF_ImpressoraEstacao* impressora() const { return impressora_; }

    QToolButton* btnAbrirPesagem;
    QToolButton* btnEstorno;
    QToolButton* btnUltimaEtiqueta;
    QToolButton* btnSegundaViaGarrao;
    QToolButton* btnSegundaVia;
    QToolButton* btnImpressora;

    QLineEdit* edtManualID() const;
    QCheckBox* chkManual() const;
    QLineEdit* edtProduto() const;
    QToolButton* btnProduto() const;
    QLabel* txtProduto() const;
    TNumEdit* edtTara() const;
    TComboLookup* cbxEnderecamento() const;
    QPushButton* btnConfirma() const;
    TLampada* LedConfirma() const;
    QCheckBox* chkPesagemAuto() const;
    QLabel* txtOrdemProducao() const;
    QLabel* txtPesoBruto() const;
    QLabel* txtTara() const;
    QLabel* txtPesoLiquido() const;
    QLabel* lblPesagemDesativada() const;
    QLabel* lblMensagem() const;
    QLabel* txtTipo() const;    // the carcass piece type shown
    QWidget* grpBanda() const;  // the side panel

    // TTelaEstacao: the station's fields and what it shows, over the widgets. The grid's are
    // the station screen's own.
    QString TextoID() const override;
    void DefineTextoID(const QString& texto) override;
    QString TextoProduto() const override;
    void DefineTextoProduto(const QString& texto) override;
    void DefineDescricaoProduto(const QString& texto) override;
    std::optional<double> ValorTara() const override;
    void DefineTara(double tara) override;
    QVariant EnderecoEscolhido() const override;
    QString TextoEndereco() const override;
    void DefineEndereco(const QVariant& chave) override;
    bool ManualID() const override;
    void DefineManualID(bool marcado) override;
    bool PesagemAutomatica() const override;
    void DefineOrdemProducao(const QString& texto) override;
    void DefineMensagem(const QString& texto) override;
    QString PortaImpressora() const override;
    void MostraPesagemAberta(bool aberta) override;
    void MostraPainelZerado() override;
    void MostraPesos(const QString& bruto, const QString& tara, const QString& liquido) override;
    void LiberaConfirmacao(bool liberar) override;
    bool ConfirmacaoLiberada() const override;
    void BloqueiaPesagem() override;
    void LiberaProduto(bool liberar) override;
    bool ProdutoEditavel() const override;
    void IDEditavel(bool editavel) override;
    bool IDAceitaFoco() const override;
    void MostraDadosEtiqueta(const TQuery* dados) override;
    void MostraBotoesEtiqueta(bool visiveis) override;
    void CarregaEnderecos(TQuery& enderecos) override;
    void Foco(TCampoEstacao campo) override;
    void FocoProximo() override;
    void ClicaConfirma() override;
    void SomOK() override;
    double PesoPecaMostrado() const override;
    void LiberaEnderecoETara(bool liberar) override;
    void ExibeAlerta(const QString& texto, int tamanho) override;
    void ExibeAlertaLinhas(const QString& texto, int tamanhoPainel, int tamanhoTexto) override;
    void ExibeMensagemPadrao(const QString& texto, int tamanho, bool somErro) override;
    void CaixaErro(const QString& texto) override;
    void CaixaAviso(const QString& texto) override;
    void CaixaAtencao(const QString& texto) override;
    bool Pergunta(const QString& texto) override;
    void ErroNaoPrevisto(std::exception_ptr erro) override;
    QString LoginAprovacao() override;
    void MostraBanda(const TPainelBanda& banda) override;

protected:
    // The weight panel and the label field grow with the window: a panel PC's 1024×768 keeps
    // every control in sight, a 1920×1080 screen shows the weights larger.
    void resizeEvent(QResizeEvent* event) override;

    TF_EstacaoDetalhe(const TPerfilEstacao& perfil, TContextoEstacao& contexto,
                      TTextosTelaEstacao textos, QWidget* parent);
    // The station screen's constructor ends with it: FormCreate, with the screen complete.
    void Inicia();

    // Where a station screen puts its own parts: below the carcass group, and under the panel.
    QBoxLayout* layoutEstacao() const;
    QBoxLayout* layoutTopoEstacao() const;
    // The weighing group's grid (its first row: the order), and the carcass label group.
    QGridLayout* layoutPesagem() const;
    QLabel* lblOrdemProducao() const;
    QWidget* grpEtiqueta() const;
    // A field's exit handler refused: the focus goes back to it, and the control it had gone to
    // counts as neither entered nor left.
    void VoltaFoco(QWidget* campo);
    // Runs a field's exit handler unless that handler is already running (a handler that moves
    // the focus would otherwise enter itself again).
    void Sai(QWidget* campo, const std::function<void()>& handler);
    TContextoEstacao& contexto() const { return contexto_; }
    bool BotaoVisivel(QToolButton* botao) const;
    void MostraBotao(QToolButton* botao, bool visivel);

    // What each station screen has of its own.
    virtual TF_ImpressoraEstacao* CriaImpressora() = 0;
    // The keys only this station has; true when the key was its.
    virtual bool TeclaEstacao(QKeyEvent* key) = 0;
    virtual void btnEstornoClick() = 0;
    virtual void btnSegundaViaClick() = 0;
    virtual void btnSegundaViaGarraoClick() = 0;
    // F5 or "Pesagem Automática": the station's confirmation.
    virtual void btnConfirmaClick();

    void FormShow() override;
    void FormKeyDown(QKeyEvent* key) override;
    // Every way out of the dialog (Sair, Esc, the window's close) passes here: FormClose.
    void done(int resultado) override;
    // Focus changes of the fields with exit and enter handlers.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void edtManualIDChange();
    void btnProdutoClick();
    void cbxEnderecamentoExit();
    void btnUltimaEtiquetaClick();
    void btnImpressoraClick();
    TContextoEstacao& contexto_;
    const TTextosTelaEstacao textos_;
    std::unique_ptr<Ui::TF_EstacaoDetalhe> ui_;
    TF_ImpressoraEstacao* impressora_ = nullptr;  // owned by this screen (Qt parent)
    QWidget* saindo_ = nullptr;                   // the field whose exit handler runs
    bool fechada_ = true;                         // FormClose ran since the last show
    bool voltandoFoco_ = false;  // the focus goes back to a field that refused its exit
    TPainelBanda banda_;         // what the side panel shows
    // Last: it holds a reference to this screen and goes before the widgets.
    std::unique_ptr<TEstacao> estacao_;
};
