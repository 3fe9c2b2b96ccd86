#include "labels/U_SaidaImpressora.h"

#include "devices/U_MapaPortas.h"
#include "labels/U_ConexaoCups.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QUrl>

#include <fcntl.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>

Q_LOGGING_CATEGORY(lcSaida, "pesagem.etiquetas.saida")

namespace {

// A label printer that accepts nothing for this long is taken as unreachable.
constexpr int kTempoLimiteSocketMs = 10000;
// After the last byte: a printer that took everything and neither closes nor resets within
// this time keeps the label (the raw port of some printers stays open until the client leaves).
constexpr int kSilencioImpressoraMs = 500;
constexpr int kPassoEsperaMs = 10;

const char* kCodePage = "windows-1252";
const char* kTituloRaw = "Spooler Document Name";
const char* kTituloTexto = "Etiqueta";

QString textoErrno(int erro) {
    return qt_error_string(erro);
}

// --- files, devices and sockets ------------------------------------------------------------

// Writes everything or fails; a short write is retried, an interrupted one too.
void escreveTudo(int fd, const QByteArray& dados) {
    const char* p = dados.constData();
    qsizetype falta = dados.size();
    while (falta > 0) {
        // On a socket a printer that hung up is an error here, never a SIGPIPE that ends the
        // program; files and devices take a plain write.
        ssize_t n = ::send(fd, p, static_cast<size_t>(falta), MSG_NOSIGNAL);
        if (n < 0 && errno == ENOTSOCK) n = ::write(fd, p, static_cast<size_t>(falta));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ErroSaida(ErroSaida::Etapa::Escrever, textoErrno(errno));
        }
        p += n;
        falta -= n;
    }
}

// A socket printer has taken a label when its TCP acknowledged every byte and it then closed in
// turn (it read to the end) or stayed silent (it keeps the label in its buffer). A reset, or
// bytes still unacknowledged at the time limit (its buffer stayed full), is a failure. Returns
// the reason of a failure, else empty.
QString aguardaImpressora(int fd) {
    // Our end of the stream tells the printer the job is complete.
    if (::shutdown(fd, SHUT_WR) != 0) return textoErrno(errno);
    const auto inicio = std::chrono::steady_clock::now();
    bool fechou = false;
    for (;;) {
        int erro = 0;
        socklen_t tamanho = sizeof erro;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &erro, &tamanho) == 0 && erro != 0)
            return textoErrno(erro);
        int pendentes = 0;
        if (::ioctl(fd, SIOCOUTQ, &pendentes) != 0) return textoErrno(errno);
        const auto decorrido = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - inicio)
                                   .count();
        if (pendentes == 0 && (fechou || decorrido >= kSilencioImpressoraMs)) return {};
        if (decorrido >= kTempoLimiteSocketMs)
            return QCoreApplication::translate("U_SaidaImpressora",
                                               "a impressora não recebeu todos os dados");
        // Acknowledgements raise no event: look again in short steps.
        pollfd p{fd, static_cast<short>(fechou ? 0 : POLLIN), 0};
        if (::poll(&p, 1, kPassoEsperaMs) <= 0 || fechou) continue;
        char descarte[512];  // whatever the printer says (its status) is dropped
        const ssize_t n = ::recv(fd, descarte, sizeof descarte, MSG_DONTWAIT);
        if (n == 0) fechou = true;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return textoErrno(errno);
    }
}

class TSaidaDescritor : public TSaidaImpressora {
public:
    explicit TSaidaDescritor(int fd) : fd_(fd) {}
    ~TSaidaDescritor() override {
        if (fd_ >= 0) ::close(fd_);
    }
    void Escreve(const QByteArray& dados) override { escreveTudo(fd_, dados); }
    void Fecha() override {
        const int fd = std::exchange(fd_, -1);
        if (fd < 0) return;
        QString falha;
        if (socket_) falha = aguardaImpressora(fd);
        if (::close(fd) != 0 && errno != EINTR && falha.isEmpty()) falha = textoErrno(errno);
        if (!falha.isEmpty()) throw ErroSaida(ErroSaida::Etapa::Fechar, falha);
    }
    bool socket_ = false;

private:
    int fd_;
};

// Connects within the time limit; the descriptor stays blocking with a send limit. A failure
// carries the system's error of the last address tried.
int conectaSocket(const QString& host, int porta, int limiteMs) {
    addrinfo dica{};
    dica.ai_family = AF_UNSPEC;
    dica.ai_socktype = SOCK_STREAM;
    addrinfo* enderecos = nullptr;
    const int r = ::getaddrinfo(host.toUtf8().constData(), QByteArray::number(porta).constData(),
                                &dica, &enderecos);
    if (r != 0) throw ErroSaida(ErroSaida::Etapa::Abrir, QString::fromLocal8Bit(gai_strerror(r)));
    QString motivo;
    int codigo = 0;
    int fd = -1;
    for (addrinfo* a = enderecos; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) {
            codigo = errno;
            motivo = textoErrno(codigo);
            continue;
        }
        int erro = 0;
        if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            erro = errno;
            if (erro == EINPROGRESS) {
                pollfd p{fd, POLLOUT, 0};
                const int pronto = ::poll(&p, 1, limiteMs);
                socklen_t tamanho = sizeof erro;
                if (pronto <= 0)
                    erro = pronto == 0 ? ETIMEDOUT : errno;
                else
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &erro, &tamanho);
            }
        }
        if (erro != 0) {
            codigo = erro;
            motivo = textoErrno(erro);
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(enderecos);
    if (fd < 0) throw ErroSaida(ErroSaida::Etapa::Abrir, motivo, codigo);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    timeval limite{limiteMs / 1000, (limiteMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limite, sizeof limite);
    return fd;
}

std::unique_ptr<TSaidaImpressora> abreSocket(const QString& porta) {
    auto saida = std::make_unique<TSaidaDescritor>(ConectaSocketPorta(porta, kTempoLimiteSocketMs));
    saida->socket_ = true;
    return saida;
}

bool ehSocket(const QString& porta) {
    return porta.trimmed().startsWith(QLatin1String("tcp://"), Qt::CaseInsensitive);
}

std::unique_ptr<TSaidaImpressora> abreArquivo(const QString& porta) {
    const QString caminho = CaminhoPortaImpressora(porta);
    // A mapped name is a device: it must exist, it is never made as a plain file.
    const bool dispositivo = caminho != porta || caminho.startsWith(QLatin1String("/dev/"));
    if (caminho.isEmpty()) throw ErroSaida(ErroSaida::Etapa::Abrir, QStringLiteral("porta vazia"));
    int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (!dispositivo) flags |= O_CREAT | O_TRUNC;
    const int fd = ::open(caminho.toLocal8Bit().constData(), flags, 0666);
    if (fd < 0)
        throw ErroSaida(ErroSaida::Etapa::Abrir,
                        caminho + QStringLiteral(": ") + textoErrno(errno));
    // Non-blocking only to open a serial line without carrier; writing waits as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::make_unique<TSaidaDescritor>(fd);
}

// --- CUPS ----------------------------------------------------------------------------------

QString erroCups() {
    return QString::fromUtf8(cupsLastErrorString());
}

struct TDestinosCups {
    cups_dest_t* dests = nullptr;
    int n = 0;
    explicit TDestinosCups(http_t* http) { n = cupsGetDests2(http, &dests); }
    ~TDestinosCups() { cupsFreeDests(n, dests); }
    QString padrao() const {
        const cups_dest_t* d = cupsGetDest(nullptr, nullptr, n, dests);
        return d ? QString::fromUtf8(d->name) : QString();
    }
    bool existe(const QString& nome) const {
        return !nome.isEmpty() && cupsGetDest(nome.toUtf8().constData(), nullptr, n, dests);
    }
};

std::mutex travaSelecao;
QString impressoraSelecionada;  // the process-wide selection of EnviaImpressoraWindows

// The destination a raw job for the filter goes to; with `seleciona` the first match becomes
// the process-wide selection, as EnviaImpressoraWindows makes it.
QString destinoDoFiltro(const TDestinosCups& destinos, const QString& filtro, bool seleciona) {
    const QString procurado = filtro.toUpper();
    std::lock_guard trava(travaSelecao);
    QString escolhida = impressoraSelecionada;
    for (int i = 0; i < destinos.n; ++i) {
        const QString nome = QString::fromUtf8(destinos.dests[i].name);
        if (!destinos.dests[i].instance && nome.toUpper().contains(procurado)) {
            escolhida = nome;
            break;
        }
    }
    if (seleciona) impressoraSelecionada = escolhida;
    return destinos.existe(escolhida) ? escolhida : destinos.padrao();
}

// The last job each thread handed to the scheduler (a label generator runs on its own thread).
thread_local TTrabalhoCups ultimoTrabalho;

// A CUPS job on a destination, opened at construction, ended by Fecha.
class TSaidaCups : public TSaidaImpressora {
public:
    TSaidaCups(const QString& destino, const char* titulo, const char* formato)
        : destino_(destino.toUtf8()) {
        if (!conexao_.http) throw ErroSaida(ErroSaida::Etapa::Abrir, erroCups());
        job_ = cupsCreateJob(conexao_.http, destino_.constData(), titulo, 0, nullptr);
        if (job_ <= 0) throw ErroSaida(ErroSaida::Etapa::Abrir, erroCups());
        if (cupsStartDocument(conexao_.http, destino_.constData(), job_, titulo, formato, 1) !=
            HTTP_STATUS_CONTINUE) {
            const QString motivo = erroCups();
            cancela();
            throw ErroSaida(ErroSaida::Etapa::Abrir, motivo);
        }
    }
    ~TSaidaCups() override {
        if (job_ > 0) cancela();
    }
    void Escreve(const QByteArray& dados) override {
        if (cupsWriteRequestData(conexao_.http, dados.constData(),
                                 static_cast<size_t>(dados.size())) != HTTP_STATUS_CONTINUE)
            throw ErroSaida(ErroSaida::Etapa::Escrever, erroCups());
    }
    void Fecha() override {
        if (job_ <= 0) return;
        const ipp_status_t status = cupsFinishDocument(conexao_.http, destino_.constData());
        if (status >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
            const QString motivo = erroCups();
            cancela();
            throw ErroSaida(ErroSaida::Etapa::Fechar, motivo);
        }
        ultimoTrabalho = {QString::fromUtf8(destino_), job_};
        job_ = 0;
    }

private:
    void cancela() {
        // A half-sent document must not print; the scheduler drops the job.
        TConexaoCups outra;
        if (outra.http) cupsCancelJob2(outra.http, destino_.constData(), job_, 0);
        job_ = 0;
    }

    TConexaoCups conexao_;
    QByteArray destino_;
    int job_ = 0;
};

}  // namespace

// --- public -------------------------------------------------------------------------------------

ErroSaida::ErroSaida(Etapa etapa, const QString& motivo, int codigo)
    : std::runtime_error(motivo.toStdString()), etapa_(etapa), codigo_(codigo) {}

int ConectaSocketPorta(const QString& porta, int limiteMs) {
    const QUrl url(porta.trimmed());
    if (!url.isValid() || url.host().isEmpty() || url.port() <= 0)
        throw ErroSaida(ErroSaida::Etapa::Abrir, QStringLiteral("endereço inválido"));
    return conectaSocket(url.host(), url.port(), limiteMs);
}

QByteArray ParaPaginaCodigo(const QString& texto) {
    QStringEncoder codificador(kCodePage);
    if (!codificador.isValid()) return texto.toLatin1();
    return codificador.encode(texto);
}

QString DePaginaCodigo(const QByteArray& bytes) {
    QStringDecoder decodificador(kCodePage);
    if (!decodificador.isValid()) return QString::fromLatin1(bytes);
    return decodificador.decode(bytes);
}

QString CaminhoPortaImpressora(const QString& porta) {
    // PRN is the first parallel port, unless the map names a device for PRN itself.
    if (porta.trimmed().compare(QLatin1String("PRN"), Qt::CaseInsensitive) == 0) {
        const QString proprio = CaminhoPorta(porta);
        return proprio.compare(QLatin1String("PRN"), Qt::CaseInsensitive) != 0
                   ? proprio
                   : CaminhoPorta(QStringLiteral("LPT1"));
    }
    const QString caminho = CaminhoPorta(porta);
    return caminho == porta.trimmed() ? porta : caminho;
}

std::unique_ptr<TSaidaImpressora> AbreSaidaPorta(const QString& porta) {
    return ehSocket(porta) ? abreSocket(porta) : abreArquivo(porta);
}

std::unique_ptr<TSaidaImpressora> AbreSaidaTextoCups() {
    QString destino;
    {
        TConexaoCups conexao;
        if (!conexao.http) throw ErroSaida(ErroSaida::Etapa::Abrir, erroCups());
        destino = TDestinosCups(conexao.http).padrao();
    }
    if (destino.isEmpty())
        throw ErroSaida(ErroSaida::Etapa::Abrir,
                        QStringLiteral("nenhuma impressora padrão no CUPS"));
    return std::make_unique<TSaidaCups>(destino, kTituloTexto, CUPS_FORMAT_TEXT);
}

bool EnviaImpressoraWindows(const QString& filtro, const QString& texto) {
    try {
        QString destino;
        {
            TConexaoCups conexao;
            if (!conexao.http) throw ErroSaida(ErroSaida::Etapa::Abrir, erroCups());
            destino = destinoDoFiltro(TDestinosCups(conexao.http), filtro, true);
        }
        if (destino.isEmpty())
            throw ErroSaida(ErroSaida::Etapa::Abrir, QStringLiteral("nenhuma impressora no CUPS"));
        TSaidaCups saida(destino, kTituloRaw, CUPS_FORMAT_RAW);
        saida.Escreve(texto.toUtf8());
        saida.Fecha();
        return true;
    } catch (const ErroSaida& erro) {
        qCWarning(lcSaida) << "impressora" << filtro << "não recebeu o documento:" << erro.what();
        return false;
    }
}

QString DestinoCupsDaPorta(const QString& porta) {
    const bool generico = porta.toUpper() == QLatin1String("GENERIC");
    if (!generico && porta != QLatin1String("TSPRN")) return {};
    TConexaoCups conexao;
    if (!conexao.http) return {};
    const TDestinosCups destinos(conexao.http);
    return generico ? destinoDoFiltro(destinos, porta, false) : destinos.padrao();
}

TTrabalhoCups UltimoTrabalhoCups() {
    return ultimoTrabalho;
}

void EsqueceTrabalhoCups() {
    ultimoTrabalho = {};
}

QString MensagemConexaoPorta(const QString& porta) {
    return QCoreApplication::translate("U_SaidaImpressora",
                                       "Problemas ao abrir conexão com a porta %1 da impressora !")
        .arg(porta);
}

void EnviaTextoImpressora(const QString& texto, const QString& porta) {
    if (texto.trimmed().isEmpty()) return;
    try {
        if (porta.toUpper() == QLatin1String("GENERIC")) {
            if (EnviaImpressoraWindows(QStringLiteral("Generic"), texto)) return;
            throw ErroSaida(ErroSaida::Etapa::Abrir, QStringLiteral("CUPS"));
        }
        auto saida = porta == QLatin1String("TSPRN") ? AbreSaidaTextoCups() : AbreSaidaPorta(porta);
        saida->Escreve(texto.toUtf8() + "\r\n");
        saida->Fecha();
    } catch (const std::exception& erro) {
        qCWarning(lcSaida) << "porta" << porta << erro.what();
        throw ErroImpressora(MensagemConexaoPorta(porta));
    }
}
