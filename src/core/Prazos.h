#pragma once
// Inside the database component: the connection's defaults that notice a dead link within
// seconds, each applied only where the plant's own settings (its connection string, libpq
// service file or environment, its server's settings) leave it unset.

#include <libpq-fe.h>

#include <QString>

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace banco {

// TCP keepalives: an idle link that stopped carrying packets is noticed in about 11 s.
inline constexpr int kKeepalivesIdleS = 5;
inline constexpr int kKeepalivesIntervalS = 2;
inline constexpr int kKeepalivesCount = 3;
// Data sent and not acknowledged for this long breaks the connection (a statement in flight).
inline constexpr int kTcpUserTimeoutMs = 10000;
// A connection (or a reconnection) not made within this.
inline constexpr int kConnectTimeoutS = 5;
// The server ends a station's statement that runs longer than this ("statement_timeout").
inline constexpr int kStatementTimeoutMs = 20000;
// An answer still missing this long after the statement's own limit means the link is gone
// (a peer that takes the packets and never answers).
inline constexpr int kMargemRespostaMs = 5000;
// How long a read sent ahead may wait for its step: a step reached later (a dialog was open
// meanwhile) reads afresh.
inline constexpr int kValidadeAntecipadaMs = 2000;

// Keepalives and the TCP user timeout the connection's parameters leave unset, on its socket
// (a TCP one; again after each reset, which opens a new socket).
void AjustaSocket(PGconn* conn);
// The plant set connect_timeout (libpq then bounds each host's attempt itself).
bool TemConnectTimeout(PGconn* conn);
// The same before connecting, from the options to be given (the last of a keyword counts) and
// libpq's defaults (its environment, PGSERVICE's file); unknown when the options name a service
// of their own, whose file only a connection reads.
std::optional<bool> TemConnectTimeout(const std::map<std::string, std::string>& opcoes);
// Drives a connection started with PQconnectStart* (or a reset with PQresetStart) to its end
// within the limit; false when it failed or the time ran out.
bool ConcluiConexao(PGconn* conn, bool reset, std::chrono::milliseconds limite);
// Waits until the connection has input to read, up to `limite`; false when the time ran out.
bool AguardaLeitura(PGconn* conn, std::chrono::steady_clock::time_point limite);

QString TextoSemResposta(int limiteMs);
QString TextoSemConexao(int limiteS);

}  // namespace banco
