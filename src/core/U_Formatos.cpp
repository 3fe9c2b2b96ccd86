/*
 * Holds the module's decimal and thousands separators as two atomics, taken from the system locale
 * at start-up with "," and "." as fallbacks, and formats numbers with them. The separators are
 * loaded while a text is being built, so a change shows in the next number formatted.
 */
#include "core/U_Formatos.h"

#include <QLocale>

#include <atomic>
#include <cmath>

namespace {
// The label generator threads read these while the screen thread may set them.
std::atomic<char16_t> decimal{QLocale::system().decimalPoint().isEmpty()
                                  ? u','
                                  : QLocale::system().decimalPoint().at(0).unicode()};
std::atomic<char16_t> milhar{QLocale::system().groupSeparator().isEmpty()
                                 ? u'.'
                                 : QLocale::system().groupSeparator().at(0).unicode()};
}  // namespace

QChar SeparadorDecimal() {
    return QChar(decimal.load());
}
QChar SeparadorMilhar() {
    return QChar(milhar.load());
}

void DefineSeparadores(QChar d, QChar m) {
    decimal = d.unicode();
    milhar = m.unicode();
}

void AjustaSeparadores() {
    DefineSeparadores(u'.', u',');
}

QString FormataNumero(double valor, int decimais, bool comMilhar) {
    // QString::number writes "." in any locale, so the text can be split there. The loop below
    // groups from the right, which keeps the positions still to come valid: 1234567 gets a
    // separator at 4, then at 1, giving 1.234.567 when "." groups.
    QString texto = QString::number(std::abs(valor), 'f', decimais);
    const qsizetype ponto = texto.indexOf(u'.');
    QString inteiro = ponto < 0 ? texto : texto.left(ponto);
    const QString fracao = ponto < 0 ? QString() : texto.mid(ponto + 1);
    if (comMilhar)
        for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3) inteiro.insert(i, SeparadorMilhar());
    texto = inteiro;
    if (!fracao.isEmpty()) texto += SeparadorDecimal() + fracao;
    // A value that rounds to zero shows no sign.
    const bool zero = std::round(std::abs(valor) * std::pow(10.0, decimais)) == 0;
    return valor < 0 && !zero ? u'-' + texto : texto;
}
