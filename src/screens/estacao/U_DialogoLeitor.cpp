#include "screens/estacao/U_DialogoLeitor.h"

#include "devices/U_PortaComunicacao.h"
#include "screens/Guarda.h"
#include "screens/Painel.h"
#include "screens/U_ImpressaoEtiquetasMensagem.h"
#include "screens/U_Mensagens.h"
#include "stations/U_Estacao.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

const QString kSerial = QStringLiteral("S");
const QString kTeclado = QStringLiteral("L");
// The radio button that has the focus is drawn in red.
const QString kFocoVermelho = QStringLiteral("QRadioButton:focus { color: #d00000; }");

}  // namespace

void MensagemEtiqueta(TF_ImpressaoEtiquetasMensagem& mensagem, const QString& texto) {
    mensagem.Panel1()->setCaption(QString());
    mensagem.Label1()->setText(TextoDialogo(texto));
    mensagem.SpeedButton1()->show();
    mensagem.SpeedButton2()->hide();
    mensagem.SpeedButton3()->hide();
    mensagem.exec();
}

TDialogoLeitor::TDialogoLeitor(TEstacao& estacao, QWidget* parent)
    : TFilter5(parent), estacao_(estacao) {
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));
    btnConfigurar =
        AdicionaBotao(QStringLiteral("btnConfigurar"), tr("<F8> Con&figurar"), QString());
    Conteudo()->setStyleSheet(kFocoVermelho);
    ComDataPacketLeitor.setStopString(QStringLiteral("\r\n"));

    Conecta(btnConfigurar, &QToolButton::clicked, this, &TDialogoLeitor::btnConfigurarClick);
    Conecta(&ComDataPacketLeitor, &TComDataPacket::Packet, this,
            &TDialogoLeitor::ComDataPacketLeitorPacket);
    Conecta(&ComPortLeitor.Porta(), &TComPort::AfterOpen, this,
            &TDialogoLeitor::ComPortLeitorAfterOpen);
    Guarda([this] { FormCreate(); });
}

TDialogoLeitor::~TDialogoLeitor() {
    if (campos_.edtEtiqueta) campos_.edtEtiqueta->removeEventFilter(this);
    // The application-wide filter still reaches eventFilter while the members go: no exit
    // handler of the gone descendant runs.
    campos_ = {};
}

void TDialogoLeitor::LigaCampos(const TCamposLeitor& campos) {
    campos_ = campos;
    Conecta(campos_.rdbEntradaLeitor, &QRadioButton::clicked, this,
            &TDialogoLeitor::rdbEntradaLeitorClick);
    Conecta(campos_.rdbEntradaManual, &QRadioButton::clicked, this,
            &TDialogoLeitor::rdbEntradaManualClick);
    Conecta(campos_.btnPesquisar, &QToolButton::clicked, this, &TDialogoLeitor::edtEtiquetaExit);
    campos_.edtEtiqueta->installEventFilter(this);
    saida_.Observa(campos_.edtEtiqueta);
}

bool TDialogoLeitor::leitorSerial() const {
    return parametroPeriferico.TipoLeitor == kSerial;
}

// --- lifecycle -----------------------------------------------------------------------------

void TDialogoLeitor::FormCreate() {
    F_Mensagem = new TF_ImpressaoEtiquetasMensagem(this);
}

void TDialogoLeitor::FormShow() {
    fechada_ = false;
    parametroPeriferico = estacao_.dispositivos().parametroPeriferico();
    const bool teclado = parametroPeriferico.TipoLeitor == kTeclado;
    campos_.rdbEntradaLeitor->setEnabled(!teclado);
    QRadioButton* entrada = teclado ? campos_.rdbEntradaManual : campos_.rdbEntradaLeitor;
    entrada->setFocus(Qt::OtherFocusReason);
    entrada->setChecked(true);
    if (teclado)
        rdbEntradaManualClick();
    else
        rdbEntradaLeitorClick();
    if (leitorSerial()) AbrePortaLeitor(ComPortLeitor, ComDataPacketLeitor, parametroPeriferico);
    CodBarra.clear();
}

void TDialogoLeitor::FormClose() {
    if (leitorSerial()) FechaPorta(ComPortLeitor);
}

void TDialogoLeitor::done(int resultado) {
    if (!std::exchange(fechada_, true)) Guarda([this] { FormClose(); });
    TFilter5::done(resultado);
}

// --- reader --------------------------------------------------------------------------------

void TDialogoLeitor::ComDataPacketLeitorPacket(const QString& pacote) {
    CodBarra = pacote.trimmed();
    if (CodBarra.isEmpty()) return;
    TComPort& porta = ComPortLeitor.Porta();
    porta.DiscardNull = true;
    campos_.edtEtiqueta->setText(CodBarra);
    CodigoLido();
    focusNextChild();
    if (porta.isOpen()) porta.LimpaBuffers();
    porta.DiscardNull = false;
}

void TDialogoLeitor::ComPortLeitorAfterOpen() {
    ComPortLeitor.Porta().LimpaBuffers();
}

// --- keys and buttons ----------------------------------------------------------------------

void TDialogoLeitor::FormKeyDown(QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_F5:
            if (SpeedButton2->isEnabled()) SpeedButton2->click();
            break;
        case Qt::Key_F4:
            SpeedButton1->click();
            break;
        case Qt::Key_F8:
            if (btnConfigurar->isEnabled()) btnConfigurar->click();
            break;
        default:
            return;
    }
    key->accept();
}

void TDialogoLeitor::btnConfigurarClick() {
    // The toolbar keeps the button; it configures nothing.
}

bool TDialogoLeitor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == campos_.edtEtiqueta && saida_.Saida(watched, event))
        Guarda([this] { edtEtiquetaExit(); });
    return TFilter5::eventFilter(watched, event);
}
