#include "tools/screenshots/Screenshots_Quarteio.h"

#include "quarteio/U_Quarteio.h"
#include "quarteio/U_QuarteioDetalhe.h"
#include "tools/screenshots/Captura.h"
#include "tools/screenshots/Screenshots_Estacao.h"

namespace {

// Yesterday's carcass 1, side A, hind quarter.
const QString kEtiqueta = QStringLiteral("R0000004000401A1");

}  // namespace

void RenderizaEstacaoQuarteio(const QString& pasta) {
    RenderizaEstacao<TF_Quarteio, TF_QuarteioDetalhe>([&](TF_QuarteioDetalhe& estacao) {
        // The weighing open, a label read and a piece on the scale, as the operator sees it.
        estacao.btnAbrirPesagem->click();
        estacao.estacao().ComDataPacketLeitorPacket(kEtiqueta);
        balancaEstavel(estacao, 80.5);
        SalvaImagem(&estacao, pasta, QStringLiteral("quarteio_estacao"));
        TresTamanhos(estacao, pasta, QStringLiteral("quarteio_estacao"));
        // Heifer 4000412's side on the panel under a bull's hind quarter (65.35 kg net, 57 % of
        // her side): the carcass guard refuses it at F5 and offers the approval login.
        balancaEstavel(estacao, 0);
        estacao.estacao().ComDataPacketLeitorPacket(QStringLiteral("R0000004000412A1"));
        balancaEstavel(estacao, 66.70);
        SalvaImagem(&estacao, pasta, QStringLiteral("quarteio_banda"));
        CapturaModais(
            pasta,
            {QStringLiteral("quarteio_guarda_recusa"), QStringLiteral("quarteio_guarda_liberacao")},
            [&] { estacao.btnConfirma()->click(); });
        // A side C label: refused as soon as it is read.
        CapturaModal(pasta, QStringLiteral("quarteio_recusa_leitura"), [&] {
            estacao.estacao().ComDataPacketLeitorPacket(QStringLiteral("R0000004000407C1"));
        });
        // Its dialogs as their buttons open them: the user's last weighing, the grid's label.
        CapturaModal(pasta, QStringLiteral("quarteio_estorno"),
                     [&] { estacao.btnEstorno->click(); });
        CapturaModal(pasta, QStringLiteral("quarteio_segunda_via"),
                     [&] { estacao.btnSegundaVia->click(); });
    });
}
