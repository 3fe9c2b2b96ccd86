// The virtual printer's stream cutting, fed the ways a socket or a terminal delivers bytes, its
// socket behaving as a real printer's raw port, and its state as a printer shows it.

#include "tools/zpl-printer/U_ImpressoraVirtual.h"
#include "tools/zpl-printer/U_SeparadorZpl.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

using Tipo = TItemZpl::Tipo;

struct Esperado {
    Tipo tipo;
    QByteArray dados;
    bool operator==(const Esperado&) const = default;
    friend void PrintTo(const Esperado& e, std::ostream* os) {
        *os << static_cast<int>(e.tipo) << ':' << e.dados.toStdString();
    }
};

std::vector<Esperado> converte(const std::vector<TItemZpl>& itens) {
    std::vector<Esperado> saida;
    for (const TItemZpl& i : itens) saida.push_back({i.tipo, i.dados});
    return saida;
}

// Feeds the stream in pieces of `tamanho` bytes, then ends it.
std::vector<Esperado> separa(const QByteArray& fluxo, qsizetype tamanho) {
    TSeparadorZpl separador;
    std::vector<TItemZpl> itens;
    for (qsizetype i = 0; i < fluxo.size(); i += tamanho) {
        const auto parte = separador.Alimenta(fluxo.mid(i, tamanho));
        itens.insert(itens.end(), parte.begin(), parte.end());
    }
    const auto fim = separador.Encerra();
    itens.insert(itens.end(), fim.begin(), fim.end());
    return converte(itens);
}

}  // namespace

TEST(SeparadorZpl, CutsLabelsDownloadsAndTextWhereverTheStreamIsSplit) {
    struct Caso {
        const char* nome;
        QByteArray fluxo;
        std::vector<Esperado> itens;
    };
    const Caso casos[] = {
        {"one label and its line end", "^XA^FDÁ^FS^XZ\r\n", {{Tipo::Etiqueta, "^XA^FDÁ^FS^XZ"}}},
        {"labels back to back, any case",
         "^xa1^xz^XA2^XZ\r\n^XA3^XZ",
         {{Tipo::Etiqueta, "^xa1^xz"}, {Tipo::Etiqueta, "^XA2^XZ"}, {Tipo::Etiqueta, "^XA3^XZ"}}},
        {"two downloads then a label",
         "~DGR:A.GRF,2,1,FF\r\n~DGR:B.GRF,2,1,00\r\n^XA^XGR:A.GRF^XZ",
         {{Tipo::Grafico, "~DGR:A.GRF,2,1,FF\r\n"},
          {Tipo::Grafico, "~DGR:B.GRF,2,1,00\r\n"},
          {Tipo::Etiqueta, "^XA^XGR:A.GRF^XZ"}}},
        {"a text job", "\r\n\r\n     Ação\r\n\f", {{Tipo::Texto, "Ação\r\n\f"}}},
        {"a label cut off by the end of the stream",
         "^XA^FD1^XZ^XA^FD2",
         {{Tipo::Etiqueta, "^XA^FD1^XZ"}, {Tipo::Incompleta, "^XA^FD2"}}},
        {"a caret that is no command", "^XA^FD^X^^XZ", {{Tipo::Etiqueta, "^XA^FD^X^^XZ"}}},
        {"blanks only", " \r\n ", {}},
        {"status queries around a label, any case",
         "~HS^XA1^XZ\r\n~hs",
         {{Tipo::ConsultaEstado, "~HS"},
          {Tipo::Etiqueta, "^XA1^XZ"},
          {Tipo::ConsultaEstado, "~hs"}}},
        {"a status query after text and a download",
         "Ação~HS~DGR:A.GRF,1,1,F~HS",
         {{Tipo::Texto, "Ação"},
          {Tipo::ConsultaEstado, "~HS"},
          {Tipo::Grafico, "~DGR:A.GRF,1,1,F"},
          {Tipo::ConsultaEstado, "~HS"}}},
    };
    for (const Caso& c : casos)
        for (qsizetype tamanho :
             {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(7), c.fluxo.size() + 1})
            EXPECT_EQ(separa(c.fluxo, tamanho), c.itens) << c.nome << " in pieces of " << tamanho;
}

TEST(SeparadorZpl, IdleLineStoresTextButKeepsAnOpenLabelWaiting) {
    TSeparadorZpl separador;
    EXPECT_TRUE(separador.Alimenta("~DGR:A.GRF,1,1,F").empty());
    EXPECT_EQ(converte(separador.DescarregaFora()),
              (std::vector<Esperado>{{Tipo::Grafico, "~DGR:A.GRF,1,1,F"}}));
    EXPECT_TRUE(separador.Alimenta("^XA^FDmeia").empty());
    EXPECT_TRUE(separador.DescarregaFora().empty());
    EXPECT_EQ(converte(separador.Alimenta(" etiqueta^XZ")),
              (std::vector<Esperado>{{Tipo::Etiqueta, "^XA^FDmeia etiqueta^XZ"}}));
}

namespace {

// A client of the printer's raw port.
class Cliente {
public:
    explicit Cliente(quint16 porta) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        endereco.sin_port = htons(porta);
        conectado_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0;
    }
    ~Cliente() { ::close(fd_); }
    bool conectado() const { return conectado_; }
    bool envia(const QByteArray& dados) {
        return ::send(fd_, dados.constData(), static_cast<size_t>(dados.size()), MSG_NOSIGNAL) ==
               dados.size();
    }
    // What arrives until `fim` was read, or `limiteMs` passed with nothing new.
    QByteArray le(const QByteArray& fim, int limiteMs) {
        QByteArray lido;
        pollfd p{fd_, POLLIN, 0};
        while (!lido.endsWith(fim) && ::poll(&p, 1, limiteMs) == 1) {
            char bloco[256];
            const ssize_t n = ::recv(fd_, bloco, sizeof bloco, 0);
            if (n <= 0) break;
            lido.append(bloco, n);
        }
        return lido;
    }

private:
    int fd_;
    bool conectado_ = false;
};

}  // namespace

// Paused (or out of paper, or with its head open) it says so, keeps what arrives and counts it
// as waiting; ready again, it stores what it kept. Silent, it answers nothing but prints.
TEST(ImpressoraVirtual, AnswersItsStateAndKeepsLabelsUntilReady) {
    QTemporaryDir pasta;
    TImpressoraVirtualThread impressora(pasta.path());
    ASSERT_TRUE(impressora.OuveTcp(0));
    const QByteArray fim = "\x03\r\n";
    struct Caso {
        TEstadoVirtual estado;
        QByteArray um;    // string 1 up to its formats waiting
        QByteArray dois;  // string 2 up to its head flag
    };
    const Caso casos[] = {
        {TEstadoVirtual::Pronta,
         "\x02"
         "030,0,0,0800,000,",
         "\x02"
         "001,0,0,"},
        {TEstadoVirtual::Pausada,
         "\x02"
         "030,0,1,0800,001,",
         "\x02"
         "001,0,0,"},
        {TEstadoVirtual::SemPapel,
         "\x02"
         "030,1,0,0800,002,",
         "\x02"
         "001,0,0,"},
        {TEstadoVirtual::CabecaAberta,
         "\x02"
         "030,0,0,0800,003,",
         "\x02"
         "001,0,1,"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(NomeEstadoVirtual(c.estado).toStdString());
        impressora.DefineEstado(c.estado);
        Cliente cliente(impressora.porta());
        ASSERT_TRUE(cliente.conectado());
        // A label, then the query on the same connection: the answer counts the label.
        ASSERT_TRUE(cliente.envia("^XA" + NomeEstadoVirtual(c.estado).toLatin1() + "^XZ~HS"));
        const QList<QByteArray> strings = cliente
                                              .le(fim +
                                                      "\x02"
                                                      "1234,0" +
                                                      fim,
                                                  5000)
                                              .split('\n');
        ASSERT_EQ(strings.size(), 4);
        EXPECT_TRUE(strings[0].startsWith(c.um)) << strings[0].toStdString();
        EXPECT_TRUE(strings[1].startsWith(c.dois)) << strings[1].toStdString();
    }
    // Only the label sent while it was ready was stored; the others wait in it.
    EXPECT_EQ(impressora.impressora().Recebidos().size(), 1u);
    impressora.DefineEstado(TEstadoVirtual::SemResposta);
    ASSERT_TRUE(impressora.impressora().AguardaItens(4, 5000));
    QList<QByteArray> guardadas;
    for (const TRecebido& r : impressora.impressora().Recebidos()) guardadas << r.item.dados;
    EXPECT_EQ(guardadas, (QList<QByteArray>{"^XApronta^XZ", "^XApausada^XZ", "^XAsem-papel^XZ",
                                            "^XAcabeca-aberta^XZ"}));

    Cliente muda(impressora.porta());
    ASSERT_TRUE(muda.envia("~HS^XAmuda^XZ"));
    ASSERT_TRUE(impressora.impressora().AguardaItens(5, 5000));
    EXPECT_EQ(muda.le(fim, 200), QByteArray());
}

// As a real raw-port printer: it reads everything a client sends and, when the client ends its
// side, closes in turn (the label route takes that close as the label taken).
TEST(ImpressoraVirtual, ReadsToTheEndAndClosesWhenTheClientEndsItsSide) {
    QTemporaryDir pasta;
    TImpressoraVirtualThread impressora(pasta.path());
    ASSERT_TRUE(impressora.OuveTcp(0));
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    endereco.sin_port = htons(impressora.porta());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
    const QByteArray etiqueta = "^XA^FD" + QByteArray(200000, 'x') + "^XZ";
    ASSERT_EQ(::send(fd, etiqueta.constData(), static_cast<size_t>(etiqueta.size()), MSG_NOSIGNAL),
              etiqueta.size());
    ASSERT_EQ(::shutdown(fd, SHUT_WR), 0);
    pollfd p{fd, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 10000), 1);
    char resto;
    EXPECT_EQ(::recv(fd, &resto, 1, 0), 0);  // its orderly close, not a reset
    ::close(fd);
    ASSERT_TRUE(impressora.impressora().AguardaItens(1, 5000));
    EXPECT_EQ(impressora.impressora().Recebidos()[0].item.dados, etiqueta);
}

// Two printers in one process: each runs only the calls handed to it, on its own thread, however
// the callers' hand-overs interleave, and stores only the labels sent to it.
TEST(ImpressoraVirtual, DuasImpressorasNaoVeemAsEntregasUmaDaOutra) {
    QTemporaryDir pastaA, pastaB;
    TImpressoraVirtualThread a(pastaA.path()), b(pastaB.path());
    constexpr int kVezes = 500;
    const auto entrega = [](TImpressoraVirtualThread& impressora, int& fora) {
        const QThread* propria = impressora.impressora().thread();
        for (int i = 0; i < kVezes; ++i)
            impressora.impressora().NaPropriaThread([&] {
                if (QThread::currentThread() != propria) ++fora;
            });
    };
    int foraA = 0, foraB = 0;
    std::thread outra([&] { entrega(a, foraA); });
    entrega(b, foraB);
    outra.join();
    EXPECT_EQ(foraA, 0);
    EXPECT_EQ(foraB, 0);

    ASSERT_TRUE(a.OuveTcp(0));
    ASSERT_TRUE(b.OuveTcp(0));
    const auto envia = [](quint16 porta, const QByteArray& dados) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        endereco.sin_port = htons(porta);
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
        EXPECT_EQ(::send(fd, dados.constData(), static_cast<size_t>(dados.size()), MSG_NOSIGNAL),
                  dados.size());
        ::close(fd);
    };
    envia(a.porta(), "^XA^FDA^XZ");
    envia(b.porta(), "^XA^FDB^XZ");
    ASSERT_TRUE(a.impressora().AguardaItens(1, 5000));
    ASSERT_TRUE(b.impressora().AguardaItens(1, 5000));
    ASSERT_EQ(a.impressora().Recebidos().size(), 1U);
    ASSERT_EQ(b.impressora().Recebidos().size(), 1U);
    EXPECT_EQ(a.impressora().Recebidos()[0].item.dados, "^XA^FDA^XZ");
    EXPECT_EQ(b.impressora().Recebidos()[0].item.dados, "^XA^FDB^XZ");
}
