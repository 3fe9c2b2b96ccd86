#include "labels/visualizacao/U_ComandosZpl.h"

namespace {

bool ehPrefixo(char c) {
    return c == '^' || c == '~';
}

int digitoHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The command's name: one letter for the font command (its font follows), else two.
qsizetype tamanhoCodigo(const QByteArray& zpl, qsizetype i) {
    const char primeira = static_cast<char>(zpl.at(i) & ~0x20);
    return primeira == 'A' && i + 1 < zpl.size() && zpl.at(i + 1) != ',' ? 1 : 2;
}

}  // namespace

QString TComandoZpl::nome() const {
    return QLatin1Char(prefixo) + QString::fromLatin1(codigo);
}

std::vector<TComandoZpl> SeparaComandosZpl(const QByteArray& zpl) {
    std::vector<TComandoZpl> comandos;
    qsizetype i = 0;
    while (i < zpl.size() && !ehPrefixo(zpl.at(i))) ++i;
    while (i < zpl.size()) {
        TComandoZpl comando;
        comando.prefixo = zpl.at(i++);
        const qsizetype n = i < zpl.size() ? std::min(tamanhoCodigo(zpl, i), zpl.size() - i) : 0;
        comando.codigo = zpl.mid(i, n).toUpper();
        i += n;
        const qsizetype inicio = i;
        while (i < zpl.size() && !ehPrefixo(zpl.at(i))) ++i;
        comando.parametros = zpl.mid(inicio, i - inicio);
        comando.parametros.replace('\r', QByteArray()).replace('\n', QByteArray());
        comandos.push_back(std::move(comando));
    }
    return comandos;
}

TParametrosZpl::TParametrosZpl(const QByteArray& bruto) : partes_(bruto.split(',')) {}

QByteArray TParametrosZpl::texto(int indice) const {
    return indice < quantidade() ? partes_.at(indice).trimmed() : QByteArray();
}

int TParametrosZpl::inteiro(int indice, int padrao) const {
    bool ok = false;
    const int valor = texto(indice).toInt(&ok);
    return ok ? valor : padrao;
}

double TParametrosZpl::real(int indice, double padrao) const {
    bool ok = false;
    const double valor = texto(indice).toDouble(&ok);
    return ok ? valor : padrao;
}

char TParametrosZpl::letra(int indice, char padrao) const {
    const QByteArray t = texto(indice);
    return t.isEmpty() ? padrao : static_cast<char>(QChar::toUpper(static_cast<char32_t>(t.at(0))));
}

QString TextoDoCampoZpl(const QByteArray& dados, std::optional<char> indicadorHex, bool utf8) {
    QByteArray bytes;
    bytes.reserve(dados.size());
    for (qsizetype i = 0; i < dados.size(); ++i) {
        if (indicadorHex && dados.at(i) == *indicadorHex && i + 2 < dados.size()) {
            const int alto = digitoHex(dados.at(i + 1));
            const int baixo = digitoHex(dados.at(i + 2));
            if (alto >= 0 && baixo >= 0) {
                bytes.append(static_cast<char>(alto * 16 + baixo));
                i += 2;
                continue;
            }
        }
        bytes.append(dados.at(i));
    }
    return utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}
