// Sound cues on a workstation without a sound device (as this test makes sure it is): every cue
// comes out as the system beep, never silence, and nothing waits for a device.

#include "screens/Som.h"
#include "screens/U_Mensagens.h"
#include "tests/support/RespostaModal.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTest>

namespace {

struct SomTest : ::testing::Test {
    static void SetUpTestSuite() {
        // No sound server to reach, whatever the machine has: a device-less workstation.
        qputenv("PULSE_SERVER", "unix:/nonexistent/pesagem-sem-som");
        qputenv("PULSE_RUNTIME_PATH", "/nonexistent/pesagem-sem-som");
    }
    QSignalSpy saidas{&AvisoSom(), &TAvisoSom::Saiu};

    // The cues that came out for a file, waiting a while for one to come.
    QList<SaidaSom> saidasDe(const QString& arquivo, int esperaMs = 5000) {
        QList<SaidaSom> lista;
        static_cast<void>(QTest::qWaitFor([&] { return !saidas.isEmpty(); }, esperaMs));
        for (const QList<QVariant>& s : saidas)
            if (s.at(0).toString() == arquivo) lista << s.at(1).value<SaidaSom>();
        return lista;
    }
};

}  // namespace

TEST_F(SomTest, WithoutADeviceEveryCueIsTheBeep) {
    ASSERT_TRUE(QMediaDevices::audioOutputs().isEmpty()) << "a sound device was reached";
    struct Caso {
        const char* como;
        QString arquivo;
    };
    const Caso casos[] = {
        {"a shipped sound file", ArquivoSom(QStringLiteral("Erro.wav"))},
        {"a missing file", ArquivoSom(QStringLiteral("nao-existe.wav"))},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        saidas.clear();
        TocaSom(c.arquivo);
        EXPECT_EQ(saidasDe(c.arquivo), QList<SaidaSom>{SaidaSom::Bipe});
    }
}

TEST_F(SomTest, AnErrorMessageIsHeardAndOneWithoutTheSoundIsNot) {
    const QString erro = ArquivoSom(QStringLiteral("Erro.wav"));
    ASSERT_TRUE(QFileInfo(erro).isFile()) << erro.toStdString();
    for (const bool som : {true, false}) {
        SCOPED_TRACE(som);
        saidas.clear();
        RespostaModal ok;
        ExibeMensagemPadrao(QStringLiteral("Peso Zerado(0)!"), 24, som);
        ASSERT_TRUE(ok.visto());
        EXPECT_EQ(saidasDe(erro, som ? 5000 : 100),
                  som ? QList<SaidaSom>{SaidaSom::Bipe} : QList<SaidaSom>{});
    }
}
