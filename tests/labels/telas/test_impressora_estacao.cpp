// The stations' printer choice screens and the graphic packages' port screen: the choice typed
// or picked by keyboard, saved and read back from the settings files, and a label job printing
// to the restored choice.

#include "labels/U_GeraEtiquetaProducao.h"
#include "labels/telas/U_PesagemGancheiraImpressora.h"
#include "labels/telas/U_PortaImpressao.h"
#include "labels/telas/U_QuarteioImpressora.h"
#include "stations/U_EtiquetaEstacao.h"
#include "tests/labels/telas/FixtureTelasEtiqueta.h"
#include "tests/support/RespostaModal.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Drives the printer choice dialogs by keyboard and clicks and checks what they leave in the
// settings files. The station tests run over a table of screen factories: one screen takes a port
// in a modal session and writes it with GravaPortaImpressora, and a second one reads it back with
// LePortaImpressora. One test carries the restored choice on into a label job, which fetches the
// port through a module-wide reference to the live screen. The last two cover the other dialog,
// whose OK button writes its file itself. Lists of items and buttons are compared in order, so a
// reordered list fails too.
QStringList Itens(const QComboBox* combo) {
    QStringList itens;
    for (int i = 0; i < combo->count(); ++i) itens << combo->itemText(i);
    return itens;
}

// The toolbar's buttons from the left.
QStringList Botoes(TF_Global_Form5* tela) {
    QStringList textos;
    // Separators and other actions not shown as a QToolButton fail the cast and drop out, and
    // hidden actions are skipped. The text keeps its ampersand, so the expected lists check the
    // shortcut letters as well.
    for (QAction* acao : tela->ToolBar1()->actions())
        if (auto* b = qobject_cast<QToolButton*>(tela->ToolBar1()->widgetForAction(acao)))
            if (acao->isVisible()) textos << b->text();
    return textos;
}

using CriaTela = std::function<std::unique_ptr<TF_ImpressoraEstacao>()>;

// Pairs a settings section with a factory for the screen that uses it. The factory lets a test
// build the same kind of screen twice, the second time standing for the reopened one.
struct Estacao {
    const char* secao;
    CriaTela cria;
};

// The last two entries build the same class under different sections, so what keeps their ports
// apart is the section the caller passes and not the screen's type.
const Estacao kEstacoes[] = {
    {"F_QuarteioDetalhe", [] { return std::make_unique<TF_QuarteioImpressora>(); }},
    {"F_PesagemGancheiraDetalhe", [] { return std::make_unique<TF_PesagemGancheiraImpressora>(); }},
    {"F_PesagemGancheiraDetalheCorteMenor",
     [] { return std::make_unique<TF_PesagemGancheiraImpressora>(); }},
};

class ImpressoraEstacao : public FixtureTelasEtiqueta {
protected:
    // Shows the choice modally, as the station's "&Impressora" does, and types `porta` into it;
    // Enter then Esc, as an operator leaves it.
    static void EscolhePorDigitacao(TF_ImpressoraEstacao& tela, const QString& porta) {
        // exec() does not return until the dialog closes, so the keystrokes have to come from a
        // handler set up beforehand.
        RespostaModal resposta([&](QWidget* janela) {
            Ativa(janela);
            QLineEdit* edicao = tela.cmbPortaImpressora()->lineEdit();
            // Selecting the whole text makes the typing replace what was there instead of adding
            // to it.
            edicao->selectAll();
            QTest::keyClicks(edicao, porta);
            // Return in an editable combo box inserts the text as a new item by default; the
            // caller compares the items afterwards to catch that.
            QTest::keyClick(edicao, Qt::Key_Return);
            // Esc goes to the widget holding the focus, as a real keyboard would send it, so that
            // widget must let the key reach the dialog. Return must not have closed the dialog
            // already, or there may be no focused widget to send it to.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        tela.exec();
        EXPECT_TRUE(resposta.visto());
        EXPECT_FALSE(tela.isVisible());
    }
};

}  // namespace

TEST_F(ImpressoraEstacao, EachStationKeepsTheTypedPortInItsOwnSection) {
    const QStringList itens{u"PRN"_s,  u"TSPRN"_s, u"LPT1"_s, u"LPT2"_s,
                            u"LPT3"_s, u"COM1"_s,  u"COM2"_s, u"COM3"_s};
    int n = 0;
    for (const Estacao& e : kEstacoes) {
        const QString secao = QString::fromLatin1(e.secao);
        // The counter gives the three stations ports ending in 1, 2 and 3 in table order. Equal
        // ports would hide a station that overwrote or read another's section.
        const QString porta = QStringLiteral("tcp://10.0.0.%1:9100").arg(++n);
        {
            // This screen is gone at the end of the block, so the port read back afterwards can
            // come from the settings file and not from a widget still alive.
            auto tela = e.cria();
            EXPECT_EQ(tela->windowTitle(), QStringLiteral("Impressora"));
            EXPECT_EQ(tela->findChild<QGroupBox*>()->title(), QStringLiteral("Porta Impressora"));
            EXPECT_EQ(Botoes(tela.get()), QStringList{u"&Sair"_s});
            EXPECT_EQ(Itens(tela->cmbPortaImpressora()), itens);
            EXPECT_TRUE(tela->cmbPortaImpressora()->isEditable());
            // Nothing saved yet: the combo box keeps its own (empty) text.
            tela->LePortaImpressora(secao);
            EXPECT_EQ(tela->PortaImpressora(), QString()) << e.secao;

            EscolhePorDigitacao(*tela, porta);
            EXPECT_EQ(tela->PortaImpressora(), porta);
            EXPECT_EQ(Itens(tela->cmbPortaImpressora()), itens);  // Enter added nothing
            // The port is written after the dialog was left with Esc, so leaving that way must not
            // discard the typed text.
            tela->GravaPortaImpressora(secao);
        }
        auto reaberta = e.cria();
        reaberta->LePortaImpressora(secao);
        EXPECT_EQ(reaberta->PortaImpressora(), porta) << e.secao;
    }
    // A later choice of one station leaves the others' alone.
    auto quarteio = kEstacoes[0].cria();
    // Index 1 is TSPRN in the list above, which differs from the port the loop saved for this
    // section, so the file shows whether it was replaced.
    quarteio->cmbPortaImpressora()->setCurrentIndex(1);
    quarteio->GravaPortaImpressora(QStringLiteral("F_QuarteioDetalhe"));
    // The file is read as raw text to check the section and key spelling too. The expected strings
    // span the section header and the line after it, which ties a port to its station.
    const QByteArray ini = LeArquivo(Arquivo(QStringLiteral("PORTIMPRESSORA.INI")));
    EXPECT_TRUE(ini.contains("[F_QuarteioDetalhe]\nPORTIMPRESSORA=TSPRN")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("[F_PesagemGancheiraDetalhe]\nPORTIMPRESSORA=tcp://10.0.0.2:9100"))
        << ini.toStdString();
    EXPECT_TRUE(
        ini.contains("[F_PesagemGancheiraDetalheCorteMenor]\nPORTIMPRESSORA=tcp://10.0.0.3:9100"))
        << ini.toStdString();
}

// The references follow the screens' lifetime: set while the screens exist, null once the block
// has destroyed them. The label job in a later test relies on that null check before asking for a
// port.
TEST_F(ImpressoraEstacao, TheModuleWideReferenceNamesTheLiveScreenOnly) {
    {
        TF_QuarteioImpressora quarteio;
        TF_PesagemGancheiraImpressora gancheira;
        EXPECT_EQ(F_QuarteioImpressora.data(), &quarteio);
        EXPECT_EQ(F_PesagemGancheiraImpressora.data(), &gancheira);
    }
    EXPECT_TRUE(F_QuarteioImpressora.isNull());
    EXPECT_TRUE(F_PesagemGancheiraImpressora.isNull());
}

// Blankness is judged without regard to spaces, yet a kept port is not trimmed: three spaces
// become PRN, while the device path keeps its leading space.
TEST_F(ImpressoraEstacao, TheHookRackRuleFillsOnlyABlankPort) {
    const struct {
        QString antes;
        QString depois;
    } casos[] = {{u""_s, u"PRN"_s},
                 {u"   "_s, u"PRN"_s},
                 {u"LPT2"_s, u"LPT2"_s},
                 {u" /dev/usb/lp1"_s, u" /dev/usb/lp1"_s}};
    for (const auto& c : casos) {
        TF_PesagemGancheiraImpressora tela;
        // Selecting index 3 (LPT2) before overwriting the text makes the index and the visible
        // text disagree. A rule that looked at the index would take the blank text for a choice
        // and leave it unfilled.
        tela.cmbPortaImpressora()->setCurrentIndex(3);
        tela.cmbPortaImpressora()->setEditText(c.antes);
        tela.SelecionaPrimeiraPortaSeVazia();
        EXPECT_EQ(tela.PortaImpressora(), c.depois) << c.antes.toStdString();
    }
}

TEST_F(ImpressoraEstacao, ALabelJobPrintsToThePortTheStationRestored) {
    std::vector<QString> mensagens;
    // The handler writes to a local vector, so it must not outlive the test; the last line
    // replaces it. The station's alerta callback fills the same vector, so the message count
    // covers both sources.
    InstalaExibeMensagemEtiqueta(
        [&](const QString& texto, int, bool) { mensagens.push_back(texto); });
    const double lote =
        testDb.scalar(QStringLiteral("select min(id_lote_entrada) from vorta_pcp.lote_entrada"))
            .toDouble();
    const QString caixa = testDb.scalar(
        QStringLiteral("select numero_caixa from vorta_pcp.lote_entrada where id_lote_entrada = %1")
            .arg(lote));
    // With an empty box number the later search in the label would look for an empty field, so the
    // test stops here.
    ASSERT_FALSE(caixa.isEmpty());
    {
        TF_QuarteioImpressora anterior;
        anterior.cmbPortaImpressora()->setEditText(portaImpressora);
        anterior.GravaPortaImpressora(QStringLiteral("F_QuarteioDetalhe"));
    }
    // A station reading its job's port through the module-wide reference.
    TEstacaoEtiqueta estacao;
    estacao.tipo = TTipoEstacao::Quarteio;
    estacao.reabreParametros = [](const QVariant&) {
        return TParametrosEtiquetaEstacao{10, 1, 11, 1};
    };
    estacao.codigoEmpresaLinha = 1;
    // The reference is looked up at the time of the call, so the job gets the port of whichever
    // screen is live then, and an empty one when there is none.
    estacao.portaImpressora = [] {
        return F_QuarteioImpressora ? F_QuarteioImpressora->PortaImpressora() : QString();
    };
    estacao.valorLinhaAtual = [](const QString&) { return QVariant(); };
    estacao.alerta = [&](const QString& texto, int) { mensagens.push_back(texto); };

    auto tela = std::make_unique<TF_QuarteioImpressora>();
    tela->LePortaImpressora(QStringLiteral("F_QuarteioDetalhe"));
    ASSERT_TRUE(Imprime_Etiquetas(estacao, lote, 1, 0, 0));
    // The label is made by a generator that can still be running when Imprime_Etiquetas returns.
    // The test waits for it first, and then for the bytes to arrive at the printer.
    ASSERT_TRUE(AguardaGeradoresEtiqueta(20000));
    ASSERT_TRUE(impressora->impressora().AguardaItens(1, 5000));
    const QByteArray etiqueta = Recebidos().value(0);
    EXPECT_TRUE(etiqueta.startsWith("^XA") && etiqueta.endsWith("^XZ")) << etiqueta.toStdString();
    EXPECT_TRUE(etiqueta.contains("^FD" + caixa.toUtf8() + "^FS")) << etiqueta.toStdString();
    // The streamed front() is evaluated only when the check fails, which is when there is a
    // message to show.
    EXPECT_TRUE(mensagens.empty()) << mensagens.front().toStdString();

    // A station with nothing saved has no port: the label is reported, not written anywhere.
    QFile::remove(Arquivo(QStringLiteral("PORTIMPRESSORA.INI")));
    // The new screen is built before the assignment destroys the old one, so two exist for a
    // moment. The port restored earlier goes with the old one.
    tela = std::make_unique<TF_QuarteioImpressora>();
    tela->LePortaImpressora(QStringLiteral("F_QuarteioDetalhe"));
    // The call is expected to succeed even without a port, so its result does not tell whether a
    // label came out; the messages do.
    ASSERT_TRUE(Imprime_Etiquetas(estacao, lote, 1, 0, 0));
    ASSERT_TRUE(AguardaGeradoresEtiqueta(20000));
    // The weighing is stored: the operator also learns which label to print again.
    ASSERT_EQ(mensagens.size(), 2u);
    EXPECT_EQ(mensagens[0],
              QStringLiteral("Problemas ao abrir conexão com a porta  da impressora !"));
    EXPECT_EQ(mensagens[1], QStringLiteral("A pesagem está gravada, mas a etiqueta %1 não foi "
                                           "impressa!\rImprima a 2ª via da etiqueta.")
                                .arg(caixa));
    // Still the one label of the first job, so the second sent nothing.
    EXPECT_EQ(Recebidos().size(), 1);
    InstalaExibeMensagemEtiqueta({});
}

// --- the graphic packages' port ------------------------------------------------------------

namespace {
using PortaImpressao = FixtureTelasEtiqueta;
}

TEST_F(PortaImpressao, AnEmptyChoiceIsRefusedAndTheChosenPortIsTheFilesOnlyLine) {
    TF_PortaImpressao tela;
    EXPECT_EQ(tela.windowTitle(), QStringLiteral("Porta Impressão"));
    EXPECT_EQ(tela.findChild<QGroupBox*>()->title(), QStringLiteral("Porta"));
    EXPECT_EQ(Botoes(&tela), (QStringList{u"&OK"_s, u"&Sair"_s}));
    EXPECT_EQ(tela.btnOK->toolTip(), QStringLiteral("Confirma a Porta de Impressão"));
    EXPECT_EQ(Itens(tela.cmbPorta()),
              (QStringList{u"PRN"_s, u"TSPRN"_s, u"GENERIC"_s, u"LPT1"_s, u"LPT2"_s, u"LPT3"_s,
                           u"LPT4"_s, u"COM1"_s, u"COM2"_s, u"COM3"_s, u"COM4"_s}));
    // Filled inside the handler but declared out here, because the record of message boxes is read
    // after exec() has returned.
    std::unique_ptr<CaixasMensagem> caixas;
    QString mostrada;
    bool abertaAposRecusa = false;
    RespostaModal resposta([&](QWidget* janela) {
        Ativa(janela);
        mostrada = tela.cmbPorta()->currentText();
        caixas = std::make_unique<CaixasMensagem>();
        tela.btnOK->click();
        // Sampled right after the refused click: once exec() returns the dialog is hidden whatever
        // happened.
        abertaAposRecusa = tela.isVisible();
        Ativa(janela);
        QTest::keyClicks(tela.cmbPorta()->lineEdit(), portaImpressora);
        // Alt+O is the shortcut of the "&OK" button, so the accepted choice goes by keyboard while
        // the refused one used a click.
        QTest::keyClick(&tela, Qt::Key_O, Qt::AltModifier);
    });
    EXPECT_EQ(tela.exec(), QDialog::Accepted);
    ASSERT_TRUE(resposta.visto());
    EXPECT_EQ(mostrada, QString());  // no PORT.INI
    ASSERT_EQ(caixas->caixas().size(), 1u);
    EXPECT_EQ(caixas->caixas()[0].texto,
              QStringLiteral("A porta de impressão não foi selecionada!"));
    EXPECT_EQ(caixas->caixas()[0].icone, QMessageBox::Critical);
    EXPECT_EQ(caixas->caixas()[0].botoes, QMessageBox::Ok);
    EXPECT_TRUE(abertaAposRecusa);
    EXPECT_EQ(LeArquivo(Arquivo(QStringLiteral("PORT.INI"))),
              "[PORTA] " + portaImpressora.toUtf8());
}

// The starting file has extra spaces, CRLF line ends and a second section. The port is shown
// trimmed, Esc leaves the bytes as they were, and OK replaces the whole file, second section
// included.
TEST_F(PortaImpressao, TheSavedPortIsShownAndReplacedWholeOnlyOnOK) {
    const QByteArray antigo = "[PORTA]   LPT2  \r\n[ComPortBalanca]\r\nPort=COM1\r\n";
    GravaArquivo(Arquivo(QStringLiteral("PORT.INI")), antigo);
    // The order matters: the cancelled case leaves the file untouched, so the confirmed one still
    // finds LPT2 to show.
    const struct {
        bool confirma;
        QByteArray arquivo;
    } casos[] = {{false, antigo}, {true, "[PORTA] COM3"}};
    for (const auto& c : casos) {
        TF_PortaImpressao tela;
        QString mostrada;
        RespostaModal resposta([&](QWidget* janela) {
            Ativa(janela);
            mostrada = tela.cmbPorta()->currentText();
            // Picked from the list by keyboard.
            tela.cmbPorta()->setCurrentIndex(8);
            // Index 8 is COM2, and one Down moves to index 9, COM3, the port the confirmed case
            // expects in the file.
            QTest::keyClick(tela.cmbPorta(), Qt::Key_Down);
            // The choice is already COM3 in both cases, so the unchanged file after Esc shows that
            // picking alone writes nothing.
            if (c.confirma)
                tela.btnOK->click();
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        EXPECT_EQ(tela.exec(), c.confirma ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(mostrada, QStringLiteral("LPT2"));
        EXPECT_EQ(LeArquivo(Arquivo(QStringLiteral("PORT.INI"))), c.arquivo);
    }
}
