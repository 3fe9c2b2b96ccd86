// Label pictures from ZPL II: where each command puts its ink, barcodes that read back, text as
// written, and unknown commands shown and listed.

#include "labels/visualizacao/U_TextoZpl.h"
#include "labels/visualizacao/U_VisualizacaoZpl.h"
#include "tests/labels/visualizacao/ApoioVisualizacao.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cctype>
#include <ostream>

namespace {

TEtiquetaVisualizada renderiza(const QByteArray& zpl, int dpi = 203) {
    TVisualizadorZpl visualizador(dpi);
    return visualizador.RenderizaEtiqueta(zpl);
}

QByteArray formato(const char* corpo) {
    return QByteArray("^XA^PW600^LL400") + corpo + "^XZ";
}

// One command's field and where its ink must be: the ink's bounds hold `cobre` and lie inside
// `dentro` (the same rectangle when the place is exact); `branco`, when given, stays paper.
struct Caso {
    const char* nome;
    const char* zpl;
    QRect cobre;
    QRect dentro;
    QPoint branco{-1, -1};
};

const Caso kCasos[] = {
    {"GB frame", "^FO10,20^GB100,50,3^FS", {10, 20, 100, 50}, {10, 20, 100, 50}, {50, 40}},
    {"GB filled at LH home",
     "^LH30,40^FO10,20^GB100,50,50^FS",
     {40, 60, 100, 50},
     {40, 60, 100, 50}},
    {"GB line narrower than its border", "^FO10,20^GB0,60,5^FS", {10, 20, 5, 60}, {10, 20, 5, 60}},
    {"GB at FT stands on the point", "^FT10,80^GB40,30,30^FS", {10, 50, 40, 30}, {10, 50, 40, 30}},
    {"GF hexadecimal", "^FO50,50^GFA,8,8,2,FFFFFFFFFFFFFFFF^FS", {50, 50, 16, 4}, {50, 50, 16, 4}},
    {"GF compressed rows", "^FO5,5^GFA,6,6,2,,:JF^FS", {5, 7, 16, 1}, {5, 7, 16, 1}},
    {"GF base64", "^FO0,0^GFA,2,2,2,:B64://8=:1234^FS", {0, 0, 16, 1}, {0, 0, 16, 1}},
    {"XG stored graphic magnified", "^FO10,10^XGR:LOGO.GRF,2,3^FS", {10, 10, 8, 6}, {10, 10, 8, 6}},
    {"FR reverses what is under it",
     "^FO0,0^GB100,100,100^FS^FO0,0^FR^GB50,50,50^FS",
     {0, 0, 100, 100},
     {0, 0, 100, 100},
     {10, 10}},
    {"A0 text from its cell's top",
     "^FO100,100^A0N,40,40^FDHELLO^FS",
     {102, 112, 80, 16},
     {100, 100, 140, 40}},
    {"A0 text on the FT baseline",
     "^FT100,140^A0N,40,40^FDHELLO^FS",
     {102, 112, 80, 27},
     {100, 100, 140, 41}},
    {"CF default font", "^CF0,60^FO0,0^FDHH^FS", {4, 8, 40, 40}, {0, 0, 80, 60}},
    {"FB centred", "^FO0,0^A0N,40,40^FB400,1,0,C^FDMM^FS", {185, 12, 30, 16}, {165, 0, 70, 40}},
    {"FB right", "^FO0,0^A0N,40,40^FB400,1,0,R^FDMM^FS", {360, 12, 30, 16}, {330, 0, 70, 40}},
    {"FB wraps words to its width",
     "^FO0,0^A0N,30,30^FB100,3,0,L^FDAAAA BBBB CCCC^FS",
     {2, 10, 40, 72},
     {0, 0, 100, 90}},
    {"A0R rotated a quarter turn",
     "^FO100,100^A0R,40,40^FDHELLO^FS",
     {108, 102, 16, 80},
     {100, 100, 40, 140}},
    {"BC from the origin",
     "^FO50,60^BY2^BCN,80,N^FD12345678^FS",
     {50, 60, 100, 80},
     {50, 60, 300, 80}},
    {"BC interpretation line below",
     "^FO50,60^BY2^BCN,80,Y^FD12345678^FS",
     {50, 60, 100, 90},
     {50, 60, 300, 130}},
    {"BC on the FT point", "^FT50,140^BY2^BCN,80,N^FD1234^FS", {50, 60, 40, 80}, {50, 60, 200, 80}},
    {"B3 Code 39", "^FO10,10^BY2^B3N,N,50,N^FDABC^FS", {10, 10, 100, 50}, {10, 10, 300, 50}},
    {"BE EAN-13", "^FO10,10^BY2^BEN,50,N^FD789012345678^FS", {10, 10, 180, 50}, {10, 10, 200, 50}},
    {"BQ QR Code magnified", "^FO10,10^BQN,2,4^FDQA,HELLO^FS", {10, 10, 84, 84}, {10, 10, 84, 84}},
    {"unknown command marked where it stands",
     "^FO200,100^ZZ1^FS",
     {200, 100, 30, 12},
     {200, 100, 120, 60}},
};

void PrintTo(const Caso& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class ComandoUnico : public ::testing::TestWithParam<Caso> {};

TEST_P(ComandoUnico, InkWhereTheCommandPutsIt) {
    const Caso& caso = GetParam();
    TVisualizadorZpl visualizador;
    visualizador.Renderiza("~DGR:LOGO.GRF,2,1,F0F0");
    const TEtiquetaVisualizada etiqueta = visualizador.RenderizaEtiqueta(formato(caso.zpl));
    ASSERT_EQ(etiqueta.imagem.size(), QSize(600, 400));
    const QRect tinta = Tinta(etiqueta.imagem);
    EXPECT_TRUE(tinta.contains(caso.cobre))
        << caso.nome << ": ink " << tinta.x() << ',' << tinta.y() << ' ' << tinta.width() << 'x'
        << tinta.height();
    EXPECT_TRUE(caso.dentro.contains(tinta))
        << caso.nome << ": ink " << tinta.x() << ',' << tinta.y() << ' ' << tinta.width() << 'x'
        << tinta.height();
    if (caso.branco.x() >= 0) {
        EXPECT_EQ(etiqueta.imagem.pixel(caso.branco) & 0xffffffu, 0xffffffu) << caso.nome;
    }
    const bool desconhecido = QByteArray(caso.zpl).contains("^ZZ");
    EXPECT_EQ(etiqueta.desconhecidos,
              desconhecido ? QStringList{QStringLiteral("^ZZ")} : QStringList{})
        << caso.nome;
    EXPECT_TRUE(etiqueta.avisos.isEmpty())
        << caso.nome << ": " << etiqueta.avisos.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Visualizacao, ComandoUnico, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& caso) {
                             std::string nome = caso.param.nome;
                             for (char& c : nome)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return nome;
                         });

TEST(Visualizacao, LabelSizeFromPwAndLlOrFourBySixInchesAtTheResolution) {
    EXPECT_EQ(renderiza("^XA^PW800^LL400^XZ").imagem.size(), QSize(800, 400));
    EXPECT_EQ(renderiza("^XA^FO0,0^GB10,10,10^FS^XZ").imagem.size(), QSize(812, 1218));
    EXPECT_EQ(renderiza("^XA^FO0,0^GB10,10,10^FS^XZ", 300).imagem.size(), QSize(1200, 1800));
    EXPECT_EQ(renderiza("^XA^PQ3^XZ").copias, 3);
    // A mistyped size is cut to 8 x 12 inches and told, never a picture of gigabytes.
    const TEtiquetaVisualizada enorme = renderiza("^XA^PW32000^LL32000^XZ");
    EXPECT_EQ(enorme.imagem.size(), QSize(203 * 8, 203 * 12));
    EXPECT_EQ(enorme.avisos.size(), 1);
    EXPECT_EQ(TVisualizadorZpl::DpiDaResolucao(QStringLiteral("2")), 300);
}

TEST(Visualizacao, EachLabelOfTheDataIsAPictureAndTextOutsideLabelsIsNone) {
    TVisualizadorZpl visualizador;
    const auto etiquetas = visualizador.Renderiza(
        "texto solto\r\n^XA^PW100^LL50^FO0,0^GB10,10,10^FS^XZ\r\n^XA^PW200^LL60^XZ");
    ASSERT_EQ(etiquetas.size(), 2u);
    EXPECT_EQ(etiquetas[0].imagem.size(), QSize(100, 50));
    EXPECT_EQ(Tinta(etiquetas[0].imagem), QRect(0, 0, 10, 10));
    EXPECT_EQ(etiquetas[1].imagem.size(), QSize(200, 60));
    EXPECT_TRUE(Tinta(etiquetas[1].imagem).isNull());
    const TEtiquetaVisualizada nenhuma = visualizador.RenderizaEtiqueta("^FO0,0");
    EXPECT_TRUE(nenhuma.imagem.isNull());
    EXPECT_FALSE(nenhuma.avisos.isEmpty());
}

TEST(Visualizacao, UnknownCommandsAreListedOnceEachAndStillDrawn) {
    const TEtiquetaVisualizada etiqueta =
        renderiza(formato("^MMT^FO10,10^XYZ^FS^FO100,10^QQ^FS^FO200,10^XY1^FS~ZZ"));
    EXPECT_EQ(etiqueta.desconhecidos,
              (QStringList{QStringLiteral("^XY"), QStringLiteral("^QQ"), QStringLiteral("~ZZ")}));
    // Three markers where their fields stand; a printer setting (^MM) leaves no mark.
    for (const int x : {10, 100, 200})
        EXPECT_GT(PixelsTinta(etiqueta.imagem.copy(x, 10, 40, 20)), 40) << x;
}

TEST(Visualizacao, GraphicsNotLoadedAndDataThatCannotBeEncodedAreMarkedAndSaid) {
    const TEtiquetaVisualizada etiqueta = renderiza(
        formato("^FO10,10^XGR:NADA.GRF,1,1^FS^FO10,100^BY2^BEN,50,Y^FDABC^FS^FO10,200^GFA,x^FS"));
    ASSERT_EQ(etiqueta.avisos.size(), 3) << etiqueta.avisos.join(u'|').toStdString();
    EXPECT_TRUE(etiqueta.avisos[0].contains(QStringLiteral("NADA.GRF")));
    EXPECT_TRUE(etiqueta.avisos[1].startsWith(QStringLiteral("^BE \"ABC\"")));
    for (const int y : {10, 100, 200})
        EXPECT_GT(PixelsTinta(etiqueta.imagem.copy(10, y, 40, 20)), 40) << y;
}

// The barcodes read back as the data they were given, also turned.
struct CasoCodigo {
    const char* zpl;
    const char* lido;
};

TEST(Visualizacao, BarcodesDecodeToTheirData) {
    const CasoCodigo casos[] = {
        {"^FO60,60^BY3^BCN,120,Y,N,N,A^FD0000012300 1^FS", "CODE-128:0000012300 1"},
        {"^FO60,60^BY2^BCN,100,Y,N,N^FD>:R0000004000407A1^FS", "CODE-128:R0000004000407A1"},
        {"^FO60,60^BY3^BCR,100,N^FD000000123001^FS", "CODE-128:000000123001"},
        {"^FO60,60^BY2^B3N,N,100,Y^FDLOTE-42^FS", "CODE-39:LOTE-42"},
        {"^FO60,60^BY3^BEN,100,Y^FD789012345678^FS", "EAN-13:7890123456784"},
        {"^FO60,60^BQN,2,5^FDQA,Caixa 00000123001 - Peça^FS", "QR-Code:Caixa 00000123001 - Peça"},
    };
    for (const CasoCodigo& caso : casos) {
        const TEtiquetaVisualizada etiqueta =
            renderiza(QByteArray("^XA^CI28^PW800^LL800") + caso.zpl + "^XZ");
        EXPECT_TRUE(etiqueta.avisos.isEmpty()) << caso.zpl;
        const QStringList lidos = CodigosLidos(etiqueta.imagem);
        EXPECT_EQ(lidos, QStringList{QString::fromUtf8(caso.lido)})
            << caso.zpl << " read " << lidos.join(u'|').toStdString();
    }
}

// What Qt draws for the text in the renderer's font, at the same place.
QImage desenhoQt(const QString& texto, QSize tamanho) {
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    const TFonteZpl fonte{'0', 40, 40};
    const TTextoZpl campo(texto, fonte, nullptr);
    p.translate(10, 10);
    campo.Desenha(p, Qt::black);
    return imagem;
}

TEST(Visualizacao, Ci28TextAppearsAsWrittenAndHexEscapesAreItsBytes) {
    const QString escrito = QStringLiteral("AÇÃO é Nº 5 °C");
    const QByteArray utf8 = escrito.toUtf8();
    const TEtiquetaVisualizada etiqueta =
        renderiza("^XA^CI28^PW600^LL100^FO10,10^A0N,40,40^FD" + utf8 + "^FS^XZ");
    EXPECT_EQ(etiqueta.campos, QStringList{escrito});
    EXPECT_EQ(etiqueta.imagem, desenhoQt(escrito, {600, 100}));
    // Without ^CI28 the same bytes are other characters, and another picture.
    const TEtiquetaVisualizada latin1 =
        renderiza("^XA^PW600^LL100^FO10,10^A0N,40,40^FD" + utf8 + "^FS^XZ");
    EXPECT_EQ(latin1.campos, QStringList{QString::fromLatin1(utf8)});
    EXPECT_NE(latin1.imagem, etiqueta.imagem);

    const TEtiquetaVisualizada hex = renderiza(
        "^XA^CI28^PW600^LL100^FO10,10^A0N,40,40^FH^FDA_C3_87_C3_83O_5F^FS"
        "^FO10,50^FH#^FD#41_42^FS^FO10,80^FD_41^FS^XZ");
    EXPECT_EQ(hex.campos, (QStringList{QStringLiteral("AÇÃO_"), QStringLiteral("A_42"),
                                       QStringLiteral("_41")}));
}

}  // namespace
