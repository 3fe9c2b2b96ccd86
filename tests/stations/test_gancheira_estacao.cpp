// The hook-rack station on the stations' core: its label checks' differences, the hook rack
// started or continued with F6.

#include "tests/stations/EstacaoDemo.h"

namespace {

// Yesterday's carcass 7, side A, its needle point: what the hook-rack station weighs.
const QString kPonta7 = QStringLiteral("R0000004000407A2");

struct GancheiraDemo : EstacaoDemo {
    GancheiraDemo() { tipoEstacao = TTipoEstacao::Gancheira; }
};

}  // namespace

TEST_F(GancheiraDemo, EtiquetasRecusadasNaLeituraComOsTextosDaGancheira) {
    abre();
    const struct {
        QString codigo;
        QString mensagem;
        int painel;
    } casos[] = {
        {QStringLiteral("X0000004000407A2"),
         QStringLiteral("Operação não permitida! A Etiqueta Lida \"X0000004000407A2\" não é uma "
                        "etiqueta de Rastreabilidade válida!"),
         18},
        {QStringLiteral("R0000004000407C2"),
         QStringLiteral("\rOperação não permitida! O código da Banda da carcaça informada está "
                        "errado! São aceitos somente os valores: 1 ou 2 ou A ou B"),
         12},
        // Hind and front quarters are the quarter station's.
        {QStringLiteral("R0000004000407A1"),
         QStringLiteral("\rOperação não permitida! O tipo de carcaça informado está errado! É "
                        "aceito somente o valor: 2 (Ponta de Agulha)!"),
         12},
        {QStringLiteral("R0000004000407B3"),
         QStringLiteral("\rOperação não permitida! O tipo de carcaça informado está errado! É "
                        "aceito somente o valor: 2 (Ponta de Agulha)!"),
         12},
        {QStringLiteral("R0000009999999A2"),
         QStringLiteral("Operação não permitida! A matéria-prima \r não está cadastra na OP "
                        "1004!"),
         18},
    };
    for (const auto& c : casos) {
        tela.mensagens.clear();
        digita(c.codigo);
        ASSERT_EQ(tela.mensagens.size(), 1u) << qPrintable(c.codigo);
        EXPECT_EQ(tela.mensagens[0].texto, c.mensagem);
        EXPECT_EQ(tela.mensagens[0].tipo, Tipo::AlertaLinhas);
        EXPECT_EQ(tela.mensagens[0].tamanho, c.painel) << qPrintable(c.codigo);
        EXPECT_FALSE(estacao->Estado().Pesando) << qPrintable(c.codigo);
        EXPECT_FALSE(tela.produtoLiberado) << qPrintable(c.codigo);
        EXPECT_EQ(tela.dadosEtiqueta, QString());
    }
}

TEST_F(GancheiraDemo, PontaDeAgulhaAceitaArmaALeituraEPropoeOProduto) {
    abre();
    digita(kPonta7);
    EXPECT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    // The rack keeps the label in its field while the piece is weighed.
    EXPECT_EQ(tela.id, kPonta7);
    EXPECT_EQ(tela.dadosEtiqueta, QStringLiteral("Ponta de Agulha"));
    EXPECT_EQ(tela.produto, QStringLiteral("2005"));
    EXPECT_TRUE(tela.produtoLiberado);
    EXPECT_TRUE(estacao->Estado().Pesando);
    EXPECT_FALSE(estacao->Estado().erro);

    // The search needs a read label first.
    estacao->LimpaLeitura(false);
    tela.mensagens.clear();
    EXPECT_EQ(estacao->IniciaPesquisaProduto(), QString());
    ASSERT_EQ(tela.mensagens.size(), 1u);
    EXPECT_EQ(tela.mensagens[0].texto, QStringLiteral("É Necessário Informar a Etiqueta!"));
    EXPECT_FALSE(estacao->Estado().Pesando);

    // A product not found is cleared and stops the readings.
    digita(kPonta7);
    tela.mensagens.clear();
    tela.DefineTextoProduto(QStringLiteral("999999"));
    estacao->edtProdutoExit();
    ASSERT_FALSE(tela.mensagens.empty());
    EXPECT_EQ(tela.mensagens.back().texto, QStringLiteral("\rOperação não permitida! O produto  "
                                                          "não está cadastrado na \rOP 1004!"));
    EXPECT_EQ(tela.produto, QString());
    EXPECT_FALSE(estacao->Estado().Pesando);
}

TEST_F(GancheiraDemo, F6ComecaUmaGancheiraOuContinuaAQueEstaNaBalanca) {
    abre();
    const double antes =
        testDb.scalar(QStringLiteral("select last_value from vorta_pcp.sq_pallet")).toDouble();
    tela.DefineTextoProduto(QStringLiteral("2005"));
    estacao->btnGancheiraClick();
    // A new rack: the next pallet number, no pieces yet, the inputs unlocked and cleared.
    EXPECT_GE(estacao->gancheira().Pallet(), antes);
    EXPECT_EQ(tela.pallet, QString::number(static_cast<qint64>(estacao->gancheira().Pallet())));
    EXPECT_EQ(tela.contador, QStringLiteral("0"));
    EXPECT_TRUE(estacao->gancheira().IniciandoNovoPallet());
    EXPECT_TRUE(estacao->Estado().pesandoNovoPallet);
    EXPECT_DOUBLE_EQ(estacao->Estado().pesoGancheiraOLD, 0);
    EXPECT_TRUE(tela.enderecoETaraLiberados);
    EXPECT_TRUE(tela.produtoLiberado);
    EXPECT_EQ(tela.produto, QString());
    const double novo = estacao->gancheira().Pallet();

    // The scale still shows the last pallet's weight (within 0.1 kg): the operator is asked.
    tela.linhaPallet = TRegistro{};
    tela.linhaPallet.define(QStringLiteral("ID_PALLET"), 77);
    tela.linhaPallet.define(QStringLiteral("QTD_PECAS"), 3);
    tela.linhaPallet.define(QStringLiteral("PESO_LIQUIDO"), 30.45);
    tela.liquido = QStringLiteral("30.500");
    tela.tara = 2.0;
    tela.respostaPergunta = false;
    estacao->btnGancheiraClick();
    ASSERT_EQ(tela.mensagens.back().tipo, Tipo::Pergunta);
    EXPECT_EQ(tela.mensagens.back().texto,
              QStringLiteral("Possui Peso na Balança, Deseja Continuar com o Último Pallet "
                             "Pesado?"));
    EXPECT_DOUBLE_EQ(estacao->gancheira().Pallet(), novo);  // No: the rack stays

    tela.respostaPergunta = true;
    estacao->btnGancheiraClick();
    EXPECT_DOUBLE_EQ(estacao->gancheira().Pallet(), 77);
    EXPECT_EQ(tela.contador, QStringLiteral("3"));
    EXPECT_FALSE(estacao->gancheira().IniciandoNovoPallet());
    EXPECT_FALSE(estacao->Estado().pesandoNovoPallet);
    // The gross weight on the scale: tare field plus the weight shown.
    EXPECT_DOUBLE_EQ(estacao->Estado().pesoGancheiraOLD, 32.5);

    // Beyond the tolerance the scale carries something else: a new rack, no question.
    tela.mensagens.clear();
    tela.liquido = QStringLiteral("30.600");
    estacao->btnGancheiraClick();
    EXPECT_TRUE(tela.mensagens.empty());
    EXPECT_GT(estacao->gancheira().Pallet(), novo);
}

// The hook-rack list looks for 'T' orders on hanging-room lines and 'P' orders on the others;
// of two running orders the one of lowest priority number wins.
TEST_F(GancheiraDemo, OrdemAtivaPelaOrigemDoTipoDaLinha) {
    const struct {
        int linha;
        bool gancheira;
        QChar origem;
        int ordem;
    } casos[] = {
        {1, false, u'T', 1004},
        {1, true, u'T', 1004},
        {2, true, u'P', 2004},
        {2, false, u'T', 0},  // the quarter list finds no hanging-room order on a deboning line
    };
    for (const auto& c : casos) {
        const TContextoEstacao ctx = CarregaContextoEstacao(
            LeLinhaProducao(c.linha), DataHoraServidor().date(), NomeEstacao(), c.gancheira);
        EXPECT_EQ(PerfilEstacao(EstacaoDaLinha(ctx.linha, c.gancheira)).confirmacao.origemOrdem,
                  c.origem)
            << c.linha;
        EXPECT_EQ(ctx.id_tabela_pcp, c.ordem) << c.linha << ' ' << c.gancheira;
        EXPECT_EQ(ctx.ativa, c.ordem != 0);
    }
    // A second running 'P' order of higher priority (lower number) on the deboning line.
    testDb.exec(QStringLiteral(
        "insert into vorta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, origem, "
        "situacao, id_linha_producao, id_familia, prioridade, data_programacao, operacao) "
        "values (2005, 1, 'OP URGENTE', 'P', 'A', 2, 5, 0, current_date, 'P');"
        "insert into vorta_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, "
        "usuario) values (2005, 'A', now(), 'pesagem')"));
    EXPECT_EQ(LocalizaOrdemAtiva(2, u'P')->id_tabela_pcp, 2005);
    // The hook-rack list's parameters read the hook-rack layout's active flag.
    testDb.exec(
        QStringLiteral("update vorta_ven.layout_exp set ativo = 0 where id_layout_exp = 11"));
    EXPECT_EQ(LeParametrosProducao(1, true).valor(QStringLiteral("ATIVO_GANCHEIRA")).toInt(), 0);
    EXPECT_EQ(LeParametrosProducao(1, false).valor(QStringLiteral("ATIVO_GANCHEIRA")).toInt(), 1);
}

// A cancelled or closed order, or one of another company than the line's, is no running order:
// neither list opens a station on it, whatever its priority.
TEST_F(GancheiraDemo, OrdemCanceladaEncerradaOuDeOutraEmpresaNaoEAtiva) {
    testDb.exec(QStringLiteral(
        "insert into vorta_fis.empresa (codigo_empresa, razao_social) values (2, 'OUTRA');"
        "insert into vorta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, origem, "
        "situacao, id_linha_producao, id_familia, prioridade, data_programacao, operacao) "
        "values (2005, 1, 'OP URGENTE', 'P', 'A', 2, 5, 0, current_date, 'P');"
        "insert into vorta_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, "
        "usuario) values (2005, 'A', now(), 'pesagem')"));
    EXPECT_EQ(LocalizaOrdemAtiva(2, u'P')->id_tabela_pcp, 2005);
    const struct {
        const char* nome;
        QString muda;
    } casos[] = {
        {"cancelada", QStringLiteral("situacao = 'C'")},
        {"encerrada", QStringLiteral("data_encerramento = now()")},
        {"de outra empresa", QStringLiteral("codigo_empresa = 2")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        testDb.exec(
            QStringLiteral("update vorta_pcp.tabela_pcp set situacao = 'A', "
                           "data_encerramento = null, codigo_empresa = 1 "
                           "where id_tabela_pcp in (1004, 2005)"));
        testDb.exec(QStringLiteral("update vorta_pcp.tabela_pcp set %1 where id_tabela_pcp = 2005")
                        .arg(c.muda));
        EXPECT_EQ(LocalizaOrdemAtiva(2, u'P')->id_tabela_pcp, 2004);
        // The quarter list's line loses its only order the same way.
        testDb.exec(QStringLiteral("update vorta_pcp.tabela_pcp set %1 where id_tabela_pcp = 1004")
                        .arg(c.muda));
        for (const bool gancheira : {false, true}) {
            const TContextoEstacao ctx = CarregaContextoEstacao(
                LeLinhaProducao(1), DataHoraServidor().date(), NomeEstacao(), gancheira);
            EXPECT_FALSE(ctx.ativa) << gancheira;
            EXPECT_EQ(ctx.id_tabela_pcp, 0) << gancheira;
        }
    }
}

// The piece hung after the label was read and taken off before F5 (the rack back to its
// reference) takes the reading with it: the next piece is not stored under that label.
TEST_F(GancheiraDemo, PecaRetiradaAntesDaConfirmacaoPedeANovaLeitura) {
    Simulador balanca(kScaleSim, kBalancaDemo);
    Simulador leitor(kReaderSim, {});
    abre(&balanca, &leitor);
    estacao->btnGancheiraClick();  // F6: a new rack
    leitor.envia(kPonta7.toLatin1());
    ASSERT_TRUE(EsperaAte([&] { return tela.produto == QStringLiteral("2005"); }))
        << qPrintable(tela.textos().join(u'\n'));
    const double tara = tela.ValorTara().value_or(0);
    balanca.envia("settle 40 50");
    ASSERT_TRUE(EsperaAte([&] { return tela.lampada; })) << qPrintable(tela.bruto);

    // Off the rack: the scale back to the empty rack's weight.
    balanca.envia(QStringLiteral("settle %1 50").arg(tara, 0, 'f', 2).toLatin1());
    ASSERT_TRUE(EsperaAte([&] { return tela.id.isEmpty() && !tela.lampada; }))
        << qPrintable(tela.bruto);
    EXPECT_EQ(tela.mensagem, QStringLiteral("A peça saiu da balança antes da confirmação. Leia a "
                                            "etiqueta novamente."));
    EXPECT_FALSE(estacao->Estado().Pesando);
    balanca.envia("settle 38 50");
    tela.ClicaConfirma();  // F5: the button is off
    EXPECT_EQ(tela.confirmacoes, 0);
    EXPECT_EQ(pesagensDaPeca(4000407, 2, 1), 0);

    // Read again: the piece on the rack is the reading's and F5 stores its own weight.
    leitor.envia(kPonta7.toLatin1());
    ASSERT_TRUE(EsperaAte([&] { return tela.lampada && tela.bruto == QStringLiteral("38.000"); }))
        << qPrintable(tela.bruto);
    tela.ClicaConfirma();
    EXPECT_EQ(tela.confirmacoes, 1);
    EXPECT_EQ(pesagensDaPeca(4000407, 2, 1), 1) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_NEAR(testDb
                    .scalar(QStringLiteral("select peso from vorta_pcp.quarteio where "
                                           "id_registro_abate = 4000407 and tipo_peca = 2"))
                    .toDouble(),
                38 - tara, 0.0005);
}
