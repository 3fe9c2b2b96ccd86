#include "labels/telas/U_PerguntaImpressora.h"

#include "screens/U_MensagemPadrao.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {
constexpr int kLarguraTexto = 640;

// The texts of this unit, in its own translation context.
struct U_PerguntaImpressora {
    Q_DECLARE_TR_FUNCTIONS(U_PerguntaImpressora)
};
// The text large and whole: a wrapped label asks for too little height, so it gets what its
// lines take at a set width.
void mostraTexto(QLabel* mensagem, const QString& texto) {
    QFont fonte = mensagem->font();
    fonte.setPointSize(20);
    mensagem->setFont(fonte);
    mensagem->setText(TextoDialogo(texto.trimmed()));
    const QRect linhas = QFontMetrics(fonte).boundingRect(
        QRect(0, 0, kLarguraTexto, 100000), Qt::AlignCenter | Qt::TextWordWrap, mensagem->text());
    mensagem->setMinimumSize(kLarguraTexto, linhas.height());
}

}  // namespace

bool PerguntaImpressoraEtiqueta(const QString& texto) {
    auto dlg = std::make_unique<TF_MensagemPadrao>();
    dlg->setObjectName(QStringLiteral("F_PerguntaImpressora"));
    mostraTexto(dlg->lblMsg(), texto);
    dlg->DisparaSomErro = true;
    dlg->btnOk()->hide();
    dlg->btnSim()->setText(U_PerguntaImpressora::tr("&Tentar novamente"));
    dlg->btnNao()->setText(U_PerguntaImpressora::tr("&Desistir"));
    dlg->btnSim()->show();
    dlg->btnNao()->show();
    dlg->btnSim()->setDefault(true);
    dlg->btnSim()->setFocus();
    dlg->adjustSize();
    CentralizaNaTela(dlg.get());
    return dlg->exec() == mrYes;
}
