// pesagem-host --visualizar-layout as the people who write layouts run it: on the demo plant,
// without a display, the layout's first label drawn to a PNG; what is wrong said in one line.

#include "tests/labels/visualizacao/ApoioVisualizacao.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// Starts the host executable as a child process against a demo database and judges it from
// outside, by its exit code, its standard error and the PNG it writes. executaHost hands over the
// connection through environment variables and returns an Execucao. The test makes one good run,
// whose barcode must match the box number read from the same database, then goes through a table
// of argument lists that must end with code 1 and a given message.
struct Execucao {
    int codigo = -1;  // -1: the host crashed
    QString erro;
};

// The child inherits the test's environment with the libpq variables overwritten, so these point
// at banco's database whatever the machine has configured.
Execucao executaHost(const TestDatabase& banco, const QStringList& argumentos) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), QStringLiteral("127.0.0.1"));
    env.insert(QStringLiteral("PGPORT"), TestEnv("PESAGEM_TEST_PGPORT"));
    env.insert(QStringLiteral("PGDATABASE"), banco.name());
    env.insert(QStringLiteral("PGUSER"), QStringLiteral("pesagem"));
    env.insert(QStringLiteral("PGPASSFILE"), TestEnv("PESAGEM_TEST_PGPASSFILE"));
    // No display at all: the preview needs none.
    for (const char* nome : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(nome));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PESAGEM_HOST_PATH), argumentos);
    // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns void.
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(VisualizacaoHost, ALayoutsFirstLabelIsDrawnToAPngAndWhatIsWrongIsSaid) {
    TestDatabase banco(TestDatabase::Demo);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // A lot with a box number is required, since that number is what the barcode is compared with.
    const QString lote = banco.scalar(QStringLiteral(
        "select min(id_lote_entrada) from vorta_pcp.lote_entrada where numero_caixa is not null"));
    const QString caixa = banco.scalar(
        QStringLiteral("select numero_caixa from vorta_pcp.lote_entrada where id_lote_entrada = ") +
        lote);
    const QString png = pasta.filePath(QStringLiteral("estoque.png"));

    const Execucao ok = executaHost(
        banco,
        {QStringLiteral("--visualizar-layout"), QStringLiteral("10"), QStringLiteral("--parametro"),
         QStringLiteral("ID_LOTE_ENTRADA=") + lote, QStringLiteral("--saida"), png});
    ASSERT_EQ(ok.codigo, 0) << ok.erro.toStdString();
    EXPECT_TRUE(ok.erro.contains(QStringLiteral("203 dpi, linha 1 de 1"))) << ok.erro.toStdString();
    const QImage imagem(png);
    // A QImage of a file that is absent or unreadable has size 0 x 0, so this also catches a PNG
    // that was not written. 800 dots at 203 dpi are about 100 mm.
    ASSERT_EQ(imagem.size(), QSize(800, 800));
    EXPECT_EQ(CodigosLidos(imagem), QStringList{QStringLiteral("CODE-128:") + caixa});

    struct Caso {
        QStringList argumentos;
        QString mensagem;
    };
    const Caso casos[] = {
        {{QStringLiteral("--visualizar-layout"), QStringLiteral("10")},
         QStringLiteral("Parâmetro (ID_LOTE_ENTRADA) informado no SQL do Layout de Etiqueta (10) "
                        "não previsto na Rotina de Impressão")},
        {{QStringLiteral("--visualizar-layout"), QStringLiteral("613")},
         QStringLiteral("Layout Etiqueta (613) não localizado. Por favor verifique.")},
        {{QStringLiteral("--visualizar-layout"), QStringLiteral("10"),
          QStringLiteral("--parametro"), QStringLiteral("ID_LOTE_ENTRADA=-1")},
         QStringLiteral("o comando do layout 10 não retornou linhas com esses parâmetros")},
        {{QStringLiteral("--visualizar-layout"), QStringLiteral("10"),
          QStringLiteral("--parametro"), QStringLiteral("ID_LOTE_ENTRADA")},
         QStringLiteral("--parametro: \"ID_LOTE_ENTRADA\" não é NOME=VALOR")},
        {{QStringLiteral("--visualizar-layout"), QStringLiteral("dez")},
         QStringLiteral("--visualizar-layout: \"dez\" não é um número inteiro válido")},
    };
    for (const Caso& caso : casos) {
        const Execucao falha = executaHost(banco, caso.argumentos);
        // Code 1 tells a refusal from a crash, which executaHost reports as -1.
        EXPECT_EQ(falha.codigo, 1) << caso.argumentos.join(u' ').toStdString();
        EXPECT_TRUE(falha.erro.contains(caso.mensagem)) << falha.erro.toStdString();
    }
}

}  // namespace
