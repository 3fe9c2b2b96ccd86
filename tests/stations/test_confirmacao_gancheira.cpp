// Confirming weighings on a hook rack at a headless hook-rack station on the demo plant: the
// rack's pallet written with its first piece, the pieces weighed by difference, the pallet and
// stock labels, and the checks that differ from the quarter station's.

#include "tests/stations/EstacaoDemo.h"

using namespace Qt::StringLiterals;

namespace {

// Needle points of yesterday's carcass 7 (a bull), not weighed yet: side B has a bruise the
// needle point accepts.
const QString kPonta7A = QStringLiteral("R0000004000407A2");
const QString kPonta7B = QStringLiteral("R0000004000407B2");

struct ConfirmacaoGancheira : EstacaoDemo {
    ConfirmacaoGancheira() { tipoEstacao = TTipoEstacao::Gancheira; }

    // F6 with the rack's tare in its field: a new hook rack.
    void novaGancheira() {
        tela.tara = 2.0;
        estacao->btnGancheiraClick();
        ASSERT_TRUE(estacao->gancheira().IniciandoNovoPallet());
    }
    QString linha(const QString& sql) { return testDb.scalar(sql); }
    int contagem(const QString& sql) { return testDb.scalar(sql).toInt(); }
    int pallets(double id) {
        return contagem(
            QStringLiteral("select count(*) from vorta_pcp.pallet where id_pallet = %1").arg(id));
    }
    QList<QByteArray> etiquetas(size_t quantas) {
        impressora.impressora().AguardaItens(quantas, 10000);
        QList<QByteArray> itens;
        for (const TRecebido& r : impressora.impressora().Recebidos()) itens << r.item.dados;
        return itens;
    }
};

}  // namespace

TEST_F(ConfirmacaoGancheira, OPrimeiroPesoGravaOPalletEOsSeguintesSeJuntamAEle) {
    abre();
    novaGancheira();
    const double pallet = estacao->gancheira().Pallet();

    confirma(kPonta7A, 10.5);
    ASSERT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(linha(QStringLiteral(
                        "select concat_ws('|', situacao, tipo, destino, data_alocacao is null, "
                        "id_endereco_almoxarifado, codigo_almoxarifado, desmontar_automatico, "
                        "data_abertura = data_encerramento, usuario_abertura = session_user) "
                        "from vorta_pcp.pallet where id_pallet = %1")
                        .arg(pallet)),
              QStringLiteral("C|M|PRD|t|101|10|0|t|t"));
    EXPECT_EQ(
        linha(QStringLiteral(
                  "select concat_ws('|', q.origem, q.forma_pesagem, q.tipo_peca, q.banda, q.peso, "
                  "q.tara = %2, q.id_pallet = %1, l.id_pallet = %1, l.corte_menor, "
                  "l.quarteio_sem_corte_menor, l.quantidade) "
                  "from vorta_pcp.quarteio q join vorta_pcp.lote_entrada l "
                  "on l.id_lote_entrada = q.id_lote_entrada where q.id_registro_abate = 4000407 "
                  "and q.banda = 1 and q.data_estorno is null")
                  .arg(pallet)
                  .arg(estacao->produto().Tara())),
        QStringLiteral("G|Q|2|1|10.500|t|t|t|0|1|1.000"));
    EXPECT_FALSE(estacao->gancheira().IniciandoNovoPallet());
    EXPECT_EQ(tela.contador, QStringLiteral("1"));
    // The next piece is weighed against the rack with this one on it; the inputs stay locked.
    const double bruto = 10.5 + estacao->produto().Tara();
    EXPECT_DOUBLE_EQ(estacao->Estado().pesoGancheiraOLD, bruto);
    EXPECT_FALSE(tela.enderecoETaraLiberados);
    EXPECT_FALSE(tela.produtoLiberado);
    EXPECT_FALSE(tela.lampada);
    // The rack's label (the parameter asks for it) and the piece's stock label: two jobs, which
    // the generator may run in either order.
    QList<QByteArray> recebidas = etiquetas(2);
    ASSERT_EQ(recebidas.size(), 2);
    const QByteArray rotuloPallet = QStringLiteral("GANCHEIRA Nº %1").arg(pallet).toUtf8();
    const QString caixa = linha(
        QStringLiteral("select l.numero_caixa from vorta_pcp.lote_entrada l where l.id_pallet = %1")
            .arg(pallet));
    const QByteArray rotuloCaixa = (u"^FD"_s + caixa + u"^FS"_s).toUtf8();
    EXPECT_EQ(recebidas[0].contains(rotuloPallet) + recebidas[1].contains(rotuloPallet), 1);
    EXPECT_EQ(recebidas[0].contains(rotuloCaixa) + recebidas[1].contains(rotuloCaixa), 1);

    // The second piece joins the pallet: no second pallet row, only its stock label.
    confirma(kPonta7B, 11.25);
    ASSERT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(pallets(pallet), 1);
    EXPECT_EQ(contagem(QStringLiteral("select count(*) from vorta_pcp.quarteio where id_pallet = "
                                      "%1 and data_estorno is null")
                           .arg(pallet)),
              2);
    EXPECT_EQ(tela.contador, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(estacao->Estado().pesoGancheiraOLD, bruto + 11.25);
    recebidas = etiquetas(3);
    ASSERT_EQ(recebidas.size(), 3);
    EXPECT_FALSE(recebidas[2].contains("GANCHEIRA N"));
}

// A write that fails leaves no pallet behind: the rack's next stored piece writes it.
TEST_F(ConfirmacaoGancheira, UmaGravacaoQueFalhaNaoDeixaPalletEAProximaOGrava) {
    abre();
    novaGancheira();
    const double pallet = estacao->gancheira().Pallet();
    testDb.exec(
        QStringLiteral("alter table vorta_pcp.lote_entrada add constraint peso_demo "
                       "check (peso < 20) not valid"));
    confirma(kPonta7A, 30);
    ASSERT_EQ(tela.mensagens.size(), 1u);
    EXPECT_TRUE(tela.mensagens[0].texto.contains(u"peso_demo")) << qPrintable(tela.textos()[0]);
    EXPECT_EQ(pallets(pallet), 0);
    EXPECT_EQ(pesagensDaPeca(4000407, 2, 1), 0);
    EXPECT_TRUE(estacao->gancheira().IniciandoNovoPallet());
    EXPECT_EQ(tela.contador, QStringLiteral("0"));

    testDb.exec(QStringLiteral("alter table vorta_pcp.lote_entrada drop constraint peso_demo"));
    tela.mensagens.clear();
    confirma(kPonta7A, 10.5);
    ASSERT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(pallets(pallet), 1);
    EXPECT_EQ(pesagensDaPeca(4000407, 2, 1), 1);
    EXPECT_EQ(tela.contador, QStringLiteral("1"));
}

// Each refusal shows its message, writes nothing and stops the readings until the label is
// read again.
TEST_F(ConfirmacaoGancheira, RecusasDaGancheiraNaoGravamNada) {
    abre();
    struct Caso {
        const char* nome;
        QString preparo = {};
        int endereco = 101;
        bool semGancheira = false;
        double liquido = 10;
        QString mensagem = {};
        int tamanho = 0;
    };
    // Another allocated pallet of the rack's line at the single address 105, and a pallet of
    // product 2001 at address 107 (which forbids mixing).
    const QString outroPallet = QStringLiteral(
        "insert into vorta_pcp.pallet (id_pallet, id_endereco_almoxarifado, data_alocacao, "
        "situacao, tipo) values (990001, %1, localtimestamp, 'C', 'M');"
        "insert into vorta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, "
        "peso, id_pallet) values (990001, '990001', 21, 80, 990001);"
        "insert into vorta_pcp.quarteio (id_quarteio, sequencial_produto, data_movimentacao, "
        "peso, origem, forma_pesagem, id_lote_entrada, id_pallet) values (990001, 21, "
        "localtimestamp, 80, 'G', 'Q', 990001, 990001)");
    const Caso casos[] = {
        {.nome = "sem gancheira",
         .semGancheira = true,
         .mensagem = QStringLiteral("É Necessário Iniciar uma Nova Gancheira!"),
         .tamanho = 18},
        {.nome = "layout da gancheira inativo",
         .preparo =
             QStringLiteral("update vorta_ven.layout_exp set ativo = 0 where id_layout_exp = 11"),
         .mensagem = QStringLiteral("O Layout (11) encontra-se inativo! Por favor, verifique! "),
         .tamanho = 12},
        {.nome = "endereço único ocupado",
         .preparo = outroPallet.arg(105),
         .endereco = 105,
         .mensagem = QStringLiteral("Operação não permitida! O Endereço \"C02-G01 - CÂMARA 02 - "
                                    "GANCHO 01 (PEÇA ÚNICA)\" é do tipo Único e já existe um "
                                    "Pallet endereçado!"),
         .tamanho = 15},
        {.nome = "coletivo cheio",
         .preparo = outroPallet.arg(101) +
                    QStringLiteral(";update vorta_mat.endereco_almoxarifado set "
                                   "numero_posicoes = 1 where id_endereco_almoxarifado = 101"),
         .mensagem = QStringLiteral("Operação não permitida! O Endereço \"C01-T01 - CÂMARA 01 - "
                                    "TRILHO 01\" é do tipo Coletivo com Capacidade para 1 "
                                    "Pallets, e já existem 1 Pallets endereçadas!"),
         .tamanho = 15},
        {.nome = "outro produto sem mistura",
         .preparo = outroPallet.arg(107),
         .endereco = 107,
         .mensagem = QStringLiteral("Já existem 1 Pallets do Produto 2001 - "),
         .tamanho = 15},
        // The weight limits refuse before the address would.
        {.nome = "limites antes do endereço",
         .preparo = outroPallet.arg(105) +
                    QStringLiteral(";update vorta_pcp.item_tabela_pcp set limite_minimo_peso = "
                                   "20, limite_maximo_peso = 30 where id_tabela_pcp = 1004"),
         .endereco = 105,
         .mensagem =
             QStringLiteral("Peso Inválido!!\rO peso deve estar entre 20.000 Kg e 30.000 Kg."),
         .tamanho = 24},
    };
    const int antes = contagem(QStringLiteral("select count(*) from vorta_pcp.quarteio"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.preparo.isEmpty()) testDb.exec(c.preparo);
        contexto.ReleParametros(1);
        tela.endereco = c.endereco;
        estacao->gancheira().Descarta();
        if (!c.semGancheira) novaGancheira();
        tela.mensagens.clear();
        confirma(kPonta7A, c.liquido);
        ASSERT_FALSE(tela.mensagens.empty());
        EXPECT_TRUE(tela.mensagens.back().texto.startsWith(c.mensagem))
            << qPrintable(tela.textos().join(u'\n'));
        EXPECT_EQ(tela.mensagens.back().tamanho, c.tamanho);
        EXPECT_FALSE(estacao->Estado().Pesando);
        EXPECT_FALSE(tela.lampada);
        EXPECT_EQ(pallets(estacao->gancheira().Pallet()), 0);
        // The demo plant as it was for the next case.
        testDb.exec(
            QStringLiteral("delete from vorta_pcp.quarteio where id_quarteio = 990001;"
                           "delete from vorta_pcp.lote_entrada where id_lote_entrada = 990001;"
                           "delete from vorta_pcp.pallet where id_pallet = 990001;"
                           "update vorta_ven.layout_exp set ativo = 1 where id_layout_exp = 11;"
                           "update vorta_mat.endereco_almoxarifado set numero_posicoes = 600 "
                           " where id_endereco_almoxarifado = 101;"
                           "update vorta_pcp.item_tabela_pcp set limite_minimo_peso = 0, "
                           "       limite_maximo_peso = 0 where id_tabela_pcp = 1004"));
    }
    EXPECT_EQ(contagem(QStringLiteral("select count(*) from vorta_pcp.quarteio")), antes);
}

// A product that moves no stock is no product of the hook rack, which gives every piece a lot:
// it is not found and nothing is stored.
TEST_F(ConfirmacaoGancheira, ProdutoQueNaoMovimentaEstoqueNaoEEncontrado) {
    testDb.exec(QStringLiteral(
        "update vorta_ven.produto set forma_movimentacao = 'S' where sequencial_produto = 25"));
    abre();
    novaGancheira();
    digita(kPonta7A);
    tela.mensagens.clear();
    tela.DefineTextoProduto(QStringLiteral("2005"));
    estacao->edtProdutoExit();
    ASSERT_FALSE(tela.mensagens.empty());
    EXPECT_EQ(tela.mensagens.back().texto, QStringLiteral("Produto não Encontrado!"));
    EXPECT_EQ(tela.produto, QString());
    EXPECT_TRUE(estacao->Estado().erro);
    estacao->PesoNaBalanca(10.5);
    tela.lampada = true;
    estacao->btnConfirmaClick();
    EXPECT_EQ(pesagensDaPeca(4000407, 2, 1), 0);
    EXPECT_EQ(contagem(QStringLiteral("select count(*) from vorta_pcp.lote_entrada where "
                                      "sequencial_produto = 25 and id_pallet = %1")
                           .arg(estacao->gancheira().Pallet())),
              0);
}

// Before a label is read, a product typed after F6 is left alone: no refusal, nothing cleared.
TEST_F(ConfirmacaoGancheira, ProdutoSemEtiquetaLidaNaoEVerificado) {
    abre();
    novaGancheira();
    estacao->edtProdutoEnter();
    tela.DefineTextoProduto(QStringLiteral("2005"));
    estacao->edtProdutoExit();
    EXPECT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(tela.produto, QStringLiteral("2005"));
    EXPECT_FALSE(estacao->Estado().erro);
}

// A check that failed since the label was read still refuses the next F5, even with a good
// product typed meanwhile; the refused confirmation resets the reading for the next try.
TEST_F(ConfirmacaoGancheira, FalhaAnteriorRecusaAConfirmacao) {
    abre();
    novaGancheira();
    digita(kPonta7A);
    ASSERT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    estacao->edtProdutoEnter();
    tela.DefineTextoProduto(QStringLiteral("999999"));
    estacao->edtProdutoExit();
    ASSERT_TRUE(estacao->Estado().erro);
    tela.DefineTextoProduto(QStringLiteral("2005"));
    estacao->PesoNaBalanca(10.5);
    tela.lampada = true;
    estacao->btnConfirmaClick();
    EXPECT_EQ(pesagensDaPeca(4000407, 2, 1), 0);
    EXPECT_FALSE(estacao->Estado().erro);

    tela.mensagens.clear();
    confirma(kPonta7A, 10.5);
    EXPECT_TRUE(tela.mensagens.empty()) << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(pesagensDaPeca(4000407, 2, 1), 1);
}

// The label checks at confirmation: an already read piece is told and the check goes on (here
// to the stored weighing, told as well); a disqualification setting other than 0 or 1 applies
// rule 1; and conference rule 2 counts every carcass of the chamber opening, whatever company.
TEST_F(ConfirmacaoGancheira, ChecagensDaEtiquetaNaConfirmacao) {
    abre();
    novaGancheira();
    confirma(kPonta7A, 10.5);
    ASSERT_EQ(pesagensDaPeca(4000407, 2, 1), 1) << qPrintable(tela.textos().join(u'\n'));
    testDb.exec(QStringLiteral(
        "update vorta_pec.registro_abate set a2 = 1 where id_registro_abate = 4000407"));
    tela.mensagens.clear();
    confirma(kPonta7A, 10.5);
    EXPECT_EQ(tela.textos(), QStringList(2, QStringLiteral("Esta Etiqueta já foi lida!")));
    EXPECT_EQ(pesagensDaPeca(4000407, 2, 1), 1);

    // Carcass 8's side A has an abscess, which no needle point accepts.
    testDb.exec(
        QStringLiteral("update vorta_pcp.parametros set utiliza_bloq_mot_desclas_quart = 2"));
    contexto.ReleParametros(1);
    tela.mensagens.clear();
    confirma(QStringLiteral("R0000004000408A2"), 10.5);
    EXPECT_TRUE(tela.textos().contains(
        QStringLiteral("Operação não Permitida! Etiqueta lida Desclassificada com o Motivo: ABS. "
                       "Verifique o Cadastro de Motivo Desclassificação")))
        << qPrintable(tela.textos().join(u'\n'));
    EXPECT_EQ(pesagensDaPeca(4000408, 2, 1), 0);

    // Side B of carcass 7 hung in a chamber opening with carcass 8, of another company, whose
    // conference weighing is not released.
    testDb.exec(QStringLiteral(
        "insert into vorta_fis.empresa (codigo_empresa, razao_social) values (2, 'OUTRA');"
        "update vorta_pec.registro_abate set codigo_empresa = 2 where id_registro_abate = 4000408;"
        "insert into vorta_pec.historico_abertura_camara (id_historico_abertura_camara, "
        "data_abertura) values (900, localtimestamp);"
        "insert into vorta_pec.historico_abertura_camara_item (id_historico_abertura_camara, "
        "id_registro_abate, banda, conferir_pesagem) values (900, 4000407, 2, 0), "
        "(900, 4000408, 1, 1);"
        "update vorta_pcp.parametros set utiliza_bloq_mot_desclas_quart = 0, "
        "bloqueia_quarteio_pesagem_conf = 2"));
    contexto.ReleParametros(1);
    tela.mensagens.clear();
    digita(kPonta7B);
    EXPECT_TRUE(tela.textos().contains(
        QStringLiteral("\rAs carcaças de sequência (8), não estão liberadas na pesagem de "
                       "conferência! Não permitido o quarteio das carcaças dessa câmara!"
                       "Verifique!")))
        << qPrintable(tela.textos().join(u'\n'));
}

// The order closed (or cancelled) while the station is open takes no more weighings.
TEST_F(ConfirmacaoGancheira, OrdemEncerradaComAEstacaoAbertaRecusa) {
    abre();
    novaGancheira();
    for (const QString& muda :
         {QStringLiteral("data_encerramento = now()"), QStringLiteral("situacao = 'C'")}) {
        SCOPED_TRACE(qPrintable(muda));
        testDb.exec(QStringLiteral("update vorta_pcp.tabela_pcp set situacao = 'A', "
                                   "data_encerramento = null where id_tabela_pcp = 1004;"
                                   "update vorta_pcp.tabela_pcp set %1 where id_tabela_pcp = 1004")
                        .arg(muda));
        tela.mensagens.clear();
        confirma(kPonta7A, 10.5);
        EXPECT_TRUE(tela.textos().contains(QStringLiteral(
            "Não é possível Realizar a Pesagem, pois a Ordem de Produção 1004, não esta Ativa!")))
            << qPrintable(tela.textos().join(u'\n'));
        EXPECT_EQ(pesagensDaPeca(4000407, 2, 1), 0);
    }
}
