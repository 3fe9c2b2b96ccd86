#include "labels/U_EstadoImpressora.h"

#include "labels/U_ConexaoCups.h"
#include "labels/U_SaidaImpressora.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>

Q_LOGGING_CATEGORY(lcEstado, "pesagem.etiquetas.estado")

using namespace std::chrono;

namespace {

constexpr char kStx = '\x02';
constexpr char kEtx = '\x03';
// A printer's status strings are a few dozen bytes: anything longer is not one.
constexpr qsizetype kMaximoString = 256;
constexpr int kPassoTrabalhoMs = 100;

// The texts of this unit, in its own translation context.
struct U_EstadoImpressora {
    Q_DECLARE_TR_FUNCTIONS(U_EstadoImpressora)
};

// A 0/1 flag of a status string; -1 when missing or anything else.
int bandeira(const QList<QByteArray>& campos, qsizetype indice) {
    if (indice >= campos.size()) return -1;
    const QByteArray campo = campos[indice].trimmed();
    if (campo == "1") return 1;
    return campo == "0" ? 0 : -1;
}

bool ehSocket(const QString& porta) {
    return porta.trimmed().startsWith(QLatin1String("tcp://"), Qt::CaseInsensitive);
}

struct TDescritor {
    int fd;
    ~TDescritor() { ::close(fd); }
};

// Connects, sends ~HS and reads the answer within the time limit.
TEstadoImpressora perguntaHostStatus(const QString& porta) {
    int fd = -1;
    try {
        fd = ConectaSocketPorta(porta, kTempoRespostaEstadoMs);
    } catch (const ErroSaida& erro) {
        qCInfo(lcEstado) << "estado de" << porta << "não consultado:" << erro.what();
        return erro.codigo() == ETIMEDOUT ? TEstadoImpressora::SemResposta
                                          : TEstadoImpressora::Pronta;
    }
    const TDescritor descritor{fd};
    static const QByteArray kPedido = "~HS";
    if (::send(fd, kPedido.constData(), static_cast<size_t>(kPedido.size()), MSG_NOSIGNAL) !=
        kPedido.size())
        return TEstadoImpressora::Pronta;
    TRespostaHostStatus resposta;
    const auto limite = steady_clock::now() + milliseconds(kTempoRespostaEstadoMs);
    for (;;) {
        const auto falta = duration_cast<milliseconds>(limite - steady_clock::now()).count();
        if (falta <= 0) return TEstadoImpressora::SemResposta;
        pollfd p{fd, POLLIN, 0};
        const int pronto = ::poll(&p, 1, static_cast<int>(falta));
        if (pronto < 0 && errno == EINTR) continue;
        if (pronto <= 0) return TEstadoImpressora::SemResposta;
        char bloco[512];
        const ssize_t n = ::recv(fd, bloco, sizeof bloco, 0);
        if (n < 0 && errno == EINTR) continue;
        // Closed or reset without a word: no status to be had here; the output tells the rest.
        if (n <= 0)
            return resposta.Recebeu() ? TEstadoImpressora::SemResposta : TEstadoImpressora::Pronta;
        if (resposta.Alimenta(QByteArray(bloco, static_cast<qsizetype>(n))))
            return resposta.Estado();
    }
}

// --- CUPS ----------------------------------------------------------------------------------

using TRespostaIpp = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

// The IPP request for a queue, its printer-uri given.
ipp_t* pedidoFila(ipp_op_t operacao, const QString& fila) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", fila.toUtf8().constData());
    ipp_t* pedido = ippNewRequest(operacao);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    return pedido;
}

// Sends the request (freed here); null when the scheduler did not answer it.
TRespostaIpp envia(http_t* http, ipp_t* pedido) {
    TRespostaIpp resposta(cupsDoRequest(http, pedido, "/"), &ippDelete);
    if (resposta && ippGetStatusCode(resposta.get()) > IPP_STATUS_OK_CONFLICTING) resposta.reset();
    return resposta;
}

// The queue's state; Pronta when the scheduler cannot tell (the output reports what fails).
TEstadoImpressora estadoFila(http_t* http, const QString& fila) {
    ipp_t* pedido = pedidoFila(IPP_OP_GET_PRINTER_ATTRIBUTES, fila);
    static const char* const kAtributos[] = {"printer-state", "printer-state-reasons",
                                             "printer-is-accepting-jobs"};
    ippAddStrings(pedido, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr,
                  kAtributos);
    const auto resposta = envia(http, pedido);
    if (!resposta) {
        qCInfo(lcEstado) << "estado da fila" << fila << "não lido:" << cupsLastErrorString();
        return TEstadoImpressora::Pronta;
    }
    int estado = IPP_PSTATE_IDLE;
    QStringList motivos;
    bool aceita = true;
    if (ipp_attribute_t* a = ippFindAttribute(resposta.get(), "printer-state", IPP_TAG_ENUM))
        estado = ippGetInteger(a, 0);
    if (ipp_attribute_t* a =
            ippFindAttribute(resposta.get(), "printer-state-reasons", IPP_TAG_KEYWORD))
        for (int i = 0; i < ippGetCount(a); ++i)
            motivos << QString::fromUtf8(ippGetString(a, i, nullptr));
    if (ipp_attribute_t* a =
            ippFindAttribute(resposta.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        aceita = ippGetBoolean(a, 0) != 0;
    return EstadoFilaCups(estado, motivos, aceita);
}

// The job's job-state; 0 when the scheduler cannot tell.
int estadoTrabalho(http_t* http, const TTrabalhoCups& trabalho) {
    ipp_t* pedido = pedidoFila(IPP_OP_GET_JOB_ATTRIBUTES, trabalho.destino);
    ippAddInteger(pedido, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", trabalho.id);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "job-state");
    const auto resposta = envia(http, pedido);
    ipp_attribute_t* a =
        resposta ? ippFindAttribute(resposta.get(), "job-state", IPP_TAG_ENUM) : nullptr;
    if (!a) {
        qCInfo(lcEstado) << "trabalho" << trabalho.id << "não lido:" << cupsLastErrorString();
        return 0;
    }
    return ippGetInteger(a, 0);
}

TEstadoImpressora aguardaTrabalho(const TTrabalhoCups& trabalho) {
    const TConexaoCups conexao;
    if (!conexao.http) return TEstadoImpressora::Pronta;
    const auto limite = steady_clock::now() + milliseconds(kTempoTrabalhoCupsMs);
    for (;;) {
        const int trabalhoEstado = estadoTrabalho(conexao.http, trabalho);
        if (trabalhoEstado == 0 || trabalhoEstado == IPP_JSTATE_COMPLETED)
            return TEstadoImpressora::Pronta;
        if (trabalhoEstado == IPP_JSTATE_CANCELED || trabalhoEstado == IPP_JSTATE_ABORTED)
            return TEstadoImpressora::TrabalhoCancelado;
        const TEstadoImpressora fila = estadoFila(conexao.http, trabalho.destino);
        if (fila != TEstadoImpressora::Pronta) return fila;
        if (trabalhoEstado == IPP_JSTATE_STOPPED) return TEstadoImpressora::Parada;
        if (steady_clock::now() >= limite) return TEstadoImpressora::SemResposta;
        std::this_thread::sleep_for(milliseconds(kPassoTrabalhoMs));
    }
}

}  // namespace

QString DescreveEstadoImpressora(TEstadoImpressora estado) {
    switch (estado) {
        case TEstadoImpressora::Pronta:
            return U_EstadoImpressora::tr("está pronta");
        case TEstadoImpressora::CabecaAberta:
            return U_EstadoImpressora::tr("está com a cabeça de impressão aberta");
        case TEstadoImpressora::SemPapel:
            return U_EstadoImpressora::tr("está sem papel");
        case TEstadoImpressora::SemFita:
            return U_EstadoImpressora::tr("está sem fita");
        case TEstadoImpressora::Pausada:
            return U_EstadoImpressora::tr("está pausada");
        case TEstadoImpressora::SemResposta:
            return U_EstadoImpressora::tr("não responde");
        case TEstadoImpressora::RecusaTrabalhos:
            return U_EstadoImpressora::tr("não está aceitando trabalhos");
        case TEstadoImpressora::Parada:
            return U_EstadoImpressora::tr("está parada");
        case TEstadoImpressora::TrabalhoCancelado:
            return U_EstadoImpressora::tr("cancelou o trabalho de impressão");
    }
    return {};
}

// --- the host status answer --------------------------------------------------------------------

bool TRespostaHostStatus::Alimenta(const QByteArray& pedaco) {
    for (const char c : pedaco) {
        if (corrompida_ || strings_.size() == 3) break;
        recebeu_ = true;
        if (c == kStx) {
            corrompida_ = dentro_;
            dentro_ = true;
            atual_.clear();
        } else if (c == kEtx) {
            corrompida_ = !dentro_;
            dentro_ = false;
            if (!corrompida_) fechaString();
        } else if (dentro_) {
            corrompida_ = atual_.size() >= kMaximoString;
            atual_.append(c);
        }
    }
    return corrompida_ || strings_.size() == 3;
}

void TRespostaHostStatus::fechaString() {
    const QList<QByteArray> campos = atual_.split(',');
    // The flags read below must be there: string 1 up to its pause flag, string 2 up to its
    // head flag.
    if (strings_.empty()) corrompida_ = bandeira(campos, 1) < 0 || bandeira(campos, 2) < 0;
    if (strings_.size() == 1) corrompida_ = bandeira(campos, 2) < 0;
    strings_.push_back(campos);
}

TEstadoImpressora TRespostaHostStatus::Estado() const {
    if (!Completa()) return TEstadoImpressora::SemResposta;
    const QList<QByteArray>& um = strings_[0];
    const QList<QByteArray>& dois = strings_[1];
    if (bandeira(dois, 2) == 1) return TEstadoImpressora::CabecaAberta;
    if (bandeira(um, 1) == 1) return TEstadoImpressora::SemPapel;
    // The ribbon flag means something only in thermal-transfer mode.
    if (bandeira(dois, 3) == 1 && bandeira(dois, 4) == 1) return TEstadoImpressora::SemFita;
    if (bandeira(um, 2) == 1) return TEstadoImpressora::Pausada;
    return TEstadoImpressora::Pronta;
}

// --- CUPS queues ---------------------------------------------------------------------------------

TEstadoImpressora EstadoFilaCups(int estado, const QStringList& motivos, bool aceita) {
    std::vector<TEstadoImpressora> achados;
    for (QString motivo : motivos) {
        if (motivo.endsWith(QLatin1String("-report")) || motivo.endsWith(QLatin1String("-warning")))
            continue;
        if (motivo.endsWith(QLatin1String("-error"))) motivo.chop(6);
        if (motivo == QLatin1String("cover-open") || motivo == QLatin1String("door-open") ||
            motivo == QLatin1String("interlock-open"))
            achados.push_back(TEstadoImpressora::CabecaAberta);
        else if (motivo == QLatin1String("media-empty") || motivo == QLatin1String("media-needed"))
            achados.push_back(TEstadoImpressora::SemPapel);
        else if (motivo == QLatin1String("marker-supply-empty"))
            achados.push_back(TEstadoImpressora::SemFita);
        else if (motivo == QLatin1String("paused"))
            achados.push_back(TEstadoImpressora::Pausada);
        else if (motivo == QLatin1String("offline") || motivo == QLatin1String("timed-out") ||
                 motivo == QLatin1String("shutdown"))
            achados.push_back(TEstadoImpressora::SemResposta);
    }
    // The states are declared in the order an operator must see them.
    if (!achados.empty()) return *std::min_element(achados.begin(), achados.end());
    if (!aceita) return TEstadoImpressora::RecusaTrabalhos;
    if (estado == IPP_PSTATE_STOPPED) return TEstadoImpressora::Parada;
    return TEstadoImpressora::Pronta;
}

// --- queries -----------------------------------------------------------------------------------

TSituacaoImpressora ConsultaEstadoImpressora(const QString& porta) {
    if (ehSocket(porta)) return {perguntaHostStatus(porta), {}};
    const QString fila = DestinoCupsDaPorta(porta);
    if (fila.isEmpty()) return {};
    const TConexaoCups conexao;
    if (!conexao.http) return {TEstadoImpressora::Pronta, fila};
    return {estadoFila(conexao.http, fila), fila};
}

TSituacaoImpressora ConfirmaImpressao(const QString& porta) {
    if (ehSocket(porta)) return {perguntaHostStatus(porta), {}};
    const TTrabalhoCups trabalho = UltimoTrabalhoCups();
    if (trabalho.id <= 0) return {};
    return {aguardaTrabalho(trabalho), trabalho.destino};
}
