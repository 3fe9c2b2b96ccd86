#include "screens/U_Mensagens.h"

#include "screens/Painel.h"
#include "screens/U_Mensagem.h"
#include "screens/U_MensagemPadrao.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <memory>

namespace {

void defineTamanho(QWidget* w, int pontos) {
    QFont fonte = w->font();
    fonte.setPointSize(pontos);
    w->setFont(fonte);
}

// Panel mode: the text is Panel1's caption.
std::unique_ptr<TF_Mensagem> mensagemPainel(QWidget* dono, const QString& texto, int tamanhoFonte) {
    auto dlg = std::make_unique<TF_Mensagem>(dono);
    defineTamanho(dlg->Panel1(), tamanhoFonte);
    dlg->Panel1()->setCaption(TextoDialogo(texto));
    return dlg;
}

int mostra(QDialog& dlg) {
    dlg.adjustSize();
    CentralizaNaTela(&dlg);
    return dlg.exec();
}

}  // namespace

QString TextoDialogo(QString texto) {
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    return texto;
}

void CentralizaNaTela(QWidget* janela) {
    QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    QRect r = janela->frameGeometry();
    r.moveCenter(tela->availableGeometry().center());
    janela->move(r.topLeft());
}

void ExibeMensagemPadrao(const QString& texto, int tamanhoFonte, bool somErro) {
    // Owned here and released when it closes, also when showing it fails.
    auto dlg = std::make_unique<TF_MensagemPadrao>();
    defineTamanho(dlg->lblMsg(), tamanhoFonte);
    dlg->lblMsg()->setText(TextoDialogo(texto.trimmed()));
    dlg->DisparaSomErro = somErro;
    dlg->btnSim()->hide();
    dlg->btnNao()->hide();
    dlg->btnOk()->show();
    mostra(*dlg);
}

void ExibeMensagemLinhas(const QString& texto, int tamanhoFonte) {
    auto dlg = std::make_unique<TF_Mensagem>();
    dlg->Panel1()->setCaption(QString());
    dlg->Panel1()->hide();
    dlg->pnlMsgLinhas()->show();
    dlg->lblPnlMsg()->setText(TextoDialogo(texto));
    defineTamanho(dlg->lblPnlMsg(), tamanhoFonte);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    mostra(*dlg);
}

void ExibeAlerta(QWidget* dono, const QString& texto, int tamanhoFonte) {
    auto dlg = mensagemPainel(dono, texto, tamanhoFonte);
    dlg->MostraBotoesAviso();
    mostra(*dlg);
}

void ExibeAlertaLinhas(QWidget* dono, const QString& texto, int tamanhoPainel, int tamanhoTexto) {
    auto dlg = mensagemPainel(dono, QString(), tamanhoPainel);
    dlg->pnlMsgLinhas()->show();
    dlg->lblPnlMsg()->setText(TextoDialogo(texto));
    if (tamanhoTexto > 0) defineTamanho(dlg->lblPnlMsg(), tamanhoTexto);
    // The empty panel would only put its "&Ok <F5>" above the text: the lines' own button answers.
    dlg->Panel1()->hide();
    dlg->btnOkMsg()->show();
    mostra(*dlg);
}

bool PerguntaSimNao(QWidget* dono, const QString& texto, int tamanhoFonte) {
    auto dlg = mensagemPainel(dono, texto, tamanhoFonte);
    dlg->MostraBotoesPergunta();
    return mostra(*dlg) == QDialog::Accepted;
}
