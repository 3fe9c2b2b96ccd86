/*
 * Keeps a station's scale and reader links in step with its settings and forwards their messages
 * as signals. Configura must come first: it stores the settings and, through trocaBalanca, builds
 * the link for the scale's kind together with a matching opener. AbreBalanca runs that opener,
 * bytes from the link pass through the scale packet, and pacoteBalanca decides whether a message
 * goes out. The reader port exists from construction and its codes go straight to CodigoLido.
 */
#include "devices/U_DispositivosEstacao.h"

#include "devices/U_PortaComunicacao.h"
#include "devices/U_RotinaBalanca.h"

namespace {

const QString kSerial = QStringLiteral("S");
const QString kRede = QStringLiteral("I");

// The serial components' design-time settings.
void configuracaoDeProjeto(TComPort& porta, int32_t bitsSegundos) {
    porta.setBaudRate(bitsSegundos);
    porta.setDataBits(QSerialPort::Data8);
    porta.setStopBits(QSerialPort::OneStop);
    porta.setParity(QSerialPort::NoParity);
    porta.setFluxo(TFluxoPorta::Nenhum);
}

}  // namespace

TDispositivosEstacao::TDispositivosEstacao(QObject* parent) : QObject(parent) {
    configuracaoDeProjeto(ComPortLeitor.Porta(), kBaudPadraoLeitor);
    ComDataPacketBalanca.setIncludeStrings(true);
    ComDataPacketLeitor.setLigacao(&ComPortLeitor);
    connect(&ComDataPacketBalanca, &TComDataPacket::Packet, this,
            &TDispositivosEstacao::pacoteBalanca);
    connect(&ComDataPacketLeitor, &TComDataPacket::Packet, this, &TDispositivosEstacao::CodigoLido);
    // Link errors are silent; the connection check reports a scale that is not there.
}

TDispositivosEstacao::~TDispositivosEstacao() = default;

void TDispositivosEstacao::Configura(const TParametrizacaoPeriferico& p) {
    parametros_ = p;
    ComDataPacketBalanca.setStartString(TextoCaracter(p.CaracterInicio));
    ComDataPacketBalanca.setStopString(TextoCaracter(p.CaracterFim));
    // Any other value counts as no scale, which leaves the opener empty so that AbreBalanca
    // returns false.
    const QString tipo = p.balancaComunicacao == kSerial || p.balancaComunicacao == kRede
                             ? p.balancaComunicacao
                             : QString();
    // With an unchanged kind the link stays; the openers read parametros_ when called, so a new
    // address or port takes effect at the next AbreBalanca.
    if (tipo != tipoBalanca_) trocaBalanca(tipo);
}

void TDispositivosEstacao::trocaBalanca(const QString& tipo) {
    if (balanca_) FechaPorta(*balanca_);
    // Detaching discards a half-received message of the old scale. The opener holds a raw pointer
    // to the link, so it is dropped before the link is destroyed.
    ComDataPacketBalanca.setLigacao(nullptr);
    abreBalanca_ = {};
    balanca_.reset();
    tipoBalanca_ = tipo;
    if (tipo == kSerial) {
        auto serial = std::make_unique<TLigacaoSerial>(QStringLiteral("ComPortBalanca"));
        configuracaoDeProjeto(serial->Porta(), kBaudPadraoBalanca);
        abreBalanca_ = [this, porta = serial.get()](bool detectarPorta) {
            // Detection also runs when the configured port failed: the scale may be on another.
            AbrePortaBalanca(*porta, parametros_);
            if (detectarPorta) DetectaPortaBalanca(parametros_, porta->Porta());
            // Asked last because detection may close, rename and reopen the port after the first
            // attempt.
            return porta->Aberta();
        };
        balanca_ = std::move(serial);
    } else if (tipo == kRede) {
        auto rede = std::make_unique<TLigacaoRede>(QStringLiteral("ssClientBalanca"));
        // A network scale has no port to search for, so the flag is ignored; the result comes from
        // VerificaConexaoBalanca, since AbrePortaBalanca returns false even when the attempt has
        // started.
        abreBalanca_ = [this, cliente = rede.get()](bool) {
            AbrePortaBalanca(*cliente, parametros_);
            return VerificaConexaoBalanca(*cliente);
        };
        balanca_ = std::move(rede);
    }
    ComDataPacketBalanca.setLigacao(balanca_.get());
}

bool TDispositivosEstacao::AbreBalanca(bool detectarPorta) {
    // A nonzero TerminalSemPortaSerial refuses the network scale here too.
    if (parametros_.TerminalSemPortaSerial != 0 || !abreBalanca_) return false;
    return abreBalanca_(detectarPorta);
}

void TDispositivosEstacao::FechaBalanca() {
    if (!balanca_) return;
    // A workstation without serial ports leaves a serial scale port alone.
    if (tipoBalanca_ == kSerial && parametros_.TerminalSemPortaSerial != 0) return;
    FechaPorta(*balanca_);
}

bool TDispositivosEstacao::AbreLeitor() {
    if (parametros_.TipoLeitor != kSerial) return false;
    return AbrePortaLeitor(ComPortLeitor, ComDataPacketLeitor, parametros_);
}

void TDispositivosEstacao::FechaLeitor() {
    if (parametros_.TipoLeitor == kSerial) FechaPorta(ComPortLeitor);
}

void TDispositivosEstacao::pacoteBalanca(const QString& mensagem) {
    // Only a workstation with serial ports hears its serial scale; the network scale always.
    if (tipoBalanca_ == kSerial && parametros_.TerminalSemPortaSerial != 0) return;
    Q_EMIT LeituraBalanca(mensagem);
}
