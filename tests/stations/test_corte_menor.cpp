// The smaller-cut station run headless on the demo plant's deboning line (order 2004, origin
// 'P'): pieces without labels on hook racks or one by one, each a pallet waiting for its
// allocation, dated on the list's day; the order field; and the piece-traceability refusal.

#include "stations/U_EstornoEstacao.h"
#include "stations/U_GradeEstacao.h"
#include "stations/U_ReimpressaoEstacao.h"
#include "tests/stations/EstacaoDemo.h"

#include <optional>

namespace {

struct CorteMenor : EstacaoDemo {
    CorteMenor() {
        tipoEstacao = TTipoEstacao::CorteMenor;
        linhaProducao = 2;
    }
    // The operator chooses the product and leaves its field.
    void produto(const QString& codigo) {
        estacao->edtProdutoEnter();
        tela.DefineTextoProduto(codigo);
        estacao->edtProdutoExit();
    }
    // The piece on the scale weighs `liquido`, the lamp lit; F5.
    void pesa(double liquido) {
        estacao->PesoNaBalanca(liquido);
        tela.lampada = true;
        estacao->btnConfirmaClick();
    }
    // The operator leaves the order field with `texto` in it.
    bool ordem(const QString& texto) {
        estacao->edtOrdemProducaoEnter();
        tela.ordemProducao = texto;
        return estacao->edtOrdemProducaoExit();
    }
    QString linha(const QString& sql) { return testDb.scalar(sql); }
    int contagem(const QString& sql) { return testDb.scalar(sql).toInt(); }
    QString pallet(double id) {
        return linha(QStringLiteral("select concat_ws('|', situacao, tipo, destino, "
                                    "coalesce(id_camara::text, '-'), desmontar_automatico, "
                                    "data_alocacao is null, nome_terminal = '%2') "
                                    "from vorta_pcp.pallet where id_pallet = %1")
                         .arg(id)
                         .arg(NomeEstacao()));
    }
    // A single piece weighed; its weighing's id.
    QString pesaPeca(double liquido) {
        pesa(liquido);
        EXPECT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
        tela.mensagens.clear();
        return linha(
            QStringLiteral("select max(id_quarteio) from vorta_pcp.quarteio where origem = 'C'"));
    }
    QString caixaDe(const QString& id) {
        return linha(QStringLiteral("select l.numero_caixa from vorta_pcp.quarteio q join "
                                    "vorta_pcp.lote_entrada l on l.id_lote_entrada = "
                                    "q.id_lote_entrada where q.id_quarteio = %1")
                         .arg(id));
    }
    int pesagensCorteMenor() {
        return contagem(
            QStringLiteral("select count(*) from vorta_pcp.quarteio where origem = "
                           "'C' and data_estorno is null"));
    }
};

}  // namespace

TEST_F(CorteMenor, NaGancheiraAsPecasPesamPorDiferencaNumPalletAguardandoAlocacao) {
    abre();
    const double id = estacao->gancheira().Pallet();
    ASSERT_NE(id, 0);  // drawn when the weighing opened
    produto(QStringLiteral("3002"));
    ASSERT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    tela.tara = 2.0;
    // The scale reads 12.500 gross over the empty rack's 2.000.
    pesa(10.5);
    ASSERT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(pallet(id), QStringLiteral("E|M|PRD|-|1|t|t"));
    EXPECT_EQ(linha(QStringLiteral(
                        "select concat_ws('|', q.origem, q.forma_pesagem, q.peso, q.tara, "
                        "coalesce(q.id_tabela_pcp::text, '-'), coalesce(q.tipo_peca::text, '-'), "
                        "coalesce(q.id_registro_abate::text, '-'), q.id_pallet = %1, "
                        "l.id_tabela_pcp, l.id_pallet = %1, l.quantidade, "
                        "coalesce(l.data_impressa::text, '-'), coalesce(l.data_abate::text, '-'), "
                        "l.corte_menor, l.quarteio_sem_corte_menor) "
                        "from vorta_pcp.quarteio q join vorta_pcp.lote_entrada l "
                        "on l.id_lote_entrada = q.id_lote_entrada where q.id_pallet = %1")
                        .arg(id)),
              QStringLiteral("C|Q|10.500|2.000|-|-|-|t|2004|t|1.000|-|-|0|1"));
    // The next piece on the rack weighs against 12.500; the inputs stay locked with the product.
    EXPECT_DOUBLE_EQ(estacao->Estado().pesoGancheiraOLD, 12.5);
    EXPECT_FALSE(tela.produtoLiberado);
    EXPECT_FALSE(tela.enderecoETaraLiberados);
    EXPECT_EQ(tela.produto, QStringLiteral("3002"));
    EXPECT_FALSE(estacao->gancheira().IniciandoNovoPallet());
    pesa(7.5);  // 20.000 gross
    ASSERT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_DOUBLE_EQ(estacao->Estado().pesoGancheiraOLD, 20);
    EXPECT_EQ(contagem(QStringLiteral("select count(*) from vorta_pcp.quarteio where id_pallet = "
                                      "%1")
                           .arg(id)),
              2);
    // Two stock labels and no hook-rack label, whatever the parameters say.
    AguardaGeradoresEtiqueta(10000);
    const auto recebidos = impressora.impressora().Recebidos();
    ASSERT_EQ(recebidos.size(), 2u);
    const QString caixas = linha(QStringLiteral("select string_agg(numero_caixa, '|' order by "
                                                "id_lote_entrada) from vorta_pcp.lote_entrada "
                                                "where id_pallet = %1")
                                     .arg(id));
    for (const QString& caixa : caixas.split(u'|'))
        EXPECT_TRUE(std::any_of(recebidos.begin(), recebidos.end(), [&](const TRecebido& r) {
            return r.item.dados.contains(caixa.toLatin1());
        })) << qPrintable(caixa);
}

TEST_F(CorteMenor, SemGancheiraCadaPecaEUmPalletDeSi) {
    abre();
    estacao->chkGancheiraClick(false);
    produto(QStringLiteral("3001"));
    tela.tara = 0.5;
    const double primeiro = estacao->gancheira().Pallet();
    pesa(1.4);
    ASSERT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    const double segundo = estacao->gancheira().Pallet();
    EXPECT_NE(segundo, primeiro);
    EXPECT_TRUE(estacao->gancheira().IniciandoNovoPallet());
    // The inputs are unlocked again at once, the product kept; the tare is the reference.
    EXPECT_TRUE(tela.produtoLiberado);
    EXPECT_EQ(tela.produto, QStringLiteral("3001"));
    EXPECT_DOUBLE_EQ(estacao->Estado().pesoGancheiraOLD, 0);
    pesa(1.3);
    ASSERT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    for (double id : {primeiro, segundo}) {
        EXPECT_EQ(pallet(id), QStringLiteral("E|M|PRD|-|1|t|t")) << id;
        EXPECT_EQ(contagem(QStringLiteral("select count(*) from vorta_pcp.quarteio q join "
                                          "vorta_pcp.lote_entrada l on l.id_lote_entrada = "
                                          "q.id_lote_entrada where q.id_pallet = %1 and "
                                          "l.id_pallet = %1")
                               .arg(id)),
                  1)
            << id;
    }
}

TEST_F(CorteMenor, AsPesagensTomamODiaDaListaEAHoraDoPosto) {
    contexto.dataMovimento = contexto.dataMovimento.addDays(-1);
    abre();
    produto(QStringLiteral("3003"));
    const QTime antes = QTime::currentTime();
    pesa(7.6);
    ASSERT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    const QStringList r =
        linha(QStringLiteral("select concat_ws('|', q.data_movimentacao::date, "
                             "to_char(q.data_movimentacao, 'HH24:MI:SS'), l.data_producao, "
                             "l.data_validade - l.data_producao, p.dias_validade) "
                             "from vorta_pcp.quarteio q join vorta_pcp.lote_entrada l "
                             "on l.id_lote_entrada = q.id_lote_entrada join vorta_ven.produto p "
                             "on p.sequencial_produto = q.sequencial_produto "
                             "where q.origem = 'C' order by q.id_quarteio desc limit 1"))
            .split(u'|');
    ASSERT_EQ(r.size(), 5);
    const QString ontem = contexto.dataMovimento.toString(Qt::ISODate);
    EXPECT_EQ(r[0], ontem);
    EXPECT_EQ(r[2], ontem);
    EXPECT_EQ(r[3], r[4]);  // the expiry counts from the list's day
    const QTime hora = QTime::fromString(r[1], QStringLiteral("HH:mm:ss"));
    EXPECT_LE(std::abs(antes.secsTo(hora)), 60) << qPrintable(r[1]);
    // Its pallet was opened and closed now on the server's clock (today, the weighing's time of
    // day), not on the list's day.
    EXPECT_EQ(linha(QStringLiteral(
                  "select concat_ws('|', p.data_abertura::date - q.data_movimentacao::date, "
                  "abs(extract(epoch from p.data_abertura - q.data_movimentacao) - 86400) < 60, "
                  "p.data_encerramento = p.data_abertura) "
                  "from vorta_pcp.pallet p join vorta_pcp.quarteio q on q.id_pallet = p.id_pallet "
                  "where q.origem = 'C' order by q.id_quarteio desc limit 1")),
              QStringLiteral("1|t|t"));
}

TEST_F(CorteMenor, OCampoDaOrdem) {
    testDb.exec(QStringLiteral(
        "insert into vorta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, origem, "
        "  situacao, id_linha_producao, prioridade, data_programacao, operacao) "
        "values (2005, 1, 'OP PARADA', 'P', 'A', 2, 1, current_date, 'P');"
        "insert into vorta_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, "
        "  data_inicio, usuario) values (2005, 'E', now(), 'pesagem')"));
    abre();
    produto(QStringLiteral("3002"));
    const int grades = tela.atualizacoesGrade;
    const int antes = pesagensCorteMenor();

    // A stopped order is refused at once: the focus stays, nothing else changes.
    EXPECT_FALSE(ordem(QStringLiteral("2005")));
    EXPECT_TRUE(tela.textos().contains(
        QStringLiteral("ATENÇÃO! A Ordem de Produção 2005 não está ativa no controle de produção. "
                       "Por favor verifique.")))
        << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(contexto.id_tabela_pcp, 2004);
    EXPECT_EQ(tela.atualizacoesGrade, grades);
    EXPECT_TRUE(tela.produto.isEmpty());

    // An order the line does not have is told and taken; its confirmation is then refused.
    tela.mensagens.clear();
    EXPECT_FALSE(ordem(QStringLiteral("999999")));
    EXPECT_TRUE(tela.textos().contains(QStringLiteral(
        "ATENÇÃO! Ordem de Produção não localizada para a linha de produção 2. Por favor "
        "verifique.")))
        << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(contexto.id_tabela_pcp, 999999);
    EXPECT_GT(tela.atualizacoesGrade, grades);
    tela.mensagens.clear();
    tela.produto = QStringLiteral("3002");
    pesa(5);
    EXPECT_TRUE(tela.textos().contains(QStringLiteral(
        "Não é possível Realizar a Pesagem, pois a Ordem de Produção 999999, não esta Ativa!")))
        << qPrintable(tela.textos().join(u'\n'));

    // Back to the running order; then an emptied field weighs for no order.
    EXPECT_TRUE(ordem(QStringLiteral("2004")));
    EXPECT_EQ(contexto.id_tabela_pcp, 2004);
    tela.mensagens.clear();
    EXPECT_TRUE(ordem(QString()));
    produto(QStringLiteral("3002"));
    tela.mensagens.clear();
    tela.produto = QStringLiteral("3002");
    pesa(5);
    EXPECT_TRUE(
        tela.textos().contains(QStringLiteral("Não existe Ordem de Produção de Tendal "
                                              "ativa!")))
        << qPrintable(tela.textos().join(u'\n'));
    EXPECT_TRUE(tela.produto.isEmpty());
    EXPECT_EQ(pesagensCorteMenor(), antes);
}

TEST_F(CorteMenor, RastreabilidadeRecusaQuandoNaoRestamPecas) {
    // Five heads deboned for the order, its domestic destination counting pieces; the chuck
    // (3004, alone in its group) has used up `usadas` of them.
    testDb.exec(QStringLiteral(
        "update vorta_pec.destino_abate set utiliza_controle_peca = "
        "  case when mercado_interno = 1 and tipo_destino = 'D' then 1 else 0 end;"
        "insert into vorta_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
        "  sequencial_produto, peso) select n, 200421, 21, 90 from generate_series(1, 5) n;"
        "insert into vorta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, "
        "  peso, quantidade, id_tabela_pcp) values (990050, '990050', 34, 9, 5, 2004)"));
    abre();
    const struct {
        double usadas;
        bool recusa;
    } casos[] = {{5, true}, {4.5, false}};
    for (const auto& c : casos) {
        testDb.exec(QStringLiteral("update vorta_pcp.lote_entrada set quantidade = %1 "
                                   "where id_lote_entrada = 990050")
                        .arg(c.usadas));
        const int antes = pesagensCorteMenor();
        produto(QStringLiteral("3004"));
        EXPECT_TRUE(estacao->UtilizaControlePC());
        EXPECT_TRUE(tela.rastreabilidade);
        EXPECT_EQ(tela.rastreabilidadeProduto, QStringLiteral("3004"));
        tela.mensagens.clear();
        pesa(6);
        const bool recusou = std::any_of(
            tela.mensagens.begin(), tela.mensagens.end(), [](const TTelaSemJanela::Mensagem& m) {
                return m.texto.startsWith(
                    QStringLiteral("Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças "
                                   "informada (5) ultrapassou a quantidade restante possível(0)"));
            });
        EXPECT_EQ(recusou, c.recusa) << c.usadas << qPrintable(tela.textos().join(u'\n'));
        EXPECT_EQ(pesagensCorteMenor(), antes + (c.recusa ? 0 : 1)) << c.usadas;
        // A new pallet and the product chosen again for the next case.
        estacao->chkGancheiraClick(true);
        tela.produto.clear();
        estacao->edtProdutoExit();
    }
}

TEST_F(CorteMenor, OLeitorNaoPreencheCampoNenhum) {
    abre();
    produto(QStringLiteral("3002"));
    estacao->ComDataPacketLeitorPacket(QStringLiteral("R0000004000407A1\r"));
    EXPECT_TRUE(tela.id.isEmpty());
    EXPECT_EQ(tela.produto, QStringLiteral("3002"));
    EXPECT_EQ(estacao->CodigoLido(), QStringLiteral("R0000004000407A1"));
}

// F11 reprints an older label while the screen's box column answers the order's newest
// weighing: the copy marks the lot reprinted, not the newest one.
TEST_F(CorteMenor, SegundaViaMarcaOLoteReimpresso) {
    abre();
    estacao->chkGancheiraClick(false);
    produto(QStringLiteral("3001"));
    tela.tara = 0.5;
    pesa(1.4);
    pesa(1.3);
    ASSERT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    AguardaGeradoresEtiqueta(10000);
    TQuery lotes(kDataBase,
                 QStringLiteral("select l.id_lote_entrada, l.numero_caixa, l.id_idioma "
                                "  from vorta_pcp.quarteio q join vorta_pcp.lote_entrada l "
                                "    on l.id_lote_entrada = q.id_lote_entrada "
                                " where q.origem = 'C' and q.data_estorno is null "
                                " order by q.id_quarteio desc limit 2"));
    lotes.open();
    const TRegistro nova = TRegistro::LinhaAtual(lotes);
    lotes.next();
    const TRegistro antiga = TRegistro::LinhaAtual(lotes);
    const QString caixaAntiga = antiga.valor(QStringLiteral("NUMERO_CAIXA")).toString();
    ASSERT_FALSE(caixaAntiga.isEmpty());
    tela.linhaGrade = nova;
    ASSERT_TRUE(estacao->Imprime_Etiquetas(
        antiga.valor(QStringLiteral("ID_LOTE_ENTRADA")).toDouble(),
        antiga.valor(QStringLiteral("ID_IDIOMA")).toDouble(), 1, 3, caixaAntiga));
    AguardaGeradoresEtiqueta(10000);
    EXPECT_EQ(linha(QStringLiteral("select string_agg(numero_caixa || '=' || "
                                   "coalesce(segunda_via, 0), ',' order by id_lote_entrada) "
                                   "from vorta_pcp.lote_entrada where id_lote_entrada in (%1, %2)")
                        .arg(antiga.valor(QStringLiteral("ID_LOTE_ENTRADA")).toLongLong())
                        .arg(nova.valor(QStringLiteral("ID_LOTE_ENTRADA")).toLongLong())),
              caixaAntiga + QStringLiteral("=1,") +
                  nova.valor(QStringLiteral("NUMERO_CAIXA")).toString() + QStringLiteral("=0"));
    EXPECT_EQ(contagem(QStringLiteral("select count(*) from vorta_pcp.segunda_via where "
                                      "id_lote_entrada = %1")
                           .arg(antiga.valor(QStringLiteral("ID_LOTE_ENTRADA")).toLongLong())),
              1);
}

// Ctrl+F3 reprints the user's last label of the order in the order field: after the field
// changes to another order, the first order's label is not offered.
TEST_F(CorteMenor, UltimaEtiquetaEDaOrdemPesada) {
    abre();
    estacao->chkGancheiraClick(false);
    produto(QStringLiteral("3001"));
    tela.tara = 0.5;
    pesa(1.4);
    ASSERT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    AguardaGeradoresEtiqueta(10000);
    const QString caixa = linha(QStringLiteral(
        "select l.numero_caixa from vorta_pcp.quarteio q join vorta_pcp.lote_entrada l on "
        "l.id_lote_entrada = q.id_lote_entrada where q.origem = 'C' order by q.id_quarteio desc "
        "limit 1"));
    ASSERT_FALSE(caixa.isEmpty());
    // Out of the reprint time limit's way, with the right to reprint.
    testDb.exec(
        QStringLiteral("update vorta_pcp.lote_entrada set data_etiqueta = null;"
                       "insert into vorta_pcp.parametro_usuario_estorno (codigo_empresa, usuario, "
                       "tipo_permissao_estorno) values (1, session_user, 'T')"));
    const size_t impressas = impressora.impressora().Recebidos().size();
    TReimpressaoEstacao reimpressao(*estacao);

    ordem(QStringLiteral("999999"));
    tela.mensagens.clear();
    EXPECT_FALSE(reimpressao.UltimaEtiqueta());
    EXPECT_EQ(tela.textos(), QStringList{QStringLiteral("Etiqueta Inexistente !")});

    EXPECT_TRUE(ordem(QStringLiteral("2004")));
    tela.mensagens.clear();
    EXPECT_TRUE(reimpressao.UltimaEtiqueta());
    EXPECT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    impressora.impressora().AguardaItens(impressas + 1, 10000);
    ASSERT_EQ(impressora.impressora().Recebidos().size(), impressas + 1);
    EXPECT_TRUE(
        QString::fromUtf8(impressora.impressora().Recebidos().back().item.dados).contains(caixa));
}

// What takes a weighing out of the order's newest of the line that day, both for the second
// copy's box (any user's) and for the last weighing reversed (the user's own): each case
// changes a newer piece, which then must not be the one chosen.
struct CasoForaDaUltima {
    const char* nome;
    QString preparo;  // %1: the newer weighing's id
};
const CasoForaDaUltima kForaDaUltima[] = {
    {"at the next day's first instant",
     QStringLiteral("update vorta_pcp.quarteio set data_movimentacao = data_movimentacao::date "
                    "+ 1 where id_quarteio = %1")},
    {"at the day before's last instant",
     QStringLiteral("update vorta_pcp.quarteio set data_movimentacao = data_movimentacao::date "
                    "- interval '1 microsecond' where id_quarteio = %1")},
    {"reversed", QStringLiteral("update vorta_pcp.quarteio set data_estorno = localtimestamp "
                                "where id_quarteio = %1")},
    {"of another order",
     QStringLiteral("update vorta_pcp.lote_entrada set id_tabela_pcp = 1004 where "
                    "id_lote_entrada = (select id_lote_entrada from vorta_pcp.quarteio "
                    "where id_quarteio = %1)")},
    {"of another line",
     QStringLiteral("update vorta_pcp.quarteio set id_linha_producao = 1 where id_quarteio = %1")},
};

// The screen's box column (a second copy's label) is the order's newest weighing on the line
// that day, whoever made it.
TEST_F(CorteMenor, CaixaDaSegundaViaEAUltimaPesagemDoDiaDaOrdem) {
    abre();
    estacao->chkGancheiraClick(false);
    produto(QStringLiteral("3001"));
    tela.tara = 0.5;
    TGradesEstacao grades(TTipoGrade::PalletsDaOrdem);
    const auto caixaDaGrade = [&] {
        grades.Atualiza(*estacao);
        const TQuery& ultima = grades.Ultima();
        return ultima.isEmpty() ? QString()
                                : ultima.field(QStringLiteral("NUMERO_CAIXA")).asString();
    };
    const QString esperada = caixaDe(pesaPeca(1.4));
    ASSERT_FALSE(esperada.isEmpty());
    EXPECT_EQ(caixaDaGrade(), esperada);
    // Another user's newer weighing is the newest all the same.
    const QString outro = pesaPeca(1.2);
    testDb.exec(QStringLiteral("update vorta_pcp.quarteio set usuario_criacao = 'OUTRO' where "
                               "id_quarteio = %1")
                    .arg(outro));
    EXPECT_EQ(caixaDaGrade(), caixaDe(outro));
    testDb.exec(QStringLiteral("update vorta_pcp.quarteio set data_estorno = localtimestamp "
                               "where id_quarteio = %1")
                    .arg(outro));
    for (const CasoForaDaUltima& c : kForaDaUltima) {
        SCOPED_TRACE(c.nome);
        const QString nova = pesaPeca(1.3);
        EXPECT_EQ(caixaDaGrade(), caixaDe(nova));
        testDb.exec(c.preparo.arg(nova));
        EXPECT_EQ(caixaDaGrade(), esperada);
    }
}

// The smaller cut's "Última Pesagem": the dialog offers the order and line's newest standing
// weighing of its origin, whoever made it; the reversal takes the user's own newest one.
TEST_F(CorteMenor, UltimaPesagemDoDialogoEEstornoDoProprioUsuario) {
    abre();
    estacao->chkGancheiraClick(false);
    produto(QStringLiteral("3001"));
    tela.tara = 0.5;
    const QString propria = pesaPeca(1.4);
    const QString outro = pesaPeca(1.2);
    testDb.exec(QStringLiteral("update vorta_pcp.quarteio set usuario_criacao = 'OUTRO' where "
                               "id_quarteio = %1")
                    .arg(outro));
    // Newer weighings neither of them may take.
    const QString casos[] = {
        kForaDaUltima[2].preparo,  // reversed
        kForaDaUltima[3].preparo,  // of another order
        kForaDaUltima[4].preparo,  // of another line
        QStringLiteral("update vorta_pcp.quarteio set origem = 'Q' where id_quarteio = %1"),
    };
    QStringList fora;
    for (const QString& preparo : casos) {
        const QString nova = pesaPeca(1.3);
        testDb.exec(preparo.arg(nova));
        fora << nova;
    }
    const QString fixas = fora.join(u',') + u',' + outro;
    const QString emPe = QStringLiteral(
                             "select string_agg(id_quarteio::text, ',' order by "
                             "id_quarteio) from vorta_pcp.quarteio where "
                             "data_estorno is null and id_quarteio in (%1)")
                             .arg(fixas);
    const QString antes = linha(emPe);
    testDb.exec(
        QStringLiteral("update vorta_pcp.lote_entrada set data_etiqueta = localtimestamp;"
                       "insert into vorta_pcp.parametro_usuario_estorno (codigo_empresa, usuario, "
                       "tipo_permissao_estorno) values (1, session_user, 'T')"));
    estacao->contexto().direitosEstorno = LeDireitosEstorno(1);
    tela.respostaPergunta = true;
    TEstornoEstacao estorno(*estacao);
    estorno.id_linha_producao = 2;
    const std::optional<TUltimaPesagem> ultima = estorno.UltimaPesagem();
    ASSERT_TRUE(ultima);
    EXPECT_EQ(ultima->numeroCaixa, caixaDe(outro));
    const TRegistro etiqueta = estorno.Etiqueta(caixaDe(propria), 0);
    ASSERT_FALSE(etiqueta.vazio());
    EXPECT_EQ(estorno.Estorna(true, 0, etiqueta), TResultadoEstorno::Estornado)
        << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(linha(QStringLiteral("select data_estorno is not null from vorta_pcp.quarteio "
                                   "where id_quarteio = %1")
                        .arg(propria)),
              QStringLiteral("t"));
    EXPECT_EQ(linha(emPe), antes);
}
