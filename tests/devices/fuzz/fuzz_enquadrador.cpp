// libFuzzer target: any start and stop texts, scale or reader framing, any bytes in any chunks. The
// framer never holds more than its limit.

#include "devices/U_Enquadrador.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    if (tamanho < 3) return 0;
    const size_t tamInicio = dados[0] % 4;
    const size_t tamFim = dados[1] % 4;
    const bool inclui = dados[2] & 1;
    const bool leitor = dados[2] & 2;  // any line end, UTF-8 text
    size_t pos = 3;
    if (tamanho < pos + tamInicio + tamFim) return 0;
    TEnquadrador e;
    e.setInicio(QString::fromLatin1(reinterpret_cast<const char*>(dados + pos),
                                    static_cast<qsizetype>(tamInicio)));
    pos += tamInicio;
    e.setFim(QString::fromLatin1(reinterpret_cast<const char*>(dados + pos),
                                 static_cast<qsizetype>(tamFim)));
    pos += tamFim;
    e.setIncluiDelimitadores(inclui);
    e.setCodigosDeLeitor(leitor);
    // Chunks: a length byte, then that many bytes.
    while (pos < tamanho) {
        const size_t n = qMin<size_t>(dados[pos] + 1u, tamanho - pos - 1);
        ++pos;
        const QStringList mensagens =
            e.Alimenta(QByteArrayView(dados + pos, static_cast<qsizetype>(n)));
        pos += n;
        if (e.pendentes() >= TEnquadrador::kLimite) std::abort();
        // A reader's line end may be another than its stop text, its text decoded otherwise.
        if (!e.fim().isEmpty() && !leitor) {
            for (const QString& m : mensagens) {
                if (inclui && !m.endsWith(e.fim())) std::abort();
                if (inclui && !e.inicio().isEmpty() && !m.startsWith(e.inicio())) std::abort();
            }
        }
    }
    return 0;
}
