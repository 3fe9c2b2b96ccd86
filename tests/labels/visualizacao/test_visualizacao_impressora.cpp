// The virtual printer program stores each label's picture beside it: a graphic downloaded
// before the label is recalled in the picture, and an unknown command is named on its line.

#include "tests/labels/visualizacao/ApoioVisualizacao.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// The program's lines until one matches; empty on time-out.
QString aguardaLinha(QProcess& programa, const QRegularExpression& padrao) {
    QString lido;
    for (int i = 0; i < 100; ++i) {
        programa.waitForReadyRead(100);
        lido += QString::fromUtf8(programa.readAllStandardOutput());
        const QRegularExpressionMatch m = padrao.match(lido);
        if (m.hasMatch()) return m.captured(0);
    }
    return {};
}

TEST(VisualizacaoImpressora, EachLabelsPictureIsStoredBesideItWithItsDownloadedGraphic) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QProcess programa;
    programa.start(
        QStringLiteral(PESAGEM_ZPL_PRINTER_PATH),
        {QStringLiteral("--porta"), QStringLiteral("0"), QStringLiteral("--pasta"), pasta.path()});
    ASSERT_TRUE(programa.waitForStarted());
    const QString endereco =
        aguardaLinha(programa, QRegularExpression(QStringLiteral("127\\.0\\.0\\.1:(\\d+)")));
    ASSERT_FALSE(endereco.isEmpty());
    const quint16 porta = endereco.section(u':', 1).toUShort();

    QTcpSocket conexao;
    conexao.connectToHost(QStringLiteral("127.0.0.1"), porta);
    ASSERT_TRUE(conexao.waitForConnected(5000));
    // A 16 x 2 dot graphic, then a label that recalls it at 4 x 4 and carries a barcode.
    conexao.write(
        "~DGR:MARCA.GRF,4,2,FFFFFFFF\r\n"
        "^XA^PW400^LL300^FO10,10^XGR:MARCA.GRF,4,4^FS"
        "^FO40,80^BY2^BCN,80,N^FD00000123001^FS^FO300,10^QQ9^FS^XZ\r\n");
    ASSERT_TRUE(conexao.waitForBytesWritten(5000));
    conexao.disconnectFromHost();
    const QString linha = aguardaLinha(
        programa, QRegularExpression(QStringLiteral("2 etiqueta: .*imagem [^,\\n]+, comandos "
                                                    "desconhecidos: \\^QQ")));
    programa.terminate();
    programa.waitForFinished(5000);
    ASSERT_FALSE(linha.isEmpty());

    const QImage imagem(QDir(pasta.path()).filePath(QStringLiteral("000002_etiqueta.png")));
    ASSERT_EQ(imagem.size(), QSize(400, 300));
    EXPECT_EQ(Tinta(imagem.copy(0, 0, 290, 60)), QRect(10, 10, 64, 8));
    EXPECT_EQ(CodigosLidos(imagem), QStringList{QStringLiteral("CODE-128:00000123001")});
    EXPECT_FALSE(QFile::exists(QDir(pasta.path()).filePath(QStringLiteral("000001_grafico.png"))));
}

}  // namespace
