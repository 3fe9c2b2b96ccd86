// The label picture widget of the dialogs: the picture fits the space it is given, what it
// cannot show is named under it, and a text stands in for a missing picture.

#include "labels/visualizacao/U_VisualizacaoZpl.h"
#include "screens/U_VisualizacaoEtiqueta.h"

#include <gtest/gtest.h>

TEST(VisualizacaoTela, ThePictureFitsItsSpaceKeepingItsShapeAndItsNoticesShow) {
    TVisualizadorZpl visualizador;
    const TEtiquetaVisualizada etiqueta =
        visualizador.RenderizaEtiqueta("^XA^PW800^LL400^FO0,0^GB800,400,400^FS^FO10,10^QQ^FS^XZ");
    TVisualizacaoEtiqueta tela;
    tela.resize(300, 300);
    tela.show();
    tela.Mostra(etiqueta.imagem, etiqueta.desconhecidos);
    const QPixmap figura = tela.figura()->pixmap();
    ASSERT_FALSE(figura.isNull());
    EXPECT_LE(figura.width(), 300);
    EXPECT_NEAR(figura.width(), 2 * figura.height(), 2);
    EXPECT_TRUE(tela.legenda()->isVisible());
    EXPECT_TRUE(tela.legenda()->text().contains(QStringLiteral("^QQ")));

    // Larger than the picture: shown at its own size, never blown up.
    tela.resize(1200, 900);
    EXPECT_EQ(tela.figura()->pixmap().size(), QSize(800, 400));

    tela.MostraTexto(QStringLiteral("Layout Etiqueta (613) não localizado."));
    EXPECT_TRUE(tela.figura()->pixmap().isNull());
    EXPECT_EQ(tela.figura()->text(), QStringLiteral("Layout Etiqueta (613) não localizado."));
    EXPECT_FALSE(tela.legenda()->isVisible());
}
