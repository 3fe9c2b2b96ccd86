// The virtual printer's stream cutting, fed the ways a socket or a terminal delivers bytes.

#include "U_SeparadorZpl.h"

#include <gtest/gtest.h>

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
