#include "tools/zpl-printer/U_ImpressoraVirtual.h"

#include "tools/scale-sim/SimComum.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// A pseudo-terminal has no end of stream: text outside a label is stored after this pause.
constexpr int kOciosoMs = 300;

const char* sufixo(TItemZpl::Tipo tipo) {
    switch (tipo) {
        case TItemZpl::Tipo::Etiqueta:
            return "etiqueta.zpl";
        case TItemZpl::Tipo::Grafico:
            return "grafico.grf";
        case TItemZpl::Tipo::Texto:
            return "texto.txt";
        case TItemZpl::Tipo::Incompleta:
            return "incompleta.zpl";
        case TItemZpl::Tipo::ConsultaEstado:
            break;  // answered, never stored
    }
    return "item";
}

struct TNomeEstado {
    TEstadoVirtual estado;
    const char* nome;
};
constexpr TNomeEstado kNomesEstado[] = {
    {TEstadoVirtual::Pronta, "pronta"},
    {TEstadoVirtual::Pausada, "pausada"},
    {TEstadoVirtual::SemPapel, "sem-papel"},
    {TEstadoVirtual::CabecaAberta, "cabeca-aberta"},
    {TEstadoVirtual::SemResposta, "sem-resposta"},
};

// Whether the printer prints what arrives, or keeps it.
bool imprime(TEstadoVirtual estado) {
    return estado == TEstadoVirtual::Pronta || estado == TEstadoVirtual::SemResposta;
}

}  // namespace

QString NomeEstadoVirtual(TEstadoVirtual estado) {
    for (const TNomeEstado& n : kNomesEstado)
        if (n.estado == estado) return QString::fromLatin1(n.nome);
    return {};
}

bool EstadoVirtualDoNome(const QString& nome, TEstadoVirtual& estado) {
    for (const TNomeEstado& n : kNomesEstado)
        if (nome.trimmed().compare(QLatin1String(n.nome), Qt::CaseInsensitive) == 0) {
            estado = n.estado;
            return true;
        }
    return false;
}

QByteArray RespostaHostStatus(TEstadoVirtual estado, int retidos) {
    const char* semPapel = estado == TEstadoVirtual::SemPapel ? "1" : "0";
    const char* pausa = estado == TEstadoVirtual::Pausada ? "1" : "0";
    const char* cabeca = estado == TEstadoVirtual::CabecaAberta ? "1" : "0";
    // A 9600-baud 8N1 interface, an 800-dot label, direct thermal, tear-off.
    return QByteArray(
               "\x02"
               "030,") +
           semPapel + ',' + pausa + ",0800," + QByteArray::number(retidos).rightJustified(3, '0') +
           ",0,0,0,000,0,0,0\x03\r\n"
           "\x02"
           "001,0," +
           cabeca +
           ",0,0,2,6,0,00000000,1,000\x03\r\n"
           "\x02"
           "1234,0\x03\r\n";
}

TImpressoraVirtual::TImpressoraVirtual(const QString& pasta, QObject* parent)
    : QObject(parent), pasta_(pasta) {
    QDir().mkpath(pasta_);
    // A folder kept between runs (the demo's) keeps its labels: numbering goes on after them.
    for (const QString& nome : QDir(pasta_).entryList({QStringLiteral("[0-9]*_*")}, QDir::Files))
        contador_ = std::max(contador_, nome.section(QLatin1Char('_'), 0, 0).toInt());
}

TImpressoraVirtual::~TImpressoraVirtual() {
    // It goes on its own thread once the caller's thread joined it; the locks order it after the
    // caller's last look at what arrived and its last hand-over, where ThreadSanitizer sees it.
    const std::scoped_lock travas(trava_, travaEntregas_);
}

bool TImpressoraVirtual::OuveTcp(quint16 porta) {
    servidor_ = new QTcpServer(this);
    connect(servidor_, &QTcpServer::newConnection, this, &TImpressoraVirtual::novaConexao);
    return servidor_->listen(QHostAddress::LocalHost, porta);
}

quint16 TImpressoraVirtual::porta() const {
    return servidor_ ? servidor_->serverPort() : 0;
}

QString TImpressoraVirtual::AbrePty() {
    // The terminal holds its far end open in raw mode: alive between writers, every byte
    // unchanged (no line-end translation).
    try {
        pty_ = std::make_unique<PseudoTerminal>();
    } catch (const std::exception&) {
        return {};
    }
    notificador_ = new QSocketNotifier(pty_->master(), QSocketNotifier::Read, this);
    connect(notificador_, &QSocketNotifier::activated, this, &TImpressoraVirtual::lePty);
    ocioso_ = new QTimer(this);
    ocioso_->setSingleShot(true);
    ocioso_->setInterval(kOciosoMs);
    connect(ocioso_, &QTimer::timeout, this, [this] { trata(separadorPty_.DescarregaFora(), {}); });
    return pty_->caminho();
}

void TImpressoraVirtual::novaConexao() {
    while (QTcpSocket* conexao = servidor_->nextPendingConnection()) {
        conexoes_.insert(conexao, std::make_shared<TSeparadorZpl>());
        connect(conexao, &QTcpSocket::readyRead, this, [this, conexao] { leConexao(conexao); });
        connect(conexao, &QTcpSocket::disconnected, this,
                [this, conexao] { encerraConexao(conexao); });
    }
}

void TImpressoraVirtual::leConexao(QTcpSocket* conexao) {
    const auto separador = conexoes_.value(conexao);
    if (!separador) return;
    trata(separador->Alimenta(conexao->readAll()), [conexao](const QByteArray& resposta) {
        conexao->write(resposta);
        conexao->flush();
    });
}

void TImpressoraVirtual::encerraConexao(QTcpSocket* conexao) {
    leConexao(conexao);
    if (const auto separador = conexoes_.take(conexao)) trata(separador->Encerra(), {});
    conexao->deleteLater();
}

void TImpressoraVirtual::lePty() {
    char bloco[4096];
    for (;;) {
        const ssize_t n = ::read(pty_->master(), bloco, sizeof bloco);
        if (n <= 0) break;
        trata(separadorPty_.Alimenta(QByteArray(bloco, static_cast<qsizetype>(n))),
              [this](const QByteArray& resposta) {
                  // The terminal's far end reads it; a full buffer loses it, as a line would.
                  const ssize_t escritos = ::write(pty_->master(), resposta.constData(),
                                                   static_cast<size_t>(resposta.size()));
                  static_cast<void>(escritos);
              });
    }
    ocioso_->start();
}

void TImpressoraVirtual::trata(const std::vector<TItemZpl>& itens,
                               const std::function<void(const QByteArray&)>& responde) {
    for (const TItemZpl& item : itens) {
        if (item.tipo != TItemZpl::Tipo::ConsultaEstado) {
            if (imprime(estado_))
                guarda(item);
            else
                retidos_.push_back(item);
            continue;
        }
        if (estado_ != TEstadoVirtual::SemResposta && responde)
            responde(RespostaHostStatus(estado_, static_cast<int>(retidos_.size())));
        Q_EMIT EstadoConsultado(estado_);
    }
}

void TImpressoraVirtual::DefineEstado(TEstadoVirtual estado) {
    estado_ = estado;
    Q_EMIT EstadoMudou(estado_);
    if (!imprime(estado_)) return;
    for (const TItemZpl& item : std::exchange(retidos_, {})) guarda(item);
}

void TImpressoraVirtual::AlternaEstado() {
    const size_t proximo = (static_cast<size_t>(estado_) + 1) % std::size(kNomesEstado);
    DefineEstado(kNomesEstado[proximo].estado);
}

void TImpressoraVirtual::guarda(const TItemZpl& item) {
    const QString arquivo = QDir(pasta_).filePath(QStringLiteral("%1_%2")
                                                      .arg(++contador_, 6, 10, QLatin1Char('0'))
                                                      .arg(QLatin1String(sufixo(item.tipo))));
    QFile saida(arquivo);
    if (saida.open(QIODevice::WriteOnly)) saida.write(item.dados);
    saida.close();
    {
        std::lock_guard trava(trava_);
        recebidos_.push_back({item, arquivo, std::chrono::steady_clock::now()});
    }
    chegou_.notify_all();
    Q_EMIT Recebido(item, arquivo);
}

std::vector<TRecebido> TImpressoraVirtual::Recebidos() const {
    std::lock_guard trava(trava_);
    return recebidos_;
}

bool TImpressoraVirtual::AguardaItens(size_t quantidade, int limiteMs) const {
    std::unique_lock trava(trava_);
    return chegou_.wait_for(trava, std::chrono::milliseconds(limiteMs),
                            [&] { return recebidos_.size() >= quantidade; });
}

// --- on its own thread ---------------------------------------------------------------------------

TImpressoraVirtualThread::TImpressoraVirtualThread(const QString& pasta)
    : thread_(std::make_unique<QThread>()), impressora_(new TImpressoraVirtual(pasta)) {
    impressora_->moveToThread(thread_.get());
    QObject::connect(thread_.get(), &QThread::finished, impressora_, &QObject::deleteLater);
    thread_->start();
}

TImpressoraVirtualThread::~TImpressoraVirtualThread() {
    thread_->quit();
    thread_->wait();
}

void TImpressoraVirtual::NaPropriaThread(const std::function<void()>& trabalho) {
    Entrega entrega;
    entrega.trabalho = &trabalho;
    std::unique_lock vez(travaEntregas_);
    entregas_.push_back(&entrega);
    QMetaObject::invokeMethod(this, "executa", Qt::QueuedConnection);
    entregaFeita_.wait(vez, [&] { return entrega.feita; });
}

void TImpressoraVirtual::executa() {
    Entrega* entrega = nullptr;
    {
        const std::lock_guard vez(travaEntregas_);
        entrega = entregas_.front();
        entregas_.pop_front();
    }
    (*entrega->trabalho)();
    const std::lock_guard vez(travaEntregas_);
    entrega->feita = true;
    entregaFeita_.notify_all();
}

bool TImpressoraVirtualThread::OuveTcp(quint16 porta) {
    bool ok = false;
    impressora_->NaPropriaThread([&] { ok = impressora_->OuveTcp(porta); });
    return ok;
}

QString TImpressoraVirtualThread::AbrePty() {
    QString caminho;
    impressora_->NaPropriaThread([&] { caminho = impressora_->AbrePty(); });
    return caminho;
}

quint16 TImpressoraVirtualThread::porta() const {
    quint16 p = 0;
    impressora_->NaPropriaThread([&] { p = impressora_->porta(); });
    return p;
}

void TImpressoraVirtualThread::DefineEstado(TEstadoVirtual estado) {
    impressora_->NaPropriaThread([&] { impressora_->DefineEstado(estado); });
}

QString TImpressoraVirtualThread::endereco() const {
    return QStringLiteral("tcp://127.0.0.1:%1").arg(porta());
}
