#include "tools/screenshots/Screenshots_Gancheira.h"

#include "core/Query.h"
#include "core/U_Formatos.h"
#include "gancheira/U_PesagemGancheira.h"
#include "gancheira/U_PesagemGancheiraDetalhe.h"
#include "gancheira/U_PesagemGancheiraDetalheCorteMenor.h"
#include "gancheira/U_PesagemGancheiraMontagemPallet.h"
#include "screens/ComboLookup.h"
#include "screens/NumEdit.h"
#include "screens/estacao/U_PesagemGancheiraSegundaViaGarrao.h"
#include "tools/screenshots/Captura.h"
#include "tools/screenshots/Screenshots_Estacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <stdexcept>

namespace {

const QString kSqlOntem = QStringLiteral("select current_date - 1 as ontem");

}  // namespace

void RenderizaSegundaViaGarrao(const QString& pasta) {
    // The screen saves its port in the current folder when it closes: a throw-away one.
    const QString diretorio = QDir::currentPath();
    QTemporaryDir temporario;
    if (!temporario.isValid() || !QDir::setCurrent(temporario.path()))
        throw std::runtime_error("no temporary folder for the shank label screen");
    const auto volta = qScopeGuard([&] { QDir::setCurrent(diretorio); });

    TQuery ontem(kDataBase, kSqlOntem);
    ontem.open();
    TF_PesagemGancheiraSegundaViaGarrao tela;
    tela.show();
    tela.edtDataAbate()->setText(
        DataParaTexto(ontem.field(QStringLiteral("ontem")).asDateTime().date()));
    tela.edtSequencia()->SetValue(7);
    tela.chkTraserio()->setChecked(false);
    tela.chkPontaAgulha()->setChecked(false);
    tela.chkBandaB()->setChecked(false);
    tela.cmbPortaImpressora()->setEditText(QStringLiteral("tcp://127.0.0.1:9100"));
    SalvaImagem(&tela, pasta, QStringLiteral("segunda_via_garrao"));
}

void RenderizaEstacaoGancheira(const QString& pasta) {
    RenderizaEstacao<TF_PesagemGancheira, TF_PesagemGancheiraDetalhe>(
        [&](TF_PesagemGancheiraDetalhe& estacao) {
            // A new hook rack, a needle point read and hung on it, as the operator sees it.
            estacao.btnAbrirPesagem->click();
            estacao.btnGancheira()->click();
            estacao.estacao().ComDataPacketLeitorPacket(QStringLiteral("R0000004000407A2"));
            balancaEstavel(estacao, 14.8);
            SalvaImagem(&estacao, pasta, QStringLiteral("gancheira_estacao"));
            TresTamanhos(estacao, pasta, QStringLiteral("gancheira_estacao"));
            // A hind quarter has no place on a hook rack: refused as it is read.
            CapturaModal(pasta, QStringLiteral("gancheira_recusa_leitura"), [&] {
                estacao.estacao().ComDataPacketLeitorPacket(QStringLiteral("R0000004000407A1"));
            });
        });
}

void RenderizaEstacaoCorteMenor(const QString& pasta) {
    RenderizaEstacao<TF_PesagemGancheira, TF_PesagemGancheiraDetalheCorteMenor>(
        [&](TF_PesagemGancheiraDetalheCorteMenor& estacao) {
            // A striploin chosen and hung on the weighing's new hook rack, the scale stable.
            estacao.btnAbrirPesagem->click();
            estacao.edtProduto()->setText(QStringLiteral("3002"));
            estacao.estacao().edtProdutoExit();
            balancaEstavel(estacao, 5.32);
            SalvaImagem(&estacao, pasta, QStringLiteral("corte_menor_estacao"));
            TresTamanhos(estacao, pasta, QStringLiteral("corte_menor_estacao"));
        },
        [](TF_PesagemGancheira& lista) {
            // The deboning line.
            TComboLookup* linhas = lista.cmbLinha();
            linhas->setCurrentIndex(linhas->findText(QStringLiteral("DESOSSA"), Qt::MatchContains));
            Q_EMIT linhas->CloseUp();
            QApplication::processEvents();
        });
}

void RenderizaMontagemPallet(const QString& pasta) {
    const QString diretorio = QDir::currentPath();
    QTemporaryDir temporario;
    if (!temporario.isValid() || !QDir::setCurrent(temporario.path()))
        throw std::runtime_error("no temporary folder for the pallet assembly");
    const auto volta = qScopeGuard([&] { QDir::setCurrent(diretorio); });
    // Without the demo's devices the reader's port does not open: its notice is closed, as an
    // operator would, and the screen goes on with typed codes.
    QTimer avisos;
    avisos.setInterval(20);
    QObject::connect(&avisos, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            if (d->isVisible()) d->reject();
    });
    avisos.start();
    TF_PesagemGancheiraMontagemPallet tela;
    tela.show();
    avisos.stop();
    // Each kind of refusal: its text in the panel's caption, or in the label.
    CapturaModal(pasta, QStringLiteral("montagem_pallet_recusa_painel"),
                 [&] { tela.ComDataPacketLeitorPacket(QStringLiteral("R90000001001")); });
    CapturaModal(pasta, QStringLiteral("montagem_pallet_recusa_rotulo"),
                 [&] { tela.ComDataPacketLeitorPacket(QStringLiteral("PABC")); });
    for (const char* codigo : {"P9001", "R90000001001", "R90000002001", "R90000003001"})
        tela.ComDataPacketLeitorPacket(QString::fromLatin1(codigo));
    CapturaModal(pasta, QStringLiteral("montagem_pallet_recusa_expedida"),
                 [&] { tela.ComDataPacketLeitorPacket(QStringLiteral("R90000004001")); });
    CapturaModal(pasta, QStringLiteral("montagem_pallet_recusa_outro_pallet"),
                 [&] { tela.ComDataPacketLeitorPacket(QStringLiteral("R90000005001")); });
    // Focus changes (and so the address field's exit) happen in the active window only.
    tela.activateWindow();
    QDeadlineTimer limite(3000);
    while (!tela.isActiveWindow() && !limite.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    tela.nEdtEndereco()->setFocus();
    tela.nEdtEndereco()->setText(QStringLiteral("202"));
    tela.EdtCodBar()->setFocus();
    SalvaImagem(&tela, pasta, QStringLiteral("montagem_pallet"));
    TresTamanhos(tela, pasta, QStringLiteral("montagem_pallet"));
}
