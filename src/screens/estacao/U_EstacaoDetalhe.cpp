#include "screens/estacao/U_EstacaoDetalhe.h"

#include "core/U_Formatos.h"
#include "labels/telas/C_ImpressoraEstacao.h"
#include "screens/ComboLookup.h"
#include "screens/Guarda.h"
#include "screens/Lampada.h"
#include "screens/NumEdit.h"
#include "screens/SaidaCampo.h"
#include "screens/Som.h"
#include "screens/U_Mensagens.h"
#include "screens/U_VerificaSenha.h"
#include "screens/pesquisa/U_Pesquisas.h"
#include "stations/U_ReimpressaoEstacao.h"
#include "ui_U_EstacaoDetalhe.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

namespace {

// "Contendo", third of the lookup's operators.
constexpr int kOperadorContendo = 3;
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
const QString kPesoZero = QStringLiteral("0.000");
// F1's caption in each state, and its colour.
const QString kCorAbrir = QStringLiteral("color: #007a00; font-weight: bold;");
const QString kCorEncerrar = QStringLiteral("color: #c00000; font-weight: bold;");

}  // namespace

TF_EstacaoDetalhe::TF_EstacaoDetalhe(const TPerfilEstacao& perfil, TContextoEstacao& contexto,
                                     TTextosTelaEstacao textos, QWidget* parent)
    : TF_Single_Form5(parent),
      contexto_(contexto),
      textos_(std::move(textos)),
      ui_(std::make_unique<Ui::TF_EstacaoDetalhe>()) {
    setObjectName(textos_.secaoImpressora);
    ui_->setupUi(Conteudo());
    setWindowTitle(textos_.titulo);
    ui_->chkManual->setText(textos_.manualID);
    ui_->lblTara->setText(textos_.tara);
    ui_->lblPesoLiquido->setText(textos_.liquido);
    btnAbrirPesagem = AdicionaBotao(QStringLiteral("btnAbrirPesagem"), tr("F1-&Abrir Pesagem"),
                                    tr("Inicia Leitura de Pesos da Balança"));
    btnAbrirPesagem->setStyleSheet(kCorAbrir);
    btnEstorno = AdicionaBotao(QStringLiteral("btnEstorno"), tr("Ctrl+F2-&Estorno"),
                               tr("Estorna última Pesagem"));
    btnUltimaEtiqueta = AdicionaBotao(QStringLiteral("btnUltimaEtiqueta"),
                                      tr("Ctrl+F3-&Última Etiqueta"), tr("Última Etiqueta"));
    btnSegundaViaGarrao =
        AdicionaBotao(QStringLiteral("btnSegundaViaGarrao"), tr("F10-2ª Via Etiq.&Garrão"),
                      tr("Segunda Via de Etiqueta Garrão"));
    btnSegundaVia = AdicionaBotao(QStringLiteral("btnSegundaVia"), tr("F11-2ª &Via Etiq.Estoque"),
                                  tr("Segunda Via Etiqueta Estoque"));
    btnImpressora = AdicionaBotao(QStringLiteral("btnImpressora"), tr("&Impressora"),
                                  tr("Configuração de Etiqueta"));

    ui_->edtTara->SetDecimals(3);
    ui_->edtTara->SetAlignment(kDireita);
    ui_->txtProduto->setText(tr("Tipo"));
    ui_->lblPesagemDesativada->hide();
    // The side panel only where the station checks pieces against their carcass side.
    ui_->grpBanda->setVisible(perfil.guardaCarcaca);

    estacao_ = std::make_unique<TEstacao>(perfil, contexto_, *this);

    Conecta(btnAbrirPesagem, &QToolButton::clicked, this,
            [this] { estacao_->btnAbrirPesagemClick(); });
    Conecta(btnEstorno, &QToolButton::clicked, this, [this] {
        if (btnEstorno->isEnabled()) btnEstornoClick();
    });
    Conecta(btnUltimaEtiqueta, &QToolButton::clicked, this,
            &TF_EstacaoDetalhe::btnUltimaEtiquetaClick);
    Conecta(btnSegundaViaGarrao, &QToolButton::clicked, this, [this] {
        if (btnSegundaViaGarrao->isEnabled()) btnSegundaViaGarraoClick();
    });
    Conecta(btnSegundaVia, &QToolButton::clicked, this, [this] {
        if (btnSegundaVia->isEnabled()) btnSegundaViaClick();
    });
    Conecta(btnImpressora, &QToolButton::clicked, this, &TF_EstacaoDetalhe::btnImpressoraClick);
    Conecta(ui_->chkManual, &QCheckBox::clicked, this, [this] { estacao_->chkManualClick(); });
    Conecta(ui_->edtManualID, &QLineEdit::textEdited, this, &TF_EstacaoDetalhe::edtManualIDChange);
    Conecta(ui_->btnProduto, &QToolButton::clicked, this, &TF_EstacaoDetalhe::btnProdutoClick);
    Conecta(ui_->edtTara, &TNumEdit::Saida, this, [this] { estacao_->edtTaraExit(); });
    Conecta(ui_->btnConfirma, &QPushButton::clicked, this, [this] { btnConfirmaClick(); });
    // The other fields' enter and exit handlers come through eventFilter.
}

TF_EstacaoDetalhe::~TF_EstacaoDetalhe() {
    // The station goes before the widgets: no focus change may reach it any more, and the
    // combo, which follows one of its queries, moves no row.
    qApp->removeEventFilter(this);
    ui_->cbxEnderecamento->blockSignals(true);
}

void TF_EstacaoDetalhe::Inicia() {
    Guarda([this] { FormCreate(); });
}

QBoxLayout* TF_EstacaoDetalhe::layoutEstacao() const {
    return ui_->layoutEstacao;
}

QBoxLayout* TF_EstacaoDetalhe::layoutTopoEstacao() const {
    return ui_->layoutTopoEstacao;
}

QGridLayout* TF_EstacaoDetalhe::layoutPesagem() const {
    return ui_->layoutPesagem;
}

QLabel* TF_EstacaoDetalhe::lblOrdemProducao() const {
    return ui_->lblOrdemProducao;
}

QWidget* TF_EstacaoDetalhe::grpEtiqueta() const {
    return ui_->grpEtiqueta;
}

// --- controls ------------------------------------------------------------------------------

QLineEdit* TF_EstacaoDetalhe::edtManualID() const {
    return ui_->edtManualID;
}
QCheckBox* TF_EstacaoDetalhe::chkManual() const {
    return ui_->chkManual;
}
QLineEdit* TF_EstacaoDetalhe::edtProduto() const {
    return ui_->edtProduto;
}
QToolButton* TF_EstacaoDetalhe::btnProduto() const {
    return ui_->btnProduto;
}
QLabel* TF_EstacaoDetalhe::txtProduto() const {
    return ui_->txtProduto;
}
TNumEdit* TF_EstacaoDetalhe::edtTara() const {
    return ui_->edtTara;
}
TComboLookup* TF_EstacaoDetalhe::cbxEnderecamento() const {
    return ui_->cbxEnderecamento;
}
QPushButton* TF_EstacaoDetalhe::btnConfirma() const {
    return ui_->btnConfirma;
}
TLampada* TF_EstacaoDetalhe::LedConfirma() const {
    return ui_->LedConfirma;
}
QCheckBox* TF_EstacaoDetalhe::chkPesagemAuto() const {
    return ui_->chkPesagemAuto;
}
QLabel* TF_EstacaoDetalhe::txtOrdemProducao() const {
    return ui_->txtOrdemProducao;
}
QLabel* TF_EstacaoDetalhe::txtPesoBruto() const {
    return ui_->txtPesoBruto;
}
QLabel* TF_EstacaoDetalhe::txtTara() const {
    return ui_->txtTara;
}
QLabel* TF_EstacaoDetalhe::txtPesoLiquido() const {
    return ui_->txtPesoLiquido;
}
QLabel* TF_EstacaoDetalhe::lblPesagemDesativada() const {
    return ui_->lblPesagemDesativada;
}
QLabel* TF_EstacaoDetalhe::lblMensagem() const {
    return ui_->lblMensagem;
}
QLabel* TF_EstacaoDetalhe::txtTipo() const {
    return ui_->txtTipo;
}
bool TF_EstacaoDetalhe::BotaoVisivel(QToolButton* botao) const {
    for (QAction* acao : ToolBar1()->actions())
        if (ToolBar1()->widgetForAction(acao) == botao) return acao->isVisible();
    return false;
}

void TF_EstacaoDetalhe::MostraBotao(QToolButton* botao, bool visivel) {
    // A toolbar shows its widgets through their actions.
    for (QAction* acao : ToolBar1()->actions())
        if (ToolBar1()->widgetForAction(acao) == botao) acao->setVisible(visivel);
}

// --- lifecycle -----------------------------------------------------------------------------

void TF_EstacaoDetalhe::FormCreate() {
    estacao_->FormCreate();
    impressora_ = CriaImpressora();
}

void TF_EstacaoDetalhe::FormShow() {
    fechada_ = false;
    // The station takes its screen's room, whatever its design size: never larger than the
    // screen (a panel PC), all of it on a large one. The title bar's height is an estimate
    // before the window manager has framed the window.
    if (const QScreen* tela = screen()) {
        const QRect area = tela->availableGeometry();
        const QSize moldura = frameGeometry().size() - geometry().size();
        const QSize livre =
            area.size() - (moldura.isEmpty() ? QSize(0, 32) : moldura).expandedTo(QSize(0, 0));
        resize(livre.expandedTo(minimumSizeHint()));
        move(area.topLeft());
    }
    estacao_->FormShow();
    impressora_->LePortaImpressora(textos_.secaoImpressora);
}

void TF_EstacaoDetalhe::FormClose() {
    estacao_->FormClose();
    try {
        impressora_->GravaPortaImpressora(textos_.secaoImpressora);
    } catch (const std::runtime_error&) {
        // A workstation file that cannot be written keeps the station's closing quiet.
    }
}

void TF_EstacaoDetalhe::done(int resultado) {
    if (!std::exchange(fechada_, true)) Guarda([this] { FormClose(); });
    TF_Single_Form5::done(resultado);
}

// --- size ----------------------------------------------------------------------------------

void TF_EstacaoDetalhe::resizeEvent(QResizeEvent* event) {
    TF_Single_Form5::resizeEvent(event);
    const auto tamanho = [](QWidget* w, int pontos) {
        if (w->font().pointSize() == pontos) return;
        QFont f = w->font();
        f.setPointSize(pontos);
        w->setFont(f);
    };
    // About a 48th of the width (the three weights share the panel beside the weighing group,
    // about 0.4 of the window at that size, so the panel never widens the window by itself),
    // bounded by the height on wide, low screens.
    const int peso = std::clamp(std::min(width() / 48, height() / 18), 16, 64);
    for (QLabel* l : {ui_->txtPesoBruto, ui_->txtTara, ui_->txtPesoLiquido}) tamanho(l, peso);
    tamanho(ui_->edtManualID, std::clamp(width() / 60, 16, 30));
    // The side panel's weights, read from the scale as well: by the height alone, since the
    // labels' width bounds how narrow the window may get.
    for (QLabel* l : {ui_->txtBandaPesoQuente, ui_->txtBandaTraseiro, ui_->txtBandaPonta,
                      ui_->txtBandaDianteiro, ui_->txtBandaTotal, ui_->txtBandaQuebra})
        tamanho(l, std::clamp(height() / 50, 13, 24));
}

// --- keys and focus ------------------------------------------------------------------------

void TF_EstacaoDetalhe::FormKeyDown(QKeyEvent* key) {
    const bool ctrl = key->modifiers().testFlag(Qt::ControlModifier);
    switch (key->key()) {
        case Qt::Key_F1:
            btnAbrirPesagem->click();
            break;
        case Qt::Key_F2:
            ui_->chkManual->setFocus(Qt::ShortcutFocusReason);
            if (ctrl) btnEstorno->click();
            break;
        case Qt::Key_F3: {
            const bool noProduto = focusWidget() == ui_->edtProduto;
            ui_->edtProduto->setFocus(Qt::ShortcutFocusReason);
            if (ctrl) btnUltimaEtiqueta->click();
            // Inside the product field, F3 also opens the product search; Ctrl+F3 only reprints.
            if (noProduto && !ctrl) btnProdutoClick();
            break;
        }
        case Qt::Key_F4:
            ui_->cbxEnderecamento->setFocus(Qt::ShortcutFocusReason);
            break;
        case Qt::Key_F5:
            if (ui_->btnConfirma->isEnabled()) ui_->btnConfirma->click();
            break;
        case Qt::Key_F8:
            ui_->edtTara->setFocus(Qt::ShortcutFocusReason);
            break;
        case Qt::Key_F10:
            if (BotaoVisivel(btnSegundaViaGarrao)) btnSegundaViaGarrao->click();
            break;
        case Qt::Key_F11:
            if (btnSegundaVia->isEnabled()) btnSegundaVia->click();
            break;
        default:
            if (!TeclaEstacao(key)) return;
    }
    key->accept();
}

bool TF_EstacaoDetalhe::eventFilter(QObject* watched, QEvent* event) {
    const bool saida = event->type() == QEvent::FocusOut;
    if ((saida || event->type() == QEvent::FocusIn) && !voltandoFoco_ && MudancaDeCampo(event)) {
        if (saida && watched == ui_->edtManualID)
            Sai(ui_->edtManualID, [this] { estacao_->edtManualIDExit(); });
        else if (saida && watched == ui_->edtProduto)
            Sai(ui_->edtProduto, [this] { estacao_->edtProdutoExit(); });
        else if (saida && watched == ui_->cbxEnderecamento)
            Sai(ui_->cbxEnderecamento, [this] { cbxEnderecamentoExit(); });
        else if (!saida && watched == ui_->edtProduto)
            Guarda([this] { estacao_->edtProdutoEnter(); });
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

void TF_EstacaoDetalhe::Sai(QWidget* campo, const std::function<void()>& handler) {
    if (saindo_ == campo) return;
    const QScopedValueRollback<QWidget*> emCurso(saindo_, campo);
    Guarda(handler);
}

// --- handlers ------------------------------------------------------------------------------

void TF_EstacaoDetalhe::edtManualIDChange() {
    // Typed codes are upper case, as the labels print them.
    QLineEdit* campo = ui_->edtManualID;
    const QString maiusculas = campo->text().toUpper();
    if (maiusculas == campo->text()) return;
    const int cursor = campo->cursorPosition();
    campo->setText(maiusculas);
    campo->setCursorPosition(cursor);
}

void TF_EstacaoDetalhe::btnProdutoClick() {
    if (!ui_->btnProduto->isEnabled()) return;
    const QString sql = estacao_->IniciaPesquisaProduto();
    if (sql.isEmpty()) return;
    ui_->edtProduto->setFocus(Qt::OtherFocusReason);
    const QVariant codigo = PesquisaGlobal5().Open(sql, 1, 1, kOperadorContendo, pgWordSearch);
    if (codigo.isNull()) return;
    ui_->edtProduto->setText(codigo.toString());
    Sai(ui_->edtProduto, [this] { estacao_->edtProdutoExit(); });
}

void TF_EstacaoDetalhe::cbxEnderecamentoExit() {
    if (estacao_->cbxEnderecamentoExit()) return;
    VoltaFoco(ui_->cbxEnderecamento);
    // A Tab finishes its own move after this exit (and the message's window gives the
    // activation back later): the address takes the focus again once that is done.
    QTimer::singleShot(0, this, [this] { VoltaFoco(ui_->cbxEnderecamento); });
}

void TF_EstacaoDetalhe::VoltaFoco(QWidget* campo) {
    const QScopedValueRollback<bool> volta(voltandoFoco_, true);
    campo->setFocus(Qt::OtherFocusReason);
}

void TF_EstacaoDetalhe::btnConfirmaClick() {
    estacao_->btnConfirmaClick();
}

void TF_EstacaoDetalhe::btnUltimaEtiquetaClick() {
    if (btnUltimaEtiqueta->isEnabled()) TReimpressaoEstacao(*estacao_).UltimaEtiqueta();
}

void TF_EstacaoDetalhe::btnImpressoraClick() {
    if (btnImpressora->isEnabled()) impressora_->exec();
}

// --- TTelaEstacao --------------------------------------------------------------------------

QString TF_EstacaoDetalhe::TextoID() const {
    return ui_->edtManualID->text();
}

void TF_EstacaoDetalhe::DefineTextoID(const QString& texto) {
    ui_->edtManualID->setText(texto.toUpper());
}

QString TF_EstacaoDetalhe::TextoProduto() const {
    return ui_->edtProduto->text();
}

void TF_EstacaoDetalhe::DefineTextoProduto(const QString& texto) {
    ui_->edtProduto->setText(texto);
}

void TF_EstacaoDetalhe::DefineDescricaoProduto(const QString& texto) {
    ui_->txtProduto->setText(texto);
}

std::optional<double> TF_EstacaoDetalhe::ValorTara() const {
    const QString texto = ui_->edtTara->text();
    if (!std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    return ui_->edtTara->Value();
}

void TF_EstacaoDetalhe::DefineTara(double tara) {
    ui_->edtTara->SetValue(tara);
}

QVariant TF_EstacaoDetalhe::EnderecoEscolhido() const {
    return ui_->cbxEnderecamento->Chave();
}

QString TF_EstacaoDetalhe::TextoEndereco() const {
    return ui_->cbxEnderecamento->currentText();
}

void TF_EstacaoDetalhe::DefineEndereco(const QVariant& chave) {
    ui_->cbxEnderecamento->DefineChave(chave);
}

bool TF_EstacaoDetalhe::ManualID() const {
    return ui_->chkManual->isChecked();
}

void TF_EstacaoDetalhe::DefineManualID(bool marcado) {
    // Only the operator's click runs chkManualClick; the station runs it itself here.
    ui_->chkManual->setChecked(marcado);
}

bool TF_EstacaoDetalhe::PesagemAutomatica() const {
    return ui_->chkPesagemAuto->isChecked();
}

void TF_EstacaoDetalhe::DefineOrdemProducao(const QString& texto) {
    ui_->txtOrdemProducao->setText(texto);
}

void TF_EstacaoDetalhe::DefineMensagem(const QString& texto) {
    ui_->lblMensagem->setText(texto);
}

QString TF_EstacaoDetalhe::PortaImpressora() const {
    return impressora_ ? impressora_->PortaImpressora() : QString();
}

void TF_EstacaoDetalhe::MostraPesagemAberta(bool aberta) {
    btnAbrirPesagem->setText(aberta ? tr("F1-E&ncerrar Pesagem") : tr("F1-&Abrir Pesagem"));
    btnAbrirPesagem->setStyleSheet(aberta ? kCorEncerrar : kCorAbrir);
    if (aberta) {
        ui_->chkPesagemAuto->setEnabled(true);
        ui_->edtTara->setEnabled(true);
    }
    ui_->lblPesagemDesativada->setText(aberta ? QString() : tr("Pesagem Desativada"));
    ui_->lblPesagemDesativada->setVisible(!aberta);
    ui_->lblPesoBruto->setText(aberta ? tr("Peso Bruto") : QString());
    ui_->lblTara->setText(aberta ? textos_.tara : QString());
    ui_->lblPesoLiquido->setText(aberta ? textos_.liquido : QString());
    const QString valor = aberta ? kPesoZero : QString();
    MostraPesos(valor, valor, valor);
}

void TF_EstacaoDetalhe::MostraPainelZerado() {
    ui_->lblPesagemDesativada->clear();
    ui_->lblPesagemDesativada->hide();
    ui_->lblPesoBruto->setText(tr("Peso Bruto"));
    ui_->lblTara->setText(textos_.tara);
    ui_->lblPesoLiquido->setText(textos_.liquido);
    MostraPesos(kPesoZero, kPesoZero, kPesoZero);
}

void TF_EstacaoDetalhe::MostraPesos(const QString& bruto, const QString& tara,
                                    const QString& liquido) {
    ui_->txtPesoBruto->setText(bruto);
    ui_->txtTara->setText(tara);
    ui_->txtPesoLiquido->setText(liquido);
    if (banda_.tipoNaBalanca != 0) MostraBanda(banda_);
}

void TF_EstacaoDetalhe::MostraBanda(const TPainelBanda& banda) {
    banda_ = banda;
    const auto kg = [](double peso) { return FormataNumero(peso, 3, false); };
    ui_->grpBanda->setTitle(banda.vazio() ? tr("Banda") : tr("Banda %1").arg(banda.carcaca));
    ui_->txtBandaPesoQuente->setText(banda.pesoQuente > 0 ? kg(banda.pesoQuente)
                                                          : QStringLiteral("-"));
    QLabel* const pecas[] = {ui_->txtBandaTraseiro, ui_->txtBandaPonta, ui_->txtBandaDianteiro};
    for (int i = 0; i < 3; ++i) {
        // The piece on the scale shows what the scale reads, marked, until it is stored.
        const bool naBalanca = banda.tipoNaBalanca == i + 1 && !banda.pecas[i];
        pecas[i]->setText(banda.pecas[i] ? kg(*banda.pecas[i])
                          : naBalanca    ? ui_->txtPesoLiquido->text() + QStringLiteral(" \u25C0")
                                         : QStringLiteral("-"));
        if (pecas[i]->property("naBalanca").toBool() != naBalanca) {
            pecas[i]->setProperty("naBalanca", naBalanca);
            pecas[i]->style()->unpolish(pecas[i]);
            pecas[i]->style()->polish(pecas[i]);
        }
    }
    const std::optional<double> quebra = banda.Quebra();
    ui_->txtBandaTotal->setText(banda.TemPecas() ? kg(banda.Total()) : QStringLiteral("-"));
    ui_->txtBandaQuebra->setText(quebra ? FormataNumero(*quebra, 1, false) + QStringLiteral(" %")
                                        : QStringLiteral("-"));
}

QWidget* TF_EstacaoDetalhe::grpBanda() const {
    return ui_->grpBanda;
}

void TF_EstacaoDetalhe::LiberaConfirmacao(bool liberar) {
    ui_->LedConfirma->setLigada(liberar);
    ui_->btnConfirma->setEnabled(liberar);
}

bool TF_EstacaoDetalhe::ConfirmacaoLiberada() const {
    return ui_->btnConfirma->isEnabled();
}

void TF_EstacaoDetalhe::BloqueiaPesagem() {
    ui_->btnConfirma->setEnabled(false);
    ui_->chkPesagemAuto->setEnabled(false);
    ui_->edtTara->setEnabled(false);
}

void TF_EstacaoDetalhe::LiberaProduto(bool liberar) {
    ui_->btnProduto->setEnabled(liberar);
    ui_->edtProduto->setReadOnly(!liberar);
}

void TF_EstacaoDetalhe::IDEditavel(bool editavel) {
    ui_->edtManualID->setReadOnly(!editavel);
}

bool TF_EstacaoDetalhe::ProdutoEditavel() const {
    return !ui_->edtProduto->isReadOnly();
}

bool TF_EstacaoDetalhe::IDAceitaFoco() const {
    const QLineEdit* id = ui_->edtManualID;
    return id->isVisible() && id->isEnabled() && !id->isReadOnly();
}

void TF_EstacaoDetalhe::MostraDadosEtiqueta(const TQuery* dados) {
    const bool aberto = dados && dados->isOpen() && !dados->eof();
    auto campo = [&](const QString& nome) {
        return aberto ? dados->field(nome).asString() : QString();
    };
    const QDateTime abate =
        aberto ? dados->field(QStringLiteral("DATA_ABATE")).asDateTime() : QDateTime();
    ui_->txtEspecie->setText(campo(QStringLiteral("DESCRICAO_ESPECIE")));
    ui_->txtBanda->setText(campo(QStringLiteral("BANDA")));
    ui_->txtDataAbate->setText(abate.isValid() ? DataParaTexto(abate.date()) : QString());
    ui_->txtLote->setText(campo(QStringLiteral("ID_LOTE_ABATE")));
    ui_->txtSequenciaAbate->setText(campo(QStringLiteral("SEQUENCIA_ABATE")));
    ui_->txtTipo->setText(campo(QStringLiteral("DESCRICAO_TIPO")));
    ui_->txtProdutoEstoque->setText(campo(QStringLiteral("DESCRICAO_PRODUTO_ESTOQUE")));
}

void TF_EstacaoDetalhe::MostraBotoesEtiqueta(bool visiveis) {
    for (QToolButton* botao : {btnUltimaEtiqueta, btnSegundaVia, btnImpressora}) {
        botao->setEnabled(visiveis);
        MostraBotao(botao, visiveis);
    }
}

void TF_EstacaoDetalhe::CarregaEnderecos(TQuery& enderecos) {
    ui_->cbxEnderecamento->Carrega(enderecos, QStringLiteral("ID_ENDERECO_ALMOXARIFADO"),
                                   QStringLiteral("DESCRICAO"));
}

void TF_EstacaoDetalhe::Foco(TCampoEstacao campo) {
    switch (campo) {
        case TCampoEstacao::ID:
            ui_->edtManualID->setFocus(Qt::OtherFocusReason);
            break;
        case TCampoEstacao::Produto:
            ui_->edtProduto->setFocus(Qt::OtherFocusReason);
            break;
        case TCampoEstacao::Endereco:
            ui_->cbxEnderecamento->setFocus(Qt::OtherFocusReason);
            break;
        case TCampoEstacao::Tara:
            ui_->edtTara->setFocus(Qt::OtherFocusReason);
            break;
        case TCampoEstacao::Ordem:
            break;  // only a screen with an order field has it
    }
}

void TF_EstacaoDetalhe::FocoProximo() {
    focusNextChild();
}

void TF_EstacaoDetalhe::ClicaConfirma() {
    ui_->btnConfirma->click();
}

void TF_EstacaoDetalhe::SomOK() {
    TocaSom(ArquivoSom(QStringLiteral("OK.wav")));
}

void TF_EstacaoDetalhe::ExibeAlerta(const QString& texto, int tamanho) {
    ::ExibeAlerta(this, texto, tamanho);
}

void TF_EstacaoDetalhe::ExibeAlertaLinhas(const QString& texto, int tamanhoPainel,
                                          int tamanhoTexto) {
    ::ExibeAlertaLinhas(this, texto, tamanhoPainel, tamanhoTexto);
}

void TF_EstacaoDetalhe::ExibeMensagemPadrao(const QString& texto, int tamanho, bool somErro) {
    ::ExibeMensagemPadrao(texto, tamanho, somErro);
}

void TF_EstacaoDetalhe::CaixaErro(const QString& texto) {
    QMessageBox::critical(this, windowTitle(), TextoDialogo(texto), QMessageBox::Ok);
}

void TF_EstacaoDetalhe::ErroNaoPrevisto(std::exception_ptr erro) {
    TrataErro(erro);
}

void TF_EstacaoDetalhe::CaixaAviso(const QString& texto) {
    QMessageBox::warning(this, windowTitle(), TextoDialogo(texto), QMessageBox::Ok);
}

void TF_EstacaoDetalhe::CaixaAtencao(const QString& texto) {
    QMessageBox::warning(this, tr("Atenção"), TextoDialogo(texto), QMessageBox::Ok);
}

bool TF_EstacaoDetalhe::Pergunta(const QString& texto) {
    return QMessageBox::question(this, windowTitle(), TextoDialogo(texto),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString TF_EstacaoDetalhe::LoginAprovacao() {
    return ::LoginAprovacao(this);
}

double TF_EstacaoDetalhe::PesoPecaMostrado() const {
    return ui_->txtPesoLiquido->text().toDouble();
}

void TF_EstacaoDetalhe::LiberaEnderecoETara(bool liberar) {
    ui_->cbxEnderecamento->setEnabled(liberar);
    ui_->edtTara->setEnabled(liberar);
}
