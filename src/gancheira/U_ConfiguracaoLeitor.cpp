#include "gancheira/U_ConfiguracaoLeitor.h"

#include "devices/U_ComPort.h"
#include "ui_U_ConfiguracaoLeitor.h"

#include <QDialogButtonBox>

namespace {

const QList<int> kVelocidades = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

// Selects the item holding `valor`; an unknown value is added, so the port's setting shows.
void seleciona(QComboBox* combo, const QVariant& valor, const QString& texto) {
    int i = combo->findData(valor);
    if (i < 0) {
        combo->addItem(texto, valor);
        i = combo->count() - 1;
    }
    combo->setCurrentIndex(i);
}

}  // namespace

TF_ConfiguracaoLeitor::TF_ConfiguracaoLeitor(TComPort& porta, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TF_ConfiguracaoLeitor>()), porta_(porta) {
    ui_->setupUi(this);
    for (int v : kVelocidades) ui_->cmbVelocidade->addItem(QString::number(v), v);
    for (int b = 5; b <= 8; ++b) ui_->cmbBitsDados->addItem(QString::number(b), b);
    ui_->cmbParidade->addItem(tr("Nenhuma"), QSerialPort::NoParity);
    ui_->cmbParidade->addItem(tr("Par"), QSerialPort::EvenParity);
    ui_->cmbParidade->addItem(tr("Ímpar"), QSerialPort::OddParity);
    ui_->cmbParidade->addItem(tr("Marca"), QSerialPort::MarkParity);
    ui_->cmbParidade->addItem(tr("Espaço"), QSerialPort::SpaceParity);
    ui_->cmbBitsParada->addItem(QStringLiteral("1"), QSerialPort::OneStop);
    ui_->cmbBitsParada->addItem(QStringLiteral("1,5"), QSerialPort::OneAndHalfStop);
    ui_->cmbBitsParada->addItem(QStringLiteral("2"), QSerialPort::TwoStop);
    ui_->cmbFluxo->addItem(tr("Nenhum"), static_cast<int>(TFluxoPorta::Nenhum));
    ui_->cmbFluxo->addItem(tr("Hardware"), static_cast<int>(TFluxoPorta::Hardware));
    ui_->cmbFluxo->addItem(tr("Software"), static_cast<int>(TFluxoPorta::Software));

    ui_->edtPorta->setText(porta_.Port());
    seleciona(ui_->cmbVelocidade, porta_.baudRate(), QString::number(porta_.baudRate()));
    seleciona(ui_->cmbBitsDados, static_cast<int>(porta_.dataBits()),
              QString::number(porta_.dataBits()));
    ui_->cmbParidade->setCurrentIndex(ui_->cmbParidade->findData(porta_.parity()));
    ui_->cmbBitsParada->setCurrentIndex(ui_->cmbBitsParada->findData(porta_.stopBits()));
    ui_->cmbFluxo->setCurrentIndex(ui_->cmbFluxo->findData(static_cast<int>(porta_.Fluxo())));

    connect(ui_->botoes, &QDialogButtonBox::accepted, this, &TF_ConfiguracaoLeitor::accept);
    connect(ui_->botoes, &QDialogButtonBox::rejected, this, &TF_ConfiguracaoLeitor::reject);
}

TF_ConfiguracaoLeitor::~TF_ConfiguracaoLeitor() = default;

void TF_ConfiguracaoLeitor::accept() {
    porta_.setPort(ui_->edtPorta->text().trimmed());
    porta_.setBaudRate(ui_->cmbVelocidade->currentData().toInt());
    porta_.setDataBits(
        static_cast<QSerialPort::DataBits>(ui_->cmbBitsDados->currentData().toInt()));
    porta_.setParity(static_cast<QSerialPort::Parity>(ui_->cmbParidade->currentData().toInt()));
    porta_.setStopBits(
        static_cast<QSerialPort::StopBits>(ui_->cmbBitsParada->currentData().toInt()));
    porta_.setFluxo(static_cast<TFluxoPorta>(ui_->cmbFluxo->currentData().toInt()));
    QDialog::accept();
}
