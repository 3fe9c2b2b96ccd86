// libFuzzer target: any settings and any scale message, several messages in a row.

#include "devices/U_RotinaBalanca.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    if (tamanho < 7) return 0;
    TBalanca b;
    b.setPosicaoInicioPeso(static_cast<int16_t>(static_cast<int8_t>(dados[0])));
    b.setTamanhoPeso(static_cast<int16_t>(static_cast<int8_t>(dados[1])));
    b.setCasasDecimaisPeso(static_cast<int16_t>(static_cast<int8_t>(dados[2])));
    b.setUtilizaEstabilizacaoBalanca(static_cast<int16_t>(dados[3] % 3));
    b.setQuantidadeVerificacoesPeso(static_cast<int16_t>(dados[4] % 8));
    b.setPosicaoCaracterEstabilizacao(static_cast<int16_t>(static_cast<int8_t>(dados[5])));
    b.setCaracterPesoEstavel(QString(QChar(static_cast<char16_t>(dados[6]))));
    // The rest is a stream of messages separated by 0xFF.
    const QString fluxo = QString::fromLatin1(reinterpret_cast<const char*>(dados + 7),
                                              static_cast<qsizetype>(tamanho - 7));
    for (const QString& mensagem : fluxo.split(QChar(0xFF))) {
        const double anterior = b.Peso();
        b.processarString(mensagem);
        if (!b.StringProcessada()) std::abort();
        // A weight is never made up from nothing: it is the previous one or a parsed number.
        if (std::isnan(b.Peso()) && !std::isnan(anterior)) std::abort();
        // An invalid message keeps the previous weight, is never stable and ends the run.
        if (!b.PesoValido() &&
            (b.Peso() != anterior || b.PesoEstavel() || b.QuantidadeVezesPesoVerificado != 0))
            std::abort();
    }
    return 0;
}
