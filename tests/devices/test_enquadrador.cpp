// The framer that cuts reader codes and scale messages out of the byte stream.

#include "devices/U_Enquadrador.h"

#include <gtest/gtest.h>

namespace {

// Feeds byte chunks to a TEnquadrador and compares the codes that come out, in order, with a table
// of expected texts. A first table covers plain framing by start and stop texts, and a second
// covers the same object after setCodigosDeLeitor(true). Both join the lists returned by
// successive Alimenta calls, because bytes left over from one chunk stay in the framer and can
// complete a code in a later one. A last test watches pendentes() to check how much is held while
// no stop arrives.
struct CasoEnquadramento {
    const char* nome;
    QString inicio;
    QString fim;
    bool incluiDelimitadores;
    std::vector<QByteArray> pedacos;
    std::vector<QByteArray> esperado;  // each byte the character of the same code
};
// GoogleTest finds this overload by argument lookup and prints the case name on failure instead of
// a dump of the struct.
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
    // A chunk may complete no code, one or several, so the returned lists are appended; "123",
    // "45", "\r" must add up to the single code 12345.
    for (const QByteArray& pedaco : caso.pedacos) recebido += enquadrador.Alimenta(pedaco);
    QStringList esperado;
    // Latin-1 maps each byte to the character of the same number, so an expected byte 0xE9 becomes
    // U+00E9.
    for (const QByteArray& codigo : caso.esperado) esperado << QString::fromLatin1(codigo);
    EXPECT_EQ(recebido, esperado);
}

const QString CR = QStringLiteral("\r");
const QString STX = QStringLiteral("\x02");
const QString ETX = QStringLiteral("\x03");

// Literals are split after \x02 and \x03 because a hex escape swallows the hex digits that follow.
// In TextosPartidos "zz<" ends in half a start, "<A1\r" completes it, "\n<" completes the stop and
// gives A1, and "<B2\r\n" gives B2. Without a stop text the chunks come out as they arrived, start
// included. The limit cases sit on either side of the boundary: 1023 bytes and then CR are
// delivered, while 1024 bytes are dropped and only the following "b" is.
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
        // GoogleTest needs these names unique within the suite and made of letters, digits or
        // underscores.
        return std::string(caso.param.nome);
    });

// A reader's codes: a line ends at CR, LF or CR LF whatever the stop text names, and the text is
// UTF-8 where its bytes are (one character per byte where they are not).
struct CasoLeitor {
    const char* nome;
    QString inicio;
    QString fim;
    std::vector<QByteArray> pedacos;
    // The chunks are raw bytes but the expectation is decoded as UTF-8, so a Latin-1 byte 0xC7 in
    // the input is written here as Ç.
    std::vector<const char*> esperado;  // UTF-8
};
void PrintTo(const CasoLeitor& c, std::ostream* os) {
    *os << c.nome;
}

class EnquadramentoLeitor : public ::testing::TestWithParam<CasoLeitor> {};

// The same whichever of the settings comes first.
TEST_P(EnquadramentoLeitor, UmCodigoPorLinha) {
    const CasoLeitor& caso = GetParam();
    QStringList esperado;
    for (const char* codigo : caso.esperado) esperado << QString::fromUtf8(codigo);
    for (const bool leitorAntes : {true, false}) {
        // A new framer for each order keeps bytes left by the first pass out of the second.
        TEnquadrador enquadrador;
        if (leitorAntes) enquadrador.setCodigosDeLeitor(true);
        enquadrador.setInicio(caso.inicio);
        enquadrador.setFim(caso.fim);
        if (!leitorAntes) enquadrador.setCodigosDeLeitor(true);
        QStringList recebido;
        for (const QByteArray& pedaco : caso.pedacos) recebido += enquadrador.Alimenta(pedaco);
        EXPECT_EQ(recebido, esperado) << (leitorAntes ? "reader first" : "stop first");
    }
}

const QString LF = QStringLiteral("\n");
const QString CRLF = QStringLiteral("\r\n");

// CR LF counts as one line end even when split: after "A1\r" the "\n" opening the next chunk adds
// no empty code. "A\xC3\r" is not valid UTF-8, so its bytes are taken one by one and give AÃ. With
// "#" as the stop, CR and LF are ordinary text, so "A\r\n#B#" gives "A\r\n" and "B".
INSTANTIATE_TEST_SUITE_P(
    Casos, EnquadramentoLeitor,
    ::testing::Values(
        CasoLeitor{"CrLfComFimCr", {}, CR, {"A1\r\nB2\r\n"}, {"A1", "B2"}},
        CasoLeitor{"LfDoCrLfNoPedacoSeguinte", {}, CR, {"A1\r", "\nB2\r", "\n"}, {"A1", "B2"}},
        CasoLeitor{"SoLfComFimCrLf",
                   {},
                   CRLF,
                   {"R0000004000411A1\nR0000004000412A1\n"},
                   {"R0000004000411A1", "R0000004000412A1"}},
        CasoLeitor{"SoCrComFimLf", {}, LF, {"A1\rB", "2\r"}, {"A1", "B2"}},
        CasoLeitor{"LinhasEmBrancoNaoSaoCodigos", {}, CRLF, {"\r\n\n\rA1\r\n\r\n"}, {"A1"}},
        CasoLeitor{"ComInicio",
                   STX,
                   CRLF,
                   {"lixo\x02"
                    "A1\n\x02",
                    "B2\r", "\n"},
                   {"A1", "B2"}},
        CasoLeitor{"Utf8",
                   {},
                   CR,
                   {"\xC3\x87"
                    "A\xC3\xA3o\r"},
                   {"ÇAão"}},
        CasoLeitor{"Utf8PartidoEntrePedacos", {}, CR, {"A\xC3", "\x87\r"}, {"AÇ"}},
        CasoLeitor{"Latin1QuandoNaoEhUtf8",
                   {},
                   CR,
                   {"\xC7"
                    "A\r"},
                   {"ÇA"}},
        CasoLeitor{"Utf8CortadoViraBytes", {}, CR, {"A\xC3\r"}, {"AÃ"}},
        CasoLeitor{"OutroFimNaoMuda", {}, QStringLiteral("#"), {"A\r\n#B#"}, {"A\r\n", "B"}}),
    [](const ::testing::TestParamInfo<CasoLeitor>& caso) { return std::string(caso.param.nome); });

TEST(Enquadrador, NuncaPassaDoLimite) {
    TEnquadrador enquadrador;
    enquadrador.setInicio(QStringLiteral("\x02"));
    enquadrador.setFim(QStringLiteral("\r"));
    // A start and then a flood without a stop, in many small chunks.
    enquadrador.Alimenta("\x02");
    // 5000 chunks of three bytes make 15000, far past the point where the framer has to drop what
    // it holds.
    for (int i = 0; i < 5000; ++i) {
        enquadrador.Alimenta("xyz");
        // Checked after each call, since a single check at the end would miss a moment in which
        // the buffer had grown too far.
        ASSERT_LT(enquadrador.pendentes(), TEnquadrador::kLimite);
    }
    // Without a start in sight only a possible partial start is kept.
    TEnquadrador semInicio;
    semInicio.setInicio(QStringLiteral("<<"));
    semInicio.setFim(QStringLiteral("\r"));
    // The 4000 bytes can't belong to a code, but the last "<" may be the first half of "<<" and
    // has to survive the discard.
    semInicio.Alimenta(QByteArray(4000, 'x') + "<");
    EXPECT_EQ(semInicio.pendentes(), 1);
    // The "<" kept from the previous chunk joins this one's first byte to form the start, so the
    // code is "ok".
    EXPECT_EQ(semInicio.Alimenta("<ok\r"), QStringList{QStringLiteral("ok")});
}

}  // namespace
