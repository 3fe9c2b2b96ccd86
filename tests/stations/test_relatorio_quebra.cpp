// The shrink report on a small set of weighings on line 1 in March 2020, away from the demo
// plant's own days, on carcasses the demo has no pieces of. Hot sides: 4000407 A 141.9 / B 144.7,
// 4000409 A 124.7, 4000412 A 114.6 (heifers 4000409 and 4000412).

#include "core/U_Datamodule_Library.h"
#include "stations/U_RelatorioQuebra.h"
#include "tests/support/PecasDeBanda.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

struct RelatorioQuebra : ::testing::Test {
    TestDatabase testDb{TestDatabase::DemoComFaixas};
    TDataModule_Library dm;
    void SetUp() override { dm.Database1.Attach(testDb.connect()); }
};

TEST_F(RelatorioQuebra, FigurasDeUmPequenoConjunto) {
    // registro, banda, tipo, peso, quando, linha, estornada
    testDb.exec(SqlPecasDeBanda(
        QStringLiteral("    (4000407, 1, 1, 65.0, '2020-03-02 08:10', 1, false), "
                       "    (4000407, 1, 2, 19.5, '2020-03-02 08:20', 1, false), "
                       "    (4000407, 1, 3, 54.0, '2020-03-02 08:30', 1, false), "
                       "    (4000407, 2, 1, 66.0, '2020-03-02 09:05', 1, false), "
                       "    (4000407, 2, 2, 20.0, '2020-03-02 09:10', 1, false), "
                       "    (4000407, 2, 3, 55.5, '2020-03-02 09:15', 1, false), "
                       "    (4000412, 1, 1, 52.0, '2020-03-02 09:40', 1, false), "
                       "    (4000412, 1, 3, 44.0, '2020-03-02 09:50', 1, false), "
                       "    (4000409, 1, 1, 65.0, '2020-03-02 10:10', 1, false), "
                       "    (4000409, 1, 2, 17.0, '2020-03-02 10:20', 1, false), "
                       "    (4000409, 1, 3, 45.0, '2020-03-02 10:30', 1, false), "
                       "    (4000412, 1, 2, 15.5, '2020-03-03 07:30', 1, false), "
                       "    (4000411, 1, 1, 60.0, '2020-03-03 08:00', 1, true), "
                       "    (4000411, 2, 1, 60.0, '2020-03-03 08:00', 2, false), "
                       "    (4000411, 1, 2, 20.0, '2020-03-04 08:00', 1, false) ")));
    const TRelatorioQuebra r = LeRelatorioQuebra(1, QDate(2020, 3, 2), QDate(2020, 3, 3));

    // Shrink of the complete sides: 407A 3.4/141.9 = 2.39605 %, 407B 3.2/144.7 = 2.21147 %,
    // 409A -2.3/124.7 = -1.84443 % (its pieces outweigh it); on day 2 412A 3.1/114.6 = 2.70506 %.
    // The reversed piece, the other line's and the day after the range count nowhere.
    ASSERT_EQ(r.resumo.size(), 2U);
    const struct {
        QDate dia;
        int carcacas, carcacasCompletas, bandas, completas, incompletas;
        double quente, pecas, media, desvio;
    } resumo[] = {
        {QDate(2020, 3, 2), 3, 1, 4, 3, 1, 411.3, 407.0, 0.921033, 2.396736},
        {QDate(2020, 3, 3), 1, 0, 1, 1, 0, 114.6, 111.5, 2.705061, 0},
    };
    for (size_t i = 0; i < 2; ++i) {
        const TResumoQuebra& d = r.resumo[i];
        const auto& e = resumo[i];
        EXPECT_EQ(d.dia, e.dia);
        EXPECT_EQ(d.carcacas, e.carcacas) << i;
        EXPECT_EQ(d.carcacasCompletas, e.carcacasCompletas) << i;
        EXPECT_EQ(d.bandas, e.bandas) << i;
        EXPECT_EQ(d.bandasCompletas, e.completas) << i;
        EXPECT_EQ(d.bandasIncompletas, e.incompletas) << i;
        EXPECT_NEAR(d.pesoQuente, e.quente, 1e-6) << i;
        EXPECT_NEAR(d.pesoPecas, e.pecas, 1e-6) << i;
        EXPECT_NEAR(d.quebraMedia, e.media, 1e-5) << i;
        EXPECT_NEAR(d.quebraDesvio, e.desvio, 1e-5) << i;
    }

    // By the hour of each side's last piece.
    ASSERT_EQ(r.porHora.size(), 4U);
    const struct {
        QDate dia;
        int hora, bandas;
        double media;
    } horas[] = {
        {QDate(2020, 3, 2), 8, 1, 2.396054},
        {QDate(2020, 3, 2), 9, 1, 2.211472},
        {QDate(2020, 3, 2), 10, 1, -1.844427},
        {QDate(2020, 3, 3), 7, 1, 2.705061},
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r.porHora[i].dia, horas[i].dia) << i;
        EXPECT_EQ(r.porHora[i].hora, horas[i].hora) << i;
        EXPECT_EQ(r.porHora[i].bandas, horas[i].bandas) << i;
        EXPECT_NEAR(r.porHora[i].quebraMedia, horas[i].media, 1e-5) << i;
    }

    // 409A's hind quarter is 52.1 % of its side (41-51 %): the side is listed with its pieces.
    ASSERT_EQ(r.foraDaFaixa.size(), 3U);
    for (size_t i = 0; i < 3; ++i) {
        const TPecaForaDaFaixa& p = r.foraDaFaixa[i];
        EXPECT_EQ(p.idRegistroAbate, 4000409);
        EXPECT_EQ(p.banda, 1);
        EXPECT_EQ(p.tipoPeca, static_cast<int>(i) + 1);
        EXPECT_EQ(p.fora, i == 0) << i;
    }
    EXPECT_NEAR(r.foraDaFaixa[0].percentual, 65.0 * 100 / 124.7, 1e-6);
    EXPECT_DOUBLE_EQ(r.foraDaFaixa[0].minimo, 41);
    EXPECT_DOUBLE_EQ(r.foraDaFaixa[0].maximo, 51);

    // 412A lacks its needle point at the end of day 1 (weighed on day 2).
    ASSERT_EQ(r.incompletas.size(), 1U);
    const TBandaIncompleta& b = r.incompletas[0];
    EXPECT_EQ(b.dia, QDate(2020, 3, 2));
    EXPECT_EQ(b.idRegistroAbate, 4000412);
    EXPECT_EQ(b.sequenciaAbate, 12);
    EXPECT_EQ(b.banda, 1);
    EXPECT_DOUBLE_EQ(b.pesoQuente, 114.6);
    EXPECT_EQ(b.pesadas, QStringLiteral("1,3"));
    EXPECT_EQ(b.faltam, QStringLiteral("2"));

    // The other line has only 411B's hind quarter; days without weighings have nothing.
    const TRelatorioQuebra outra = LeRelatorioQuebra(2, QDate(2020, 3, 2), QDate(2020, 3, 3));
    ASSERT_EQ(outra.resumo.size(), 1U);
    EXPECT_EQ(outra.resumo[0].bandasIncompletas, 1);
    EXPECT_DOUBLE_EQ(outra.resumo[0].pesoQuente, 0);
    ASSERT_EQ(outra.incompletas.size(), 1U);
    EXPECT_EQ(outra.incompletas[0].faltam, QStringLiteral("2,3"));
    const TRelatorioQuebra vazio = LeRelatorioQuebra(1, QDate(2020, 3, 5), QDate(2020, 3, 6));
    EXPECT_TRUE(vazio.resumo.empty());
    EXPECT_TRUE(vazio.porHora.empty());
    EXPECT_TRUE(vazio.incompletas.empty());
}

}  // namespace
