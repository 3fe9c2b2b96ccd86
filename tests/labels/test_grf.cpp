// Printer settings files and graphic packages: lists, pre-selection, sending with log lines,
// statuses and the sending record.

#include "core/U_Funcoes.h"
#include "labels/U_ConfiguracaoImpressora.h"
#include "labels/U_PacoteGRF.h"
#include "tests/labels/FixtureEtiquetas.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Each test here runs against rows seeded in the test database. Package choices go into a stored
// IN list, the files of those packages are read back as a vector, and sending that vector changes
// its ticks and statuses while two callbacks collect log and error lines. The tests then compare
// those lines with what the virtual printer received and what the sending record holds.
class PacoteGRF : public FixtureEtiquetas {
protected:
    void SetUp() override {
        FixtureEtiquetas::SetUp();
        // Package 1 belongs to layouts 10 and 11, so choosing both layouts yields it twice, and
        // package 4 has no files. The E'' strings hold a real CR LF, while SELO.GRF has no line
        // end, which shows that contents are sent as stored.
        testDb.exec(QStringLiteral(
            "insert into vorta_ven.layout_exp (id_layout_exp, descricao) values (10, 'Quarteio'), "
            "(11, 'Gancheira'), (12, 'Outro');"
            "insert into vorta_pcp.pacote_grf values (1, 'Logotipos'), (2, 'Fontes'), (3, "
            "'Selos'), (4, 'Vazio');"
            "insert into vorta_pcp.arquivos_grf values (10, 1, 'LOGO.GRF', "
            "E'~DGR:LOGO.GRF,2,1,FF\\r\\n'),"
            " (11, 1, 'SELO.GRF', '~DGR:SELO.GRF,2,1,00'), (20, 2, 'FONTE.GRF', "
            "E'~DYR:FONTE,A,T,1,,Ç\\r\\n'),"
            " (30, 3, 'SIF.GRF', '~DGR:SIF.GRF,1,1,0');"
            "insert into vorta_ven.layout_exp_grf values (10, 1), (11, 1), (11, 3), (12, 2);"));
    }

    // The ids reach BuscaArquivosGRF through the stored list, not through an argument, so the list
    // is emptied first or ids of an earlier call would widen the result.
    std::vector<TArquivoGRF> ArquivosDosPacotes(std::initializer_list<int> pacotes) {
        LimpaClausulaIn(kChavePacotesGRF);
        for (int p : pacotes) GravaClausulaIn(kChavePacotesGRF, p);
        return BuscaArquivosGRF();
    }

    // Returns the number of files that failed. Both lists are emptied first, so expectations see
    // the latest sending only; the vector is changed in place.
    int Envia(std::vector<TArquivoGRF>& arquivos, const QString& porta) {
        log.clear();
        erros.clear();
        return EnviaArquivosGRF(
            arquivos, porta,
            {[this](const QString& l) { log << l; }, [this](const QString& e) { erros << e; }});
    }

    // Gives one "name:ticked:status" text per file, such as "LOGO.GRF:1:" for a ticked file not
    // sent yet.
    static QStringList Status(const std::vector<TArquivoGRF>& arquivos) {
        QStringList s;
        for (const TArquivoGRF& a : arquivos)
            s << QStringLiteral("%1:%2:%3")
                     .arg(a.nomeArquivo)
                     .arg(a.selecionado)
                     .arg(a.status.trimmed());
        return s;
    }

    QStringList log;
    QStringList erros;
};

}  // namespace

TEST_F(PacoteGRF, PortIniHoldsOnlyTheFirstLinePortAndStationsKeepTheirSections) {
    EXPECT_EQ(LePortaGRF(), std::nullopt);
    QFile antigo(ArquivoPortaGRF());
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    // The blanks around LPT2 must be dropped, and the section below must not disturb the reading.
    antigo.write("[PORTA]   LPT2  \r\n[ComPortBalanca]\r\nPort=COM1\r\n");
    antigo.close();
    EXPECT_EQ(LePortaGRF(), std::optional<QString>(QStringLiteral("LPT2")));
    GravaPortaGRF(QStringLiteral("tcp://127.0.0.1:9100"));
    // Writing replaces the whole file: the [ComPortBalanca] section is gone and no line end
    // follows the port.
    EXPECT_EQ(LeArquivo(ArquivoPortaGRF()), QByteArray("[PORTA] tcp://127.0.0.1:9100"));
    EXPECT_EQ(LePortaGRF(), std::optional<QString>(QStringLiteral("tcp://127.0.0.1:9100")));

    // With no section stored for the station, the second argument comes back as the default.
    EXPECT_EQ(LePortaImpressoraEstacao(QStringLiteral("F_QuarteioDetalhe"),
                                       QStringLiteral("cmbPortaImpressora")),
              QStringLiteral("cmbPortaImpressora"));
    GravaPortaImpressoraEstacao(QStringLiteral("F_QuarteioDetalhe"), QStringLiteral("LPT1"));
    GravaPortaImpressoraEstacao(QStringLiteral("F_PesagemGancheiraDetalhe"),
                                QStringLiteral("tcp://10.0.0.9:9100"));
    // The default is empty here, so LPT1 can only come from the file, even after another station
    // was saved.
    EXPECT_EQ(LePortaImpressoraEstacao(QStringLiteral("F_QuarteioDetalhe"), {}),
              QStringLiteral("LPT1"));
    EXPECT_EQ(LePortaImpressoraEstacao(QStringLiteral("F_PesagemGancheiraDetalhe"), {}),
              QStringLiteral("tcp://10.0.0.9:9100"));
    EXPECT_TRUE(LeArquivo(ArquivoPortaImpressora()).contains("[F_QuarteioDetalhe]"));

    // A settings file that cannot be written is an error the smaller-cut station shows.
    QFile::remove(ArquivoPortaImpressora());
    // A folder under the file's name blocks writing for any user, which permission bits would not
    // do for root.
    QDir().mkpath(ArquivoPortaImpressora());
    EXPECT_THROW(GravaPortaImpressoraEstacao(QStringLiteral("F_PesagemGancheiraDetalheCorteMenor"),
                                             QStringLiteral("PRN")),
                 std::runtime_error);
}

// The linked list moves on only at a match. With {3, 3, 5}, package 3 takes the first 3, the
// second 3 then matches neither 5 nor 7, and the linked 5 is never reached. With {4, 5}, the
// missing package 4 blocks the 5 in the same way.
TEST(PreSelecaoGRF, WalksBothAscendingListsTogether) {
    struct Caso {
        std::vector<double> vinculados;
        std::vector<bool> marcados;
    };
    const Caso casos[] = {
        {{2, 5, 7}, {false, true, false, true, true}},
        // The same package for two layouts is ticked once; the walk then stalls on the duplicate.
        {{3, 3, 5}, {false, false, true, false, false}},
        {{4, 5}, {false, false, false, false, false}},
        {{}, {false, false, false, false, false}},
    };
    for (const Caso& c : casos) {
        std::vector<TPacoteGRF> pacotes;
        // The ids must ascend, as the walk never goes back to an earlier package.
        for (double id : {1, 2, 3, 5, 7}) pacotes.push_back({false, id, {}});
        PreSelecionaPacotesGRF(pacotes, c.vinculados);
        std::vector<bool> marcados;
        for (const TPacoteGRF& p : pacotes) marcados.push_back(p.selecionado);
        EXPECT_EQ(marcados, c.marcados);
    }
}

TEST_F(PacoteGRF, ListsComeFromTheLayoutsAndPackagesOfTheInLists) {
    const auto pacotes = BuscaPacotesGRF();
    ASSERT_EQ(pacotes.size(), 4u);
    EXPECT_EQ(pacotes[1].descricao, QStringLiteral("Fontes"));
    EXPECT_FALSE(pacotes[0].selecionado);

    LimpaClausulaIn(kChaveLayoutsGRF);
    GravaClausulaIn(kChaveLayoutsGRF, 11);
    GravaClausulaIn(kChaveLayoutsGRF, 10);
    const auto layouts = BuscaLayoutsUtilizadosGRF();
    ASSERT_EQ(layouts.size(), 2u);
    // Layout 10 comes first although 11 was stored first; order by description would have put
    // Gancheira ahead.
    EXPECT_EQ(layouts[0].descricao, QStringLiteral("Quarteio"));
    // Layout 10 gives 1 and layout 11 gives 1 and 3. The duplicate stays, and the ascending order
    // is what PreSelecionaPacotesGRF relies on.
    EXPECT_EQ(BuscaPacotesVinculadosGRF(), (std::vector<double>{1, 1, 3}));

    const auto arquivos = ArquivosDosPacotes({2, 1});
    // Files of package 1 precede those of package 2 whatever the order of the ids, and they arrive
    // ticked.
    EXPECT_EQ(Status(arquivos),
              (QStringList{u"LOGO.GRF:1:"_s, u"SELO.GRF:1:"_s, u"FONTE.GRF:1:"_s}));
    EXPECT_EQ(arquivos[2].descricaoPacote, QStringLiteral("Fontes"));
    EXPECT_TRUE(ArquivosDosPacotes({4}).empty());
}

TEST_F(PacoteGRF, SendingLogsEachFileAndRecordsTheSentOnes) {
    auto arquivos = ArquivosDosPacotes({1, 2, 3});
    arquivos[3].selecionado = false;  // SIF.GRF stays
    // A file gone from the database since the list was read fails alone.
    testDb.exec(QStringLiteral("delete from vorta_pcp.arquivos_grf where id_arquivos_grf = 11"));
    // Only SELO.GRF counts as failed; the unticked SIF.GRF is neither counted nor logged.
    EXPECT_EQ(Envia(arquivos, portaImpressora), 1);
    EXPECT_EQ(log, (QStringList{u"SUCESSO: Arquivo LOGO.GRF OK!"_s,
                                u"FALHA: Arquivo não encontrado. Arquivo SELO.GRF"_s,
                                u"SUCESSO: Arquivo FONTE.GRF OK!"_s}));
    // Success removes the tick and failure keeps it, so the files still to be sent remain
    // selected.
    EXPECT_EQ(Status(arquivos),
              (QStringList{u"LOGO.GRF:0:Enviado com sucesso!"_s, u"SELO.GRF:1:Falhou"_s,
                           u"FONTE.GRF:0:Enviado com sucesso!"_s, u"SIF.GRF:0:"_s}));
    // The printer receives on its own time, so the contents are compared only after both items
    // arrived.
    ASSERT_TRUE(impressora->impressora().AguardaItens(2, 5000));
    EXPECT_EQ(Etiquetas(), (QList<QByteArray>{"~DGR:LOGO.GRF,2,1,FF\r\n",
                                              QStringLiteral("~DYR:FONTE,A,T,1,,Ç\r\n").toUtf8()}));
    // A null in any column would make the joined text null and string_agg would skip the row, so
    // this also proves each column is filled.
    EXPECT_EQ(
        testDb.scalar(QStringLiteral("select string_agg(id_arquivos_grf || '/' || descricao_pacote "
                                     "|| '/' || nome_arquivo || '/' || "
                                     "usuario_impressao || '/' || estacao_trabalho || '/' || "
                                     "porta_impressao, ';' order by id_arquivos_grf_impressao) "
                                     "from vorta_pcp.arquivos_grf_impressao where data_impressao > "
                                     "localtimestamp - interval '1 minute'")),
        QStringLiteral("10/Logotipos/LOGO.GRF/postgres/ESTACAO_TESTE/%1;20/Fontes/FONTE.GRF/"
                       "postgres/ESTACAO_TESTE/%1")
            .arg(portaImpressora));
    // A missing file is reported in the log only, not through the error callback.
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(PacoteGRF, PortsThatCannotTakeGraphicsFailEveryFile) {
    auto arquivos = ArquivosDosPacotes({1});
    EXPECT_EQ(Envia(arquivos, QStringLiteral("GENERIC")), 2);
    // The error callback runs once for each file, in addition to the log line.
    EXPECT_EQ(erros, (QStringList{u"Porta inválida! (GENERIC)"_s, u"Porta inválida! (GENERIC)"_s}));
    EXPECT_EQ(log, (QStringList{u"FALHA: Porta inválida! (GENERIC). Arquivo LOGO.GRF"_s,
                                u"FALHA: Porta inválida! (GENERIC). Arquivo SELO.GRF"_s}));

    arquivos = ArquivosDosPacotes({1});
    // A path in a folder that does not exist cannot be opened, and this failure has its own log
    // text.
    EXPECT_EQ(Envia(arquivos, QStringLiteral("pasta/inexistente/impressora")), 2);
    EXPECT_EQ(log, (QStringList{u"FALHA: Acesso Negado. Arquivo LOGO.GRF"_s,
                                u"FALHA: Acesso Negado. Arquivo SELO.GRF"_s}));
    EXPECT_EQ(Status(arquivos), (QStringList{u"LOGO.GRF:1:Falhou"_s, u"SELO.GRF:1:Falhou"_s}));

    // Only the exact upper-case word is refused: "generic" is a file name like any other.
    arquivos = ArquivosDosPacotes({1});
    EXPECT_EQ(Envia(arquivos, QStringLiteral("generic")), 0);
    // Each file replaces the port file's content, so only the last one, SELO.GRF, is left.
    EXPECT_EQ(LeArquivo(Arquivo(QStringLiteral("generic"))), QByteArray("~DGR:SELO.GRF,2,1,00"));
    // The two rows come from this last sending; the four failures before it recorded nothing.
    EXPECT_EQ(
        testDb.scalar(QStringLiteral("select count(*) from vorta_pcp.arquivos_grf_impressao")),
        QStringLiteral("2"));
}
