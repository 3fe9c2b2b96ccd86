// The graphic package screens: the package list with the layouts' packages ticked in advance,
// the tick buttons and keys, the way to the sending screen, and the sending itself to the
// virtual printer with its log, statuses, records and boxes. Also the screens' pictures.

#include "core/Query.h"
#include "core/U_Funcoes.h"
#include "labels/U_ConfiguracaoImpressora.h"
#include "labels/telas/U_ImpressaoEtiquetaInternaGRF.h"
#include "labels/telas/U_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "labels/telas/U_PortaImpressao.h"
#include "tests/labels/telas/FixtureTelasEtiqueta.h"
#include "tests/support/RespostaModal.h"
#include "tools/screenshots/Screenshots_Etiquetas.h"

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class GRF : public FixtureTelasEtiqueta {
protected:
    void SetUp() override {
        FixtureTelasEtiqueta::SetUp();
        // The demo plant's layouts 10 (quarters) and 11 (hook racks), and one more.
        testDb.exec(QStringLiteral(
            "insert into vorta_ven.layout_exp (id_layout_exp, descricao) values (12, 'Outro');"
            "insert into vorta_pcp.pacote_grf values (1, 'Logotipos'), (2, 'Fontes'), "
            "(3, 'Selos'), (4, 'Vazio');"
            "insert into vorta_pcp.arquivos_grf values "
            "(10, 1, 'LOGO.GRF', E'~DGR:LOGO.GRF,2,1,FF\\r\\n'), "
            "(11, 1, 'SELO.GRF', '~DGR:SELO.GRF,2,1,00'), "
            "(20, 2, 'FONTE.GRF', E'~DYR:FONTE,A,T,1,,Ç\\r\\n'), "
            "(30, 3, 'SIF.GRF', '~DGR:SIF.GRF,1,1,0');"
            "insert into vorta_ven.layout_exp_grf values (10, 1), (11, 1), (11, 3), (12, 2);"));
    }

    static void Layouts(std::initializer_list<int> layouts) {
        LimpaClausulaIn(kChaveLayoutsGRF);
        for (int l : layouts) GravaClausulaIn(kChaveLayoutsGRF, l);
    }

    // Tick column of a grid, "1"/"0" per row.
    static QString Marcas(QTableView* grade) {
        QString m;
        for (int r = 0; r < grade->model()->rowCount(); ++r)
            m += grade->model()->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked ? u'1'
                                                                                             : u'0';
        return m;
    }

    // Columns 1.. of every row, "|"-joined.
    static QStringList Linhas(QTableView* grade) {
        QStringList linhas;
        const QAbstractItemModel* m = grade->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList celulas;
            for (int c = 0; c < m->columnCount(); ++c)
                if (!(m->flags(m->index(r, c)) & Qt::ItemIsUserCheckable))
                    celulas << m->index(r, c).data().toString();
            linhas << celulas.join(u'|');
        }
        return linhas;
    }

    static QStringList Titulos(QTableView* grade) {
        QStringList t;
        for (int c = 0; c < grade->model()->columnCount(); ++c)
            t << grade->model()->headerData(c, Qt::Horizontal).toString();
        return t;
    }

    static QStringList Botoes(TF_Global_Form5* tela) {
        QStringList textos;
        for (QAction* acao : tela->ToolBar1()->actions())
            if (auto* b = qobject_cast<QToolButton*>(tela->ToolBar1()->widgetForAction(acao)))
                if (acao->isVisible()) textos << b->text();
        return textos;
    }

    // A mouse click on a row's tick box, where the grid draws it.
    static void ClicaMarca(QTableView* grade, int linha) {
        QStyleOptionViewItem opcao;
        opcao.initFrom(grade->viewport());
        opcao.rect = grade->visualRect(grade->model()->index(linha, 0));
        opcao.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect marca =
            grade->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, grade);
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, marca.center());
    }

    // Space on a row; the window is made active again, as after a message box.
    static void Espaco(QTableView* grade, int linha) {
        Ativa(grade->window());
        grade->setFocus();
        grade->setCurrentIndex(grade->model()->index(linha, 1));
        QTest::keyClick(grade, Qt::Key_Space);
    }

    QString Registros() {
        return testDb.scalar(QStringLiteral(
            "select string_agg(id_arquivos_grf || '/' || descricao_pacote || '/' || nome_arquivo "
            "|| '/' || estacao_trabalho || '/' || porta_impressao || '/' || "
            "usuario_impressao, "
            "';' order by id_arquivos_grf_impressao) from vorta_pcp.arquivos_grf_impressao "
            "where data_impressao > localtimestamp - interval '1 minute'"));
    }
};

}  // namespace

TEST_F(GRF, TheLayoutsPackagesAreTickedInAdvanceWalkingBothListsInOrder) {
    const struct {
        std::initializer_list<int> layouts;
        QString marcas;
        QStringList linhasLayouts;
    } casos[] = {
        {{11}, u"1010"_s, {u"11|ETIQUETA DE GANCHEIRA / PALLET (ZEBRA 203 DPI)"_s}},
        {{12, 10},
         u"1100"_s,
         {u"10|ETIQUETA DE ESTOQUE - QUARTEIO (ZEBRA 203 DPI)"_s, u"12|Outro"_s}},
        // Package 1 serves both layouts: ticked once, and the walk never reaches package 3.
        {{10, 11},
         u"1000"_s,
         {u"10|ETIQUETA DE ESTOQUE - QUARTEIO (ZEBRA 203 DPI)"_s,
          u"11|ETIQUETA DE GANCHEIRA / PALLET (ZEBRA 203 DPI)"_s}},
        {{}, u"0000"_s, {}},
    };
    for (const auto& c : casos) {
        Layouts(c.layouts);
        TF_ImpressaoEtiquetaInternaGRF tela;
        tela.pgcPacotes()->setCurrentIndex(1);
        Ativa(&tela);
        EXPECT_EQ(tela.windowTitle(), QStringLiteral("Selecionar Pacotes GRF"));
        EXPECT_EQ(Botoes(&tela), (QStringList{u"&Arquivos"_s, u"&Porta"_s, u"&Sair"_s}));
        EXPECT_EQ(tela.btnConfirmar->toolTip(), QStringLiteral("Envia .GRF para a Impressora"));
        EXPECT_EQ(tela.btnPorta->toolTip(), QStringLiteral("Porta Impressora"));
        EXPECT_EQ(tela.pgcPacotes()->currentIndex(), 0);
        EXPECT_EQ(tela.pgcPacotes()->tabText(0), QStringLiteral("Pacotes"));
        EXPECT_EQ(tela.pgcPacotes()->tabText(1), QStringLiteral("Layouts Utilizados"));
        EXPECT_EQ(Titulos(tela.grdPacotes()),
                  (QStringList{u""_s, u"Código Pacote"_s, u"Descrição Pacote"_s}));
        EXPECT_EQ(Linhas(tela.grdPacotes()),
                  (QStringList{u"1|Logotipos"_s, u"2|Fontes"_s, u"3|Selos"_s, u"4|Vazio"_s}));
        EXPECT_EQ(Marcas(tela.grdPacotes()), c.marcas);
        EXPECT_EQ(Titulos(tela.grdLayouts()), (QStringList{u"Código"_s, u"Descrição"_s}));
        EXPECT_EQ(Linhas(tela.grdLayouts()), c.linhasLayouts);
        EXPECT_TRUE(tela.btnConfirmar->isEnabled());
    }
}

TEST_F(GRF, WithoutPackagesThereIsNothingToSend) {
    testDb.exec(QStringLiteral("delete from vorta_pcp.pacote_grf"));
    Layouts({10});
    TF_ImpressaoEtiquetaInternaGRF tela;
    Ativa(&tela);
    EXPECT_EQ(tela.grdPacotes()->model()->rowCount(), 0);
    EXPECT_EQ(Linhas(tela.grdLayouts()).size(), 1);
    EXPECT_FALSE(tela.btnConfirmar->isEnabled());
}

TEST_F(GRF, TickButtonsClicksAndSpaceChangeTheListInMemoryOnly) {
    Layouts({11});
    TF_ImpressaoEtiquetaInternaGRF tela;
    Ativa(&tela);
    QTableView* grade = tela.grdPacotes();
    ASSERT_EQ(Marcas(grade), QStringLiteral("1010"));
    tela.btnInverterSelecao()->click();
    EXPECT_EQ(Marcas(grade), QStringLiteral("0101"));
    ClicaMarca(grade, 0);
    EXPECT_EQ(Marcas(grade), QStringLiteral("1101"));
    EXPECT_TRUE(tela.pacotes[0].selecionado);  // stored at once
    Espaco(grade, 3);
    EXPECT_EQ(Marcas(grade), QStringLiteral("1100"));
    Espaco(grade, 2);
    EXPECT_EQ(Marcas(grade), QStringLiteral("1110"));
    tela.btnDesmarcarTodos()->click();
    EXPECT_EQ(Marcas(grade), QStringLiteral("0000"));
    tela.btnSelecionarTodos()->click();
    EXPECT_EQ(Marcas(grade), QStringLiteral("1111"));
    EXPECT_TRUE(tela.isVisible());  // Space did not press a button
}

TEST_F(GRF, LeavingWithSairClearsTheLayoutList) {
    Layouts({10, 11});
    TF_ImpressaoEtiquetaInternaGRF tela;
    Ativa(&tela);
    ASSERT_EQ(ClausulaIn(kChaveLayoutsGRF), (QStringList{u"10"_s, u"11"_s}));
    QTest::keyClick(tela.grdPacotes(), Qt::Key_Escape);
    EXPECT_FALSE(tela.isVisible());
    EXPECT_TRUE(ClausulaIn(kChaveLayoutsGRF).isEmpty());
}

TEST_F(GRF, ArquivosNeedsAChosenPortAndATickedPackageWithFiles) {
    Layouts({10});
    GravaClausulaIn(kChavePacotesGRF, 3);  // left by an earlier use
    TF_ImpressaoEtiquetaInternaGRF tela;
    Ativa(&tela);
    {
        CaixasMensagem caixas;
        tela.btnConfirmar->click();
        ASSERT_EQ(caixas.caixas().size(), 1u);
        EXPECT_EQ(caixas.caixas()[0].texto,
                  QStringLiteral("A porta de impressão não foi selecionada!"));
        EXPECT_EQ(caixas.caixas()[0].icone, QMessageBox::Critical);
        EXPECT_EQ(caixas.caixas()[0].botoes, QMessageBox::Ok);
    }
    // Stopped before the choice was stored.
    EXPECT_TRUE(ClausulaIn(kChavePacotesGRF).isEmpty());

    GravaPortaGRF(portaImpressora);
    tela.btnDesmarcarTodos()->click();
    Espaco(tela.grdPacotes(), 3);  // "Vazio" has no files
    {
        CaixasMensagem caixas;
        tela.btnConfirmar->click();
        ASSERT_EQ(caixas.caixas().size(), 1u);
        EXPECT_EQ(caixas.caixas()[0].texto,
                  QStringLiteral("É Necessário selecionar ao menos um pacote com arquivo!"));
        EXPECT_EQ(caixas.caixas()[0].icone, QMessageBox::Warning);
    }
    EXPECT_EQ(ClausulaIn(kChavePacotesGRF), QStringList{u"4"_s});
    EXPECT_TRUE(Recebidos().isEmpty());
}

TEST_F(GRF, PortaThenArquivosSendsTheTickedFilesWithLogStatusesAndRecords) {
    Layouts({10, 12});  // packages 1 and 2 ticked in advance
    TF_ImpressaoEtiquetaInternaGRF tela;
    Ativa(&tela);

    // "&Porta": the port screen, created for the occasion.
    {
        RespostaModal porta([&](QWidget* janela) {
            auto* p = qobject_cast<TF_PortaImpressao*>(janela);
            ASSERT_NE(p, nullptr);
            Ativa(janela);
            QTest::keyClicks(p->cmbPorta()->lineEdit(), portaImpressora);
            p->btnOK->click();
        });
        tela.btnPorta->click();
        ASSERT_TRUE(porta.visto());
    }
    EXPECT_EQ(LeArquivo(Arquivo(QStringLiteral("PORT.INI"))),
              "[PORTA] " + portaImpressora.toUtf8());
    EXPECT_EQ(tela.findChildren<TF_PortaImpressao*>().size(), 0);  // released

    QStringList linhas, titulos, log, linhasDepois, logVazio;
    QString marcasAntes, marcasDepois, rotuloPorta, final;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    int linhaAtual = -1;
    std::vector<CaixasMensagem::Caixa> avisoSemArquivo;
    RespostaModal enviar([&](QWidget* janela) {
        auto* e = qobject_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar*>(janela);
        ASSERT_NE(e, nullptr);
        Ativa(janela);
        titulos = Titulos(e->grdArquivos());
        linhas = Linhas(e->grdArquivos());
        marcasAntes = Marcas(e->grdArquivos());
        rotuloPorta = e->lblPorta()->text();
        Espaco(e->grdArquivos(), 1);  // SELO.GRF stays
        e->grdArquivos()->setCurrentIndex(e->grdArquivos()->model()->index(2, 2));
        {
            CaixasMensagem caixas;
            e->btnEnviar->click();
            if (caixas.caixas().size() == 1) {
                final = caixas.caixas()[0].texto;
                icone = caixas.caixas()[0].icone;
            }
        }
        log = e->mmoLog()->toPlainText().split(u'\n');
        linhasDepois = Linhas(e->grdArquivos());
        marcasDepois = Marcas(e->grdArquivos());
        linhaAtual = e->grdArquivos()->currentIndex().row();
        // Nothing ticked any more: the log is cleared and nothing is sent.
        {
            CaixasMensagem caixas;
            e->btnEnviar->click();
            avisoSemArquivo = caixas.caixas();
        }
        logVazio = QStringList{e->mmoLog()->toPlainText()};
        QTest::keyClick(e->grdArquivos(), Qt::Key_Escape);
    });
    tela.btnConfirmar->click();
    ASSERT_TRUE(enviar.visto());
    EXPECT_EQ(enviar.titulo(), QStringLiteral("Selecionar Arquivos"));
    EXPECT_TRUE(enviar.contem(QStringLiteral("&Enviar")));
    EXPECT_EQ(ClausulaIn(kChavePacotesGRF), (QStringList{u"1"_s, u"2"_s}));

    EXPECT_EQ(titulos, (QStringList{u""_s, u"Arquivo GRF"_s, u"ID"_s, u"Pacote"_s, u"Status"_s}));
    EXPECT_EQ(linhas, (QStringList{u"LOGO.GRF|10|Logotipos|"_s, u"SELO.GRF|11|Logotipos|"_s,
                                   u"FONTE.GRF|20|Fontes|"_s}));
    EXPECT_EQ(marcasAntes, QStringLiteral("111"));
    EXPECT_TRUE(rotuloPorta.contains(portaImpressora)) << rotuloPorta.toStdString();
    EXPECT_EQ(final, QStringLiteral("Procedimento de Envio concluído!"));
    EXPECT_EQ(icone, QMessageBox::Information);
    EXPECT_EQ(log, (QStringList{u"SUCESSO: Arquivo LOGO.GRF OK!"_s,
                                u"SUCESSO: Arquivo FONTE.GRF OK!"_s}));
    EXPECT_EQ(linhasDepois, (QStringList{u"LOGO.GRF|10|Logotipos|Enviado com sucesso!"_s,
                                         u"SELO.GRF|11|Logotipos|"_s,
                                         u"FONTE.GRF|20|Fontes|Enviado com sucesso!"_s}));
    EXPECT_EQ(marcasDepois, QStringLiteral("000"));  // sent files are unticked
    EXPECT_EQ(linhaAtual, 0);
    ASSERT_EQ(avisoSemArquivo.size(), 1u);
    EXPECT_EQ(avisoSemArquivo[0].texto,
              QStringLiteral("É Necessário selecionar ao menos um arquivo!"));
    EXPECT_EQ(avisoSemArquivo[0].icone, QMessageBox::Warning);
    EXPECT_EQ(logVazio, QStringList{QString()});

    ASSERT_TRUE(impressora->impressora().AguardaItens(2, 5000));
    EXPECT_EQ(Recebidos(), (QList<QByteArray>{"~DGR:LOGO.GRF,2,1,FF\r\n",
                                              QStringLiteral("~DYR:FONTE,A,T,1,,Ç\r\n").toUtf8()}));
    // The workstation's login, not the role the connection took.
    EXPECT_EQ(Registros(), QStringLiteral("10/Logotipos/LOGO.GRF/ESTACAO_TESTE/%1/pesagem;"
                                          "20/Fontes/FONTE.GRF/ESTACAO_TESTE/%1/pesagem")
                               .arg(portaImpressora));
    // The sending screen worked on this screen's list.
    ASSERT_EQ(tela.arquivos.size(), 3u);
    EXPECT_EQ(tela.arquivos[0].status, QStringLiteral("Enviado com sucesso!"));
    EXPECT_EQ(tela.findChildren<TF_ImpressaoEtiquetaInternaGRF_Enviar*>().size(), 0);
}

TEST_F(GRF, EveryFailedFileIsLoggedAndTheEndWarnsOfFailures) {
    const struct {
        QString porta;
        QStringList caixas;
        QStringList log;
    } casos[] = {
        {PortaFechada(),
         {u"Procedimento de Envio concluído com falhas, verifique e tente novamente!"_s},
         {u"FALHA: Acesso Negado. Arquivo LOGO.GRF"_s,
          u"FALHA: Acesso Negado. Arquivo SELO.GRF"_s}},
        {u"GENERIC"_s,
         {u"Porta inválida! (GENERIC)"_s, u"Porta inválida! (GENERIC)"_s,
          u"Procedimento de Envio concluído com falhas, verifique e tente novamente!"_s},
         {u"FALHA: Porta inválida! (GENERIC). Arquivo LOGO.GRF"_s,
          u"FALHA: Porta inválida! (GENERIC). Arquivo SELO.GRF"_s}},
    };
    for (const auto& c : casos) {
        LimpaClausulaIn(kChavePacotesGRF);
        GravaClausulaIn(kChavePacotesGRF, 1);
        std::vector<TArquivoGRF> arquivos = BuscaArquivosGRF();
        TF_ImpressaoEtiquetaInternaGRF_Enviar tela(arquivos);
        tela.porta = c.porta;
        Ativa(&tela);
        CaixasMensagem caixas;
        tela.btnEnviar->click();
        EXPECT_EQ(caixas.textos(), c.caixas) << c.porta.toStdString();
        EXPECT_EQ(caixas.caixas().back().icone, QMessageBox::Warning);
        EXPECT_EQ(tela.mmoLog()->toPlainText().split(u'\n'), c.log);
        EXPECT_EQ(Linhas(tela.grdArquivos()), (QStringList{u"LOGO.GRF|10|Logotipos|Falhou"_s,
                                                           u"SELO.GRF|11|Logotipos|Falhou"_s}));
        EXPECT_EQ(Marcas(tela.grdArquivos()), QStringLiteral("11"));  // ready to try again
    }
    EXPECT_EQ(Registros(), QString());
    EXPECT_TRUE(Recebidos().isEmpty());
}

// --- pictures -------------------------------------------------------------------------------

namespace {
using TelasEtiquetaImagens = FixtureTelasEtiqueta;
}

TEST_F(TelasEtiquetaImagens, EveryScreenIsPicturedAndTheSamplePackagesAreRolledBack) {
    const QString pasta = Arquivo(QStringLiteral("imagens"));
    RenderizaTelasEtiqueta(pasta);
    for (const char* nome : {"impressora_quarteio", "impressora_gancheira", "porta_impressao",
                             "pacotes_grf", "pacotes_grf_layouts", "arquivos_grf"}) {
        const QImage imagem(QDir(pasta).filePath(QString::fromLatin1(nome) + u".png"_s));
        EXPECT_GE(imagem.width(), 300) << nome;
        EXPECT_GE(imagem.height(), 120) << nome;
    }
    EXPECT_EQ(testDb.scalar(QStringLiteral("select count(*) from vorta_pcp.pacote_grf")),
              QStringLiteral("0"));
    EXPECT_EQ(
        testDb.scalar(QStringLiteral("select count(*) from vorta_pcp.arquivos_grf_impressao")),
        QStringLiteral("0"));
    EXPECT_FALSE(dm.Database1.InTransaction());
}
