// The stations' label jobs: the item labels each station builds from its parameters, and the
// hook-rack stations' pallet labels, on the label generator's fixture.

#include "labels/U_GeraEtiquetaProducao.h"
#include "stations/U_EtiquetaEstacao.h"
#include "tests/labels/FixtureEtiquetas.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Runs the two label entry points, Imprime_Etiquetas and ImprimeEtiquetaPallet, against a station
// context made of recording lambdas. SetUp stores layouts whose SQL echoes the bound parameters
// into the label, so the bytes reaching the printer show which values were used. The callbacks
// write to eventos and alertas, which gives each test the order of the calls and the exact
// warnings. Printing is asynchronous, so the tests wait for the jobs before comparing labels.
class Estacao : public FixtureEtiquetas {
protected:
    void SetUp() override {
        FixtureEtiquetas::SetUp();
        // Two companies keep the sources apart: 4 is the line's company set in Contexto, 1 the
        // connected one in the pallet test.
        testDb.exec(
            QStringLiteral("insert into vorta_fis.empresa (codigo_empresa, razao_social) values "
                           "(1, 'Frigorífico'), (4, 'Filial')"));
        // concat_ws skips nulls, so the coalesce keeps a missing pallet visible as "-": lot 17,
        // language 2, company 4 and no pallet end in "17/2/4/-".
        InsereLayoutModelo(
            60,
            QStringLiteral("select concat_ws('/', :NUMERO_CAIXA::text, :ID_LOTE_ENTRADA::text, "
                           ":ID_IDIOMA::text, :CODIGO_EMPRESA::text, "
                           "coalesce(:ID_PALLET::text, '-')) as t"),
            QStringLiteral("^XA<<T>>^XZ"));
        testDb.exec(QStringLiteral(
            "update vorta_ven.layout_exp set descricao = 'Item' where id_layout_exp = 60"));
        // With || a single null makes the whole text null, so "33/1" appears only when both pallet
        // and company are bound.
        InsereLayoutModelo(
            61, QStringLiteral("select :ID_PALLET::text || '/' || :CODIGO_EMPRESA::text as t"),
            QStringLiteral("^XAG <<T>>^XZ"));
    }

    // The lambdas capture the fixture by pointer, so the context must not outlive the test;
    // parametros is copied into its lambda.
    TEstacaoEtiqueta Contexto(TTipoEstacao tipo, TParametrosEtiquetaEstacao parametros) {
        TEstacaoEtiqueta e;
        e.tipo = tipo;
        e.codigoEmpresaLinha = 4;
        e.reabreParametros = [this, parametros](const QVariant& empresa) {
            eventos << QStringLiteral("parametros %1").arg(empresa.toString());
            return parametros;
        };
        e.portaImpressora = [this] { return portaImpressora; };
        // Answers CX9 whatever column is asked, so only the logged name tells "grade etiqueta"
        // from "grade NUMERO_CAIXA".
        e.valorLinhaAtual = [this](const QString& coluna) {
            eventos << QStringLiteral("grade ") + coluna;
            return QVariant(QStringLiteral("CX9"));
        };
        e.limpaBuffersBalanca = [this] { eventos << QStringLiteral("limpa balança"); };
        // The closing bar makes a trailing blank in the text visible, which is where the stations'
        // inactive-layout messages differ. The text is substituted last, so a percent sign in it
        // is not taken for a placeholder.
        e.alerta = [this](const QString& texto, int tamanho) {
            alertas << QStringLiteral("%1|%2|").arg(tamanho).arg(texto);
        };
        return e;
    }

    QStringList eventos;
    QStringList alertas;
};

}  // namespace

TEST_F(Estacao, ItemLabelsDifferPerStationOnlyByTheirData) {
    // An inactive layout paired with a parameter flag of 1 below; layout 60 with flag 0 is the
    // reverse, so the cases show which of the two each station obeys.
    testDb.exec(
        QStringLiteral("insert into vorta_ven.layout_exp (id_layout_exp, descricao, ativo) values "
                       "(62, 'Inativo', 0)"));
    struct Caso {
        TTipoEstacao tipo;
        TParametrosEtiquetaEstacao parametros;
        double segundaVia;
        QStringList eventos;
        QString alerta;
        QByteArray etiqueta;
    };
    const QVariant nulo;
    // The first two parameters are the item layout and its flag, the last two the pallet layout
    // and its flag. A missing layout stops before the scale buffers are cleared, an inactive one
    // after.
    const Caso casos[] = {
        {TTipoEstacao::Quarteio,
         {nulo, 1, 61, 1},
         0,
         {u"parametros 4"_s},
         u"15|É necessário configurar o Layout de Etiqueta do Quarteio no Cadastro de Parâmetros de "_s
         u"Produção!!!|"_s,
         {}},
        // The quarter station asks the layout itself; the hook-rack stations read ativo_quarteio.
        {TTipoEstacao::Quarteio,
         {62, 1, nulo, nulo},
         0,
         {u"parametros 4"_s, u"limpa balança"_s},
         u"15|O Layout (62) encontra-se inativo! Por favor, verifique!|"_s,
         {}},
        {TTipoEstacao::Gancheira,
         {60, 0, nulo, nulo},
         0,
         {u"parametros 4"_s, u"limpa balança"_s},
         u"15|O Layout (60) encontra-se inativo! Por favor, verifique! |"_s,
         {}},
        {TTipoEstacao::CorteMenor,
         {60, 0, nulo, nulo},
         0,
         {u"parametros 4"_s, u"limpa balança"_s},
         u"15|O Layout (60) encontra-se inativo! Por favor, verifique! |"_s,
         {}},
        {TTipoEstacao::Quarteio,
         {60, 0, nulo, nulo},
         0,
         {u"parametros 4"_s, u"limpa balança"_s},
         {},
         "^XAISENTO/17/2/4/-^XZ"},
        // A second copy takes the box number from the station's own grid column.
        {TTipoEstacao::Quarteio,
         {60, 1, nulo, nulo},
         1,
         {u"parametros 4"_s, u"limpa balança"_s, u"grade NUMERO_CAIXA"_s},
         {},
         "^XACX9/17/2/4/-^XZ"},
        {TTipoEstacao::Gancheira,
         {60, 1, nulo, nulo},
         1,
         {u"parametros 4"_s, u"limpa balança"_s, u"grade etiqueta"_s},
         {},
         "^XACX9/17/2/4/-^XZ"},
        {TTipoEstacao::CorteMenor,
         {60, 1, nulo, nulo},
         1,
         {u"parametros 4"_s, u"limpa balança"_s, u"grade NUMERO_CAIXA"_s},
         {},
         "^XACX9/17/2/4/-^XZ"},
    };
    for (const Caso& c : casos) {
        eventos.clear();
        alertas.clear();
        // The printer's list grows from case to case, so only what follows this count belongs to
        // the current one.
        const qsizetype antes = Etiquetas().size();
        const bool criou =
            Imprime_Etiquetas(Contexto(c.tipo, c.parametros), 17, 2, c.segundaVia, 3);
        // Waiting also matters for the refusals: a label still on its way would otherwise escape
        // the size check below.
        AguardaJobs();
        EXPECT_EQ(criou, c.alerta.isEmpty());
        EXPECT_EQ(eventos, c.eventos) << c.alerta.toStdString();
        EXPECT_EQ(alertas, c.alerta.isEmpty() ? QStringList() : QStringList{c.alerta});
        if (!c.etiqueta.isEmpty()) {
            // The wait takes the total received, not the number of new labels, hence antes + 1.
            ASSERT_TRUE(impressora->impressora().AguardaItens(antes + 1, 5000));
            EXPECT_EQ(Etiquetas().mid(antes), QList<QByteArray>{c.etiqueta});
        } else {
            EXPECT_EQ(Etiquetas().size(), antes);
        }
    }
    EXPECT_TRUE(mensagens.empty());
}

TEST_F(Estacao, HookRackLabelsTakeThePalletAndTheConnectedCompany) {
    // Differs from the line's company 4, so the "/1" on the label can only come from the
    // connection.
    dm.SetEmpresa(1);
    const QVariant nulo;
    // A valid item layout does not stand in for the missing pallet layout.
    EXPECT_FALSE(ImprimeEtiquetaPallet(Contexto(TTipoEstacao::Gancheira, {60, 1, nulo, 1}), 33));
    EXPECT_FALSE(ImprimeEtiquetaPallet(Contexto(TTipoEstacao::CorteMenor, {60, 1, 61, 0}), 33));
    EXPECT_EQ(alertas,
              (QStringList{u"15|É necessário configurar o Layout de Etiqueta da Gancheira!!!|"_s,
                           u"15| O Layout (61) encontra-se inativo! Por favor, verifique! |"_s}));
    // The reverse of the first call: the item half is null and the pallet label still prints.
    EXPECT_TRUE(ImprimeEtiquetaPallet(Contexto(TTipoEstacao::Gancheira, {nulo, nulo, 61, 1}), 33));
    AguardaJobs();
    ASSERT_TRUE(impressora->impressora().AguardaItens(1, 5000));
    EXPECT_EQ(Etiquetas(), QList<QByteArray>{"^XAG 33/1^XZ"});
    // The scale port is left alone, and the quarter station has no hook-rack labels.
    EXPECT_FALSE(eventos.contains(QStringLiteral("limpa balança")));
    // All four parameters are filled in, so it is the station type alone that raises the
    // exception.
    EXPECT_THROW(ImprimeEtiquetaPallet(Contexto(TTipoEstacao::Quarteio, {60, 1, 61, 1}), 33),
                 std::logic_error);
}
