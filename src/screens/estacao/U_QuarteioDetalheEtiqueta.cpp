#include "screens/estacao/U_QuarteioDetalheEtiqueta.h"

#include "core/U_Funcoes.h"
#include "devices/U_PortaComunicacao.h"
#include "screens/Guarda.h"
#include "screens/Lampada.h"
#include "screens/Som.h"
#include "screens/U_ImpressaoEtiquetasMensagem.h"
#include "screens/U_VisualizacaoEtiqueta.h"
#include "screens/estacao/U_PreviaEtiqueta.h"
#include "screens/pesquisa/U_Pesquisas.h"
#include "stations/U_Estacao.h"
#include "stations/U_EtiquetaEstacao.h"
#include "ui_U_QuarteioDetalheEtiqueta.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

namespace {

const QString kSerial = QStringLiteral("S");
const QString kTeclado = QStringLiteral("L");
// "Contendo", third of the lookup's operators.
constexpr int kOperadorContendo = 3;
const QColor kVerde(0, 200, 0);
const QColor kVermelho(220, 0, 0);

}  // namespace

TF_QuarteioDetalheEtiqueta::TF_QuarteioDetalheEtiqueta(TEstacao& estacao, QWidget* parent)
    : TFilter5(parent),
      ui_(std::make_unique<Ui::TF_QuarteioDetalheEtiqueta>()),
      estacao_(estacao),
      reimpressao_(estacao) {
    setObjectName(QStringLiteral("F_QuarteioDetalheEtiqueta"));
    ui_->setupUi(Conteudo());
    setWindowTitle(tr("Informe o Número da Etiqueta...."));
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));
    PopupMenu1 = new QMenu(this);
    Ok1 = PopupMenu1->addAction(tr("Ok"));
    Ok1->setShortcut(Qt::Key_F5);
    Cancela1 = PopupMenu1->addAction(tr("Cancela"));
    Cancela1->setShortcut(Qt::Key_F4);
    for (QAction* acao : {Ok1, Cancela1}) {
        acao->setShortcutContext(Qt::WindowShortcut);
        addAction(acao);  // the shortcuts work without the menu being shown
    }
    Conteudo()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Conteudo(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Conteudo()->mapToGlobal(p)); });
    ComDataPacket1.setStopString(QStringLiteral("\r\n"));
    ui_->ComLed3->setLigada(true);

    Conecta(Ok1, &QAction::triggered, this, &TF_QuarteioDetalheEtiqueta::Ok1Click);
    connect(Cancela1, &QAction::triggered, SpeedButton1, &QAbstractButton::click);
    Conecta(ui_->AdrockRadioButton1, &QRadioButton::clicked, this,
            &TF_QuarteioDetalheEtiqueta::AdrockRadioButton1Click);
    Conecta(ui_->AdrockRadioButton2, &QRadioButton::clicked, this,
            &TF_QuarteioDetalheEtiqueta::AdrockRadioButton2Click);
    Conecta(ui_->btnPesquisar, &QToolButton::clicked, this, &TF_QuarteioDetalheEtiqueta::Edit1Exit);
    Conecta(ui_->btnMotivo, &QToolButton::clicked, this,
            &TF_QuarteioDetalheEtiqueta::btnMotivoClick);
    Conecta(&ComDataPacket1, &TComDataPacket::Packet, this,
            &TF_QuarteioDetalheEtiqueta::ComDataPacket1Packet);
    // The port's buffer is cleared when it opens.
    connect(&ComPort3.Porta(), &TComPort::AfterOpen, this,
            [this] { ComPort3.Porta().LimpaBuffers(); });
    ui_->Edit1->installEventFilter(this);
    ui_->edtMotivo->installEventFilter(this);
    saida_.Observa(ui_->Edit1);
    saida_.Observa(ui_->edtMotivo);

    resize(1000, 560);
    Guarda([this] { FormCreate(); });
}

TF_QuarteioDetalheEtiqueta::~TF_QuarteioDetalheEtiqueta() {
    ui_->Edit1->removeEventFilter(this);
    ui_->edtMotivo->removeEventFilter(this);
}

QRadioButton* TF_QuarteioDetalheEtiqueta::AdrockRadioButton1() const {
    return ui_->AdrockRadioButton1;
}
QRadioButton* TF_QuarteioDetalheEtiqueta::AdrockRadioButton2() const {
    return ui_->AdrockRadioButton2;
}
TLampada* TF_QuarteioDetalheEtiqueta::ComLed3() const {
    return ui_->ComLed3;
}
QLineEdit* TF_QuarteioDetalheEtiqueta::Edit1() const {
    return ui_->Edit1;
}
QToolButton* TF_QuarteioDetalheEtiqueta::btnPesquisar() const {
    return ui_->btnPesquisar;
}
QLineEdit* TF_QuarteioDetalheEtiqueta::edtMotivo() const {
    return ui_->edtMotivo;
}
QToolButton* TF_QuarteioDetalheEtiqueta::btnMotivo() const {
    return ui_->btnMotivo;
}
QLabel* TF_QuarteioDetalheEtiqueta::txtMotivo() const {
    return ui_->txtMotivo;
}
TVisualizacaoEtiqueta* TF_QuarteioDetalheEtiqueta::VisualizacaoEtiqueta() const {
    return ui_->VisualizacaoEtiqueta;
}
TCamposDetalhes TF_QuarteioDetalheEtiqueta::Detalhes() const {
    return {ui_->txtProduto,     ui_->txtDataProducao, ui_->txtQuantidade,
            ui_->txtNumeroSerie, ui_->txtPesoBruto,    ui_->txtTara,
            ui_->txtPesoLiquido, ui_->txtLote,         ui_->txtUsuario};
}

bool TF_QuarteioDetalheEtiqueta::leitorSerial() const {
    return parametroPeriferico.TipoLeitor == kSerial;
}

// --- lifecycle -----------------------------------------------------------------------------

void TF_QuarteioDetalheEtiqueta::FormCreate() {
    F_Mensagem = new TF_ImpressaoEtiquetasMensagem(this);
    PlayerOK1 = ArquivoSom(QStringLiteral("OK.wav"));
    AtualizaLampada();
}

void TF_QuarteioDetalheEtiqueta::FormShow() {
    fechada_ = false;
    cancelou = false;
    parametroPeriferico = CarregaParametrizacaoPeriferico(EmpresaAtual().toInt(), NomeEstacao(), 0);
    AdrockRadioButton2Click();
    ui_->AdrockRadioButton2->setFocus(Qt::OtherFocusReason);
    ui_->AdrockRadioButton2->setChecked(true);
    // The box number brought from the station's grid is looked up at once.
    Edit1Exit();
}

void TF_QuarteioDetalheEtiqueta::FormClose() {
    if (leitorSerial()) FechaPorta(ComPort3);
    AtualizaLampada();
}

void TF_QuarteioDetalheEtiqueta::done(int resultado) {
    if (!std::exchange(fechada_, true)) Guarda([this] { FormClose(); });
    TFilter5::done(resultado);
}

void TF_QuarteioDetalheEtiqueta::AtualizaLampada() {
    ui_->ComLed3->setCor(ComPort3.Aberta() ? kVerde : kVermelho);
}

// --- entry ---------------------------------------------------------------------------------

void TF_QuarteioDetalheEtiqueta::LimpaDetalhes() {
    etiqueta_ = {};
    Detalhes().Mostra({});
    ui_->VisualizacaoEtiqueta->MostraTexto(tr("Nenhuma etiqueta informada."));
}

void TF_QuarteioDetalheEtiqueta::MostraEtiqueta(const TRegistro& etiqueta) {
    etiqueta_ = etiqueta;
    Detalhes().Mostra(DetalhesEtiqueta(etiqueta));
    SpeedButton2->setEnabled(true);
    MostraImagem(etiqueta);
}

void TF_QuarteioDetalheEtiqueta::MostraImagem(const TRegistro& etiqueta) {
    TVisualizacaoEtiqueta* imagem = ui_->VisualizacaoEtiqueta;
    QString recusa;
    TEstacaoEtiqueta e = estacao_.EstacaoEtiqueta();
    e.limpaBuffersBalanca = {};  // drawing leaves the scale's port alone
    e.alerta = [&recusa](const QString& texto, int) { recusa = texto; };
    // The print reads the box number from the grid's row of the lot, which holds the lot's own.
    const QVariant caixa = etiqueta.valor(QStringLiteral("NUMERO_CAIXA"));
    e.valorLinhaAtual = [caixa](const QString&) { return caixa; };
    // The reason is no layout parameter: the picture does not wait for it.
    MostraEtiquetaDoJob(
        *imagem,
        [&] {
            return MontaJobEtiqueta(e, etiqueta.valor(QStringLiteral("ID_LOTE_ENTRADA")).toDouble(),
                                    etiqueta.valor(QStringLiteral("ID_IDIOMA")).toDouble(), 1, 0);
        },
        [&] { return recusa; });
}

void TF_QuarteioDetalheEtiqueta::AdrockRadioButton1Click() {
    ui_->Edit1->clear();
    ui_->Edit1->setReadOnly(true);
    LimpaDetalhes();
    SpeedButton2->setEnabled(false);
    if (leitorSerial()) AbrePortaLeitor(ComPort3, ComDataPacket1, parametroPeriferico);
    AtualizaLampada();
}

void TF_QuarteioDetalheEtiqueta::AdrockRadioButton2Click() {
    ui_->Edit1->setReadOnly(false);
    LimpaDetalhes();
    SpeedButton2->setEnabled(false);
    if (leitorSerial()) FechaPorta(ComPort3);
    AtualizaLampada();
}

void TF_QuarteioDetalheEtiqueta::ComDataPacket1Packet(const QString& pacote) {
    ui_->Edit1->clear();
    LimpaDetalhes();
    DadosEntrada = pacote.trimmed();
    const TCodigoEstoque codigo = reimpressao_.NumeroCaixaDoCodigo(DadosEntrada);
    // A code whose length the barcode table does not know is no stock label.
    if (codigo.situacao == TLeituraEstoque::Desconhecido) return;
    TComPort& porta = ComPort3.Porta();
    porta.DiscardNull = true;
    LeEtiquetaEstoque(codigo);
    if (porta.isOpen()) porta.LimpaBuffers();
    porta.DiscardNull = false;
    DadosEntrada.clear();
}

void TF_QuarteioDetalheEtiqueta::LeEtiquetaEstoque(const TCodigoEstoque& codigo) {
    if (codigo.situacao == TLeituraEstoque::Invalido) {
        MensagemEtiqueta(*F_Mensagem, tr("Código de barra inválido !"));
        return;
    }
    if (codigo.situacao != TLeituraEstoque::Lido) return;
    const TRegistro etiqueta = TReimpressaoEstacao::EtiquetaEstoque(codigo.numeroCaixa);
    if (etiqueta.vazio()) {
        SpeedButton2->setEnabled(false);
        ui_->VisualizacaoEtiqueta->MostraTexto(tr("Etiqueta desconhecida."));
        MensagemEtiqueta(*F_Mensagem, tr("Número de Etiqueta inexistente !"));
        return;
    }
    ui_->Edit1->setText(codigo.numeroCaixa);
    MostraEtiqueta(etiqueta);
    TocaSom(PlayerOK1);
}

void TF_QuarteioDetalheEtiqueta::Edit1Exit() {
    if (cancelou || !ui_->AdrockRadioButton2->isChecked()) return;
    LimpaDetalhes();
    if (ui_->Edit1->text().isEmpty()) return;
    // A keyboard reader types the whole barcode: it is cut to its box number first.
    if (parametroPeriferico.TipoLeitor == kTeclado) ComDataPacket1Packet(ui_->Edit1->text());
    const TRegistro etiqueta = TReimpressaoEstacao::EtiquetaEstoque(ui_->Edit1->text());
    if (etiqueta.vazio()) {
        SpeedButton2->setEnabled(false);
        ui_->VisualizacaoEtiqueta->MostraTexto(tr("Etiqueta desconhecida."));
        MensagemEtiqueta(*F_Mensagem, tr("Número de Etiqueta inexistente ou já expedida!"));
        return;
    }
    MostraEtiqueta(etiqueta);
}

// --- reason --------------------------------------------------------------------------------

void TF_QuarteioDetalheEtiqueta::btnMotivoClick() {
    ui_->edtMotivo->setFocus(Qt::OtherFocusReason);
    const QVariant codigo =
        PesquisaGlobal5().Open(SqlPesquisaMotivo(), 1, 2, kOperadorContendo, pgWordSearch);
    if (codigo.isNull()) return;
    ui_->edtMotivo->setText(codigo.toString());
    edtMotivoExit();
}

bool TF_QuarteioDetalheEtiqueta::edtMotivoExit() {
    const TMotivoSegundaVia motivo = MotivoSegundaVia(ui_->edtMotivo->text());
    if (motivo.situacao == TSituacaoMotivo::Valido) {
        ui_->txtMotivo->setText(motivo.descricao);
        return true;
    }
    // No description of an earlier reason stays beside an empty or unknown one.
    ui_->txtMotivo->setText(QStringLiteral("-"));
    if (motivo.situacao == TSituacaoMotivo::Vazio) {
        ui_->edtMotivo->clear();
        return true;
    }
    MensagemEtiqueta(*F_Mensagem, TextoSegundaVia(TResultadoSegundaVia::MotivoDesconhecido));
    ui_->edtMotivo->setFocus(Qt::OtherFocusReason);
    return false;
}

// --- buttons -------------------------------------------------------------------------------

void TF_QuarteioDetalheEtiqueta::Ok1Click() {
    if (SpeedButton2->isEnabled()) SpeedButton2->click();
}

void TF_QuarteioDetalheEtiqueta::SpeedButton2Click() {
    if (!SpeedButton2->isEnabled() || !edtMotivoExit()) return;
    const TResultadoSegundaVia r = reimpressao_.SegundaVia(etiqueta_, ui_->edtMotivo->text());
    const QString texto = TextoSegundaVia(r);
    if (!texto.isEmpty()) MensagemEtiqueta(*F_Mensagem, texto);
    // Without a reason the label stays for the operator to give one.
    if (r == TResultadoSegundaVia::SemMotivo || r == TResultadoSegundaVia::MotivoDesconhecido)
        return;
    // Ready for the next label.
    ui_->Edit1->clear();
    if (ui_->Edit1->isEnabled()) ui_->Edit1->setFocus(Qt::OtherFocusReason);
    LimpaDetalhes();
    SpeedButton2->setEnabled(false);
}

void TF_QuarteioDetalheEtiqueta::SpeedButton1Click() {
    cancelou = true;
    done(QDialog::Rejected);
}

bool TF_QuarteioDetalheEtiqueta::edtMotivoKeyDown(QKeyEvent* key) {
    if (key->key() != Qt::Key_F3 || key->modifiers() != Qt::NoModifier ||
        !estacao_.perfil().estorno.f3PesquisaMotivo)
        return false;
    Guarda([this] { btnMotivoClick(); });
    return true;
}

bool TF_QuarteioDetalheEtiqueta::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->edtMotivo && event->type() == QEvent::KeyPress &&
        edtMotivoKeyDown(static_cast<QKeyEvent*>(event)))
        return true;
    if ((watched == ui_->Edit1 || watched == ui_->edtMotivo) && saida_.Saida(watched, event)) {
        if (watched == ui_->Edit1)
            Guarda([this] { Edit1Exit(); });
        else
            Guarda([this] { edtMotivoExit(); });
    }
    return TFilter5::eventFilter(watched, event);
}
