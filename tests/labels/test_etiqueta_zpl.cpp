// Template layouts: the parameter list, placeholder filling and ImprimeEtiquetaZPL on a real
// database, printing to the virtual printer over loopback.

#include "core/Query.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/U_SaidaImpressora.h"
#include "tests/labels/FixtureEtiquetas.h"

namespace {

// Checks how a stored layout becomes printer data: which template is chosen, how a row's columns
// fill it, and which message a failure carries. A printing test stores a layout, builds its
// parameters with Lista and calls Imprime, which turns a raised error into text that can be
// compared. What reached the printer is then read with Etiquetas, and the recorded uses with
// UsosLayout. Labels arrive over a socket, so a test waits with AguardaItens before it reads them.
// Fill skips layouts and printer and exercises the placeholder rules alone, and the parameter list
// test needs no fixture.
class EtiquetaZPL : public FixtureEtiquetas {
protected:
    void SetUp() override {
        FixtureEtiquetas::SetUp();
        testDb.exec(
            QStringLiteral("insert into vorta_fis.empresa (codigo_empresa, razao_social) values "
                           "(1, 'Frigorífico')"));
        // Called before a test prints anything, because the tests compare UsosLayout with totals
        // counted from zero.
        ContaUsosLayout();
    }

    // Prints and returns the message of the error raised, or empty when it printed.
    QString Imprime(const TParametrosEtiquetaList& lista, double layout, const QString& fixa = {},
                    const QString& resolucao = {}, const QString& porta = {}) {
        // An empty porta stands for the fixture's printer, so an empty port name cannot be tested
        // through this helper. A false return also gives an empty string, but EXPECT_TRUE has by
        // then marked the test as failed.
        try {
            EXPECT_TRUE(ImprimeEtiquetaZPL(lista, porta.isEmpty() ? portaImpressora : porta, fixa,
                                           layout, resolucao));
            return {};
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    }

    // Only row 0 of the result is used, so a case's select needs to give at least one row. The
    // statement runs on the database, which makes column names and value types the real ones: an
    // unquoted name arrives in lower case.
    QString Fill(const QString& modelo, const QString& select) {
        const ResultSet linhas = DatabaseByName(kDataBase).Execute(select);
        return PreencheModeloEtiqueta(modelo, linhas, 0);
    }

    // Add takes a pointer, while the elements of an initializer_list are const and end with the
    // calling expression. Each one is therefore copied to the heap first.
    static TParametrosEtiquetaList Lista(std::initializer_list<TParametrosEtiqueta> itens) {
        TParametrosEtiquetaList lista;
        for (const TParametrosEtiqueta& p : itens) lista.Add(new TParametrosEtiqueta(p));
        return lista;
    }
};

}  // namespace

TEST(TParametrosEtiquetaList, FirstMatchWithoutRegardToCaseInOrderOfAddition) {
    TParametrosEtiquetaList lista;
    // Add returns the zero-based position of the new item. A name that differs from an earlier one
    // only by case is appended, not merged, which is why the next call gives 1.
    EXPECT_EQ(lista.Add(new TParametrosEtiqueta{QStringLiteral("Peso"), 1.5, FieldType::Float}), 0);
    EXPECT_EQ(lista.Add(new TParametrosEtiqueta{QStringLiteral("PESO"), 2.5, FieldType::Float}), 1);
    EXPECT_EQ(lista.Add(new TParametrosEtiqueta{QStringLiteral("ação"), QStringLiteral("x"),
                                                FieldType::Text}),
              2);
    EXPECT_EQ(lista.Count(), 3);
    // Both Peso and PESO match here, and the earlier one wins with 1.5. The later item can still
    // be reached by position, as Items(1) shows.
    EXPECT_EQ(lista.GetParam(QStringLiteral("peso"))->valor, QVariant(1.5));
    // The accented letters make this more than an ASCII comparison: Ç and Ã must fold to ç and ã
    // for the name to be found.
    EXPECT_EQ(lista.Params(QStringLiteral("AÇÃO"))->valor, QVariant(QStringLiteral("x")));
    EXPECT_EQ(lista.Items(1)->valor, QVariant(2.5));
    // An unknown name gives a null pointer and raises nothing, so a caller has to test the result
    // before using it.
    EXPECT_EQ(lista.GetParam(QStringLiteral("tara")), nullptr);
}

// Columns are applied one after another in select order, each to the text the previous ones left.
// A lower-case column name is searched in capitals, and a name holding capitals as written. Once
// that form is found, its other spellings are replaced too. With '<<B>>' as a and 'y' as b, "<<A>>
// <<b>>" first becomes "<<B>> <<b>>"; the capital form now exists, so b replaces both and gives "y
// y".
TEST_F(EtiquetaZPL, PlaceholdersFollowTheirOrderedCaseRules) {
    struct Caso {
        const char* modelo;
        const char* select;
        const char* esperado;
    };
    // A null value empties its placeholder, while a placeholder without a column stays in the
    // text. Numbers lose trailing zeros and the sign of zero, and the 21-digit integer must come
    // through with its digits intact, which a double could not hold. The UNICODE form reads four
    // hex digits per character, low byte first, so 4100 becomes A. When two columns share a name,
    // the first uses up the placeholders, and the second only acts if the first one's value
    // brought a new one.
    const Caso casos[] = {
        // Searched case-sensitively, replaced without regard to case.
        {"P=<<peso>>", "select 12.5 as peso", "P=<<peso>>"},
        {"<<PESO>>|<<Peso>>|<<peso>>", "select 12.5 as peso", "12.5|12.5|12.5"},
        {"[<<NADA>>][<<X>>]", "select null::text as x", "[<<NADA>>][]"},
        {"<<UNICODE NOME>>/<<NOME>>", "select '410042004300' as nome", "ABC/410042004300"},
        {"<<unicode NOME>>", "select '410042004300' as nome", "<<unicode NOME>>"},
        // A value holding a later column's placeholder is replaced by that column; not backwards.
        {"<<A>>", "select '<<B>>' as a, 'x' as b", "x"},
        {"<<A>>", "select 'x' as b, '<<B>>' as a", "<<B>>"},
        // Unformatted values as the workstation writes them; quoted names keep their case.
        {"<<N>> <<I>> <<D>> <<T>>",
         "select 12.50::numeric(6,2) as n, 7 as i, date '2026-12-15' as d, timestamp '2026-12-15 "
         "10:20:30' as t",
         "12.5 7 15/12/2026 15/12/2026 10:20:30"},
        {"<<A>> <<B>> <<C>> <<D>> <<E>>",
         "select -0.50 as a, 100.000 as b, -0.0 as c, 123456789012345678901 as d, 0.1::float8 as e",
         "-0.5 100 0 123456789012345678901 0.1"},
        {"<<MIXED>>", "select 'v' as \"Mixed\"", "<<MIXED>>"},
        {"<<Mixed>> <<MIXED>>", "select 'v' as \"Mixed\"", "v v"},
        // Of two names equal but for case, the first column found as written takes them all.
        {"<<MIXED>> <<Mixed>>", "select 'v' as \"Mixed\", 'w' as mixed", "v v"},
        {"<<MIXED>> <<mixed>>", "select 'v' as \"Mixed\", 'w' as mixed", "w w"},
        // Repeats, names that begin other names, duplicate columns, unknown and broken forms.
        {"<<C1>><<C10>>-<<C1>>0 <<C1>", "select 'a' as c1, 'b' as c10", "ab-a0 <<C1>"},
        {"<<C10>><<C1>>", "select 'b' as c10, 'a' as c1", "ba"},
        {"<<A>>|<<A>>", "select 'x' as a, 'y' as a", "x|x"},
        {"<<A>>", "select '<<A>>' as a, 'y' as a", "y"},
        {"<<>> <<B>> << A>> <<A >> <A>> <<A>", "select 'x' as a",
         "<<>> <<B>> << A>> <<A >> <A>> <<A>"},
        {"<<<A>>> <<<<A>>", "select 'x' as a", "<x> <<x"},
        // A value is not searched again for its own column, but is for the later ones, and can
        // make a placeholder with the text around it.
        {"<<A>>", "select '<<a>>' as a", "<<a>>"},
        {"<<A>> <<b>>", "select '<<B>>' as a, 'y' as b", "y y"},
        {"<<<<A>>>>", "select 'B' as a, 'z' as b", "z"},
        {"<<<<B>>>>", "select 'z' as a, 'A' as b", "<<A>>"},
        {"<<<<A>><<B>>>>", "select 'C' as a, '' as b, 'z' as c", "z"},
        {"<<A>>B>>", "select '<<' as a, 'x' as b", "x"},
        {"<<<A>><B>> <<B><<A>>>", "select '' as a, 'x' as b", "x x"},
        // Decoded values: a plain value or a decoded one may bring placeholders for later
        // columns; one made from the text around a value is only decoded when the text already
        // held the decoded form.
        {"<<UNICODE N>> <<unicode N>>", "select '4100' as n", "A A"},
        {"<<A>>", "select '<<UNICODE B>>' as a, '4100' as b", "A"},
        {"<<UNICODE A>>", "select '3C003C0043003E003E00' as a, 'c' as c", "c"},
        {"<<UNI<<A>> B>>", "select 'CODE' as a, '4100' as b", "<<UNICODE B>>"},
        {"<<UNICODE X>><<UNI<<A>> B>>", "select 'CODE' as a, '4100' as b", "<<UNICODE X>>A"},
        {"<<UNICODE X>><<UNICODE N><<B>>>", "select null as b, '4100' as n", "<<UNICODE X>>A"},
        {"<<UNICODE A>><<UNI<<B>> C>>", "select '4100' as a, 'CODE' as b, '4200' as c",
         "A<<UNICODE C>>"},
        {"<<UNICODE N>>", "select 'p' as \"UNICODE N\", '4100' as n", "p"},
        {"<<UNICODE N>>", "select '4100' as n, 'p' as \"UNICODE N\"", "A"},
        // Names holding the placeholder's own marks.
        {"<<A>>>|<<A>>", "select 'v' as \"A>\", 'w' as a", "v|w"},
        {"<<A>>>|<<A>>", "select 'w' as a, 'v' as \"A>\"", "w>|w"},
        {"<<<A>>|<<A>>", "select 'v' as \"<A\", 'w' as a", "v|w"},
    };
    // The expectation does not stop the loop, so one run reports each failing case, identified by
    // its template.
    for (const Caso& c : casos)
        EXPECT_EQ(Fill(QString::fromUtf8(c.modelo), QString::fromUtf8(c.select)),
                  QString::fromUtf8(c.esperado))
            << c.modelo;
}

TEST_F(EtiquetaZPL, EveryRowIsALabelFromAFreshTemplateAndRecordsItsUse) {
    InsereLayoutModelo(
        20,
        QStringLiteral(
            "select n, 'Ação ' || n as texto from generate_series(1, :ULTIMO) n order by n"),
        QStringLiteral("^XA^FD<<N>> <<TEXTO>>^FS^XZ"));
    // The statement says :ULTIMO and the parameter is called ultimo, so this also covers binding
    // without regard to case. The value 3 makes generate_series return three rows.
    const auto lista = Lista({{QStringLiteral("ultimo"), 3, FieldType::Integer}});
    EXPECT_EQ(Imprime(lista, 20), QString());
    ASSERT_TRUE(impressora->impressora().AguardaItens(3, 5000));
    // If row 1 were filled into the template itself, no placeholder would be left for rows 2 and 3
    // and they would repeat its text. Three different labels show that each row starts from the
    // stored template.
    EXPECT_EQ(Etiquetas(), (QList<QByteArray>{"^XA^FD1 Ação 1^FS^XZ", "^XA^FD2 Ação 2^FS^XZ",
                                              "^XA^FD3 Ação 3^FS^XZ"}));
    EXPECT_EQ(UsosLayout(20), 3);

    // No row: nothing printed, nothing recorded, still true.
    const auto vazia = Lista({{QStringLiteral("ULTIMO"), 0, FieldType::Integer}});
    EXPECT_EQ(Imprime(vazia, 20), QString());
    EXPECT_EQ(UsosLayout(20), 3);
    EXPECT_EQ(Etiquetas().size(), 3);
}

TEST_F(EtiquetaZPL, ResolutionOfTheWorkstationChoosesTheTemplate) {
    // Each template carries its own resolution as text, so the bytes received tell which one was
    // chosen. The statement returns two rows, so a successful print gives two labels.
    InsereLayoutModelo(21, QStringLiteral("select 'x' as x from generate_series(1, 2)"),
                       QStringLiteral("^XA203^XZ"), QStringLiteral("^XA300^XZ"),
                       QStringLiteral("^XA600^XZ"));
    // Layout 22 has no 300 dpi template. With the station set to code 2 this has to fail, without
    // falling back to the 203 dpi one.
    InsereLayoutModelo(22, QStringLiteral("select 1 as x"), QStringLiteral("^XA203^XZ"), QString());
    const TParametrosEtiquetaList lista;
    struct Caso {
        const char* resolucaoEstacao;  // null: no settings row
        const char* argumento;
        int layout;
        const char* erro;
        QList<QByteArray> etiquetas;
    };
    const Caso casos[] = {
        {nullptr, "", 21, "", {"^XA203^XZ", "^XA203^XZ"}},
        {"2", "", 21, "", {"^XA300^XZ", "^XA300^XZ"}},
        {"3", "", 21, "", {"^XA600^XZ", "^XA600^XZ"}},
        {"3", "1", 21, "", {"^XA203^XZ", "^XA203^XZ"}},
        {"2",
         "",
         22,
         "O campo Código ZPL 300 dpi do Layout Etiqueta (22) está vazio. Por favor verifique.",
         {}},
        // An unknown code selects no template: nothing is sent, each row's use is recorded.
        {"", "", 21, "", {}},
    };
    // Running total of the uses expected for layout 21, never reset between cases. Five of the six
    // cases use that layout with two rows each, so it ends at 10.
    int usos = 0;
    for (const Caso& c : casos) {
        // Each case starts without a settings row, otherwise the previous case's code would still
        // be in force.
        testDb.exec(QStringLiteral("delete from vorta_pcp.parametro_balanca"));
        // A null pointer and an empty string are different cases: without a row the 203 dpi
        // template is used, while a row with an empty code selects none.
        if (c.resolucaoEstacao)
            testDb.exec(
                QStringLiteral(
                    "insert into vorta_pcp.parametro_balanca (id_parametro_balanca, "
                    "codigo_empresa, "
                    "estacao, resolucao_impressora_zebra) values (1, 1, 'ESTACAO_TESTE', '%1')")
                    .arg(QString::fromLatin1(c.resolucaoEstacao)));
        // The printer keeps what it received in earlier cases, so only the labels after this
        // position belong to the current one.
        const qsizetype antes = Etiquetas().size();
        EXPECT_EQ(Imprime(lista, c.layout, {}, QString::fromLatin1(c.argumento)),
                  QString::fromUtf8(c.erro))
            << c.resolucaoEstacao;
        // A case that expects no label has nothing to wait for. In the others ASSERT stops the
        // test, so the comparison does not run on a partial list.
        if (!c.etiquetas.isEmpty()) {
            ASSERT_TRUE(impressora->impressora().AguardaItens(antes + c.etiquetas.size(), 5000));
        }
        EXPECT_EQ(Etiquetas().mid(antes), c.etiquetas) << c.resolucaoEstacao;
        // Layout 21 counts two uses even in the last case, where no template is selected and
        // nothing is sent. The failing case with layout 22 must leave this total unchanged.
        if (c.layout == 21) usos += 2;
        EXPECT_EQ(UsosLayout(21), usos);
    }
}

TEST_F(EtiquetaZPL, FailuresCarryTheirMessagesInOrder) {
    // Both the statement and the template are blank here, and the expected message is the one
    // about the statement, which fixes the order of the two checks. Text made only of spaces
    // counts as empty.
    InsereLayoutModelo(30, QStringLiteral("  "), QString());
    // The 300 dpi template is filled in, but without a settings row the 203 dpi one is needed, so
    // its absence is what gets reported.
    InsereLayoutModelo(31, QStringLiteral("select 1 as x"), QStringLiteral(" "),
                       QStringLiteral("^XA^XZ"));
    // Would fail with a division by zero if it ran before the parameter check.
    InsereLayoutModelo(32, QStringLiteral("select 1/0 as x where :LOTE = :Foo"),
                       QStringLiteral("^XA<<X>>^XZ"));
    InsereLayoutModelo(33, QStringLiteral("select :ID as x"), QStringLiteral("^XA<<X>>^XZ"));
    // This layout exists but is not stored as a template. It must give the same "não localizado"
    // message as number 99, which is not stored at all.
    InsereLayoutCampos(34, QStringLiteral("select 1 as x"));
    struct Caso {
        int layout;
        TParametrosEtiquetaList lista;
        QString fixa;
        QString erro;
    };
    std::vector<Caso> casos;
    casos.push_back(
        {99, {}, {}, QStringLiteral("Layout Etiqueta (99) não localizado. Por favor verifique.")});
    casos.push_back(
        {34, {}, {}, QStringLiteral("Layout Etiqueta (34) não localizado. Por favor verifique.")});
    casos.push_back(
        {30,
         {},
         {},
         QStringLiteral(
             "O campo Comando SQL do Layout Etiqueta (30) está vazio. Por favor verifique.")});
    casos.push_back({31,
                     {},
                     {},
                     QStringLiteral("O campo Código ZPL 203 dpi do Layout Etiqueta (31) está "
                                    "vazio. Por favor verifique.")});
    // The parameter lote satisfies :LOTE despite the case, so only Foo is missing, and the message
    // spells it as the statement does.
    casos.push_back({32,
                     Lista({{QStringLiteral("lote"), 1, FieldType::Float}}),
                     {},
                     QStringLiteral("Parâmetro (Foo) informado no SQL do Layout de Etiqueta (32) "
                                    "não previsto na Rotina de Impressão")});
    casos.push_back(
        {33,
         Lista({{QStringLiteral("ID"), QStringLiteral("abc"), FieldType::Float}}),
         {},
         QStringLiteral("Atenção Problemas no parâmetro ID com valor abc e tipo de dados 6")});
    // The text has the form of a date but names a day that does not exist, so checking its shape
    // alone would not reject it. The number closing the message follows the parameter's type: 6
    // for Float above, 11 for DateTime here.
    casos.push_back(
        {33,
         Lista({{QStringLiteral("ID"), QStringLiteral("31/02/2026"), FieldType::DateTime}}),
         {},
         QStringLiteral(
             "Atenção Problemas no parâmetro ID com valor 31/02/2026 e tipo de dados 11")});
    // The fixed statement is checked against the list built for the layout's own statement.
    casos.push_back({33, Lista({{QStringLiteral("ID"), 5, FieldType::Float}}),
                     QStringLiteral("select :OUTRO as x"),
                     QStringLiteral("Parâmetro (OUTRO) informado no SQL do Layout de Etiqueta (33) "
                                    "não previsto na Rotina de Impressão")});
    // The printed layout number does not identify a case by itself, since 33 appears three times;
    // the expected message tells those apart.
    for (const Caso& c : casos) EXPECT_EQ(Imprime(c.lista, c.layout, c.fixa), c.erro) << c.layout;
    EXPECT_TRUE(Etiquetas().isEmpty());
    // Counts cannot be negative, so a sum of zero means that neither layout had a use recorded.
    EXPECT_EQ(UsosLayout(32) + UsosLayout(33), 0);
}

TEST_F(EtiquetaZPL, FixedStatementAndBoundValuesReachTheLabel) {
    InsereLayoutModelo(40, QStringLiteral("select 'layout' as origem, :ID as id"),
                       QStringLiteral("^XA<<ORIGEM>> <<ID>>^XZ"));
    // SOBRA appears in neither statement and must be ignored. Only the opposite case, a statement
    // naming a parameter the list lacks, is an error.
    const auto lista = Lista({{QStringLiteral("ID"), 42, FieldType::Float},
                              {QStringLiteral("SOBRA"), 1, FieldType::Float}});
    EXPECT_EQ(Imprime(lista, 40), QString());
    // The fixed statement replaces the layout's own, but the template still comes from layout 40.
    // The bound 42 plus 1 prints as 43, with no decimal part although the parameter is a Float.
    EXPECT_EQ(Imprime(lista, 40, QStringLiteral("select 'fixa' as origem, :id + 1 as id")),
              QString());
    ASSERT_TRUE(impressora->impressora().AguardaItens(2, 5000));
    EXPECT_EQ(Etiquetas(), (QList<QByteArray>{"^XAlayout 42^XZ", "^XAfixa 43^XZ"}));
}

TEST_F(EtiquetaZPL, AnUnreachablePrinterFailsWithThePortMessageAfterNothingWasSent) {
    InsereLayoutModelo(41, QStringLiteral("select 1 as x"), QStringLiteral("^XA<<X>>^XZ"));
    // Kept in a variable because the same port text must reappear inside the expected message.
    const QString porta = PortaFechada();
    const TParametrosEtiquetaList lista;
    EXPECT_EQ(
        Imprime(lista, 41, {}, {}, porta),
        QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta));
    // The statement has a row to print, but failing to open the port must leave no use recorded
    // for it.
    EXPECT_EQ(UsosLayout(41), 0);
}
