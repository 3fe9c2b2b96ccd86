#include "tools/zpl-printer/U_SeparadorZpl.h"

#include <cctype>
#include <cstring>

namespace {

bool branco(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f' || c == '\0';
}

}  // namespace

bool ComandoEm(const QByteArray& dados, qsizetype posicao, const char* comando) {
    const auto n = static_cast<qsizetype>(std::strlen(comando));
    if (posicao < 0 || posicao + n > dados.size()) return false;
    for (qsizetype i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(dados[posicao + i])) != comando[i])
            return false;
    return true;
}

void TSeparadorZpl::fecharFora(qsizetype ate, std::vector<TItemZpl>& itens) {
    QByteArray pedaco = buffer_.left(ate);
    buffer_.remove(0, ate);
    // Blanks left after the previous item (the line end of a label) belong to nobody.
    qsizetype inicio = 0;
    while (inicio < pedaco.size() && branco(pedaco[inicio])) ++inicio;
    if (inicio == pedaco.size()) return;
    pedaco.remove(0, inicio);
    itens.push_back(
        {ComandoEm(pedaco, 0, "~D") ? TItemZpl::Tipo::Grafico : TItemZpl::Tipo::Texto, pedaco});
}

std::vector<TItemZpl> TSeparadorZpl::Alimenta(const QByteArray& pedaco) {
    std::vector<TItemZpl> itens;
    buffer_.append(pedaco);
    qsizetype i = analisado_;
    // Commands are at most three bytes: the last two stay unsearched until more data comes.
    while (i + 3 <= buffer_.size()) {
        if (dentro_) {
            if (ComandoEm(buffer_, i, "^XZ")) {
                itens.push_back({TItemZpl::Tipo::Etiqueta, buffer_.left(i + 3)});
                buffer_.remove(0, i + 3);
                dentro_ = false;
                i = 0;
                continue;
            }
        } else if (ComandoEm(buffer_, i, "^XA")) {
            fecharFora(i, itens);
            dentro_ = true;
            i = 3;
            continue;
        } else if (i > 0 && ComandoEm(buffer_, i, "~D")) {
            fecharFora(i, itens);
            i = 2;
            continue;
        } else if (ComandoEm(buffer_, i, "~HS")) {
            fecharFora(i, itens);
            itens.push_back({TItemZpl::Tipo::ConsultaEstado, buffer_.left(3)});
            buffer_.remove(0, 3);
            i = 0;
            continue;
        }
        ++i;
    }
    analisado_ = i;
    return itens;
}

std::vector<TItemZpl> TSeparadorZpl::Encerra() {
    std::vector<TItemZpl> itens;
    if (dentro_) {
        itens.push_back({TItemZpl::Tipo::Incompleta, buffer_});
        buffer_.clear();
    } else {
        fecharFora(buffer_.size(), itens);
    }
    dentro_ = false;
    analisado_ = 0;
    return itens;
}

std::vector<TItemZpl> TSeparadorZpl::DescarregaFora() {
    std::vector<TItemZpl> itens;
    if (dentro_) return itens;
    fecharFora(buffer_.size(), itens);
    analisado_ = 0;
    return itens;
}
