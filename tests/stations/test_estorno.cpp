// Reversing weighings and printing stock labels again at a headless quarter station on the demo
// plant: the rights, the refusals, the time limits on the server's clock, the reversal that
// frees the piece, and the second copy's reason, grid and barcode rules.

#include "stations/U_EstornoEstacao.h"
#include "stations/U_ReimpressaoEstacao.h"
#include "tests/stations/EstacaoDemo.h"

namespace {

// The tests' connection is the cluster's superuser: its weighings and rights are "postgres"'s.
struct Estorno : EstacaoDemo {
    // Puts the user's right into one of three states and reloads the copy in contexto, without
    // which DireitoEstorno would still answer from the old row. An invalid QVariant leaves no row,
    // a valid but null one inserts SQL null, and text is inserted in quotes, so "U" is stored as
    // 'U' and "" as an empty text.
    void direito(const QVariant& tipo) {
        // The old row goes first, whatever the case its user name was written in, so that a second
        // call in the same test replaces the right instead of adding another row.
        testDb.exec(
            QStringLiteral("delete from vorta_pcp.parametro_usuario_estorno "
                           "where upper(usuario) = upper(session_user)"));
        // isValid and isNull tell apart two different things here: "no row at all" and "a row
        // whose column is null". A typed QVariant without a value is valid and null.
        if (tipo.isValid())
            testDb.exec(
                QStringLiteral("insert into vorta_pcp.parametro_usuario_estorno "
                               "(codigo_empresa, usuario, tipo_permissao_estorno) "
                               "values (1, session_user, %1)")
                    .arg(tipo.isNull() ? QStringLiteral("null") : u'\'' + tipo.toString() + u'\''));
        contexto.direitosEstorno = LeDireitosEstorno(1);
    }
    // Sets the limit on every row of parametros, then reads the parameters into contexto again,
    // since the update alone would not reach the copy held there.
    void limite(int segundos) {
        testDb.exec(QStringLiteral("update vorta_pcp.parametros set "
                                   "limite_tempo_estorno_etiqueta = %1")
                        .arg(segundos));
        contexto.parametros = LeParametrosProducao(1);
    }
    // The station stores carcass 7's hind quarter; its weighing id.
    double pesa() {
        // The weighing goes through the same confirmation an operator would trigger. The count of
        // active weighings must then be exactly 1, so a piece still held by an earlier weighing
        // shows up here, with the screen's messages as the explanation.
        confirma(kTraseiro7, 80.5);
        EXPECT_EQ(pesagensDaPeca(4000407, 1, 1), 1) << qPrintable(tela.textos().join(u'\n'));
        // Messages of the weighing itself are dropped, so the callers can compare the whole list
        // with what the reversal or the reprint says.
        tela.mensagens.clear();
        // The highest id is the newest weighing. Reversed rows stay in the table, so after a
        // reversal and a second weighing this picks the new row and not the old one.
        return testDb
            .scalar(QStringLiteral("select max(id_quarteio) from vorta_pcp.quarteio "
                                   "where id_registro_abate = 4000407"))
            .toDouble();
    }
    // Goes from the weighing to its stock lot and returns the lot's box number as text. The id is
    // formatted with 'f' and no decimals because the default format keeps six digits: 1234567
    // would become 1.23457e+06 in the statement.
    QString caixa(double idQuarteio) {
        return testDb.scalar(
            QStringLiteral("select l.numero_caixa from vorta_pcp.quarteio q "
                           "join vorta_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada "
                           "where q.id_quarteio = %1")
                .arg(idQuarteio, 0, 'f', 0));
    }
    // Moves the label's time back by the given seconds, counted from the database's clock, so a
    // time limit can be tested without waiting. Zero sets the label's time to now.
    void atrasaEtiqueta(double idQuarteio, int segundos) {
        testDb.exec(QStringLiteral("update vorta_pcp.lote_entrada set data_etiqueta = "
                                   "localtimestamp - interval '%1 seconds' where id_lote_entrada = "
                                   "(select id_lote_entrada from vorta_pcp.quarteio "
                                   " where id_quarteio = %2)")
                        .arg(segundos)
                        .arg(idQuarteio, 0, 'f', 0));
    }
    // A weighing counts as reversed once data_estorno is filled. The database hands the boolean
    // over as the text "t"; an id without a row does not give "t" and so reads as not reversed.
    bool estornada(double idQuarteio) {
        return testDb.scalar(QStringLiteral("select data_estorno is not null from "
                                            "vorta_pcp.quarteio where id_quarteio = %1")
                                 .arg(idQuarteio, 0, 'f', 0)) == QStringLiteral("t");
    }
    // Labels the test printer has received so far. Jobs arrive some time after the call that sends
    // them, so the tests wait for this number with EsperaAte instead of reading it at once.
    size_t etiquetasImpressas() { return impressora.impressora().Recebidos().size(); }
};

// Shown when the user may not open the dialog or may not reverse a label given by number; the text
// below is for the last weighing and the last label.
const QString kSemDireitoEtiquetas = QStringLiteral(
    "ATENÇÃO: Usuário sem Permissão para Estornar Etiquetas! Verificar Permissões no cadastro de "
    "Parâmetros Módulo Produção -> Aba Permissões -> Aba Estorno Produção.");
const QString kSemDireitoUltima = QStringLiteral(
    "ATENÇÃO: Usuário sem Permissão para Estornar Última Etiqueta! Verificar Permissões no "
    "cadastro de Parâmetros Módulo Produção -> Aba Permissões -> Aba Estorno Produção.");

// Runs the same weighing through every state of the right. "No" is the answer to each question, so
// no case reverses it and the next can use it again.
TEST_F(Estorno, DireitosDoUsuario) {
    abre();
    const double id = pesa();
    const TRegistro etiqueta = TEstornoEstacao(*estacao).Etiqueta(caixa(id), 0);
    ASSERT_FALSE(etiqueta.vazio());
    tela.respostaPergunta = false;  // the question is the sign that the rights let it through
    struct Caso {
        const char* nome;
        QVariant tipo;  // invalid: no row
        TDireitoEstorno direito;
    };
    // A missing row, a null and an empty text must all end as no right; only "U" and "T" grant
    // something.
    const Caso casos[] = {
        {"sem linha", QVariant(), TDireitoEstorno::Nenhum},
        {"nulo", QVariant(QMetaType::fromType<QString>()), TDireitoEstorno::Nenhum},
        {"vazio", QStringLiteral(""), TDireitoEstorno::Nenhum},
        {"última pesagem", QStringLiteral("U"), TDireitoEstorno::UltimaPesagem},
        {"todas", QStringLiteral("T"), TDireitoEstorno::QualquerEtiqueta},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        direito(c.tipo);
        EXPECT_EQ(DireitoEstorno(contexto), c.direito);
        // The station's button reads the rights again: a change since the list opened counts.
        contexto.direitosEstorno.clear();
        tela.mensagens.clear();
        TEstornoEstacao estorno(*estacao);
        // This local hides the fixture's abre() for the rest of the loop body.
        const bool abre = estorno.PodeAbrir();
        EXPECT_EQ(abre, c.direito != TDireitoEstorno::Nenhum);
        if (!abre) {
            EXPECT_EQ(tela.textos(), QStringList{kSemDireitoEtiquetas});
        }

        tela.mensagens.clear();
        // The last weighing is tried first and the label by number second. The list of expected
        // messages below is built in the same order, so swapping the calls breaks the comparison.
        const TResultadoEstorno ultima = estorno.Estorna(true, 0, etiqueta);
        const TResultadoEstorno porNumero = estorno.Estorna(false, id, etiqueta);
        // With "U", for example, the list is the question for the last weighing followed by the
        // refusal for the label by number; with "T" it is the two questions, and without a right
        // the two refusals.
        QStringList esperadas;
        if (c.direito == TDireitoEstorno::Nenhum) {
            EXPECT_EQ(ultima, TResultadoEstorno::SemDireito);
            esperadas << kSemDireitoUltima;
        } else {
            EXPECT_EQ(ultima, TResultadoEstorno::NaoConfirmado);
            esperadas << QStringLiteral("Confirma o estorno da Última Pesagem?");
        }
        if (c.direito == TDireitoEstorno::QualquerEtiqueta) {
            EXPECT_EQ(porNumero, TResultadoEstorno::NaoConfirmado);
            esperadas << QStringLiteral("Confirma o estorno da Etiqueta Informada?");
        } else {
            EXPECT_EQ(porNumero, TResultadoEstorno::SemDireito);
            esperadas << kSemDireitoEtiquetas;
        }
        EXPECT_EQ(tela.textos(), esperadas);
        // A missing right leaves the dialog open, unlike a refusal or a finished reversal, which
        // RecusasPorOrigemEOrdem expects to close it.
        EXPECT_TRUE(DialogoFicaAberto(TResultadoEstorno::SemDireito));
        // "Última Etiqueta" needs the rights too.
        if (c.direito == TDireitoEstorno::Nenhum) {
            tela.mensagens.clear();
            EXPECT_FALSE(TReimpressaoEstacao(*estacao).UltimaEtiqueta());
            EXPECT_EQ(tela.textos(), QStringList{kSemDireitoUltima});
            EXPECT_EQ(tela.mensagens.back().tipo, Tipo::Atencao);
        }
    }
    // None of the cases, refused or answered with no, may have touched the row.
    EXPECT_FALSE(estornada(id));
}

// The last weighing reversed: the readings held while the operator decides and released on
// every way out, the row marked (never deleted), and the piece free to be weighed again.
TEST_F(Estorno, UltimaPesagemEstornadaLiberaAPeca) {
    direito(QStringLiteral("U"));
    abre();
    const double id = pesa();
    TEstornoEstacao estorno(*estacao);
    // The id and the box number found here are what the dialog needs to load the label, so both
    // are compared with the database before they are used.
    const std::optional<TUltimaPesagem> ultima = estorno.UltimaPesagem();
    ASSERT_TRUE(ultima);
    EXPECT_EQ(ultima->idQuarteio, id);
    EXPECT_EQ(ultima->numeroCaixa, caixa(id));
    const TRegistro etiqueta = estorno.Etiqueta(ultima->numeroCaixa, ultima->idQuarteio);
    // The details are display texts: the weight of 80.5 keeps its decimal point, the date is the
    // server's and not the local machine's, and an empty record must give empty texts.
    const TDetalhesEtiqueta d = DetalhesEtiqueta(etiqueta);
    EXPECT_EQ(d.produto, QStringLiteral("02001 - TRASEIRO ESPECIAL BOVINO MACHO (PISTOLA)"));
    EXPECT_EQ(d.numeroSerie, ultima->numeroCaixa);
    EXPECT_EQ(d.pesoLiquido, QStringLiteral("80.5"));
    EXPECT_EQ(d.lote, QStringLiteral("1"));
    EXPECT_EQ(d.usuario, QStringLiteral("postgres"));
    EXPECT_EQ(d.dataProducao, DataParaTexto(DataHoraServidor().date()));
    EXPECT_EQ(DetalhesEtiqueta({}).pesoBruto, QString());

    bool bloqueada = false;
    // The state is sampled while the question is on the screen. After Estorna returns it has
    // already been restored, so checking later could not show that the readings were held.
    tela.aoMostrarMensagem = [&](const TTelaSemJanela::Mensagem& m) {
        if (m.tipo == Tipo::Pergunta)
            bloqueada = estacao->Estado().Estorno && !estacao->Estado().Pesando;
    };
    // The first attempt starts with the readings already suspended, and Estorna must still set
    // them going again when the answer is no.
    estacao->SuspendeLeituras();
    tela.respostaPergunta = false;
    EXPECT_EQ(estorno.Estorna(true, 0, etiqueta), TResultadoEstorno::NaoConfirmado);
    EXPECT_TRUE(bloqueada);
    EXPECT_FALSE(estacao->Estado().Estorno);
    EXPECT_TRUE(estacao->Estado().Pesando);
    EXPECT_FALSE(estornada(id));

    // A failing statement releases the readings too.
    testDb.exec(
        QStringLiteral("create function pg_temp.recusa() returns trigger language plpgsql as "
                       "$$ begin raise exception 'estorno recusado pelo teste'; end $$;"
                       "create trigger recusa before update on vorta_pcp.quarteio "
                       "for each row execute function pg_temp.recusa()"));
    // The answer is now yes, so the call gets past the question and reaches the update that the
    // trigger rejects. The flag is reset so that the first attempt's true cannot satisfy the
    // check.
    tela.respostaPergunta = true;
    bloqueada = false;
    // The error has to reach the caller, with the readings released on the way. This call comes
    // without SuspendeLeituras before it and still expects Pesando off at the question, so Estorna
    // has to suspend them itself.
    EXPECT_THROW(estorno.Estorna(true, 0, etiqueta), DatabaseError);
    EXPECT_TRUE(bloqueada);
    EXPECT_FALSE(estacao->Estado().Estorno);
    EXPECT_TRUE(estacao->Estado().Pesando);
    EXPECT_FALSE(estornada(id));
    // The trigger must go before the next attempt, which is expected to succeed on the same table.
    testDb.exec(QStringLiteral("drop trigger recusa on vorta_pcp.quarteio"));

    tela.mensagens.clear();
    // Taken before the reversal to show that the grid is refreshed exactly once by it.
    const int grade = tela.atualizacoesGrade;
    EXPECT_EQ(estorno.Estorna(true, 0, etiqueta), TResultadoEstorno::Estornado);
    EXPECT_EQ(tela.textos(), (QStringList{QStringLiteral("Confirma o estorno da Última Pesagem?"),
                                          QStringLiteral("Estorno de Etiqueta realizado com "
                                                         "sucesso!")}));
    EXPECT_EQ(tela.mensagens.back().tamanho, 20);
    EXPECT_EQ(tela.atualizacoesGrade, grade + 1);
    EXPECT_FALSE(estacao->Estado().Estorno);
    // concat_ws leaves nulls out, so a missing reversal time would give just "postgres" and an old
    // one "postgres|f". One comparison thus covers the user and the time.
    EXPECT_EQ(testDb.scalar(QStringLiteral("select concat_ws('|', usuario_estorno, "
                                           "data_estorno > localtimestamp - interval '1 minute') "
                                           "from vorta_pcp.quarteio where id_quarteio = %1")
                                .arg(id, 0, 'f', 0)),
              QStringLiteral("postgres|t"));
    // The row still exists but no longer counts as active; that is what lets pesa() below weigh
    // the same piece again.
    EXPECT_EQ(pesagensDaPeca(4000407, 1, 1), 0);
    EXPECT_FALSE(estorno.UltimaPesagem());  // the user has no other weighing

    // The piece is weighed again; the old label still finds its lot, but its weighing is
    // reversed: the order check sees no active weighing and refuses it.
    direito(QStringLiteral("T"));
    // The right was raised to "T" just above because "U" would stop a label given by number at the
    // rights, before the order check is reached.
    const double nova = pesa();
    EXPECT_NE(nova, id);
    const TRegistro antiga = estorno.Etiqueta(caixa(id), 0);
    ASSERT_FALSE(antiga.vazio());
    tela.mensagens.clear();
    EXPECT_EQ(
        estorno.Estorna(false, antiga.valor(QStringLiteral("ID_QUARTEIO")).toDouble(), antiga),
        TResultadoEstorno::Recusado);
    // With no active weighing there is neither an order number nor a date to show, hence the two
    // spaces after "OP" and the space at the end. Both belong to the expected text.
    EXPECT_EQ(tela.textos().last(), QStringLiteral("Não é possível estornar! Etiqueta não foi "
                                                   "produzida na OP 1004, pertence a OP  do dia "));
    // Trying the old label must not reverse the new weighing of the same piece.
    EXPECT_FALSE(estornada(nova));
}

// Each case changes the data of one and the same weighing, tries the reversal, checks the answer
// and then undoes the change. A case that reversed the weighing too early would spoil those after
// it.
TEST_F(Estorno, RecusasPorOrigemEOrdem) {
    direito(QStringLiteral("T"));
    abre();
    const double id = pesa();
    const QString sId = QString::number(id, 'f', 0);
    // The lot is a subselect that runs inside each statement, so the cases can address the lot
    // through the weighing's id.
    const QString lote =
        QStringLiteral("(select id_lote_entrada from vorta_pcp.quarteio where id_quarteio = %1)")
            .arg(sId);
    const QString ontem = DataParaTexto(DataHoraServidor().date().addDays(-1));
    // With yes as the answer, a refusal that failed to hold would really reverse the weighing, and
    // the estornada check in the loop would show it.
    tela.respostaPergunta = true;
    struct Caso {
        const char* nome;
        QString preparo;
        // Empty means the change stays in place for the next case.
        QString desfaz;
        // Chooses the path: true reverses by the weighing's id, false as the last weighing.
        bool porNumero;
        TResultadoEstorno resultado;
        QString mensagem;
        int tamanho;
    };
    // The order matters at the end. "outra ordem" is not undone, so the lot still belongs to order
    // 1003 when the next case turns off the product's stock movement and succeeds. That success
    // uses up the weighing, so the case has to stay last.
    const Caso casos[] = {
        {"expedição",
         QStringLiteral("update vorta_pcp.quarteio set origem = 'E' where id_quarteio = ") + sId,
         QStringLiteral("update vorta_pcp.quarteio set origem = 'Q' where id_quarteio = ") + sId,
         false, TResultadoEstorno::Recusado,
         QStringLiteral("Etiqueta gerada pela Expedição. Efetue o estorno pela Expedição!!"), 20},
        {"recepção",
         QStringLiteral("update vorta_pcp.quarteio set origem = 'R' where id_quarteio = ") + sId,
         QStringLiteral("update vorta_pcp.quarteio set origem = 'Q' where id_quarteio = ") + sId,
         false, TResultadoEstorno::Recusado,
         QStringLiteral("Etiqueta gerada pela Recepção Produto. Efetue o estorno pela "
                        "Recepção!!"),
         14},
        {"gancheira",
         QStringLiteral("update vorta_pcp.quarteio set origem = 'G' where id_quarteio = ") + sId,
         QStringLiteral("update vorta_pcp.quarteio set origem = 'Q' where id_quarteio = ") + sId,
         false, TResultadoEstorno::Recusado,
         QStringLiteral("Etiqueta gerada na Gancheira. Efetue o estorno na Tela de Pesagem "
                        "Gancheira!"),
         14},
        {"cancelada",
         QStringLiteral("update vorta_pcp.lote_entrada set cancelado = 1 where "
                        "id_lote_entrada = ") +
             lote,
         QStringLiteral("update vorta_pcp.lote_entrada set cancelado = 0 where "
                        "id_lote_entrada = ") +
             lote,
         true, TResultadoEstorno::Recusado,
         QStringLiteral("Esta etiqueta está cancelada no sistema!"), 24},
        {"outra ordem",
         QStringLiteral("update vorta_pcp.lote_entrada set id_tabela_pcp = 1003, data_producao = "
                        "current_date - 1 where id_lote_entrada = ") +
             lote,
         {},
         true,
         TResultadoEstorno::Recusado,
         QStringLiteral("Não é possível estornar! Etiqueta não foi produzida na OP 1004, "
                        "pertence a OP 1003 do dia ") +
             ontem,
         18},
        // A product that moves no stock is reversed whatever its lot's order.
        {"outra ordem sem estoque",
         QStringLiteral("update vorta_ven.produto set forma_movimentacao = 'S' "
                        "where sequencial_produto = 21"),
         {},
         false,
         TResultadoEstorno::Estornado,
         QStringLiteral("Estorno de Etiqueta realizado com sucesso!"),
         20},
    };
    TEstornoEstacao estorno(*estacao);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        testDb.exec(c.preparo);
        atrasaEtiqueta(id, 0);  // well within the last weighing's time limit
        // By number the stock lot is looked up by its box number; a product that moves no
        // stock, by its weighing.
        const TRegistro etiqueta = estorno.Etiqueta(caixa(id), id);
        // The label is read anew in each round, after the change, so it carries the values the
        // case has just written.
        ASSERT_FALSE(etiqueta.vazio());
        tela.mensagens.clear();
        // The id is passed only on the path by number; the path for the last weighing gets 0.
        EXPECT_EQ(estorno.Estorna(!c.porNumero, c.porNumero ? id : 0, etiqueta), c.resultado);
        // Fatal on purpose: back() on an empty list below would be undefined.
        ASSERT_FALSE(tela.mensagens.empty());
        EXPECT_EQ(tela.mensagens.back().texto, c.mensagem);
        EXPECT_EQ(tela.mensagens.back().tamanho, c.tamanho);
        // Both results in this table, refused and reversed, close the dialog.
        EXPECT_FALSE(DialogoFicaAberto(c.resultado));
        EXPECT_EQ(estornada(id), c.resultado == TResultadoEstorno::Estornado);
        if (!c.desfaz.isEmpty()) testDb.exec(c.desfaz);
    }
}

// The dialog's last weighing skips weighings of the hook-rack station and of other modules.
TEST_F(Estorno, UltimaPesagemDoDialogoIgnoraGancheiraEOutrosModulos) {
    abre();
    const double id = pesa();
    TEstornoEstacao estorno(*estacao);
    // Only the origin changes between the rounds, and each round overwrites the one before, so
    // nothing needs to be undone.
    for (const char* origem : {"G", "D"}) {
        SCOPED_TRACE(origem);
        testDb.exec(QStringLiteral("update vorta_pcp.quarteio set origem = '%1' where "
                                   "id_quarteio = %2")
                        .arg(QLatin1String(origem))
                        .arg(id, 0, 'f', 0));
        // This is the user's one weighing, so skipping it must give an empty result and not some
        // other row.
        EXPECT_FALSE(estorno.UltimaPesagem());
    }
}

// Both time limits count from the label's time on the server's clock.
TEST_F(Estorno, LimiteDeTempoDaUltimaPesagemEDaUltimaEtiqueta) {
    // "T" is needed for the end of the test, where the label is reversed by number.
    direito(QStringLiteral("T"));
    limite(5);
    abre();
    const double id = pesa();
    // Waiting for the weighing's own label first makes sure that a count of 2 later on can only
    // come from the reprint.
    ASSERT_TRUE(EsperaAte([&] { return etiquetasImpressas() == 1; }, 10000));
    TEstornoEstacao estorno(*estacao);
    // The label is read before its time is moved back. The refusal below quotes the new time, so
    // Estorna has to take the time from the database and not from this record.
    const TRegistro etiqueta = estorno.Etiqueta(caixa(id), 0);
    const QString inicio = QStringLiteral(
        "ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.\rA mesma ultrapassou o "
        "limite de 5 segundos parametrizados. Data Produção Etiqueta: ");

    // Six seconds against a limit of five: already over, and the time the test itself takes can
    // only add to it.
    atrasaEtiqueta(id, 6);
    // The expected time is read back from the row, in whole seconds and with a "T" between date
    // and time so that Qt::ISODate can parse it, then formatted as the message does.
    const QString quando = DataHoraParaTexto(QDateTime::fromString(
        testDb.scalar(QStringLiteral("select to_char(data_etiqueta, 'YYYY-MM-DD\"T\"HH24:MI:SS') "
                                     "from vorta_pcp.lote_entrada where numero_caixa = '%1'")
                          .arg(caixa(id))),
        Qt::ISODate));
    tela.respostaPergunta = true;
    EXPECT_EQ(estorno.Estorna(true, 0, etiqueta), TResultadoEstorno::ForaDoTempo);
    EXPECT_EQ(tela.textos().last(), inicio + quando + u'!');
    EXPECT_EQ(tela.mensagens.back().tipo, Tipo::Atencao);
    EXPECT_FALSE(estornada(id));
    EXPECT_FALSE(estacao->Estado().Estorno);

    tela.mensagens.clear();
    TReimpressaoEstacao reimpressao(*estacao);
    EXPECT_FALSE(reimpressao.UltimaEtiqueta());
    // The whole list is compared here: the reprint gives the same text as the reversal and nothing
    // else.
    EXPECT_EQ(tela.textos(), QStringList{inicio + quando + u'!'});

    // Within the limit the last label is printed again.
    atrasaEtiqueta(id, 0);
    tela.mensagens.clear();
    EXPECT_TRUE(reimpressao.UltimaEtiqueta());
    EXPECT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    // One label from the weighing and one from the reprint; the refused attempt above must not
    // have sent any.
    ASSERT_TRUE(EsperaAte([&] { return etiquetasImpressas() == 2; }, 10000));
    EXPECT_TRUE(QString::fromUtf8(impressora.impressora().Recebidos().back().item.dados)
                    .contains(caixa(id)));

    // A label given by number knows no time limit.
    atrasaEtiqueta(id, 3600);
    // An hour against a limit of five seconds, with the limit still set: the path by number goes
    // through where the last weighing was refused.
    EXPECT_EQ(estorno.Estorna(false, id, etiqueta), TResultadoEstorno::Estornado);
    EXPECT_TRUE(estornada(id));
    // Nothing of the user's stands on the line today any more.
    tela.mensagens.clear();
    // With its weighing reversed the label no longer counts as the last one, so the answer is that
    // it does not exist, not that it is too late.
    EXPECT_FALSE(reimpressao.UltimaEtiqueta());
    EXPECT_EQ(tela.textos(), QStringList{QStringLiteral("Etiqueta Inexistente !")});
    EXPECT_EQ(tela.mensagens.back().tamanho, 24);
}

TEST_F(Estorno, SegundaViaMotivoEGrade) {
    abre();
    const double id = pesa();
    ASSERT_TRUE(EsperaAte([&] { return etiquetasImpressas() == 1; }, 10000));
    TReimpressaoEstacao reimpressao(*estacao);
    // The lookup goes by box number alone and needs no station object; a number without a lot
    // gives an empty record, as the next check shows.
    const TRegistro etiqueta = TReimpressaoEstacao::EtiquetaEstoque(caixa(id));
    ASSERT_FALSE(etiqueta.vazio());
    EXPECT_TRUE(TReimpressaoEstacao::EtiquetaEstoque(QStringLiteral("99999999001")).vazio());

    // The grid of the station: its weighings of the order today, newest first.
    TQuery grade(
        kDataBase,
        QStringLiteral("select l.id_lote_entrada, l.numero_caixa from vorta_pcp.quarteio q "
                       "join vorta_pcp.lote_entrada l on l.id_lote_entrada = "
                       "q.id_lote_entrada where q.data_estorno is null and "
                       "q.origem = 'Q' and q.id_linha_producao = 1 and "
                       "l.id_tabela_pcp = 1004 order by q.id_quarteio desc"));
    grade.open();
    // The screen has no window, so the test fills its grid by hand with the rows a station would
    // list. The weighing just made comes first and the oldest row last.
    for (grade.first(); !grade.eof(); grade.next())
        tela.grade.push_back(TRegistro::LinhaAtual(grade));
    // More than one row is needed for the loop below: if the oldest row were the label itself, the
    // check that the grid moves to the label would prove nothing.
    ASSERT_GT(tela.grade.size(), 2u);

    // Blanks around the typed reason are ignored, so " 2 " finds reason 2.
    EXPECT_EQ(MotivoSegundaVia(QStringLiteral(" 2 ")).descricao,
              QStringLiteral("ETIQUETA ILEGÍVEL"));
    struct Caso {
        QString motivo;
        bool naGrade;
        TResultadoSegundaVia resultado;
        QString texto;
    };
    // An empty reason and "0" both count as not given. A text that is not a number ends like an
    // unknown number, without a database error. The case that prints is the last, and the checks
    // after the loop rely on its row and its job.
    const Caso casos[] = {
        {QString(), true, TResultadoSegundaVia::SemMotivo,
         QStringLiteral("Motivo Impressão 2ª Via não informado!")},
        {QStringLiteral("0"), true, TResultadoSegundaVia::SemMotivo,
         QStringLiteral("Motivo Impressão 2ª Via não informado!")},
        {QStringLiteral("99"), true, TResultadoSegundaVia::MotivoDesconhecido,
         QStringLiteral("Motivo Impressão 2ª Via não Localizado!")},
        {QStringLiteral("1'--"), true, TResultadoSegundaVia::MotivoDesconhecido,
         QStringLiteral("Motivo Impressão 2ª Via não Localizado!")},
        // Another day's label is not in the grid.
        {QStringLiteral("1"), false, TResultadoSegundaVia::ForaDaGrade,
         QStringLiteral("Operação não Permitida! \rEssa etiqueta não foi gerada neste quarteio!")},
        {QStringLiteral("3"), true, TResultadoSegundaVia::Impressa, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(qPrintable(c.motivo));
        // The grid stands on its oldest row: the job must take the label's own box number.
        tela.linhaGrade = tela.grade.back();
        // Outside the grid means the oldest lot with a production date before today, which the
        // station's list for the day cannot hold.
        const TRegistro alvo =
            c.naGrade ? etiqueta
                      : TReimpressaoEstacao::EtiquetaEstoque(testDb.scalar(QStringLiteral(
                            "select numero_caixa from vorta_pcp.lote_entrada where "
                            "data_producao < current_date order by id_lote_entrada limit 1")));
        ASSERT_FALSE(alvo.vazio());
        EXPECT_EQ(reimpressao.SegundaVia(alvo, c.motivo), c.resultado);
        // The result carries no text itself; TextoSegundaVia supplies it, and a printed copy has
        // none.
        EXPECT_EQ(TextoSegundaVia(c.resultado), c.texto);
    }
    // Each round put the grid on its oldest row, so finding the label's row here shows that
    // SegundaVia moved it there before printing.
    EXPECT_EQ(tela.linhaGrade.valor(QStringLiteral("NUMERO_CAIXA")).toString(), caixa(id));
    // Two in all: the weighing's label and the single successful case. The five refusals before it
    // must have printed nothing.
    ASSERT_TRUE(EsperaAte([&] { return etiquetasImpressas() == 2; }, 10000));
    EXPECT_TRUE(QString::fromUtf8(impressora.impressora().Recebidos().back().item.dados)
                    .contains(caixa(id)));
}

// A stock label's barcode cut to its box number through the barcode table.
TEST_F(Estorno, NumeroDaCaixaNoCodigoDeBarras) {
    abre();
    // Three layouts, told apart by code length: 14 characters with the box number at position 4
    // for 8 and the factory at 12 for 3, 20 characters without a box number, and 5 characters
    // whose box number would need 8.
    testDb.exec(QStringLiteral(
        "insert into vorta_pcp.parametro_codigo_barras values "
        "  (2, 14, 'PREFIXO + CAIXA + FÁBRICA'), (3, 20, 'SEM CAIXA'), (4, 5, 'CURTO');"
        "insert into vorta_pcp.item_parametro_codigo_barras values "
        "  (10, 2, 'NUMERO_CAIXA', 4, 8), (11, 2, 'CODIGO_FABRICA', 12, 3),"
        "  (12, 3, 'CODIGO_FABRICA', 1, 3), (13, 4, 'NUMERO_CAIXA', 1, 8)"));
    TReimpressaoEstacao reimpressao(*estacao);
    struct Caso {
        const char* codigo;
        // Decides whether the three factory digits stay on the number: "ABC00000123001" gives
        // "00000123" plus "001" with 1, and just "00000123" with 0.
        int imprimeEmpresa;
        TLeituraEstoque situacao;
        const char* numero;
    };
    // The codes of 11 characters match none of the lengths inserted above, and blanks around them
    // are dropped. "123" has no layout, the 20 digits have one without a box number, and "12345"
    // is too short for the 8 characters its layout asks for.
    const Caso casos[] = {
        {"00000123001", 1, TLeituraEstoque::Lido, "00000123001"},
        {" 00000123001 ", 0, TLeituraEstoque::Lido, "00000123"},
        {"ABC00000123001", 1, TLeituraEstoque::Lido, "00000123001"},
        {"ABC00000123001", 0, TLeituraEstoque::Lido, "00000123"},
        {"123", 1, TLeituraEstoque::Desconhecido, ""},
        {"00000000000000000001", 1, TLeituraEstoque::Invalido, ""},
        {"12345", 1, TLeituraEstoque::Incompleto, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // The setting changes between calls on one and the same object, so the reading has to
        // follow the table's current value.
        testDb.exec(QStringLiteral("update vorta_pcp.parametro_numero_etiqueta set "
                                   "imprime_empresa = %1")
                        .arg(c.imprimeEmpresa));
        const TCodigoEstoque lido = reimpressao.NumeroCaixaDoCodigo(QString::fromUtf8(c.codigo));
        EXPECT_EQ(lido.situacao, c.situacao);
        // A code that cannot be read must leave the number empty, not partly filled.
        EXPECT_EQ(lido.numeroCaixa, QString::fromUtf8(c.numero));
    }
}

}  // namespace
