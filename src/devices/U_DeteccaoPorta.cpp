#include "devices/U_DeteccaoPorta.h"

#include "core/Query.h"
#include "devices/U_AvisoDispositivo.h"
#include "devices/U_MapaPortas.h"

#include <QCoreApplication>

namespace {

const QString kSqlSetarPortaSerialBalanca = QStringLiteral(
    "select\n"
    "  vorta_pcp.pkg_parametro_balanca_item_setar_porta_serial_balanca(\n"
    "    :p_id_parametro_balanca_item,\n"
    "    :p_porta)");

// The texts keep the translation context of the unit they came from.
struct U_PortaComunicacao {
    Q_DECLARE_TR_FUNCTIONS(U_PortaComunicacao)
};

}  // namespace

QString LeituraTestePorta(TComPort& porta, const QString& nome) {
    porta.close();
    porta.setPort(nome);
    porta.setSuspenso(true);
    QString lido;
    if (porta.Abre()) {
        for (int tentativa = 0; tentativa < 31 && lido.isEmpty(); ++tentativa) {
            porta.waitForReadyRead(4);
            lido = QString::fromLatin1(porta.read(1024));
            porta.clearError();
            if (!porta.isOpen()) break;  // the device went away
        }
    }
    porta.setSuspenso(false);
    return lido;
}

void DetectaPortaBalanca(const TParametrizacaoPeriferico& p, TComPort& porta) {
    if (p.detectar_porta_serial != 1) return;
    bool achou = !LeituraTestePorta(porta, porta.Port()).isEmpty();
    QString achada;
    for (int n = 1; !achou && n <= 20; ++n) {
        const QString nome = QStringLiteral("COM%1").arg(n);
        if (!LeituraTestePorta(porta, nome).isEmpty()) {
            achou = true;
            achada = nome;
        }
    }
    // What detection read is not a scale message; the reading starts clean.
    porta.LimpaBuffers();
    if (!achou) {
        AvisaDispositivo(
            TTipoAviso::Atencao,
            U_PortaComunicacao::tr(
                "Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada "
                "na Estação de Trabalho!!"));
        return;
    }
    if (!achada.isEmpty() && achada != p.PortaComunicacao) AtualizaPortaBalanca(p, achada);
}

void AtualizaPortaBalanca(const TParametrizacaoPeriferico& p, const QString& porta) {
    if (porta.trimmed().isEmpty()) return;
    TQuery q(QStringLiteral("data_base"), kSqlSetarPortaSerialBalanca);
    q.bind(QStringLiteral("p_id_parametro_balanca_item"), FieldType::Float,
           p.id_parametro_balanca_item)
        .bind(QStringLiteral("p_porta"), FieldType::Text, porta);
    q.open();
}

bool PortaDisponivel(const QString& nome) {
    if (nome.trimmed().isEmpty()) return false;
    // QSerialPort opens exclusively (a lock file per device and TIOCEXCL), so a port that another
    // program or another component holds cannot be opened here.
    QSerialPort sonda;
    sonda.setPortName(CaminhoPorta(nome));
    if (!sonda.open(QIODevice::ReadWrite)) return false;
    sonda.close();
    return true;
}
