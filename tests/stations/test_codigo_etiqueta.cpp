// The label codes a station reads: traceability labels, product codes, manual padding and the
// side notation.

#include "stations/U_CodigoEtiqueta.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(CodigoEtiqueta, DecompoeRegistroBandaETipo) {
    const TEtiquetaRastreabilidade e = DecompoeEtiqueta(QStringLiteral("R0000001234567A1"));
    EXPECT_EQ(e.idRegistroAbate, 1234567);
    EXPECT_EQ(e.banda, 1);
    EXPECT_EQ(e.tipoPeca, 1);
    EXPECT_EQ(e.campo, QStringLiteral("A1"));
    EXPECT_EQ(DecompoeEtiqueta(QStringLiteral("R9999999999999B3")).banda, 2);
    EXPECT_EQ(DecompoeEtiqueta(QStringLiteral("R000000123456723")).campo, QStringLiteral("23"));
    // Letters where numbers belong fail the number conversion, as they reach the error screen.
    for (const char* ruim : {"R00000012X4567A1", "R0000001234567C1", "R0000001234567AX", "R12"})
        EXPECT_THROW(DecompoeEtiqueta(QString::fromLatin1(ruim)), std::invalid_argument) << ruim;
}

TEST(CodigoEtiqueta, CompletaCodigoManual) {
    const struct {
        const char* digitado;
        const char* completo;
    } casos[] = {
        {"1234567A1", "R0000001234567A1"},   // record, side and type without the prefix
        {"R1234567A1", "R0000001234567A1"},  // prefix kept, zeros after it
        {"A1234567A1", "A0000001234567A1"},  // kept as typed: refused later as not a label
        {"R12345", "R000000000012345"},
        {"1234567890", "R000001234567890"},
        {"R0000001234567A1", "R0000001234567A1"},      // 16: unchanged
        {"R0000001234567A1XX", "R0000001234567A1XX"},  // longer: unchanged, refused later
    };
    for (const auto& c : casos)
        EXPECT_EQ(CompletaCodigoManual(QString::fromLatin1(c.digitado)),
                  QString::fromLatin1(c.completo))
            << c.digitado;
}

TEST(CodigoEtiqueta, ProdutoDoLeitor) {
    EXPECT_TRUE(EhCodigoProduto(QStringLiteral("P00000020010001")));
    EXPECT_FALSE(EhCodigoProduto(QStringLiteral("PA")));
    EXPECT_FALSE(EhCodigoProduto(QStringLiteral("PA00000020010001")));
    EXPECT_FALSE(EhCodigoProduto(QStringLiteral("R0000001234567A1")));
    EXPECT_EQ(CodigoProdutoLido(QStringLiteral("P000000020010001")), QStringLiteral("2001"));
    EXPECT_THROW(CodigoProdutoLido(QStringLiteral("PX000ABC010001")), std::invalid_argument);
}

TEST(CodigoEtiqueta, NotacaoDaBanda) {
    const QString letra = QStringLiteral("R0000000012345A2");
    const QString digito = QStringLiteral("R000000001234512");
    EXPECT_EQ(AplicaPadraoBanda(letra, true, QStringLiteral("N")), digito);
    EXPECT_EQ(AplicaPadraoBanda(digito, true, QStringLiteral("A")), letra);
    EXPECT_EQ(AplicaPadraoBanda(letra, true, QStringLiteral("A")), letra);
    EXPECT_EQ(AplicaPadraoBanda(digito, false, QStringLiteral("A")), digito);
    EXPECT_EQ(AplicaPadraoBanda(QStringLiteral("R12"), true, QStringLiteral("A")),
              QStringLiteral("R12"));
}

TEST(CodigoEtiqueta, TiposPecaPermitidos) {
    EXPECT_EQ(TiposPecaPermitidos(1), QStringLiteral("1, 4, 6"));
    EXPECT_EQ(TiposPecaPermitidos(2), QStringLiteral("2, 4, 6"));
    EXPECT_EQ(TiposPecaPermitidos(3), QStringLiteral("3, 6"));
    EXPECT_EQ(TiposPecaPermitidos(9), QString());
}

}  // namespace
