// A network that stops carrying packets: the connection's defaults notice it within seconds
// (keepalives, a connect timeout, the statement's limit and the wait for its answer), each only
// where the plant's own settings say nothing, and the next statement after the link is back
// reconnects. The cut is a TCP relay of the test's own that stops forwarding.

#include "core/Database.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Forwards 127.0.0.1:porta() to the test cluster's TCP port. Cut, it reads and accepts nothing:
// the kernel still takes the packets and answers keepalives, as a link that swallows them at the
// far end does, so only a bound on the wait notices it.
class Retransmissor {
public:
    explicit Retransmissor(int destino) : destino_(destino) {
        escuta_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t tamanho = sizeof endereco;
        if (bind(escuta_, reinterpret_cast<sockaddr*>(&endereco), tamanho) != 0 ||
            listen(escuta_, 16) != 0 ||
            getsockname(escuta_, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0)
            ADD_FAILURE() << "relay not listening";
        porta_ = ntohs(endereco.sin_port);
        thread_ = std::thread([this] { roda(); });
    }
    ~Retransmissor() {
        fim_ = true;
        thread_.join();
        for (const auto& [a, b] : pares_) {
            close(a);
            close(b);
        }
        close(escuta_);
    }
    Retransmissor(const Retransmissor&) = delete;
    Retransmissor& operator=(const Retransmissor&) = delete;

    int porta() const { return porta_; }
    void encaminha(bool sim) { encaminha_ = sim; }
    int aceitas() const { return aceitas_; }  // connections taken so far

private:
    void roda() {
        while (!fim_) {
            if (!encaminha_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            std::vector<pollfd> fds{{escuta_, POLLIN, 0}};
            for (const auto& [a, b] : pares_) {
                fds.push_back({a, POLLIN, 0});
                fds.push_back({b, POLLIN, 0});
            }
            if (poll(fds.data(), fds.size(), 20) <= 0) continue;
            if (fds[0].revents & POLLIN) aceita();
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                const size_t par = (i - 1) / 2;
                if (par >= pares_.size()) break;
                const int de = fds[i].fd;
                const int para = de == pares_[par].first ? pares_[par].second : pares_[par].first;
                if (!passa(de, para)) {
                    close(pares_[par].first);
                    close(pares_[par].second);
                    pares_.erase(pares_.begin() + static_cast<long>(par));
                    break;  // the indexes moved: poll again
                }
            }
        }
    }
    void aceita() {
        const int cliente = accept(escuta_, nullptr, nullptr);
        if (cliente < 0) return;
        ++aceitas_;
        const int servidor = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        endereco.sin_port = htons(static_cast<uint16_t>(destino_));
        if (connect(servidor, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0) {
            close(cliente);
            close(servidor);
            return;
        }
        pares_.emplace_back(cliente, servidor);
    }
    static bool passa(int de, int para) {
        char dados[65536];
        const ssize_t n = read(de, dados, sizeof dados);
        if (n <= 0) return false;
        for (ssize_t feito = 0; feito < n;) {
            const ssize_t m = write(para, dados + feito, static_cast<size_t>(n - feito));
            if (m <= 0) return false;
            feito += m;
        }
        return true;
    }

    int destino_;
    int escuta_ = -1;
    int porta_ = 0;
    std::atomic<bool> encaminha_{true};
    std::atomic<bool> fim_{false};
    std::atomic<int> aceitas_{0};
    std::vector<std::pair<int, int>> pares_;  // client, server; only the relay's thread
    std::thread thread_;
};

QString valor(TDatabase& db, const char* sql) {
    return db.Execute(QString::fromUtf8(sql)).text(0, 0);
}

int opcao(TDatabase& db, int nivel, int nome) {
    int valor = -1;
    socklen_t tamanho = sizeof valor;
    getsockopt(PQsocket(db.Handle()), nivel, nome, &valor, &tamanho);
    return valor;
}

QString conninfo(const QString& banco, int porta, const QString& daPlanta) {
    return QStringLiteral("host=127.0.0.1 port=%1 user=pesagem dbname=%2 passfile='%3' %4")
        .arg(porta)
        .arg(banco, TestEnv("PESAGEM_TEST_PGPASSFILE"), daPlanta);
}

}  // namespace

// What the plant did not set gets the module's default, on an own connection and on a host's
// one, again after a reconnect; what it set (in its connection string here, the same for its
// service file) stays.
TEST(RedeCortada, PadroesSoOndeAPlantaNaoDefiniu) {
    TestDatabase testDb;
    const int porta = TestEnv("PESAGEM_TEST_PGPORT").toInt();
    struct Caso {
        const char* nome;
        const char* daPlanta;
        bool anexada;  // the host's connection, attached
        int idle, intervalo, contagem, userTimeout;
        const char* limite;
    };
    const Caso casos[] = {
        {"own, nothing set", "", false, 5, 2, 3, 10000, "20s"},
        {"host's, nothing set", "", true, 5, 2, 3, 10000, "20s"},
        {"own, the plant's",
         "keepalives_idle=7 tcp_user_timeout=3000 options='-c statement_timeout=4000'", false, 7, 2,
         3, 3000, "4s"},
        {"host's, the plant's", "keepalives_count=9 options='-c statement_timeout=0'", true, 5, 2,
         9, 10000, "0"},
    };
    for (const Caso& c : casos) {
        TDatabase db(kDataBase);
        const QString texto = conninfo(testDb.name(), porta, QString::fromUtf8(c.daPlanta));
        PGconn* host = nullptr;
        if (c.anexada) {
            host = PQconnectdb(texto.toUtf8().constData());
            ASSERT_EQ(PQstatus(host), CONNECTION_OK) << PQerrorMessage(host);
            db.Attach(host);
        } else {
            db.Open(texto);
        }
        for (int vez = 0; vez < 2; ++vez) {
            const QString pid = valor(db, "select pg_backend_pid()");
            EXPECT_EQ(valor(db, "show statement_timeout"), QString::fromUtf8(c.limite)) << c.nome;
            EXPECT_EQ(opcao(db, SOL_SOCKET, SO_KEEPALIVE), 1) << c.nome;
            EXPECT_EQ(opcao(db, IPPROTO_TCP, TCP_KEEPIDLE), c.idle) << c.nome;
            EXPECT_EQ(opcao(db, IPPROTO_TCP, TCP_KEEPINTVL), c.intervalo) << c.nome;
            EXPECT_EQ(opcao(db, IPPROTO_TCP, TCP_KEEPCNT), c.contagem) << c.nome;
            EXPECT_EQ(opcao(db, IPPROTO_TCP, TCP_USER_TIMEOUT), c.userTimeout) << c.nome;
            // The server session ends under it: the next statement reconnects.
            testDb.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
            EXPECT_THROW(valor(db, "select 1"), ConnectionLost) << c.nome;
        }
        db.Close();
        if (host) PQfinish(host);
    }
}

// The link stops carrying answers while the station works: the statement under way fails as a
// lost connection within its bound (the plant's statement limit plus the module's margin), the
// next one fails within the connect timeout while the link is still down, and once it carries
// packets again the next statement reconnects and runs.
TEST(RedeCortada, OChamadorEhAvisadoNoPrazoEAConexaoVolta) {
    TestDatabase testDb;
    testDb.exec(
        QStringLiteral("create table public.t (id int primary key);"
                       "grant all on public.t to pesagem"));
    Retransmissor rede(TestEnv("PESAGEM_TEST_PGPORT").toInt());
    TDatabase db(kDataBase);
    db.Open(conninfo(testDb.name(), rede.porta(),
                     QStringLiteral("options='-c statement_timeout=1500'")));
    db.Execute(QStringLiteral("insert into public.t values (1)"));

    {
        TTransaction tx(db);
        rede.encaminha(false);
        // Without the bounded wait this would hang for many minutes (the test's own timeout).
        EXPECT_THROW(db.Execute(QStringLiteral("insert into public.t values (2)")), ConnectionLost);
        EXPECT_THROW(tx.commit(), ConnectionLost);
    }
    try {
        valor(db, "select 1");
        ADD_FAILURE() << "a statement ran over a cut link";
    } catch (const ConnectionLost& erro) {
        EXPECT_FALSE(erro.message().isEmpty());
    }

    rede.encaminha(true);
    EXPECT_EQ(valor(db, "select string_agg(id::text, ',') from public.t"), QStringLiteral("1"));
    EXPECT_EQ(valor(db, "show statement_timeout"), QStringLiteral("1500ms"));
}

// Whether the plant bounds the attempt itself (connect_timeout in its connection string, its
// options or libpq's environment) is known before connecting: one connection reaches the server,
// never one started, dropped and made again.
TEST(RedeCortada, UmaTentativaPorConexao) {
    TestDatabase testDb;
    Retransmissor rede(TestEnv("PESAGEM_TEST_PGPORT").toInt());
    enum class Prazo { Nenhum, Texto, Opcoes, Ambiente };
    struct Caso {
        const char* nome;
        Prazo prazo;
    };
    const Caso casos[] = {
        {"none", Prazo::Nenhum},
        {"the string's", Prazo::Texto},
        {"the options'", Prazo::Opcoes},
        {"the environment's", Prazo::Ambiente},
    };
    for (const Caso& c : casos) {
        if (c.prazo == Prazo::Ambiente) qputenv("PGCONNECT_TIMEOUT", "7");
        const int antes = rede.aceitas();
        TDatabase db(kDataBase);
        if (c.prazo == Prazo::Opcoes) {
            db.Open({{"host", "127.0.0.1"},
                     {"port", QByteArray::number(rede.porta())},
                     {"user", "pesagem"},
                     {"dbname", testDb.name().toUtf8()},
                     {"passfile", TestEnv("PESAGEM_TEST_PGPASSFILE").toUtf8()},
                     {"connect_timeout", "7"}});
        } else {
            db.Open(conninfo(
                testDb.name(), rede.porta(),
                c.prazo == Prazo::Texto ? QStringLiteral("connect_timeout=7") : QString()));
        }
        qunsetenv("PGCONNECT_TIMEOUT");
        EXPECT_EQ(valor(db, "select 1"), QStringLiteral("1")) << c.nome;
        EXPECT_EQ(rede.aceitas() - antes, 1) << c.nome;
    }
}
