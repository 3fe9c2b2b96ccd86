// The piece-traceability counters of an order item and whether its destination counts pieces,
// on the demo plant's deboning order 2004 (striploins 3002 and the other cuts of their group).

#include "core/U_Datamodule_Library.h"
#include "stations/U_RastreabilidadePecas.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

struct Rastreabilidade : ::testing::Test {
    TestDatabase testDb{TestDatabase::Demo};
    TDataModule_Library dm;
    void SetUp() override { dm.Database1.Attach(testDb.connect()); }
};

TEST_F(Rastreabilidade, ContadoresDoItemDaOrdem) {
    // The demo's lots of order 2004: four striploins (3002), one of each other cut of group 51.
    // Five heads deboned for it; the striploin's item counts two pieces a head; group 52 (3004,
    // three pieces on one lot) goes into group 51.
    testDb.exec(QStringLiteral(
        "insert into vorta_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
        "  sequencial_produto, peso) select n, 200421, 21, 90 from generate_series(1, 5) n;"
        "update vorta_pcp.item_tabela_pcp set fator_rastreabilidade_desossa = 2 "
        " where id_item_tabela_pcp = 200432;"
        "insert into vorta_pcp.familia_composicao_produto (id_grupo, id_grupo_composicao) "
        "values (51, 52);"
        "insert into vorta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, "
        "  peso, quantidade, id_tabela_pcp) values (990050, '990050', 34, 9, 3, 2004)"));
    const std::optional<TRastreabilidadePecas> p =
        RastreabilidadePecas(QStringLiteral("3002"), 200432);
    ASSERT_TRUE(p.has_value());
    EXPECT_DOUBLE_EQ(p->produzidas, 4);
    EXPECT_DOUBLE_EQ(p->produzidasGrupo, 4);  // (1 + 1) other cuts x the item's 2
    EXPECT_DOUBLE_EQ(p->composicao, 3);
    EXPECT_DOUBLE_EQ(p->cabecas, 5);
    EXPECT_DOUBLE_EQ(p->totais, 10);
    EXPECT_DOUBLE_EQ(p->restante, -1);

    // An item that does not exist has no counters.
    EXPECT_FALSE(RastreabilidadePecas(QStringLiteral("3002"), 999999).has_value());
}

TEST_F(Rastreabilidade, ODestinoDecideSeAsPecasSaoContadas) {
    testDb.exec(QStringLiteral(
        "update vorta_pec.destino_abate set utiliza_controle_peca = "
        "  case when mercado_interno = 1 and tipo_destino = 'D' then 1 else 0 end;"
        "insert into vorta_ven.ordem_venda (id_ordem_venda, codigo_empresa, id_destino_abate) "
        "select 990001, 1, min(id_destino_abate) from vorta_pec.destino_abate "
        " where utiliza_controle_peca = 0"));
    const struct {
        QVariant ordemVenda;
        bool desativadoNaLinha;
        bool conta;
    } casos[] = {
        {QVariant(), false, true},  // no sales order: the domestic destination counts
        {QVariant(), true, false},  // the line switches the control off
        {990001, false, false},     // the sales order's destination does not count
    };
    for (const auto& c : casos)
        EXPECT_EQ(UtilizaControlePeca(c.ordemVenda, c.desativadoNaLinha), c.conta)
            << c.ordemVenda.toInt() << ' ' << c.desativadoNaLinha;
}

}  // namespace
