// Confirming a weighing at a headless quarter station on the demo plant: the checks with their
// messages (nothing written), the rows written in one transaction, and the stock label.

#include "tests/stations/EstacaoDemo.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>

#include <libpq-fe.h>

#include <atomic>
#include <thread>

namespace {

struct Confirmacao : EstacaoDemo {
    int pesagens() {
        return testDb.scalar(QStringLiteral("select count(*) from vorta_pcp.quarteio")).toInt();
    }
    int lotes() {
        return testDb.scalar(QStringLiteral("select count(*) from vorta_pcp.lote_entrada")).toInt();
    }
};

TEST_F(Confirmacao, GravaAPesagemOLoteEImprimeAEtiqueta) {
    abre();
    const int antes = lotes();
    confirma(kTraseiro7, 80.5);
    ASSERT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    ASSERT_EQ(pesagensDaPeca(4000407, 1, 1), 1);
    const QStringList q =
        testDb
            .scalar(QStringLiteral(
                "select concat_ws('|', q.peso, q.tara, q.sequencial_produto, "
                "q.id_endereco_almoxarifado, q.codigo_almoxarifado, q.origem, q.forma_pesagem, "
                "q.id_carcaca_pesagem, q.id_tabela_pcp, q.data_movimentacao::date = current_date, "
                "l.numero_caixa, l.peso, l.id_camara, l.codigo_sif, l.data_validade - l.data_abate, "
                "l.id_parametro_lote, l.quarteio, l.sequencial_produto) "
                "from vorta_pcp.quarteio q join vorta_pcp.lote_entrada l "
                "on l.id_lote_entrada = q.id_lote_entrada "
                "where q.id_registro_abate = 4000407 and q.tipo_peca = 1"))
            .split(u'|');
    ASSERT_EQ(q.size(), 18);
    EXPECT_EQ(q.mid(0, 10),
              (QStringList{QStringLiteral("80.500"), QStringLiteral("1.350"), QStringLiteral("21"),
                           QStringLiteral("101"), QStringLiteral("10"), QStringLiteral("Q"),
                           QStringLiteral("Q"), QStringLiteral("407"), QStringLiteral("1004"),
                           QStringLiteral("t")}));
    // Numbered per quarter: eight digits of the sequence and the plant code 001.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}001$")).match(q[10]).hasMatch())
        << qPrintable(q[10]);
    EXPECT_EQ(q.mid(11),
              (QStringList{QStringLiteral("80.500"), QStringLiteral("1"), QStringLiteral("3781"),
                           QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("1"),
                           QStringLiteral("21")}));
    EXPECT_EQ(lotes(), antes + 1);

    // The station is ready for the next piece, keeping the product.
    EXPECT_EQ(tela.sonsOK, 1);
    EXPECT_FALSE(tela.lampada);
    EXPECT_FALSE(estacao->Estado().Nova_Pesagem);
    EXPECT_EQ(tela.id, QString());
    EXPECT_EQ(tela.produto, QStringLiteral("2001"));

    // The label printed carries the stored rows' box number, weight and product.
    ASSERT_TRUE(EsperaAte([&] { return !impressora.impressora().Recebidos().empty(); }, 10000));
    const QString zpl = QString::fromUtf8(impressora.impressora().Recebidos().front().item.dados);
    EXPECT_TRUE(zpl.contains(QStringLiteral("^FD") + q[10] + QStringLiteral("^FS")))
        << qPrintable(zpl);
    EXPECT_TRUE(zpl.contains(u"80,50 kg")) << qPrintable(zpl);
    EXPECT_TRUE(zpl.contains(u"TRASEIRO ESPECIAL BOVINO MACHO (PISTOLA)")) << qPrintable(zpl);
}

// Cattle slaughtered on behalf of their owner go to the owner's storeroom (the demo's 90).
TEST_F(Confirmacao, CarcacaDeTerceiroVaiAoAlmoxarifadoDoProprietario) {
    testDb.exec(
        QStringLiteral("update vorta_pec.ordem_compra_gado set tipo_abate = 'T', "
                       "id_entidade_proprietario = 5001 where id_ordem_compra_gado = "
                       "(select la.id_ordem_compra_gado from vorta_pec.registro_abate r "
                       "join vorta_pec.lote_abate la on la.id_lote_abate = r.id_lote_abate "
                       "where r.id_registro_abate = 4000407)"));
    abre();
    confirma(kTraseiro7, 80.5);
    ASSERT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(testDb.scalar(QStringLiteral(
                  "select concat_ws('|', q.codigo_almoxarifado, l.codigo_almoxarifado) "
                  "from vorta_pcp.quarteio q join vorta_pcp.lote_entrada l "
                  "on l.id_lote_entrada = q.id_lote_entrada where q.id_registro_abate = 4000407")),
              QStringLiteral("90|90"));
}

// Each refusal shows its message and writes nothing.
TEST_F(Confirmacao, RecusasNaoGravamNada) {
    abre();
    struct Caso {
        const char* nome;
        QString preparo = {};  // SQL run before the attempt
        QString desfaz = {};   // and after it
        std::function<void(TTelaSemJanela&)> tela = {};
        double liquido = 80;
        QString mensagem = {};  // empty: checked by its start below
        int tamanho = 12;
    };
    const Caso casos[] = {
        {.nome = "tara negativa",
         .tela = [](TTelaSemJanela& t) { t.tara = -1; },
         .mensagem = QStringLiteral("Valor Tara (-1.00) não pode ser menor que zero!")},
        {.nome = "sem endereço",
         .tela = [](TTelaSemJanela& t) { t.endereco = QVariant(); },
         .mensagem = QStringLiteral("Atenção! Informe o Endereçamento"),
         .tamanho = 16},
        {.nome = "ordem encerrada",
         .preparo = QStringLiteral("update vorta_pcp.historico_horas_tabela_pcp set data_fim = "
                                   "localtimestamp where id_tabela_pcp = 1004"),
         .desfaz = QStringLiteral("update vorta_pcp.historico_horas_tabela_pcp set data_fim = "
                                  "null where id_tabela_pcp = 1004"),
         .mensagem = QStringLiteral("Não é possível Realizar a Pesagem, pois a Ordem de Produção "
                                    "1004, não esta Ativa!")},
        {.nome = "quantidade esgotada",
         .preparo = QStringLiteral("update vorta_pcp.item_tabela_pcp set quantidade_produzir = 0 "
                                   "where id_tabela_pcp = 1004 and sequencial_produto = 21"),
         .desfaz = QStringLiteral("update vorta_pcp.item_tabela_pcp set quantidade_produzir = 200"),
         .mensagem = QStringLiteral("\rOperação não permitida! A quantidade a produzir do produto "
                                    "\"2001\"\r na OP 1004 foi esgotada!"),
         .tamanho = 14},
        {.nome = "abaixo do mínimo da OP",
         .preparo = QStringLiteral("update vorta_pcp.item_tabela_pcp set limite_minimo_peso = 20, "
                                   "limite_maximo_peso = 30 where id_tabela_pcp = 1004"),
         .liquido = 19.999,
         .mensagem =
             QStringLiteral("Peso Inválido!!\rO peso deve estar entre 20.000 Kg e 30.000 Kg."),
         .tamanho = 24},
        {.nome = "acima do máximo da OP",
         .liquido = 30.001,
         .mensagem =
             QStringLiteral("Peso Inválido!!\rO peso deve estar entre 20.000 Kg e 30.000 Kg."),
         .tamanho = 24},
        {.nome = "endereço coletivo cheio",
         .preparo = QStringLiteral(
             "update vorta_mat.endereco_almoxarifado set numero_posicoes = (select count(*) from "
             "vorta_pcp.quarteio where data_estorno is null and id_endereco_almoxarifado = 101 "
             "and id_pallet is null) where id_endereco_almoxarifado = 101"),
         .desfaz = QStringLiteral("update vorta_mat.endereco_almoxarifado set numero_posicoes = "
                                  "600 where id_endereco_almoxarifado = 101"),
         .liquido = 25,
         .tamanho = 15},
        {.nome = "endereço bloqueado: o motivo do bloqueio mais recente",
         .preparo = QStringLiteral(
             "insert into vorta_mat.motivo_bloqueio_endereco values (901, 'LIMPEZA'), "
             "(902, 'MANUTENÇÃO'); "
             "insert into vorta_mat.historico_bloqueio_endereco (id_endereco_almoxarifado, "
             "id_motivo_bloqueio_endereco, tipo, data) values "
             "(101, 901, 'B', localtimestamp - interval '2 days'), "
             "(101, 902, 'B', localtimestamp - interval '1 day'); "
             "update vorta_mat.endereco_almoxarifado set situacao = 'B' "
             "where id_endereco_almoxarifado = 101"),
         .desfaz = QStringLiteral("update vorta_mat.endereco_almoxarifado set situacao = 'L' "
                                  "where id_endereco_almoxarifado = 101"),
         .liquido = 25,
         .mensagem = QStringLiteral("Endereço não pode ser utilizado porque ele está bloqueado "
                                    "pelo Motivo: \"MANUTENÇÃO\" !"),
         .tamanho = 20},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.preparo.isEmpty()) testDb.exec(c.preparo);
        tela.endereco = 101;
        const int antes = pesagens();
        tela.mensagens.clear();
        confirma(kTraseiro7, c.liquido, c.tela);
        ASSERT_FALSE(tela.mensagens.empty());
        const QString texto = tela.mensagens.back().texto;
        if (!c.mensagem.isEmpty())
            EXPECT_EQ(texto, c.mensagem);
        else
            EXPECT_TRUE(texto.contains(u"é do tipo Coletivo com Capacidade para"))
                << qPrintable(texto);
        EXPECT_EQ(tela.mensagens.back().tamanho, c.tamanho);
        EXPECT_EQ(pesagens(), antes);
        EXPECT_FALSE(estacao->Estado().Nova_Pesagem);  // disarmed: the piece leaves the scale
        if (!c.desfaz.isEmpty()) testDb.exec(c.desfaz);
    }
    // Exactly on the maximum is accepted.
    tela.mensagens.clear();
    confirma(kTraseiro7, 30);
    EXPECT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(pesagensDaPeca(4000407, 1, 1), 1);
}

// A side yields either its needle point or its hind quarter.
TEST_F(Confirmacao, PontaDeAgulhaOuQuartoTraseiro) {
    testDb.exec(
        QStringLiteral("update vorta_ven.produto set quarto_traseiro = 1 "
                       "where sequencial_produto = 21"));
    abre();
    confirma(kTraseiro7, 80);
    ASSERT_EQ(pesagensDaPeca(4000407, 1, 1), 1) << qPrintable(tela.textos().join(u'\n'));
    tela.mensagens.clear();
    confirma(QStringLiteral("R0000004000407A2"), 22);
    ASSERT_EQ(tela.mensagens.size(), 1u) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(tela.mensagens[0].texto,
              QStringLiteral("Operação não permitida! Etiqueta de P.A. já baixada, foi produzido o "
                             "quarto traseiro dessa carcaça."));
    EXPECT_EQ(pesagensDaPeca(4000407, 2, 1), 0);
    // Automatic weighing does not repeat the refusal while the piece stays on the scale.
    EXPECT_FALSE(estacao->Estado().Nova_Pesagem);
}

// A write that fails leaves no row at all, and the operator reads the database's words.
TEST_F(Confirmacao, FalhaNoLoteDesfazAPesagem) {
    testDb.exec(
        QStringLiteral("create function pg_temp.recusa() returns trigger language plpgsql as "
                       "$$ begin raise exception 'lote recusado pelo teste'; end $$;"
                       "create trigger recusa before insert on vorta_pcp.lote_entrada "
                       "for each row execute function pg_temp.recusa()"));
    abre();
    const int antes = pesagens();
    confirma(kTraseiro7, 80);
    ASSERT_EQ(tela.mensagens.size(), 1u) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_TRUE(tela.mensagens[0].texto.contains(u"lote recusado pelo teste"));
    EXPECT_EQ(tela.mensagens[0].tamanho, 12);
    EXPECT_EQ(pesagens(), antes);
    EXPECT_EQ(tela.produto, QString());  // the reading and the product are cleared
    // A label job would have started with the confirmation: once none is left, none printed.
    ASSERT_TRUE(AguardaGeradoresEtiqueta(10000));
    EXPECT_TRUE(impressora.impressora().Recebidos().empty());  // no label for it
}

// Another station stored the piece between the label check and the write: the database's
// unique rule decides, and the operator reads the station's words.
TEST_F(Confirmacao, OutraEstacaoGravouAntes) {
    testDb.exec(QStringLiteral(
        "create function pg_temp.concorrente() returns trigger language plpgsql as $$ begin "
        "  if pg_trigger_depth() = 1 then "
        "    insert into vorta_pcp.quarteio (id_quarteio, sequencial_produto, data_movimentacao, "
        "      peso, id_registro_abate, tipo_peca, banda, origem) "
        "    values (-1, new.sequencial_produto, localtimestamp, 1, new.id_registro_abate, "
        "      new.tipo_peca, new.banda, 'G'); "
        "  end if; return new; end $$;"
        "create trigger concorrente before insert on vorta_pcp.quarteio "
        "for each row execute function pg_temp.concorrente()"));
    abre();
    const int antes = lotes();
    confirma(kTraseiro7, 80);
    ASSERT_EQ(tela.mensagens.size(), 1u) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(tela.mensagens[0].texto, QStringLiteral("Esta Etiqueta já foi lida!"));
    EXPECT_EQ(tela.mensagens[0].tamanho, 28);
    // Only the other station's weighing of the piece (the trigger's own insert went with the
    // failed statement: nothing of this attempt stays).
    EXPECT_EQ(pesagensDaPeca(4000407, 1, 1), 0);
    EXPECT_EQ(lotes(), antes);
}

}  // namespace

namespace {

// The printer is gone when the label job runs, after the weighing was committed: the operator
// is told which label to print again, and the weighing stays.
TEST_F(Confirmacao, EtiquetaPerdidaDepoisDaGravacaoEhAvisada) {
    QStringList naoImpressas;
    InstalaExibeMensagemEtiqueta([&](const QString& texto, int, bool) { naoImpressas << texto; });
    abre();
    {
        QTcpServer fechada;  // a loopback port nobody listens on
        fechada.listen(QHostAddress::LocalHost, 0);
        tela.portaImpressora = QStringLiteral("tcp://127.0.0.1:%1").arg(fechada.serverPort());
    }
    confirma(kTraseiro7, 80);
    ASSERT_EQ(pesagensDaPeca(4000407, 1, 1), 1) << qPrintable(tela.textos().join(u'\n'));
    const QString caixa = testDb.scalar(QStringLiteral(
        "select l.numero_caixa from vorta_pcp.quarteio q join vorta_pcp.lote_entrada l "
        "on l.id_lote_entrada = q.id_lote_entrada where q.id_registro_abate = 4000407"));
    ASSERT_TRUE(EsperaAte(
        [&] { return !naoImpressas.isEmpty() && naoImpressas.last().contains(caixa); }, 15000))
        << qPrintable(naoImpressas.join(u'\n'));
    EXPECT_TRUE(
        naoImpressas.last().startsWith(QStringLiteral("A pesagem está gravada, mas a etiqueta ")));
    InstalaExibeMensagemEtiqueta({});
}

// The layout's language is read at every weighing: a change made while the station is open is
// in the next lot.
TEST_F(Confirmacao, IdiomaDoLayoutSegueAMudanca) {
    abre();
    const QString lote = QStringLiteral(
        "select coalesce(l.id_idioma::text, '-') from vorta_pcp.quarteio q join "
        "vorta_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada where "
        "q.id_registro_abate = 4000407 and q.banda = %1 and q.data_estorno is null");
    confirma(kTraseiro7, 80);
    ASSERT_EQ(pesagensDaPeca(4000407, 1, 1), 1) << qPrintable(tela.textos().join(u'\n'));
    // The station's layout (its id, not its active flag), whose language the first lot carries.
    EXPECT_DOUBLE_EQ(estacao->IdLayout(),
                     contexto.Parametro(QStringLiteral("LAYOUT_QUARTEIO")).toDouble());
    ASSERT_EQ(testDb.scalar(lote.arg(1)),
              testDb.scalar(QStringLiteral("select coalesce(id_idioma::text, '-') from "
                                           "vorta_ven.layout_exp where id_layout_exp = %1")
                                .arg(estacao->IdLayout())));
    testDb.exec(
        QStringLiteral("update vorta_ven.layout_exp set id_idioma = 3 where id_layout_exp = %1")
            .arg(estacao->IdLayout()));
    tela.mensagens.clear();
    confirma(QStringLiteral("R0000004000407B1"), 78);
    ASSERT_EQ(pesagensDaPeca(4000407, 1, 2), 1) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(testDb.scalar(lote.arg(2)), QStringLiteral("3"));
}

// The label job cannot be prepared once the weighing is committed (here its parameters are gone
// with the commit): the weighing stays, the station resets and the operator is told the box.
TEST_F(Confirmacao, FalhaAoPrepararAEtiquetaDepoisDaGravacaoEhAvisada) {
    testDb.exec(QStringLiteral(
        "create function public.some_parametros() returns trigger language plpgsql "
        "security definer as $$ begin "
        "  alter table vorta_pcp.parametros rename to parametros_fora; return null; end $$;"
        "create constraint trigger some_parametros after insert on vorta_pcp.quarteio "
        "deferrable initially deferred for each row execute function public.some_parametros()"));
    abre();
    confirma(kTraseiro7, 80);
    ASSERT_EQ(pesagensDaPeca(4000407, 1, 1), 1) << qPrintable(tela.textos().join(u'\n'));
    const QString caixa = testDb.scalar(QStringLiteral(
        "select l.numero_caixa from vorta_pcp.quarteio q join vorta_pcp.lote_entrada l "
        "on l.id_lote_entrada = q.id_lote_entrada where q.id_registro_abate = 4000407"));
    ASSERT_FALSE(caixa.isEmpty());
    EXPECT_EQ(tela.textos(), QStringList{QStringLiteral("A pesagem está gravada, mas a etiqueta "
                                                        "%1 não foi impressa!\rImprima a 2ª via "
                                                        "da etiqueta.")
                                             .arg(caixa)});
    EXPECT_FALSE(estacao->Estado().erro);
    EXPECT_FALSE(tela.lampada);
    EXPECT_TRUE(tela.id.isEmpty());
    testDb.exec(
        QStringLiteral("drop trigger some_parametros on vorta_pcp.quarteio;"
                       "alter table vorta_pcp.parametros_fora rename to parametros"));
}

// The connection breaks while COMMIT waits on the server: the station looks before it says
// anything, and tells the operator the piece was not stored.
TEST_F(Confirmacao, CommitSemResultadoConhecidoEhVerificado) {
    testDb.exec(QStringLiteral(
        "create function public.devagar() returns trigger language plpgsql as "
        "$$ begin perform pg_sleep(60); return null; end $$;"
        "create constraint trigger devagar after insert on vorta_pcp.quarteio "
        "deferrable initially deferred for each row execute function public.devagar()"));
    abre();
    const QString pid = testDb.scalar(
        QStringLiteral("select string_agg(pid::text, ',') from pg_stat_activity "
                       "where datname = current_database() and pid <> pg_backend_pid()"));
    std::atomic<bool> encerrado{false};
    std::thread admin([&] {
        PGconn* conn = AdminConnect(testDb.name());
        const QByteArray sql = QStringLiteral(
                                   "select pg_terminate_backend(pid) from pg_stat_activity "
                                   "where pid in (%1) and query = 'COMMIT' and "
                                   "wait_event = 'PgSleep'")
                                   .arg(pid)
                                   .toUtf8();
        for (int i = 0; i < 1200 && !encerrado; ++i) {
            PGresult* r = PQexec(conn, sql.constData());
            encerrado = PQntuples(r) == 1;
            PQclear(r);
            if (!encerrado) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        PQfinish(conn);
    });
    confirma(kTraseiro7, 80);
    admin.join();
    ASSERT_TRUE(encerrado);
    ASSERT_FALSE(tela.mensagens.empty());
    EXPECT_EQ(tela.mensagens.back().texto,
              QStringLiteral("A conexão com o banco caiu ao gravar a pesagem, que não foi "
                             "gravada. Pese a peça novamente."));
    EXPECT_EQ(pesagensDaPeca(4000407, 1, 1), 0);
    ASSERT_TRUE(AguardaGeradoresEtiqueta(10000));
    EXPECT_TRUE(impressora.impressora().Recebidos().empty());
}

}  // namespace
