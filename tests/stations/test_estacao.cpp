// A quarter station run headless on the demo plant: what an operator's label, product, address
// and scale do to it, with the workstation's simulators on pseudo-terminals.

#include "tests/stations/EstacaoDemo.h"

#include <QScopeGuard>

namespace {

TEST_F(EstacaoDemo, AbreComOsParametrosDaPlantaESemAvisos) {
    abre();
    EXPECT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(tela.ordemProducao, QStringLiteral("1004"));
    EXPECT_EQ(tela.endereco.toInt(), 101);
    EXPECT_EQ(tela.enderecos, 7);  // the active addresses of the production chambers
    EXPECT_EQ(estacao->endereco().CodigoAlmoxarifado(), 10);
    EXPECT_TRUE(tela.botoesEtiqueta);
    EXPECT_TRUE(estacao->ProcessoEtiqueta());
    EXPECT_TRUE(tela.pesagemAberta);
    EXPECT_TRUE(estacao->Estado().Nova_Pesagem);
    EXPECT_FALSE(estacao->Estado().Pesando);  // until a label and a product are accepted
}

TEST_F(EstacaoDemo, SemParametrosAvisaEAbreAssimMesmo) {
    contexto.linha.define(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO"), QVariant());
    contexto.parametros.define(QStringLiteral("LIMITE_PESO_MINIMO_QUARTEIO"), 0);
    contexto.parametros.define(QStringLiteral("TIPO_MOV_QUARTEIO_ENTRADA"), QVariant());
    testDb.exec(QStringLiteral("update vorta_ven.layout_exp set ativo = 0"));
    abre();
    estacao->FormShow();
    const QStringList t = tela.textos();
    ASSERT_EQ(t.size(), 4) << qPrintable(t.join(u'\n'));
    EXPECT_EQ(t[0], QStringLiteral("É necessário informar o Almoxarifado de Produção no Cadastro "
                                   "de Linha de Produção! "));
    EXPECT_EQ(t[1], QStringLiteral("Limite de Peso Mínimo muito baixo (0.00 %) informado nos "
                                   "Parâmetros de Produção(Pesagem Quarteio)!\rA abertura de "
                                   "Novas Pesagens pode demorar mais tempo com valores baixos."));
    EXPECT_EQ(tela.mensagens[1].tamanho, 18);
    EXPECT_TRUE(t[2].startsWith(QStringLiteral("É necessário informar o Tipo de Movimento")));
    EXPECT_TRUE(t[3].startsWith(QStringLiteral("O Layout (")) && t[3].contains(u"inativo"));
}

// Reading-time checks: each refusal has its message, resets the reading and proposes nothing.
TEST_F(EstacaoDemo, EtiquetasRecusadasNaLeitura) {
    abre();
    const struct {
        QString codigo;
        QString mensagem;
    } casos[] = {
        {QStringLiteral("X0000004000407A1"),
         QStringLiteral("\rOperação não permitida! A Etiqueta Lida \"X0000004000407A1\" não é uma "
                        "etiqueta de Rastreabilidade válida!")},
        {QStringLiteral("\x01R000004000407A1"),
         QStringLiteral("\rOperação não permitida! A Etiqueta Lida \"\x01R000004000407A1\" não é "
                        "uma etiqueta de Rastreabilidade válida!")},
        {QStringLiteral("R0000004000407C1"),
         QStringLiteral("\rOperação não permitida! O código da Banda da carcaça informada está "
                        "errado! São aceitos somente os valores: 1 ou 2 ou A ou B")},
        {QStringLiteral("R0000004000407A4"),
         QStringLiteral("\rOperação não permitida! O tipo de carcaça informado está errado! São "
                        "aceitos somente os valores: 1, 2 ou 3 (Traseiro, PA ou Dianteiro)!")},
        {QStringLiteral("R0000004000"),
         QStringLiteral("\rOperação não permitida! O código da Banda da carcaça informada está "
                        "errado! São aceitos somente os valores: 1 ou 2 ou A ou B")},
        // Unknown record: no carcass data, so the order knows no raw material for it.
        {QStringLiteral("R0000009999999A1"),
         QStringLiteral("\rOperação não permitida! A matéria-prima  não está cadastra na \rOP "
                        "1004!")},
    };
    for (const auto& c : casos) {
        tela.mensagens.clear();
        digita(c.codigo);
        ASSERT_EQ(tela.mensagens.size(), 1u) << qPrintable(c.codigo);
        EXPECT_EQ(tela.mensagens[0].texto, c.mensagem);
        EXPECT_EQ(tela.mensagens[0].tipo, Tipo::AlertaLinhas);
        EXPECT_EQ(tela.mensagens[0].tamanho, 18);
        EXPECT_EQ(tela.id, QString()) << qPrintable(c.codigo);
        EXPECT_EQ(tela.produto, QString());
        EXPECT_FALSE(tela.produtoLiberado);
        EXPECT_FALSE(estacao->Estado().Pesando);
    }
}

TEST_F(EstacaoDemo, EtiquetaAceitaPropoeOProdutoEArmaAPesagem) {
    abre();
    // Typed by hand, the short code is completed; the plant writes the side as a letter.
    tela.manual = true;
    digita(QStringLiteral("400040711"));
    EXPECT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(tela.id, kTraseiro7);
    EXPECT_EQ(tela.dadosEtiqueta, QStringLiteral("Traseiro"));
    EXPECT_EQ(tela.produto, QStringLiteral("2001"));
    EXPECT_EQ(tela.descricaoProduto, QStringLiteral("TRASEIRO ESPECIAL BOVINO MACHO (PISTOLA)"));
    EXPECT_TRUE(tela.produtoLiberado);
    // Stockinette 0.150 plus the parameters' trolley 1.200 (a bone-in quarter).
    EXPECT_DOUBLE_EQ(*tela.tara, 1.35);
    // Half (the parameter, 50 %) of the standard gross weight 72.150.
    EXPECT_DOUBLE_EQ(estacao->Estado().PesoMinimoNovaPesagem, 36.075);
    EXPECT_TRUE(estacao->Estado().Pesando);
    EXPECT_EQ(tela.mensagem, QStringLiteral("Aguardando Pesagem Produto..."));

    // Same piece type and species: the product stays. Another type: cleared and proposed again.
    digita(QStringLiteral("R0000004000411A1"));
    EXPECT_EQ(tela.produto, QStringLiteral("2001"));
    digita(QStringLiteral("R0000004000407A3"));
    EXPECT_EQ(tela.produto, QStringLiteral("2003"));
    EXPECT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));

    // A product of another piece type is refused by the group rule and cleared.
    tela.DefineTextoProduto(QStringLiteral("2005"));
    estacao->edtProdutoExit();
    ASSERT_FALSE(tela.mensagens.empty());
    EXPECT_TRUE(
        tela.mensagens[0].texto.startsWith(QStringLiteral("\rAtenção!O Produto 1101 - "
                                                          "CARCAÇA BOVINA MACHO")));
    EXPECT_EQ(tela.produto, QString());
    EXPECT_FALSE(estacao->Estado().Pesando);
}

TEST_F(EstacaoDemo, ProdutoSemPesoBrutoETaraNegativa) {
    abre();
    testDb.exec(
        QStringLiteral("update vorta_ven.produto set peso_liquido = null "
                       "where codigo_produto = '2001'"));
    digita(kTraseiro7);
    ASSERT_EQ(tela.produto, QStringLiteral("2001"));  // proposed, then refused
    ASSERT_EQ(tela.mensagens.size(), 1u) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(tela.mensagens[0].texto, QStringLiteral("Produto sem Peso Bruto Informado no "
                                                      "cadastro!\rAcesse o cadastro de Produtos e "
                                                      "informe o Peso Bruto"));
    EXPECT_EQ(tela.mensagens[0].tamanho, 22);
    EXPECT_FALSE(estacao->Estado().Pesando);

    // A negative packaging tare stops the product silently after its warning: nothing armed.
    testDb.exec(
        QStringLiteral("update vorta_ven.produto set peso_liquido = 72, "
                       "embalagem_individual = -1 where codigo_produto = '2001'"));
    tela.mensagens.clear();
    tela.DefineTextoProduto({});  // the field changed from empty to the product
    estacao->edtProdutoEnter();
    tela.DefineTextoProduto(QStringLiteral("2001"));
    estacao->edtProdutoExit();
    ASSERT_EQ(tela.mensagens.size(), 1u) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(tela.mensagens[0].tipo, Tipo::Aviso);
    EXPECT_TRUE(tela.mensagens[0].texto.startsWith(
        QStringLiteral("ATENÇÃO! Valor da tara do produto não pode ser menor que zero!")));
    EXPECT_FALSE(estacao->Estado().Pesando);
}

TEST_F(EstacaoDemo, EnderecoBloqueadoSegueOFoco) {
    abre();
    tela.endereco = 103;
    EXPECT_FALSE(estacao->cbxEnderecamentoExit());
    ASSERT_EQ(tela.mensagens.size(), 1u);
    EXPECT_EQ(tela.mensagens[0].texto,
              QStringLiteral("Endereço não pode ser utilizado porque ele está bloqueado pelo "
                             "Motivo: \"MANUTENÇÃO DO TRILHO (ROLDANAS)\" !"));
    EXPECT_EQ(tela.mensagens[0].tamanho, 20);
    tela.endereco = 102;
    EXPECT_TRUE(estacao->cbxEnderecamentoExit());
    EXPECT_EQ(tela.mensagens.size(), 1u);
}

// Confirmation-time checks against the slaughter record and the weighings.
TEST_F(EstacaoDemo, EtiquetasRecusadasNaConfirmacao) {
    abre();
    const QString pesada = etiquetaPesada();
    ASSERT_EQ(pesada.size(), 16);
    const struct {
        QString codigo;
        QString produto;
        QString mensagem;
        int tamanho;
        bool somErro;
    } casos[] = {
        {pesada, QStringLiteral("2001"), QStringLiteral("Esta Etiqueta já foi lida!"), 28, true},
        // Its hind quarter of side A already left as a whole quarter.
        {QStringLiteral("R0000004000410A1"), QStringLiteral("2001"),
         QStringLiteral("Esta Etiqueta já foi lida!"), 28, true},
        {QStringLiteral("R0000004000110A1"), QStringLiteral("2001"),
         QStringLiteral("Essa carcaça foi abatida a (4) dias! Não é permitido quartear carcaças "
                        "com mais de (3 ) dias de abate!"),
         18, false},
        // An abscess: no quarter accepts it.
        {QStringLiteral("R0000004000408A1"), QStringLiteral("2001"),
         QStringLiteral("Operação não Permitida! Etiqueta lida Desclassificada com o Motivo: ABS. "
                        "Verifique o Cadastro de Motivo Desclassificação"),
         16, true},
        {QStringLiteral("R0000004000409A1"), QStringLiteral("2001"),
         QStringLiteral("\rOperação não permitida! \rA carcaça lida é da espécie \"2 - BOVINO "
                        "FÊMEA\" que não é permitida para esse produto."),
         0, true},
        {QStringLiteral("R40004071"), QStringLiteral("2001"),
         QStringLiteral("Código de Barras Inválido!"), 24, true},
    };
    estacao->PesoNaBalanca(80);  // a piece on the scale
    for (const auto& c : casos) {
        tela.mensagens.clear();
        tela.id = c.codigo;
        tela.produto = c.produto;
        estacao->produto().AbreMotivos(21, true);
        estacao->btnConfirmaClick();
        ASSERT_EQ(tela.mensagens.size(), 1u)
            << qPrintable(c.codigo) << qPrintable(tela.textos().join(u'\n'));
        EXPECT_EQ(tela.mensagens[0].texto, c.mensagem) << qPrintable(c.codigo);
        EXPECT_EQ(tela.mensagens[0].tamanho, c.tamanho) << qPrintable(c.codigo);
        EXPECT_EQ(tela.mensagens[0].somErro, c.somErro) << qPrintable(c.codigo);
    }
}

// A product limited to some slaughter lines: each side is checked against its own line.
TEST_F(EstacaoDemo, LinhaDeAbateDeCadaBandaNaConfirmacao) {
    abre();
    testDb.exec(
        QStringLiteral("insert into vorta_pcp.parametro_quarteio_linha "
                       "(sequencial_produto, id_linha_abate) values (21, 1)"));
    estacao->PesoNaBalanca(80);
    const auto confirmaLado = [&](const QString& codigo) {
        tela.mensagens.clear();
        tela.id = codigo;
        tela.produto = QStringLiteral("2001");
        estacao->produto().AbreMotivos(21, true);
        estacao->btnConfirmaClick();
        return tela.textos().join(u'\n');
    };
    // Side B comes from line 2, which the product does not allow.
    EXPECT_EQ(confirmaLado(QStringLiteral("R0000004000407B1")),
              QStringLiteral("\rOperação não permitida! \rA carcaça lida pertence a linha  "
                             "\"LINHA DE ABATE BOVINOS - BANDA B\",  que não é permitida para "
                             "esse produto."));
    // Side A comes from line 1: every check passes.
    EXPECT_EQ(confirmaLado(QStringLiteral("R0000004000407A1")), QString());
}

// The scale drives the station: the weight panel, arming at the minimum, the lamp, and the
// automatic confirmation, which runs the label check.
TEST_F(EstacaoDemo, BalancaELeitorConduzemAEstacao) {
    Simulador balanca(kScaleSim, kBalancaDemo);
    Simulador leitor(kReaderSim, {});
    abre(&balanca, &leitor);
    tela.automatica = true;
    leitor.envia(kTraseiro7.toLatin1());
    ASSERT_TRUE(EsperaAte([&] { return estacao->Estado().Pesando; }))
        << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(tela.produto, QStringLiteral("2001"));
    // The panel follows the scale: gross, the tare, net.
    EXPECT_TRUE(EsperaAte([&] { return tela.taraTexto == QStringLiteral("-1.350"); }));
    EXPECT_EQ(tela.bruto, QStringLiteral("0.000"));
    EXPECT_EQ(tela.confirmacoes, 0);

    balanca.envia("settle 81.25 10");
    ASSERT_TRUE(EsperaAte([&] { return tela.confirmacoes > 0; }));
    // The automatic confirmation stored the piece, once, with the net weight.
    EXPECT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(pesagensDaPeca(4000407, 1, 1), 1);
    EXPECT_EQ(testDb.scalar(QStringLiteral("select peso from vorta_pcp.quarteio where "
                                           "id_registro_abate = 4000407 and tipo_peca = 1")),
              QStringLiteral("79.900"));
    EXPECT_FALSE(estacao->Estado().Nova_Pesagem);  // the piece must leave the scale first
    // Every stable frame would confirm again without that guard: a few of them reach the
    // station (its scale framer is the barrier) and nothing more is confirmed.
    int quadros = 0;
    QString ultimo;
    QObject::connect(&estacao->dispositivos().ComDataPacketBalanca, &TComDataPacket::Packet,
                     [&](const QString& m) {
                         ++quadros;
                         ultimo = m;
                     });
    ASSERT_TRUE(EsperaAte([&] { return quadros >= 5; }));
    EXPECT_EQ(tela.confirmacoes, 1);

    // Scale garbage changes nothing: every weight shown until a valid frame after it has
    // reached the station is the scale's.
    QStringList mostrados;
    const auto solta = qScopeGuard([&] { tela.aoMostrarPesos = {}; });
    const QString antes = tela.bruto;
    tela.aoMostrarPesos = [&] { mostrados << tela.bruto; };
    balanca.envia("raw \x02@@@@@@@@\r");
    balanca.envia("settle 81.3 0");
    ASSERT_TRUE(EsperaAte([&] { return ultimo.contains(QLatin1String("008130")); }));
    mostrados.removeAll(antes);
    mostrados.removeAll(QStringLiteral("81.300"));
    EXPECT_TRUE(mostrados.isEmpty()) << qPrintable(mostrados.join(u' '));
    EXPECT_EQ(tela.confirmacoes, 1);
}

// A label belongs to the piece that came onto the scale after it: the piece taken off before
// F5 takes the reading with it, and the next piece is not stored under that label.
TEST_F(EstacaoDemo, PecaTrocadaAntesDaConfirmacaoPedeANovaLeitura) {
    Simulador balanca(kScaleSim, kBalancaDemo);
    Simulador leitor(kReaderSim, {});
    abre(&balanca, &leitor);
    leitor.envia(kTraseiro7.toLatin1());
    ASSERT_TRUE(EsperaAte([&] { return estacao->Estado().Pesando; }))
        << qPrintable(tela.textos().join(u'\n'));
    balanca.envia("settle 98.75 10");
    ASSERT_TRUE(EsperaAte([&] { return tela.lampada; }));
    EXPECT_EQ(tela.bruto, QStringLiteral("98.750"));

    balanca.envia("remove 10");
    ASSERT_TRUE(EsperaAte([&] { return !tela.mensagem.isEmpty(); }));
    EXPECT_EQ(tela.mensagem, QStringLiteral("A peça saiu da balança antes da confirmação. Leia a "
                                            "etiqueta novamente."));
    EXPECT_EQ(tela.id, QString());
    EXPECT_FALSE(tela.lampada);
    EXPECT_FALSE(estacao->Estado().Pesando);
    // The next piece and F5 without a new reading: the button is off, nothing is stored.
    balanca.envia("settle 112.40 10");
    tela.ClicaConfirma();  // F5: the button is off
    EXPECT_EQ(tela.confirmacoes, 0);
    EXPECT_EQ(pesagensDaPeca(4000407, 1, 1), 0);

    // Read again, the piece on the scale is the reading's and F5 stores its own weight.
    leitor.envia(kTraseiro7.toLatin1());
    ASSERT_TRUE(EsperaAte([&] { return tela.lampada && tela.bruto == QStringLiteral("112.400"); }))
        << qPrintable(tela.bruto);
    tela.ClicaConfirma();
    EXPECT_EQ(tela.confirmacoes, 1);
    EXPECT_EQ(pesagensDaPeca(4000407, 1, 1), 1) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(testDb.scalar(QStringLiteral("select peso from vorta_pcp.quarteio where "
                                           "id_registro_abate = 4000407 and tipo_peca = 1")),
              QStringLiteral("111.050"));
}

}  // namespace
