#include "stations/U_RastreabilidadePecas.h"

#include "core/Query.h"
#include "core/U_Funcoes.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcRastreabilidade, "pesagem.estacao.rastreabilidade")

// Q_Rastreabilidade. The item's factor stands for 1 when not set; another product's factor 0
// leaves its quantity undivided. Input heads: the deboning weighings of the order's production
// orders on a deboning line; on a slaughter line the carcasses slaughtered on the order's day
// for its company, by the classification the sales order's destination accepts, or, for an item
// without sales order, once per domestic destination.
const QString kSqlRastreabilidade = QStringLiteral(
    "with item as ( "
    "  select i.id_item_tabela_pcp, i.id_tabela_pcp, i.id_ordem_venda, "
    "         coalesce(i.fator_rastreabilidade_desossa, 1) fator, t.codigo_empresa, "
    "         t.data_programacao, lp.tipo_processo, p.sequencial_produto, p.id_grupo "
    "    from vorta_pcp.item_tabela_pcp i "
    "    join vorta_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp "
    "    left join vorta_pcp.linha_producao lp on lp.id_linha_producao = t.id_linha_producao "
    "    join vorta_ven.produto p on p.codigo_produto = :codigo_produto "
    "   where i.id_item_tabela_pcp = :id_item_tabela_pcp), "
    "lotes as ( "
    "  select le.sequencial_produto, pr.id_grupo, sum(coalesce(le.quantidade, 0)) quantidade "
    "    from vorta_pcp.lote_entrada le "
    "    join vorta_ven.produto pr on pr.sequencial_produto = le.sequencial_produto "
    "   where le.id_tabela_pcp = (select id_tabela_pcp from item) "
    "   group by le.sequencial_produto, pr.id_grupo), "
    "carcacas as ( "
    "  select cp.resultado_classificacao, ocg.id_ordem_venda "
    "    from vorta_pec.carcaca_pesagem cp "
    "    join vorta_pec.registro_abate r on r.id_registro_abate = cp.id_registro_abate "
    "    join vorta_pec.lote_abate la on la.id_lote_abate = r.id_lote_abate "
    "    join vorta_pec.ordem_compra_gado ocg on ocg.id_ordem_compra_gado = la.id_ordem_compra_gado "
    "    join item on ocg.codigo_empresa = item.codigo_empresa "
    "             and r.data_abate = item.data_programacao and item.tipo_processo = 'M'), "
    "contagem as ( "
    "  select item.*, "
    "    coalesce((select l.quantidade from lotes l "
    "               where l.sequencial_produto = item.sequencial_produto), 0) produzidas, "
    "    coalesce(round((select sum(l.quantidade / case coalesce(io.fator_rastreabilidade_desossa, 1) "
    "                                              when 0 then 1 "
    "                                              else coalesce(io.fator_rastreabilidade_desossa, 1) "
    "                                              end) "
    "                      from lotes l "
    "                      left join vorta_pcp.item_tabela_pcp io "
    "                        on io.id_tabela_pcp = item.id_tabela_pcp "
    "                       and io.sequencial_produto = l.sequencial_produto "
    "                     where l.id_grupo = item.id_grupo "
    "                       and l.sequencial_produto <> item.sequencial_produto) * item.fator, "
    "                   2), 0) produzidas_grupo, "
    "    coalesce((select max(l.quantidade) from lotes l "
    "               where l.id_grupo in (select f.id_grupo_composicao "
    "                                      from vorta_pcp.familia_composicao_produto f "
    "                                     where f.id_grupo = item.id_grupo)), 0) + "
    "    coalesce((select sum(l.quantidade) from lotes l "
    "               where l.id_grupo in (select f.id_grupo "
    "                                      from vorta_pcp.familia_composicao_produto f "
    "                                     where f.id_grupo_composicao = item.id_grupo)), 0) "
    "      composicao, "
    "    (select count(*) from vorta_pec.pesagem_desossa pd "
    "       join vorta_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao "
    "      where op.id_tabela_pcp = item.id_tabela_pcp and item.tipo_processo = 'D') + "
    "    (select count(*) from carcacas c "
    "       join vorta_ven.ordem_venda ov on ov.id_ordem_venda = c.id_ordem_venda "
    "       join vorta_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate "
    "      where c.id_ordem_venda = item.id_ordem_venda "
    "        and ((d.modelo_rastreabilidade = 'N' and c.resultado_classificacao in ('EX', 'NR')) "
    "          or (d.modelo_rastreabilidade in ('S', 'B') and c.resultado_classificacao = 'EX'))) + "
    "    case when item.id_ordem_venda is null then "
    "      (select count(*) from carcacas) * "
    "      (select count(*) from vorta_pec.destino_abate d "
    "        where d.mercado_interno = 1 and d.tipo_destino = 'D') else 0 end cabecas "
    "    from item) "
    "select produzidas quantidade_pc_saida_produto, produzidas_grupo quantidade_pc_saida_grupo, "
    "       composicao quantidade_pc_composicao, cabecas quantidade_cabeca_entrada, "
    "       round(cabecas * fator, 2) quantidade_pc_entrada_conv, "
    "       round(cabecas * fator - (produzidas + produzidas_grupo + composicao), 2) "
    "         quantidade_pc_restante "
    "  from contagem");

// The destination of the sales order, or the first domestic one without a sales order.
const QString kSqlControlePeca = QStringLiteral(
    "select d.utiliza_controle_peca, d.data_producao_data_abate "
    "  from vorta_pec.destino_abate d "
    " where case when :id_ordem_venda::integer is null "
    "            then d.mercado_interno = 1 and d.tipo_destino = 'D' "
    "            else d.id_destino_abate = (select ov.id_destino_abate "
    "                                         from vorta_ven.ordem_venda ov "
    "                                        where ov.id_ordem_venda = :id_ordem_venda::integer) "
    "       end "
    " order by d.id_destino_abate limit 1");

}  // namespace

std::optional<TRastreabilidadePecas> RastreabilidadePecas(const QString& codigoProduto,
                                                          const QVariant& idItemTabelaPcp) {
    try {
        TQuery q(kDataBase, kSqlRastreabilidade);
        q.bind(QStringLiteral("codigo_produto"), FieldType::Text, codigoProduto)
            .bind(QStringLiteral("id_item_tabela_pcp"), FieldType::Integer, idItemTabelaPcp);
        q.open();
        if (q.isEmpty()) return std::nullopt;
        const auto valor = [&q](const char* coluna) {
            return q.field(QString::fromLatin1(coluna)).asFloat();
        };
        return TRastreabilidadePecas{
            .produzidas = valor("QUANTIDADE_PC_SAIDA_PRODUTO"),
            .produzidasGrupo = valor("QUANTIDADE_PC_SAIDA_GRUPO"),
            .composicao = valor("QUANTIDADE_PC_COMPOSICAO"),
            .cabecas = valor("QUANTIDADE_CABECA_ENTRADA"),
            .totais = valor("QUANTIDADE_PC_ENTRADA_CONV"),
            .restante = valor("QUANTIDADE_PC_RESTANTE"),
        };
    } catch (const std::exception& e) {
        qCWarning(lcRastreabilidade) << e.what();
        return std::nullopt;
    }
}

bool UtilizaControlePeca(const QVariant& idOrdemVenda, bool desativadoNaLinha) {
    try {
        TQuery q(kDataBase, kSqlControlePeca);
        q.bind(QStringLiteral("id_ordem_venda"), FieldType::Integer, idOrdemVenda);
        q.open();
        return !q.isEmpty() && q.field(QStringLiteral("UTILIZA_CONTROLE_PECA")).asInteger() == 1 &&
               !desativadoNaLinha;
    } catch (const std::exception& e) {
        qCWarning(lcRastreabilidade) << e.what();
        return false;
    }
}
