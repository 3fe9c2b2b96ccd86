#include "labels/telas/U_EtiquetasPendentes.h"

#include "labels/U_GeraEtiquetaProducao.h"
#include "screens/Guarda.h"
#include "ui_U_EtiquetasPendentes.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcPendentes, "pesagem.etiquetas.pendentes")

namespace {
constexpr int kIntervaloMs = 200;
}  // namespace

TF_EtiquetasPendentes::TF_EtiquetasPendentes(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TF_EtiquetasPendentes>()),
      relogio_(new QTimer(this)) {
    ui_->setupUi(this);
    setObjectName(QStringLiteral("F_EtiquetasPendentes"));
    setWindowTitle(tr("Etiquetas"));
    ui_->btnDesistir->setText(tr("&Desistir"));
    Conecta(ui_->btnDesistir, &QPushButton::clicked, this,
            &TF_EtiquetasPendentes::btnDesistirClick);
    relogio_->setInterval(kIntervaloMs);
    Conecta(relogio_, &QTimer::timeout, this, &TF_EtiquetasPendentes::Atualiza);
    relogio_->start();
    // Only the timer looks whether the jobs ended: it runs inside exec(), so the window never
    // closes before it is shown (which would leave it open).
    ui_->lblSituacao->setText(textoRestantes());
}

TF_EtiquetasPendentes::~TF_EtiquetasPendentes() = default;

QLabel* TF_EtiquetasPendentes::lblSituacao() const {
    return ui_->lblSituacao;
}

QPlainTextEdit* TF_EtiquetasPendentes::memCaixas() const {
    return ui_->memCaixas;
}

QPushButton* TF_EtiquetasPendentes::btnDesistir() const {
    return ui_->btnDesistir;
}

void TF_EtiquetasPendentes::reject() {
    if (terminou_) QDialog::reject();
}

void TF_EtiquetasPendentes::Atualiza() {
    if (terminou_) return;
    if (GeradoresEtiquetaAtivos() > 0) {
        ui_->lblSituacao->setText(desistiu_ ? tr("Aguardando o fim da etiqueta em andamento...")
                                            : textoRestantes());
        return;
    }
    terminou_ = true;
    relogio_->stop();
    const QStringList caixas = EtiquetasNaoImpressas();
    if (caixas.isEmpty()) {
        accept();
        return;
    }
    ui_->lblSituacao->setText(
        tr("Etiquetas não impressas (%1). Imprima-as de novo como segunda via:")
            .arg(caixas.size()));
    ui_->memCaixas->setPlainText(caixas.join(u'\n'));
    ui_->memCaixas->setVisible(true);
    ui_->btnDesistir->setText(tr("&OK"));
    ui_->btnDesistir->setEnabled(true);
    ui_->btnDesistir->setFocus();
}

QString TF_EtiquetasPendentes::textoRestantes() const {
    return tr("Imprimindo etiquetas: %1 ainda em impressão.").arg(EtiquetasPendentes());
}

void TF_EtiquetasPendentes::btnDesistirClick() {
    if (terminou_) {
        accept();
        return;
    }
    desistiu_ = true;
    DesisteEtiquetasPendentes();
    ui_->btnDesistir->setEnabled(false);
    Atualiza();
}

void AguardaEtiquetasNaSaida() {
    if (GeradoresEtiquetaAtivos() == 0) return;
    RegistraEtiquetasNaoImpressas(true);
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        TF_EtiquetasPendentes janela;
        janela.exec();
    }
    // The window closes only when every job has ended; without a screen, wait here. Each wait
    // of a job (printer, database) is bounded, so this ends.
    while (!AguardaGeradoresEtiqueta(1000)) {
    }
    const QStringList caixas = EtiquetasNaoImpressas();
    if (!caixas.isEmpty())
        qCWarning(lcPendentes).noquote()
            << "etiquetas não impressas na saída:" << caixas.join(QStringLiteral(", "));
    RegistraEtiquetasNaoImpressas(false);
}
