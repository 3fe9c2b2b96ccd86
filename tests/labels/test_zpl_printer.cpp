// The virtual printer's stream cutting, fed the ways a socket or a terminal delivers bytes, and
// its socket behaving as a real printer's raw port.

#include "U_ImpressoraVirtual.h"
#include "U_SeparadorZpl.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
