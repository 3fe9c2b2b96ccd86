#include "screens/estacao/U_QuarteioDetalheEstorno.h"

#include "screens/Guarda.h"
#include "stations/U_Estacao.h"
#include "ui_U_QuarteioDetalheEstorno.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

void TCamposDetalhes::Mostra(const TDetalhesEtiqueta& d) const {
    produto->setText(d.produto);
    dataProducao->setText(d.dataProducao);
    quantidade->setText(d.quantidade);
    numeroSerie->setText(d.numeroSerie);
    pesoBruto->setText(d.pesoBruto);
    tara->setText(d.tara);
    pesoLiquido->setText(d.pesoLiquido);
    lote->setText(d.lote);
    usuario->setText(d.usuario);
}

TF_QuarteioDetalheEstorno::TF_QuarteioDetalheEstorno(TEstacao& estacao, QWidget* parent)
    : TDialogoLeitor(estacao, parent),
      ui_(std::make_unique<Ui::TF_QuarteioDetalheEstorno>()),
      estorno_(estacao) {
    setObjectName(QStringLiteral("F_QuarteioDetalheEstorno"));
    ui_->setupUi(Conteudo());
    setWindowTitle(tr("Estorno Pesagem"));
    LigaCampos({ui_->rdbEntradaLeitor, ui_->rdbEntradaManual, ui_->edtEtiqueta, ui_->btnPesquisar});
    Conecta(ui_->rdbUltimaPesagem, &QRadioButton::clicked, this,
            &TF_QuarteioDetalheEstorno::rdbUltimaPesagemClick);
    Conecta(ui_->rdbEtiqueta, &QRadioButton::clicked, this,
            &TF_QuarteioDetalheEstorno::rdbEtiquetaClick);
    resize(700, 520);
}

TF_QuarteioDetalheEstorno::~TF_QuarteioDetalheEstorno() = default;

QRadioButton* TF_QuarteioDetalheEstorno::rdbUltimaPesagem() const {
    return ui_->rdbUltimaPesagem;
}
QRadioButton* TF_QuarteioDetalheEstorno::rdbEtiqueta() const {
    return ui_->rdbEtiqueta;
}
TCamposDetalhes TF_QuarteioDetalheEstorno::Detalhes() const {
    return {ui_->txtProduto,     ui_->txtDataProducao, ui_->txtQuantidade,
            ui_->txtNumeroSerie, ui_->txtPesoBruto,    ui_->txtTara,
            ui_->txtPesoLiquido, ui_->txtLote,         ui_->txtUsuario};
}

// --- lifecycle -----------------------------------------------------------------------------

void TF_QuarteioDetalheEstorno::FormShow() {
    estorno_.id_linha_producao = id_linha_producao;
    btnConfigurar->setEnabled(!estacao_.perfil().estorno.configurarSoNoLeitor);
    TDialogoLeitor::FormShow();
}

// --- entry and choice ------------------------------------------------------------------------

void TF_QuarteioDetalheEstorno::LimpaDetalhes() {
    // OK reverses only the label shown.
    etiqueta_ = {};
    Detalhes().Mostra({});
    SpeedButton2->setEnabled(false);
}

void TF_QuarteioDetalheEstorno::rdbEntradaLeitorClick() {
    EscolheEntrada(true);
}

void TF_QuarteioDetalheEstorno::rdbEntradaManualClick() {
    EscolheEntrada(false);
}

void TF_QuarteioDetalheEstorno::EscolheEntrada(bool leitor) {
    // A code read only fills the label field: the reader reverses the last weighing alone.
    if (leitor) ui_->edtEtiqueta->clear();
    ui_->edtEtiqueta->setReadOnly(leitor);
    LimpaDetalhes();
    ui_->rdbUltimaPesagem->setEnabled(!leitor);
    ui_->rdbEtiqueta->setEnabled(!leitor);
    if (estacao_.perfil().estorno.configurarSoNoLeitor) btnConfigurar->setEnabled(leitor);
    ui_->rdbUltimaPesagem->setChecked(true);
    rdbUltimaPesagemClick();
}

void TF_QuarteioDetalheEstorno::rdbUltimaPesagemClick() {
    ui_->edtEtiqueta->setReadOnly(true);
    ui_->btnPesquisar->setEnabled(false);
    idQuarteio = 0;
    const std::optional<TUltimaPesagem> ultima = estorno_.UltimaPesagem();
    const TUltimaPesagem u = ultima.value_or(TUltimaPesagem{});
    CarregaEtiqueta(u.numeroCaixa, u.idQuarteio);
    idQuarteio = u.idQuarteio;
}

void TF_QuarteioDetalheEstorno::rdbEtiquetaClick() {
    ui_->edtEtiqueta->clear();
    edtEtiquetaExit();
    const bool manual = ui_->rdbEntradaManual->isChecked();
    ui_->edtEtiqueta->setReadOnly(!manual);
    ui_->btnPesquisar->setEnabled(manual);
    ui_->edtEtiqueta->setFocus(Qt::OtherFocusReason);
}

void TF_QuarteioDetalheEstorno::edtEtiquetaExit() {
    if (!ui_->rdbEntradaManual->isChecked()) return;
    LimpaDetalhes();
    const QString numero = ui_->edtEtiqueta->text();
    if (!numero.trimmed().isEmpty()) CarregaEtiqueta(numero, 0);
}

void TF_QuarteioDetalheEstorno::CarregaEtiqueta(const QString& numeroCaixa, double id) {
    etiqueta_ = estorno_.Etiqueta(numeroCaixa, id);
    if (etiqueta_.vazio()) {
        LimpaDetalhes();
        MensagemEtiqueta(*F_Mensagem, tr("Número de Etiqueta inexistente ou já expedida!"));
        return;
    }
    Detalhes().Mostra(DetalhesEtiqueta(etiqueta_));
    SpeedButton2->setEnabled(true);
    idQuarteio = ui_->rdbEtiqueta->isChecked()
                     ? etiqueta_.valor(QStringLiteral("ID_QUARTEIO")).toDouble()
                     : 0;
}

// --- reader --------------------------------------------------------------------------------

void TF_QuarteioDetalheEstorno::CodigoLido() {
    edtEtiquetaExit();
}

// --- keys and buttons ----------------------------------------------------------------------

void TF_QuarteioDetalheEstorno::FormKeyDown(QKeyEvent* key) {
    auto escolhe = [](QRadioButton* botao) {
        if (botao->isEnabled()) botao->click();
    };
    switch (key->key()) {
        case Qt::Key_F2:
            escolhe(ui_->rdbUltimaPesagem);
            break;
        case Qt::Key_F3:
            escolhe(ui_->rdbEtiqueta);
            break;
        default:
            TDialogoLeitor::FormKeyDown(key);
            return;
    }
    key->accept();
}

void TF_QuarteioDetalheEstorno::SpeedButton2Click() {
    if (!SpeedButton2->isEnabled()) return;
    const TResultadoEstorno r =
        estorno_.Estorna(ui_->rdbUltimaPesagem->isChecked(), idQuarteio, etiqueta_);
    if (!DialogoFicaAberto(r)) done(QDialog::Accepted);
}
