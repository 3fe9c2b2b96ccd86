/*
 * Takes apart, completes and rewrites the codes a station reads, working on text alone and sharing
 * no state. Number conversion goes through one strict helper whose exception means a malformed
 * code; DecompoeSeValida turns that exception into an empty result. Codes under 16 characters are
 * refused by the decoding but passed through by the side notation.
 */
#include "stations/U_CodigoEtiqueta.h"

#include <stdexcept>

namespace {

int64_t numero(QStringView texto) {
    bool ok = false;
    const qlonglong valor = texto.toLongLong(&ok);
    // toLongLong would accept a sign or leading blanks, so the first character must be a digit:
    // "-12" is refused.
    if (!ok || texto.isEmpty() || !texto.front().isDigit())
        throw std::invalid_argument("'" + texto.toString().toStdString() +
                                    "' is not a valid integer value");
    return valor;
}

}  // namespace

int BandaDoCaracter(QChar lado) {
    const QChar c = lado.toUpper();
    if (c == u'A') return 1;
    if (c == u'B') return 2;
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    return -1;
}

std::optional<TEtiquetaRastreabilidade> DecompoeSeValida(const QString& codigo) {
    try {
        return DecompoeEtiqueta(codigo);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

TEtiquetaRastreabilidade DecompoeEtiqueta(const QString& codigo) {
    if (codigo.size() < kTamanhoEtiqueta)
        throw std::invalid_argument("a traceability label has 16 characters");
    TEtiquetaRastreabilidade e;
    // Indexes count from 0: R0000000012345A1 gives record 12345, band 1, type 1 and campo "A1",
    // which keeps the side as it was read.
    e.idRegistroAbate = numero(QStringView(codigo).mid(1, 13));
    e.banda = BandaDoCaracter(codigo[14]);
    if (e.banda < 0)
        throw std::invalid_argument("'" + QString(codigo[14]).toStdString() +
                                    "' is not a valid integer value");
    e.tipoPeca = static_cast<int>(numero(QStringView(codigo).mid(15, 1)));
    e.campo = codigo.mid(14, 2);
    return e;
}

bool EhCodigoProduto(const QString& codigo) {
    const QString c = codigo.trimmed();
    // A lone "P" counts as a product code, "PA" does not.
    return c.startsWith(u'P') && !(c.size() > 1 && c[1] == u'A');
}

QString CodigoProdutoLido(const QString& codigo) {
    // P10000001234 gives "1234": the first two characters are skipped and the number drops its
    // zeros.
    return QString::number(numero(QStringView(codigo.trimmed()).mid(2, 10)));
}

QString CompletaCodigoManual(const QString& codigo) {
    if (codigo.size() >= kTamanhoEtiqueta) return codigo;
    // "R123" lacks 12 characters, so 12 zeros go after its R. "123A1" lacks 11 and gets an R and
    // 10 zeros, the R taking one place.
    const auto qtd_dig = static_cast<int>(kTamanhoEtiqueta - codigo.size());
    const QChar primeiro = codigo.isEmpty() ? QChar() : codigo[0];
    if (primeiro == u'R' || primeiro == u'A')
        return primeiro + QString(qtd_dig, u'0') + codigo.mid(1);
    return QLatin1Char('R') + QString(qtd_dig - 1, u'0') + codigo;
}

QString AplicaPadraoBanda(const QString& codigo, bool validar, const QString& padrao) {
    if (!validar || codigo.size() < kTamanhoEtiqueta) return codigo;
    const QChar lado = codigo[14];
    QChar novo = lado;
    // With "N" the ending A3 becomes 13, with "A" the ending 13 becomes A3; another notation or
    // side changes nothing.
    if (padrao == u"N") {
        if (lado == u'A') novo = u'1';
        if (lado == u'B') novo = u'2';
    } else if (padrao == u"A") {
        if (lado == u'1') novo = u'A';
        if (lado == u'2') novo = u'B';
    }
    if (novo == lado) return codigo;
    return codigo.left(14) + novo + codigo[15];
}

QString TiposPecaPermitidos(int tipoPeca) {
    switch (tipoPeca) {
        case 1:
            return QStringLiteral("1, 4, 6");
        case 2:
            return QStringLiteral("2, 4, 6");
        case 3:
            return QStringLiteral("3, 6");
        default:
            return {};
    }
}
