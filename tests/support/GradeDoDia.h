#pragma once
// The quarter grid's day on the demo plant (line 1, today's order 1004, origin 'Q'): its totals
// as the database counts them, and a day grown past the grid's page.

#include "tests/support/TestDatabase.h"

#include <QString>

// "pieces|weight" of the day's standing weighings with an address, as the grid's footer sums them.
inline QString TotaisDoDiaQuarteio(TestDatabase& db) {
    return db.scalar(QStringLiteral(
        "select coalesce(sum(l.quantidade), 0)::float8 || '|' || coalesce(sum(q.peso), 0)::float8 "
        "  from vorta_pcp.quarteio q "
        "  join vorta_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada "
        " where q.origem = 'Q' and q.data_estorno is null and q.id_linha_producao = 1 "
        "   and l.id_tabela_pcp = 1004 and q.data_movimentacao::date = current_date "
        "   and q.id_endereco_almoxarifado is not null"));
}

// `n` more weighings of the day, older than every other (negative ids, lots -1 to -n), copies of
// the day's oldest with no carcass.
inline void AlongaDiaQuarteio(TestDatabase& db, int n) {
    db.exec(QStringLiteral(
                "create temp table base as select q.* from vorta_pcp.quarteio q "
                "  join vorta_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada "
                " where q.origem = 'Q' and q.data_estorno is null and q.id_linha_producao = 1 "
                "   and l.id_tabela_pcp = 1004 and q.data_movimentacao::date = current_date "
                " order by q.id_quarteio limit 1;"
                "create temp table lotes as select l.*, g from vorta_pcp.lote_entrada l "
                "  join base b on b.id_lote_entrada = l.id_lote_entrada, generate_series(1, %1) g;"
                "update lotes set id_lote_entrada = -g, numero_caixa = 'G' || g, "
                "                 quantidade = 1 + mod(g, 2);"
                "alter table lotes drop column g;"
                "insert into vorta_pcp.lote_entrada select * from lotes;"
                "create temp table pesagens as select b.*, g from base b, generate_series(1, %1) g;"
                "update pesagens set id_quarteio = -g, id_lote_entrada = -g, "
                "                    id_registro_abate = null, peso = 50 + g;"
                "alter table pesagens drop column g;"
                "insert into vorta_pcp.quarteio select * from pesagens;"
                "drop table base, lotes, pesagens")
                .arg(n));
}
