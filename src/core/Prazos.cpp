/*
 * Bounds how long the program waits on a PostgreSQL connection, both while connecting and while an
 * answer is due. Connecting and reading share one poll loop that works against a fixed
 * steady-clock deadline, so repeated wake-ups don't extend the wait. Socket options and the
 * connect-timeout checks look first at the parameters libpq resolved, so a value given there wins
 * over the constants used here. The remaining functions word the messages for a deadline that
 * passed.
 */
#include "core/Prazos.h"

#include <QCoreApplication>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace banco {

namespace {

// The connection's parameters as libpq resolved them (connection string, service file,
// environment): only those with a value.
std::map<std::string, std::string> parametros(PGconn* conn) {
    std::map<std::string, std::string> valores;
    PQconninfoOption* opcoes = PQconninfo(conn);
    for (PQconninfoOption* o = opcoes; o && o->keyword; ++o)
        if (o->val && *o->val) valores[o->keyword] = o->val;
    PQconninfoFree(opcoes);
    return valores;
}

// True means the socket is ready or poll failed, false that the deadline passed. The remaining
// time is worked out again on each pass, so an interrupted poll (EINTR) resumes with what is left.
// The cast drops fractions: with 0.9 ms left, resta is 0 and the wait ends without polling.
bool espera(int fd, short eventos, std::chrono::steady_clock::time_point limite) {
    for (;;) {
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
                               limite - std::chrono::steady_clock::now())
                               .count();
        if (resta <= 0) return false;
        pollfd p{fd, eventos, 0};
        const int n = poll(&p, 1, static_cast<int>(resta));
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return true;  // libpq reports the socket's failure
    }
}

}  // namespace

void AjustaSocket(PGconn* conn) {
    const int fd = PQsocket(conn);
    if (fd < 0) return;
    sockaddr_storage endereco{};
    socklen_t tamanho = sizeof endereco;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0 ||
        (endereco.ss_family != AF_INET && endereco.ss_family != AF_INET6))
        return;  // a local socket has no link to lose
    const auto dados = parametros(conn);
    // Sets an option only when the connection has no value for its keyword; otherwise what libpq
    // applied stays.
    const auto define = [&](const char* chave, int nivel, int opcao, int valor) {
        if (!dados.count(chave)) setsockopt(fd, nivel, opcao, &valor, sizeof valor);
    };
    const auto keepalives = dados.find("keepalives");
    // A missing keepalives counts as on; only "0" skips this block, and the user timeout below is
    // still set.
    if (keepalives == dados.end() || keepalives->second != "0") {
        const int sim = 1;
        setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &sim, sizeof sim);
        define("keepalives_idle", IPPROTO_TCP, TCP_KEEPIDLE, kKeepalivesIdleS);
        define("keepalives_interval", IPPROTO_TCP, TCP_KEEPINTVL, kKeepalivesIntervalS);
        define("keepalives_count", IPPROTO_TCP, TCP_KEEPCNT, kKeepalivesCount);
    }
    define("tcp_user_timeout", IPPROTO_TCP, TCP_USER_TIMEOUT, kTcpUserTimeoutMs);
}

bool TemConnectTimeout(PGconn* conn) {
    return parametros(conn).count("connect_timeout") > 0;
}

// Answers before there is a connection. Empty means undecided: a service is named, and its file
// may hold a timeout this map doesn't show. An empty value counts as not given.
std::optional<bool> TemConnectTimeout(const std::map<std::string, std::string>& opcoes) {
    const auto dada = [&opcoes](const char* chave) {
        const auto o = opcoes.find(chave);
        return o != opcoes.end() && !o->second.empty();
    };
    if (dada("connect_timeout")) return true;
    if (dada("service")) return std::nullopt;
    bool definida = false;
    PQconninfoOption* padroes = PQconndefaults();
    for (PQconninfoOption* o = padroes; o && o->keyword; ++o)
        if (std::strcmp(o->keyword, "connect_timeout") == 0 && o->val && *o->val) definida = true;
    PQconninfoFree(padroes);
    return definida;
}

// The deadline is fixed once for all hosts and addresses: with a 5 s limit, a first host that
// takes 3 s leaves 2 s for the rest. The reset flag must match how the attempt was started, since
// each start has its own poll function.
bool ConcluiConexao(PGconn* conn, bool reset, std::chrono::milliseconds limite) {
    const auto fim = std::chrono::steady_clock::now() + limite;
    // As libpq asks: first wait until the socket can be written.
    PostgresPollingStatusType estado = PGRES_POLLING_WRITING;
    for (;;) {
        if (estado == PGRES_POLLING_OK) return true;
        if (estado == PGRES_POLLING_FAILED) return false;
        // The socket may change from one host (or address) to the next.
        if (!espera(PQsocket(conn), estado == PGRES_POLLING_READING ? POLLIN : POLLOUT, fim))
            return false;
        estado = reset ? PQresetPoll(conn) : PQconnectPoll(conn);
    }
}

// True doesn't promise a whole result: the caller must consume the input and check again.
bool AguardaLeitura(PGconn* conn, std::chrono::steady_clock::time_point limite) {
    return espera(PQsocket(conn), POLLIN, limite);
}

QString TextoSemResposta(int limiteMs) {
    // Three significant digits, without trailing zeros: 2500 ms reads as 2.5, 30000 ms as 30.
    return QCoreApplication::translate(
               "TDatabase",
               "O servidor do banco de dados não respondeu em %1 s: a conexão foi "
               "dada como perdida.")
        .arg(limiteMs / 1000.0, 0, 'g', 3);
}

QString TextoSemConexao(int limiteS) {
    return QCoreApplication::translate(
               "TDatabase", "Não foi possível conectar ao servidor do banco de dados em %1 s.")
        .arg(limiteS);
}

}  // namespace banco
