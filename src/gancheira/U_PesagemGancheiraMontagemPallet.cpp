#include "gancheira/U_PesagemGancheiraMontagemPallet.h"

#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "devices/U_ConfiguracaoSerial.h"
#include "devices/U_PortaComunicacao.h"
#include "gancheira/U_ConfiguracaoLeitor.h"
#include "screens/GradeRodape.h"
#include "screens/Guarda.h"
#include "screens/NumEdit.h"
#include "screens/Painel.h"
#include "screens/U_ImpressaoEtiquetasMensagem.h"
#include "screens/U_Mensagens.h"
#include "screens/pesquisa/U_Pesquisas.h"
#include "ui_U_PesagemGancheiraMontagemPallet.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace {

const QString kSerial = QStringLiteral("S");

enum Coluna { cPallet, cEtiqueta, cTipo, cProduto, cPecas, cPeso, cColunas };

QStandardItem* celula(const QString& texto, bool numero = false) {
    auto* item = new QStandardItem(texto);
    if (numero) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

TF_PesagemGancheiraMontagemPallet::TF_PesagemGancheiraMontagemPallet(QWidget* parent)
    : TF_Single_Form5(parent), ui_(std::make_unique<Ui::TF_PesagemGancheiraMontagemPallet>()) {
    setObjectName(QStringLiteral("F_PesagemGancheiraMontagemPallet"));
    ui_->setupUi(Conteudo());
    setWindowTitle(tr("Montagem Pallet Gancheira"));
    SetKeyPreview(true);
    B_Sair->setText(tr("<F1> &Sair"));
    SpeedButton3 = AdicionaBotao(QStringLiteral("SpeedButton3"), tr("<F8> Configurar"), QString());
    B_CodBarManual =
        AdicionaBotao(QStringLiteral("B_CodBarManual"), tr("CodBar &Manual"), QString());
    for (TNumEdit* e : {ui_->nEdtCamara, ui_->nEdtEndereco}) {
        e->SetDecimals(0);
        e->SetShowSeparator(false);
    }

    modelo_ = new QStandardItemModel(0, cColunas, this);
    modelo_->setHorizontalHeaderLabels(
        {tr("Pallet"), tr("Etiqueta"), tr("Tipo"), tr("Produto"), tr("Peças"), tr("Peso Líquido")});
    QTableView* grade = ui_->grdEndPallet->grade();
    grade->setModel(modelo_);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->horizontalHeader()->setSectionResizeMode(cProduto, QHeaderView::Stretch);

    Conecta(SpeedButton3, &QToolButton::clicked, this,
            &TF_PesagemGancheiraMontagemPallet::SpeedButton3Click);
    Conecta(B_CodBarManual, &QToolButton::clicked, this,
            &TF_PesagemGancheiraMontagemPallet::B_CodBarManualClick);
    Conecta(ui_->b_Camara, &QToolButton::clicked, this,
            &TF_PesagemGancheiraMontagemPallet::b_CamaraClick);
    Conecta(ui_->b_endereco, &QToolButton::clicked, this,
            &TF_PesagemGancheiraMontagemPallet::b_enderecoClick);
    Conecta(ui_->b_confirma, &QPushButton::clicked, this,
            &TF_PesagemGancheiraMontagemPallet::b_confirmaClick);
    Conecta(ui_->nEdtCamara, &TNumEdit::Saida, this,
            &TF_PesagemGancheiraMontagemPallet::nEdtCamaraExit);
    Conecta(ui_->nEdtEndereco, &TNumEdit::Saida, this,
            &TF_PesagemGancheiraMontagemPallet::edtEnderecoExit);
    Conecta(&ComDataPacketLeitor, &TComDataPacket::Packet, this,
            &TF_PesagemGancheiraMontagemPallet::ComDataPacketLeitorPacket);
    Conecta(&ComPort3.Porta(), &TComPort::BeforeOpen, this,
            &TF_PesagemGancheiraMontagemPallet::ComPort3BeforeOpen);
    for (QLineEdit* campo : {ui_->edtPallet, ui_->EdtCodBar}) campo->installEventFilter(this);
    saidaPallet_.Observa(ui_->edtPallet);
    saidaCodBar_.Observa(ui_->EdtCodBar);

    resize(860, 560);
    Guarda([this] { FormCreate(); });
}

TF_PesagemGancheiraMontagemPallet::~TF_PesagemGancheiraMontagemPallet() {
    for (QLineEdit* campo : {ui_->edtPallet, ui_->EdtCodBar}) campo->removeEventFilter(this);
}

QLineEdit* TF_PesagemGancheiraMontagemPallet::edtPallet() const {
    return ui_->edtPallet;
}
QWidget* TF_PesagemGancheiraMontagemPallet::pnlCamara() const {
    return ui_->pnlCamara;
}
TNumEdit* TF_PesagemGancheiraMontagemPallet::nEdtCamara() const {
    return ui_->nEdtCamara;
}
QToolButton* TF_PesagemGancheiraMontagemPallet::b_Camara() const {
    return ui_->b_Camara;
}
QLabel* TF_PesagemGancheiraMontagemPallet::lblCamara() const {
    return ui_->lblCamara;
}
QWidget* TF_PesagemGancheiraMontagemPallet::pnlEndereco() const {
    return ui_->pnlEndereco;
}
TNumEdit* TF_PesagemGancheiraMontagemPallet::nEdtEndereco() const {
    return ui_->nEdtEndereco;
}
QToolButton* TF_PesagemGancheiraMontagemPallet::b_endereco() const {
    return ui_->b_endereco;
}
QLabel* TF_PesagemGancheiraMontagemPallet::lblEndereco() const {
    return ui_->lblEndereco;
}
QLineEdit* TF_PesagemGancheiraMontagemPallet::EdtCodBar() const {
    return ui_->EdtCodBar;
}
TGradeRodape* TF_PesagemGancheiraMontagemPallet::grdEndPallet() const {
    return ui_->grdEndPallet;
}
QPushButton* TF_PesagemGancheiraMontagemPallet::b_confirma() const {
    return ui_->b_confirma;
}

bool TF_PesagemGancheiraMontagemPallet::leitorSerial() const {
    return parametroPeriferico.TipoLeitor == kSerial;
}

// --- lifecycle -----------------------------------------------------------------------------

void TF_PesagemGancheiraMontagemPallet::FormCreate() {
    if (!F_ImpressaoEtiquetasMensagem)
        F_ImpressaoEtiquetasMensagem = new TF_ImpressaoEtiquetasMensagem(this);
}

void TF_PesagemGancheiraMontagemPallet::FormShow() {
    fechada_ = false;
    const QVariant empresa = EmpresaAtual();
    parametroPeriferico = CarregaParametrizacaoPeriferico(empresa.toInt(), NomeEstacao(), 0);
    montagem_ = std::make_unique<TMontagemPallet>(empresa);
    MostraCaixas();
    if (leitorSerial()) {
        AbreLeitor();
    } else {
        ui_->EdtCodBar->setReadOnly(false);
        ui_->EdtCodBar->setBackgroundRole(QPalette::Base);
        ui_->EdtCodBar->clear();
        B_CodBarManual->hide();
        SpeedButton3->hide();
    }
    ui_->edtPallet->setFocus(Qt::OtherFocusReason);
    DadosEntrada.clear();
    if (!montagem_->InformaCamara()) ui_->pnlCamara->hide();
    LimpaClausulaIn(1);
}

void TF_PesagemGancheiraMontagemPallet::AbreLeitor() {
    FechaPorta(ComPort3);
    TComPort& porta = ComPort3.Porta();
    // A workstation without a section of its own yet starts from its reader's settings.
    if (parametroPeriferico.Parametrizado) {
        porta.setPort(parametroPeriferico.PortaComunicacaoLeitor);
        AplicaConfiguracaoLeitor(porta, parametroPeriferico);
    }
    LePortaIni(porta);
    ComDataPacketLeitor.setLigacao(&ComPort3);
    ComDataPacketLeitor.setIncludeStrings(false);
    const bool aberta = ComPort3.Abre();
    ui_->EdtCodBar->setReadOnly(aberta);
    ui_->EdtCodBar->setBackgroundRole(aberta ? QPalette::Button : QPalette::Base);
    B_CodBarManual->show();
    SpeedButton3->show();
    if (!aberta)
        Avisa({TAvisoMontagem::Painel,
               tr("Não foi possível iniciar o leitor na porta: ") + porta.Port()});
}

void TF_PesagemGancheiraMontagemPallet::ComPort3BeforeOpen() {
    // Each scanned code arrives once, without its CR LF.
    ComDataPacketLeitor.setStartString(QString());
    ComDataPacketLeitor.setStopString(QStringLiteral("\r\n"));
}

void TF_PesagemGancheiraMontagemPallet::FormClose() {
    TComPort& porta = ComPort3.Porta();
    if (porta.isOpen())
        FechaPorta(ComPort3);  // stores its settings
    else
        GravaPortaIni(porta);
}

void TF_PesagemGancheiraMontagemPallet::done(int resultado) {
    // Every way out (Sair, F1, Esc, the window's close) closes the reader once.
    if (!std::exchange(fechada_, true)) Guarda([this] { FormClose(); });
    TF_Single_Form5::done(resultado);
}

// --- reader and manual codes ---------------------------------------------------------------

void TF_PesagemGancheiraMontagemPallet::ReservaLeitor() {
    if (leitorSerial()) ComPort3.Porta().DiscardNull = true;
}

void TF_PesagemGancheiraMontagemPallet::LiberaLeitor() {
    if (!leitorSerial()) return;
    TComPort& porta = ComPort3.Porta();
    if (porta.isOpen()) porta.LimpaBuffers();
    porta.DiscardNull = false;
}

void TF_PesagemGancheiraMontagemPallet::ComDataPacketLeitorPacket(const QString& codigo) {
    DadosEntrada = codigo.trimmed().toUpper();
    ReservaLeitor();
    if (DadosEntrada.startsWith(u'P')) {
        ui_->edtPallet->setText(DadosEntrada);
        edtPalletExit();
    } else {
        ui_->EdtCodBar->setText(DadosEntrada);
        EdtCodBarExit();
    }
    LiberaLeitor();
    DadosEntrada.clear();
}

void TF_PesagemGancheiraMontagemPallet::CodigoManual(const QString& titulo, const QString& rotulo) {
    bool ok = false;
    const QString codigo =
        QInputDialog::getText(this, titulo, rotulo, QLineEdit::Normal, QString(), &ok);
    if (ok && !codigo.trimmed().isEmpty()) ComDataPacketLeitorPacket(codigo);
}

void TF_PesagemGancheiraMontagemPallet::B_CodBarManualClick() {
    CodigoManual(tr("Código de Barras - Manual"), tr("Código de Barras"));
}

void TF_PesagemGancheiraMontagemPallet::SpeedButton3Click() {
    if (!leitorSerial()) return;
    FechaPorta(ComPort3);
    TF_ConfiguracaoLeitor configuracao(ComPort3.Porta(), this);
    configuracao.exec();
    GravaPortaIni(ComPort3.Porta());
    AbreLeitor();
    LiberaLeitor();
}

// --- pallet and boxes ----------------------------------------------------------------------

void TF_PesagemGancheiraMontagemPallet::Avisa(const TAvisoMontagem& aviso) {
    TF_ImpressaoEtiquetasMensagem* mensagem = F_ImpressaoEtiquetasMensagem;
    if (!mensagem)
        mensagem = F_ImpressaoEtiquetasMensagem = new TF_ImpressaoEtiquetasMensagem(this);
    const QString texto = TextoDialogo(aviso.texto);
    const bool noRotulo = aviso.onde == TAvisoMontagem::Rotulo;
    mensagem->Label1()->setText(noRotulo ? texto : QString());
    mensagem->Panel1()->setCaption(noRotulo ? QString() : texto);
    mensagem->SpeedButton1()->show();
    mensagem->SpeedButton2()->hide();
    mensagem->SpeedButton3()->hide();
    mensagem->exec();
}

void TF_PesagemGancheiraMontagemPallet::edtPalletExit() {
    DadosEntrada = ui_->edtPallet->text().trimmed().toUpper();
    if (const std::optional<TAvisoMontagem> recusa = montagem_->LeEtiquetaPallet(DadosEntrada)) {
        Avisa(*recusa);
        ui_->edtPallet->setFocus(Qt::OtherFocusReason);
        ui_->edtPallet->clear();
    }
}

void TF_PesagemGancheiraMontagemPallet::EdtCodBarExit() {
    const QString codigo = ui_->EdtCodBar->text().trimmed();
    if (codigo.isEmpty()) return;
    DadosEntrada = codigo;
    const TLeituraCaixa leitura = montagem_->LeEtiquetaCaixa(DadosEntrada);
    if (leitura.resultado == TLeituraCaixa::Recusada) {
        ReservaLeitor();
        Avisa(leitura.aviso);
    } else if (leitura.resultado == TLeituraCaixa::Aceita) {
        MostraCaixas();
    }
    ui_->EdtCodBar->clear();
    ui_->EdtCodBar->setFocus(Qt::OtherFocusReason);
}

void TF_PesagemGancheiraMontagemPallet::MostraCaixas() {
    modelo_->removeRows(0, modelo_->rowCount());
    for (const TCaixaPallet& c : montagem_->Caixas()) {
        modelo_->appendRow({
            celula(QString::number(static_cast<qlonglong>(c.idPallet)), true),
            celula(c.numeroCaixa),
            celula(c.tipo),
            celula(c.produto),
            celula(FormataNumero(c.quantidade, 0, true), true),
            celula(FormataNumero(c.peso, 3, true), true),
        });
    }
    TGradeRodape* grade = ui_->grdEndPallet;
    grade->limpaRodape();
    grade->setRodape(cPecas, FormataNumero(montagem_->TotalPecas(), 0, true));
    grade->setRodape(cPeso, FormataNumero(montagem_->TotalPeso(), 3, true));
}

// --- chamber and address -------------------------------------------------------------------

void TF_PesagemGancheiraMontagemPallet::nEdtCamaraExit() {
    const double camara = ui_->nEdtCamara->Value();
    if (camara == 0) {
        ui_->lblCamara->clear();
        return;
    }
    const QString descricao = TMontagemPallet::DescricaoCamara(camara);
    if (!descricao.isEmpty()) {
        ui_->lblCamara->setText(descricao);
    } else {
        QMessageBox::information(this, windowTitle(), tr("Câmara Inexistente"));
        ui_->nEdtCamara->setFocus(Qt::OtherFocusReason);
    }
    if (const std::optional<double> endereco = montagem_->PrimeiroEndereco(camara)) {
        ui_->nEdtEndereco->SetValue(*endereco);
        edtEnderecoExit();
    }
}

void TF_PesagemGancheiraMontagemPallet::edtEnderecoExit() {
    const bool informaCamara = montagem_->InformaCamara();
    if (!informaCamara) ui_->nEdtCamara->SetValue(0);
    const std::optional<TEnderecoMontagem> endereco =
        montagem_->Endereco(ui_->nEdtCamara->Value(), ui_->nEdtEndereco->text());
    ui_->lblEndereco->setText(endereco ? endereco->descricao : QString());
    // Without the chamber question the chamber is the address's own.
    if (!informaCamara) ui_->nEdtCamara->SetValue(endereco ? endereco->codigoCamara : 0);
}

void TF_PesagemGancheiraMontagemPallet::b_CamaraClick() {
    ui_->nEdtCamara->setFocus(Qt::OtherFocusReason);
    const QVariant codigo =
        PesquisaGlobal5().Open(TMontagemPallet::SqlPesquisaCamara(), 1, 1, 1, pgWordSearch);
    if (codigo.isNull()) return;
    ui_->nEdtCamara->SetValue(codigo.toDouble());
    nEdtCamaraExit();
}

void TF_PesagemGancheiraMontagemPallet::b_enderecoClick() {
    ui_->nEdtEndereco->setFocus(Qt::OtherFocusReason);
    const QVariant codigo = PesquisaGlobal5().Open(
        montagem_->SqlPesquisaEndereco(ui_->nEdtCamara->Value()), 1, 2, 1, pgWordSearch);
    if (codigo.isNull()) return;
    ui_->nEdtEndereco->setText(codigo.toString());
    edtEnderecoExit();
}

// --- confirmation --------------------------------------------------------------------------

void TF_PesagemGancheiraMontagemPallet::b_confirmaClick() {
    LimpaControleAtivo();
    if (QMessageBox::question(this, windowTitle(), tr("Deseja realmente Confirmar o processo?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (const std::optional<TAvisoMontagem> recusa =
            montagem_->VerificaConfirmacao(ui_->nEdtCamara->Value(), ui_->nEdtEndereco->Value())) {
        Avisa(*recusa);
        return;
    }
    try {
        montagem_->Confirma(ui_->nEdtEndereco->Value());
    } catch (...) {
        ReservaLeitor();
        throw;  // the error screen shows it; the list stays for another try
    }
    QMessageBox::information(this, QStringLiteral(".:: Informação ::."),
                             tr("Processo de Entrada Concluído!"), QMessageBox::Ok);
    MostraCaixas();
    ui_->edtPallet->clear();
    ui_->edtPallet->setFocus(Qt::OtherFocusReason);
}

// --- keys ----------------------------------------------------------------------------------

void TF_PesagemGancheiraMontagemPallet::FormKeyDown(QKeyEvent* key) {
    const auto foca = [](QWidget* campo) {
        if (campo->isVisible() && campo->isEnabled()) campo->setFocus(Qt::OtherFocusReason);
    };
    const bool ctrlShift = key->modifiers().testFlags(Qt::ControlModifier | Qt::ShiftModifier);
    switch (key->key()) {
        case Qt::Key_F1:
            B_Sair->click();
            break;
        case Qt::Key_F2:
            ui_->edtPallet->setFocus(Qt::OtherFocusReason);
            break;
        case Qt::Key_F3:
            if (ui_->nEdtCamara->hasFocus() && ui_->b_Camara->isEnabled())
                ui_->b_Camara->click();
            else if (ui_->nEdtEndereco->hasFocus())
                ui_->b_endereco->click();
            else
                return;
            break;
        case Qt::Key_F4:
            foca(ui_->nEdtCamara);
            break;
        case Qt::Key_F5:
            if (ui_->b_confirma->isEnabled()) ui_->b_confirma->click();
            break;
        case Qt::Key_F6:
            foca(ui_->nEdtEndereco);
            break;
        case Qt::Key_F7:
            ui_->EdtCodBar->setFocus(Qt::OtherFocusReason);
            break;
        case Qt::Key_F8:
            SpeedButton3->click();
            break;
        case Qt::Key_E:
            if (!ctrlShift) return;
            Guarda([this] {
                CodigoManual(tr("CodBar Manual - Código de Barras"), tr("Código de Barras:"));
            });
            break;
        default:
            return;
    }
    key->accept();
}

bool TF_PesagemGancheiraMontagemPallet::eventFilter(QObject* watched, QEvent* event) {
    // The rules come with the screen's first show.
    if (!montagem_) return TF_Single_Form5::eventFilter(watched, event);
    if (watched == ui_->edtPallet && saidaPallet_.Saida(watched, event))
        Guarda([this] { edtPalletExit(); });
    else if (watched == ui_->EdtCodBar && saidaCodBar_.Saida(watched, event))
        Guarda([this] { EdtCodBarExit(); });
    return TF_Single_Form5::eventFilter(watched, event);
}
