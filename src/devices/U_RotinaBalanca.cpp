#include "devices/U_RotinaBalanca.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr bool ehDigito(char16_t c) {
    return c >= u'0' && c <= u'9';
}

double potenciaDez(int expoente) {
    static constexpr double tabela[] = {1e0, 1e1, 1e2, 1e3,  1e4,  1e5, 1e6,
                                        1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    if (expoente >= 0 && expoente < static_cast<int>(std::size(tabela))) return tabela[expoente];
    return std::pow(10.0, expoente);
}

}  // namespace

QString SomenteDigitos(QStringView texto) {
    QString digitos;
    digitos.reserve(texto.size());
    for (const QChar c : texto)
        if (ehDigito(c.unicode())) digitos.append(c);
    return digitos;
}

std::optional<double> TBalanca::ExtraiPeso(QStringView m) const {
    // The weight field: TamanhoPeso characters from PosicaoInicioPeso (1-based) of the message
    // without its carriage returns and line feeds; fewer when the message is shorter.
    QVarLengthArray<char16_t, 64> campo;
    const qsizetype inicio = qMax<qsizetype>(FPosicaoInicioPeso, 1) - 1;
    const qsizetype fim = inicio + qMax<qsizetype>(FTamanhoPeso, 0);
    qsizetype posicao = 0;
    for (const QChar c : m) {
        if (posicao >= fim) break;
        if (c == u'\r' || c == u'\n') continue;
        if (posicao >= inicio) campo.append(c.unicode());
        ++posicao;
    }
    const qsizetype tomados = campo.size();
    // The first comma is a thousands separator and goes; only the first, so "01.234" stays 1.234.
    for (qsizetype i = 0; i < campo.size(); ++i)
        if (campo[i] == u',') {
            campo.remove(i);
            break;
        }
    // Valid: digits, blanks and at most one point (the decimal point). No sign, no letter.
    int pontos = 0;
    for (const char16_t c : campo) {
        if (c == u'.')
            ++pontos;
        else if (!ehDigito(c) && c != u' ')
            return std::nullopt;
    }
    if (pontos > 1) return std::nullopt;
    // Blanks around the number are allowed, blanks inside it are not.
    qsizetype a = 0;
    qsizetype b = campo.size();
    while (a < b && campo[a] == u' ') ++a;
    while (b > a && campo[b - 1] == u' ') --b;
    if (a == b) return std::nullopt;
    char texto[64];
    const qsizetype tamanho = b - a;
    if (tamanho >= static_cast<qsizetype>(sizeof texto)) return std::nullopt;
    for (qsizetype i = 0; i < tamanho; ++i) {
        if (campo[a + i] == u' ') return std::nullopt;
        texto[i] = static_cast<char>(campo[a + i]);
    }
    double valor = 0;
    const auto [fimLido, erro] = std::from_chars(texto, texto + tamanho, valor);
    if (erro != std::errc() || fimLido != texto + tamanho) return std::nullopt;
    // A whole field of nines is what an indicator sends past its range (or a wider number cut
    // to the field): over-range, not a weight.
    if (tomados == FTamanhoPeso &&
        std::all_of(campo.begin(), campo.end(), [](char16_t c) { return c == u'9' || c == u'.'; }))
        return std::nullopt;
    const double peso = valor / potenciaDez(FCasasDecimaisPeso);
    if (FCapacidadePeso > 0 && peso > FCapacidadePeso) return std::nullopt;
    return peso;
}

void TBalanca::processarString(QStringView m) {
    FStringProcessada = false;
    const std::optional<double> peso = ExtraiPeso(m);
    FPesoValido = peso.has_value();
    // An invalid message keeps the weight on the panel but never settles it: it is not one more
    // identical reading, it ends the run.
    FPeso = peso.value_or(FPesoAnterior);
    if (FPesoValido && !FSequenciaInterrompida && FPeso == FPesoAnterior)
        ++QuantidadeVezesPesoVerificado;
    else
        QuantidadeVezesPesoVerificado = 0;
    FSequenciaInterrompida = !FPesoValido;
    bool estavel = false;
    if (!FPesoValido) {
        estavel = false;
    } else if (FUtilizaEstabilizacaoBalanca == 1) {
        // The position counts in the message as received, carriage returns included.
        const qsizetype posicao = FPosicaoCaracterEstabilizacao;
        estavel = posicao >= 1 && posicao <= m.size() && FCaracterPesoEstavel.size() == 1 &&
                  m[posicao - 1] == FCaracterPesoEstavel[0];
    } else if (FUtilizaEstabilizacaoBalanca == 0) {
        estavel = FQuantidadeVerificacoesPeso > 0 &&
                  QuantidadeVezesPesoVerificado >= FQuantidadeVerificacoesPeso;
    }
    FPesoEstavel = estavel;
    FPesoAnterior = FPeso;
    FPesoEstavelAnterior = estavel;
    FStringProcessada = true;
}

void ConfiguraBalanca(TBalanca& balanca, const TParametrizacaoPeriferico& p) {
    balanca.setPosicaoCaracterEstabilizacao(static_cast<int16_t>(p.PosicoesInicioEstab));
    balanca.setCaracterPesoEstavel(p.CaracterEstab);
    balanca.setPosicaoInicioPeso(static_cast<int16_t>(p.PosicoesInicioPeso));
    balanca.setTamanhoPeso(static_cast<int16_t>(p.TamanhoString));
    balanca.setCasasDecimaisPeso(static_cast<int16_t>(p.NumeroDecimais));
    balanca.setUtilizaEstabilizacaoBalanca(static_cast<int16_t>(p.UtilizaEstabilizacaoBalanca));
    balanca.setQuantidadeVerificacoesPeso(static_cast<int16_t>(p.QuantidadeVerificacaoPeso));
    balanca.setCapacidadePeso(p.CapacidadeBalanca);
}

QString TextoCaracter(int32_t codigo) {
    if (codigo <= 0 || codigo > 255) return {};
    return QString(QChar(static_cast<char16_t>(codigo)));
}
