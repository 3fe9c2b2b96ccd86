#include "gancheira/U_PesagemGancheiraDetalheEtiquetaPallet.h"

#include "core/U_Formatos.h"
#include "stations/U_Estacao.h"
#include "ui_U_PesagemGancheiraDetalheEtiquetaPallet.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

TF_PesagemGancheiraDetalheEtiquetaPallet::TF_PesagemGancheiraDetalheEtiquetaPallet(
    TEstacao& estacao, QWidget* parent)
    : TDialogoLeitor(estacao, parent),
      ui_(std::make_unique<Ui::TF_PesagemGancheiraDetalheEtiquetaPallet>()),
      reimpressao_(estacao) {
    setObjectName(QStringLiteral("F_PesagemGancheiraDetalheEtiquetaPallet"));
    ui_->setupUi(Conteudo());
    setWindowTitle(tr("Etiqueta Pallet"));
    LigaCampos({ui_->rdbEntradaLeitor, ui_->rdbEntradaManual, ui_->edtEtiqueta, ui_->btnPesquisar});
    resize(560, 400);
}

TF_PesagemGancheiraDetalheEtiquetaPallet::~TF_PesagemGancheiraDetalheEtiquetaPallet() = default;

QLabel* TF_PesagemGancheiraDetalheEtiquetaPallet::txtPallet() const {
    return ui_->txtPallet;
}
QLabel* TF_PesagemGancheiraDetalheEtiquetaPallet::txtData() const {
    return ui_->txtData;
}
QLabel* TF_PesagemGancheiraDetalheEtiquetaPallet::txtQtdeEtiqueta() const {
    return ui_->txtQtdeEtiqueta;
}
QLabel* TF_PesagemGancheiraDetalheEtiquetaPallet::txtPesoLiquido() const {
    return ui_->txtPesoLiquido;
}
QLabel* TF_PesagemGancheiraDetalheEtiquetaPallet::txtUsuario() const {
    return ui_->txtUsuario;
}

// --- lifecycle -----------------------------------------------------------------------------

void TF_PesagemGancheiraDetalheEtiquetaPallet::FormShow() {
    origem = QString(estacao_.perfil().confirmacao.origem);
    TDialogoLeitor::FormShow();
    // The station's newest pallet, put in by the station.
    if (!ui_->edtEtiqueta->text().trimmed().isEmpty()) CarregaPallet(ui_->edtEtiqueta->text());
}

// --- entry ---------------------------------------------------------------------------------

void TF_PesagemGancheiraDetalheEtiquetaPallet::LimpaDetalhes() {
    for (QLabel* l :
         {ui_->txtPallet, ui_->txtData, ui_->txtQtdeEtiqueta, ui_->txtPesoLiquido, ui_->txtUsuario})
        l->clear();
}

void TF_PesagemGancheiraDetalheEtiquetaPallet::rdbEntradaLeitorClick() {
    // The field stays writable and OK as it was: a pallet shown may still be printed.
    LimpaDetalhes();
    btnConfigurar->setEnabled(true);
}

void TF_PesagemGancheiraDetalheEtiquetaPallet::rdbEntradaManualClick() {
    ui_->edtEtiqueta->setReadOnly(false);
    LimpaDetalhes();
    SpeedButton2->setEnabled(false);
    btnConfigurar->setEnabled(false);
}

void TF_PesagemGancheiraDetalheEtiquetaPallet::edtEtiquetaExit() {
    if (ui_->rdbEntradaManual->isChecked()) LePallet();
}

void TF_PesagemGancheiraDetalheEtiquetaPallet::LePallet() {
    LimpaDetalhes();
    // OK prints only a pallet shown.
    SpeedButton2->setEnabled(false);
    const QString texto = ui_->edtEtiqueta->text().trimmed();
    if (texto.isEmpty()) return;
    // A pallet label's barcode starts with its letter: the field keeps the number alone. That
    // change is no new entry, so the focus leaving the field does not look it up again.
    if (texto.front().toUpper() == u'P') {
        const QSignalBlocker mudo(ui_->edtEtiqueta);
        ui_->edtEtiqueta->setText(texto.mid(1).trimmed());
    }
    CarregaPallet(ui_->edtEtiqueta->text());
}

void TF_PesagemGancheiraDetalheEtiquetaPallet::CarregaPallet(const QString& numero) {
    const std::optional<double> id = TReimpressaoEstacao::NumeroPallet(numero);
    const TRegistro pallet = id ? reimpressao_.EtiquetaPallet(*id) : TRegistro();
    if (pallet.vazio()) {
        SpeedButton2->setEnabled(false);
        MensagemEtiqueta(*F_Mensagem, tr("Número de Etiqueta inexistente!"));
        return;
    }
    const QVariant peso = pallet.valor(QStringLiteral("PESO_LIQUIDO"));
    ui_->txtPallet->setText(pallet.valor(QStringLiteral("ID_PALLET")).toString());
    ui_->txtData->setText(
        DataHoraParaTexto(pallet.valor(QStringLiteral("DATA_ABERTURA")).toDateTime()));
    ui_->txtQtdeEtiqueta->setText(pallet.valor(QStringLiteral("QTD_PECAS")).toString());
    ui_->txtPesoLiquido->setText(peso.isNull() ? QStringLiteral("0.0") : peso.toString());
    ui_->txtUsuario->setText(pallet.valor(QStringLiteral("USUARIO_ABERTURA")).toString());
    SpeedButton2->setEnabled(true);
}

// --- reader --------------------------------------------------------------------------------

void TF_PesagemGancheiraDetalheEtiquetaPallet::CodigoLido() {
    // It is looked up once: by leaving the field where that runs its exit handler.
    const bool saidaLe = ui_->rdbEntradaManual->isChecked() && ui_->edtEtiqueta->hasFocus();
    if (!saidaLe) LePallet();
}

// --- keys and buttons ----------------------------------------------------------------------

void TF_PesagemGancheiraDetalheEtiquetaPallet::SpeedButton2Click() {
    if (!SpeedButton2->isEnabled()) return;
    // One attempt: printed or not, the dialog closes.
    reimpressao_.ImprimePallet(ui_->edtEtiqueta->text());
    done(QDialog::Accepted);
}
