#include "screens/estacao/U_PesagemGancheiraSegundaViaGarrao.h"

#include "core/U_Formatos.h"
#include "labels/U_ConfiguracaoImpressora.h"
#include "labels/telas/TelasEtiqueta.h"
#include "screens/Guarda.h"
#include "screens/NumEdit.h"
#include "screens/U_Mensagens.h"
#include "screens/U_VerificaSenha.h"
#include "screens/U_VisualizacaoEtiqueta.h"
#include "screens/estacao/U_PreviaEtiqueta.h"
#include "ui_U_PesagemGancheiraSegundaViaGarrao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace {

constexpr int kTamanhoSemPermissao = 27;
// Typing a date or a sequence draws once, after a pause, not at every key.
constexpr int kEsperaImagemMs = 150;

// Network printers have no name in the list; their address is typed.
bool enderecoRede(const QString& porta) {
    return porta.trimmed().startsWith(QLatin1String("tcp://"), Qt::CaseInsensitive);
}

// The checks' notices of the picture: its text instead of message boxes.
class TAvisosImagem : public TAvisosGarrao {
public:
    QString texto;
    void Informacao(const QString& t) override { texto = t; }
    void Erro(const QString& t) override { texto = t; }
    void Aviso(const QString& t) override { texto = t; }
};

}  // namespace

TF_PesagemGancheiraSegundaViaGarrao::TF_PesagemGancheiraSegundaViaGarrao(QWidget* parent)
    : TF_Single_Form5(parent), ui_(std::make_unique<Ui::TF_PesagemGancheiraSegundaViaGarrao>()) {
    setObjectName(kSecaoSegundaViaGarrao);
    ui_->setupUi(Conteudo());
    setWindowTitle(tr("Impressão 2ª Via Etiqueta Garrão"));
    B_Confirmar =
        AdicionaBotao(QStringLiteral("B_Confirmar"), tr("&Confirmar"), tr("Fechar a tela"));
    MoveSairParaFim(this);
    ui_->edtSequencia->SetDecimals(0);
    ui_->edtSequencia->SetShowSeparator(true);
    ui_->cmbPortaImpressora->addItems(ItensPortaImpressoraEstacao());
    Conecta(B_Confirmar, &QToolButton::clicked, this,
            &TF_PesagemGancheiraSegundaViaGarrao::B_ConfirmarClick);
    atualizaImagem_ = new QTimer(this);
    atualizaImagem_->setSingleShot(true);
    atualizaImagem_->setInterval(kEsperaImagemMs);
    Conecta(atualizaImagem_, &QTimer::timeout, this,
            &TF_PesagemGancheiraSegundaViaGarrao::MostraImagem);
    const auto agenda = [this] { atualizaImagem_->start(); };
    for (QCheckBox* c :
         {ui_->chkTraserio, ui_->chkPontaAgulha, ui_->chkDianteiro, ui_->chkBandaA, ui_->chkBandaB})
        connect(c, &QCheckBox::toggled, this, agenda);
    connect(ui_->edtSequencia, &QLineEdit::textChanged, this, agenda);
    connect(ui_->edtDataAbate, &QLineEdit::textChanged, this, agenda);
    resize(640, 600);
}

TF_PesagemGancheiraSegundaViaGarrao::~TF_PesagemGancheiraSegundaViaGarrao() = default;

QCheckBox* TF_PesagemGancheiraSegundaViaGarrao::chkTraserio() const {
    return ui_->chkTraserio;
}
QCheckBox* TF_PesagemGancheiraSegundaViaGarrao::chkPontaAgulha() const {
    return ui_->chkPontaAgulha;
}
QCheckBox* TF_PesagemGancheiraSegundaViaGarrao::chkDianteiro() const {
    return ui_->chkDianteiro;
}
QCheckBox* TF_PesagemGancheiraSegundaViaGarrao::chkBandaA() const {
    return ui_->chkBandaA;
}
QCheckBox* TF_PesagemGancheiraSegundaViaGarrao::chkBandaB() const {
    return ui_->chkBandaB;
}
TNumEdit* TF_PesagemGancheiraSegundaViaGarrao::edtSequencia() const {
    return ui_->edtSequencia;
}
QLineEdit* TF_PesagemGancheiraSegundaViaGarrao::edtDataAbate() const {
    return ui_->edtDataAbate;
}
QComboBox* TF_PesagemGancheiraSegundaViaGarrao::cmbPortaImpressora() const {
    return ui_->cmbPortaImpressora;
}

TVisualizacaoEtiqueta* TF_PesagemGancheiraSegundaViaGarrao::VisualizacaoEtiqueta() const {
    return ui_->VisualizacaoEtiqueta;
}

TEscolhaGarrao TF_PesagemGancheiraSegundaViaGarrao::Escolha() const {
    return TEscolhaGarrao{
        .dataAbate = TextoParaData(ui_->edtDataAbate->text()),
        .sequencia = ui_->edtSequencia->Value(),
        .traseiro = ui_->chkTraserio->isChecked(),
        .pontaAgulha = ui_->chkPontaAgulha->isChecked(),
        .dianteiro = ui_->chkDianteiro->isChecked(),
        .bandaA = ui_->chkBandaA->isChecked(),
        .bandaB = ui_->chkBandaB->isChecked(),
        .porta = ui_->cmbPortaImpressora->currentText(),
    };
}

void TF_PesagemGancheiraSegundaViaGarrao::FormShow() {
    ui_->cmbPortaImpressora->setCurrentIndex(0);
    SelecionaPorta(LePortaSegundaViaGarrao().value_or(ui_->cmbPortaImpressora->currentText()));
}

void TF_PesagemGancheiraSegundaViaGarrao::SelecionaPorta(const QString& porta) {
    QComboBox* combo = ui_->cmbPortaImpressora;
    const int item = combo->findText(porta, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(item);
    if (item < 0) combo->setEditText(enderecoRede(porta) ? porta.trimmed() : QString());
}

void TF_PesagemGancheiraSegundaViaGarrao::B_ConfirmarClick() {
    LimpaControleAtivo();
    const QScopedValueRollback<bool> imprimindo(imprimindo_, true);
    segundaVia_.B_ConfirmarClick(Escolha());
}

void TF_PesagemGancheiraSegundaViaGarrao::MostraImagem() {
    // A print waiting for a running label job serves events meanwhile: the picture comes after.
    if (imprimindo_) {
        atualizaImagem_->start();
        return;
    }
    TVisualizacaoEtiqueta* imagem = ui_->VisualizacaoEtiqueta;
    // Its own instance: the picture's lookups leave the print's fields alone.
    TAvisosImagem avisos;
    TSegundaViaGarrao previa(avisos);
    MostraEtiquetaDoJob(
        *imagem, [&] { return previa.JobDaEscolha(Escolha()); },
        [&] { return TextoDialogo(avisos.texto); });
}

void TF_PesagemGancheiraSegundaViaGarrao::FormClose() {
    GravaPortaSegundaViaGarrao(ui_->cmbPortaImpressora->currentText());
}

void TF_PesagemGancheiraSegundaViaGarrao::done(int resultado) {
    // Every way out (Sair, Esc, the window's close) saves the port once.
    if (!std::exchange(fechada_, true)) Guarda([this] { FormClose(); });
    TF_Single_Form5::done(resultado);
}

void TF_PesagemGancheiraSegundaViaGarrao::Informacao(const QString& texto) {
    QMessageBox::information(this, QStringLiteral("..::Informação::.."), TextoDialogo(texto),
                             QMessageBox::Ok);
}

void TF_PesagemGancheiraSegundaViaGarrao::Erro(const QString& texto) {
    QMessageBox::critical(this, windowTitle(), TextoDialogo(texto), QMessageBox::Ok);
}

void TF_PesagemGancheiraSegundaViaGarrao::Aviso(const QString& texto) {
    QMessageBox::warning(this, windowTitle(), TextoDialogo(texto), QMessageBox::Ok);
}

void AbreSegundaViaGarrao(QWidget* dono) {
    const QString usuario = LoginAprovacao(dono);
    if (usuario.isEmpty()) return;
    if (!PermiteSegundaVia(usuario)) {
        ExibeMensagemPadrao(
            QCoreApplication::translate("TF_PesagemGancheiraSegundaViaGarrao",
                                        "Usuário sem permissão para emitir segunda via de "
                                        "etiqueta! Verifique as permissões no cadastro de "
                                        "funcionário!"),
            kTamanhoSemPermissao, true);
        return;
    }
    TF_PesagemGancheiraSegundaViaGarrao tela(dono);
    tela.exec();
}
