// The carcass guard on the demo plant: yesterday's carcasses 7-12 have no pieces stored yet. Bull
// 4000407's side A weighs 141.9 kg hot, heifer 4000412's side A 114.6 kg, bull 4000411's 140.7 kg
// (B 145.1 kg); the demo's ranges are 41-51 % (hind quarter), 10-18 % (needle point), 33-43 %
// (front quarter) with a 2 % tolerance.

#include "core/U_Datamodule_Library.h"
#include "core/U_Formatos.h"
#include "stations/U_GuardaCarcaca.h"
#include "stations/U_PerfilEstacao.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

struct GuardaCarcaca : ::testing::Test {
    TestDatabase testDb{TestDatabase::DemoComFaixas};
    TDataModule_Library dm;
    void SetUp() override {
        dm.Database1.Attach(testDb.connect());
        AjustaSeparadores();
    }
    // A stored piece of side A, as the stations write it (reversed when asked).
    void pesada(qint64 registro, int tipo, const QString& peso, bool estornada = false) {
        testDb.exec(
            QStringLiteral("insert into vorta_pcp.quarteio (id_quarteio, sequencial_produto, "
                           "  data_movimentacao, peso, origem, id_registro_abate, banda, "
                           "  tipo_peca, data_estorno) "
                           "values (nextval('vorta_pcp.sq_quarteio'), 21, localtimestamp, "
                           "  %1, 'Q', %2, 1, %3, %4)")
                .arg(peso)
                .arg(registro)
                .arg(tipo)
                .arg(estornada ? QStringLiteral("localtimestamp") : QStringLiteral("null")));
    }
};

TEST_F(GuardaCarcaca, EtiquetasTrocadasFicamForaDaFaixa) {
    const TGuardaCarcaca guarda(1);
    ASSERT_TRUE(guarda.Ativa());
    const struct {
        qint64 registro;
        int tipo;
        double peso;
        TDecisaoCarcaca decisao;
    } casos[] = {
        {4000407, 1, 65.35, TDecisaoCarcaca::Passa},        // the bull's own hind quarter, 46 %
        {4000412, 1, 65.35, TDecisaoCarcaca::ForaDaFaixa},  // on the heifer's label: 57 %
        {4000407, 1, 52.80, TDecisaoCarcaca::ForaDaFaixa},  // the heifer's on the bull's: 37 %
        {4000412, 1, 52.80, TDecisaoCarcaca::Passa},
        {4000407, 2, 19.50, TDecisaoCarcaca::Passa},        // needle point, 13.7 %
        {4000407, 3, 19.50, TDecisaoCarcaca::ForaDaFaixa},  // a needle point on a front label
        {4000407, 1, 58.18, TDecisaoCarcaca::Passa},        // 41.0 %: the range's ends pass
    };
    for (const auto& c : casos) {
        const TVerificacaoCarcaca v = guarda.Verifica(c.registro, 1, c.tipo, c.peso);
        EXPECT_EQ(v.decisao, c.decisao) << c.registro << " tipo " << c.tipo << " " << c.peso;
        EXPECT_EQ(v.mensagem.isEmpty(), c.decisao == TDecisaoCarcaca::Passa);
    }
    const TVerificacaoCarcaca v = guarda.Verifica(4000412, 1, 1, 65.35);
    EXPECT_DOUBLE_EQ(v.pesoQuente, 114.6);
    EXPECT_EQ(v.mensagem, QStringLiteral("Atenção! A peça pesa 65.350 kg, 57.0% do peso quente da "
                                         "banda (114.600 kg), fora da faixa esperada de 41.0% a "
                                         "51.0%. Verifique se a etiqueta é desta carcaça!"));
}

TEST_F(GuardaCarcaca, PecasAcimaDoPesoQuenteSaoRecusadas) {
    // Each piece within its range (49.8 %, 17.0 %, 41.9 %), together 108.7 % of the side.
    pesada(4000411, 1, QStringLiteral("70"));
    pesada(4000411, 2, QStringLiteral("23.9"));
    pesada(4000411, 3, QStringLiteral("60"), true);  // a reversed piece does not count
    const TGuardaCarcaca guarda(1);
    const TVerificacaoCarcaca v = guarda.Verifica(4000411, 1, 3, 59);
    EXPECT_EQ(v.decisao, TDecisaoCarcaca::AcimaDoPesoQuente);
    EXPECT_DOUBLE_EQ(v.somaPecas, 70 + 23.9 + 59);
    ASSERT_EQ(v.pecas.size(), 2U);
    EXPECT_EQ(v.pecas[0].tipoPeca, 1);
    EXPECT_DOUBLE_EQ(v.pecas[1].peso, 23.9);
    EXPECT_EQ(
        v.mensagem,
        QStringLiteral("Atenção! Com esta peça (59.000 kg) as peças da banda somam 152.900 kg, "
                       "acima do peso quente da banda (140.700 kg) mais a tolerância de "
                       "2.0%. Etiqueta trocada ou peça já pesada!"));
    // Up to the tolerance (143.514 kg for the side) the front quarter passes.
    EXPECT_EQ(guarda.Verifica(4000411, 1, 3, 49.6).decisao, TDecisaoCarcaca::Passa);
    EXPECT_EQ(guarda.Verifica(4000411, 1, 3, 49.7).decisao, TDecisaoCarcaca::AcimaDoPesoQuente);
    // The other side has none of those pieces.
    EXPECT_EQ(guarda.Verifica(4000411, 2, 3, 59).decisao, TDecisaoCarcaca::Passa);
}

TEST_F(GuardaCarcaca, SemTabelaOuSemPesoQuentePassa) {
    // A side without a hot weight passes whatever the piece weighs.
    testDb.exec(QStringLiteral(
        "update vorta_pec.carcaca_pesagem set peso1 = null where id_registro_abate = 4000412"));
    EXPECT_EQ(TGuardaCarcaca(1).Verifica(4000412, 1, 1, 500).decisao, TDecisaoCarcaca::Passa);

    // A company without ranges: off, and no statement at all (the table is gone under it).
    testDb.exec(QStringLiteral("delete from vorta_pcp.parametro_faixa_peca_carcaca"));
    const TGuardaCarcaca guarda(1);
    EXPECT_FALSE(guarda.Ativa());
    testDb.exec(QStringLiteral("drop table vorta_pcp.parametro_faixa_peca_carcaca"));
    const TVerificacaoCarcaca v = guarda.Verifica(4000407, 1, 1, 500);
    EXPECT_EQ(v.decisao, TDecisaoCarcaca::Passa);
    EXPECT_TRUE(v.mensagem.isEmpty());
}

TEST_F(GuardaCarcaca, OAprovadorPrecisaDoDireitoNaEmpresa) {
    EXPECT_TRUE(TGuardaCarcaca::PodeLiberar(1, QStringLiteral("SUPERVISOR")));
    EXPECT_TRUE(TGuardaCarcaca::PodeLiberar(1, QStringLiteral("supervisor ")));
    EXPECT_FALSE(TGuardaCarcaca::PodeLiberar(2, QStringLiteral("SUPERVISOR")));
    EXPECT_FALSE(
        TGuardaCarcaca::PodeLiberar(1, QStringLiteral("pesagem")));  // reversal rights only
    EXPECT_FALSE(TGuardaCarcaca::PodeLiberar(1, QString()));
}

TEST(PerfilGuardaCarcaca, QuarteioEGancheiraSim) {
    EXPECT_TRUE(PerfilEstacao(TTipoEstacao::Quarteio).guardaCarcaca);
    EXPECT_TRUE(PerfilEstacao(TTipoEstacao::Gancheira).guardaCarcaca);
    EXPECT_FALSE(PerfilEstacao(TTipoEstacao::CorteMenor).guardaCarcaca);
}

}  // namespace
