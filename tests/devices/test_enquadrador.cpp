// The framer that cuts reader codes and scale messages out of the byte stream.

#include "devices/U_Enquadrador.h"

#include <gtest/gtest.h>

namespace {

struct CasoEnquadramento {
    const char* nome;
    QString inicio;
    QString fim;
    bool incluiDelimitadores;
    std::vector<QByteArray> pedacos;
    std::vector<QByteArray> esperado;  // each byte the character of the same code
};
void PrintTo(const CasoEnquadramento& c, std::ostream* os) {
    *os << c.nome;
}

class Enquadramento : public ::testing::TestWithParam<CasoEnquadramento> {};

TEST_P(Enquadramento, EntregaOsCodigosEmOrdem) {
    const CasoEnquadramento& caso = GetParam();
    TEnquadrador enquadrador;
    enquadrador.setInicio(caso.inicio);
    enquadrador.setFim(caso.fim);
    enquadrador.setIncluiDelimitadores(caso.incluiDelimitadores);
    QStringList recebido;
    for (const QByteArray& pedaco : caso.pedacos) recebido += enquadrador.Alimenta(pedaco);
    QStringList esperado;
    for (const QByteArray& codigo : caso.esperado) esperado << QString::fromLatin1(codigo);
    EXPECT_EQ(recebido, esperado);
}

const QString CR = QStringLiteral("\r");
const QString STX = QStringLiteral("\x02");
const QString ETX = QStringLiteral("\x03");

INSTANTIATE_TEST_SUITE_P(
    Casos, Enquadramento,
    ::testing::Values(
        CasoEnquadramento{"UmCodigo", {}, CR, false, {"12345\r"}, {"12345"}},
        CasoEnquadramento{
            "DoisCodigosNumPedaco", {}, CR, false, {"12345\r12345\r"}, {"12345", "12345"}},
        CasoEnquadramento{"CodigoPartido", {}, CR, false, {"123", "45", "\r"}, {"12345"}},
        CasoEnquadramento{"RestoIniciaOProximo", {}, CR, false, {"AB\rCD", "E\r"}, {"AB", "CDE"}},
        CasoEnquadramento{"DescartaAntesDoInicio",
                          STX,
                          ETX,
                          false,
                          {"lixo\x02"
                           "ABC\x03"
                           "xx\x02"
                           "D",
                           "EF\x03"},
                          {"ABC", "DEF"}},
        CasoEnquadramento{"TextosPartidos",
                          QStringLiteral("<<"),
                          QStringLiteral("\r\n"),
                          false,
                          {"zz<", "<A1\r", "\n<", "<B2\r\n"},
                          {"A1", "B2"}},
        CasoEnquadramento{
            "MaiusculasContam", {}, QStringLiteral("END"), false, {"abcendxyzEND"}, {"abcendxyz"}},
        CasoEnquadramento{"SemFimEntregaOsPedacos",
                          STX,
                          {},
                          false,
                          {"12",
                           "\x02"
                           "34\r"},
                          {"12",
                           "\x02"
                           "34\r"}},
        CasoEnquadramento{"BalancaGuardaDelimitadores",
                          STX,
                          ETX,
                          true,
                          {"\x03\x02"
                           "001234S",
                           "\x03\x02"},
                          {"\x02"
                           "001234S\x03"}},
        CasoEnquadramento{
            "BytesAltosViramOMesmoCodigo", {}, CR, false, {"\xE9\xFF\r"}, {"\xE9\xFF"}},
        CasoEnquadramento{
            "LimiteDescartaOAcumulado", {}, CR, false, {QByteArray(1024, 'a'), "b\r"}, {"b"}},
        CasoEnquadramento{"AbaixoDoLimiteEntrega",
                          {},
                          CR,
                          false,
                          {QByteArray(1023, 'a'), "\r"},
                          {QByteArray(1023, 'a')}}),
    [](const ::testing::TestParamInfo<CasoEnquadramento>& caso) {
        return std::string(caso.param.nome);
    });

TEST(Enquadrador, NuncaPassaDoLimite) {
    TEnquadrador enquadrador;
    enquadrador.setInicio(QStringLiteral("\x02"));
    enquadrador.setFim(QStringLiteral("\r"));
    // A start and then a flood without a stop, in many small chunks.
    enquadrador.Alimenta("\x02");
    for (int i = 0; i < 5000; ++i) {
        enquadrador.Alimenta("xyz");
        ASSERT_LT(enquadrador.pendentes(), TEnquadrador::kLimite);
    }
    // Without a start in sight only a possible partial start is kept.
    TEnquadrador semInicio;
    semInicio.setInicio(QStringLiteral("<<"));
    semInicio.setFim(QStringLiteral("\r"));
    semInicio.Alimenta(QByteArray(4000, 'x') + "<");
    EXPECT_EQ(semInicio.pendentes(), 1);
    EXPECT_EQ(semInicio.Alimenta("<ok\r"), QStringList{QStringLiteral("ok")});
}

}  // namespace
