/*
 * Prepares a serial link and opens it: the old connection is closed, the settings are chosen, the
 * port is checked, and only then is Abre called. A failed check warns and returns false with the
 * link closed.
 */
#include "devices/U_PortaComunicacao.h"

bool AbrePortaBalanca(TLigacaoSerial& ligacao, const TParametrizacaoPeriferico& p) {
    PastaTemporaria();
    FechaPorta(ligacao);
    TComPort& porta = ligacao.Porta();
    if (p.Parametrizado) {
        porta.setPort(p.PortaComunicacao);
        AplicaConfiguracaoBalanca(porta, p);
    } else {
        LePortaIni(porta);
    }
    if (p.PortaComunicacao.isEmpty()) return false;
    if (!PortaDisponivel(p.PortaComunicacao)) {
        AvisaPortaIndisponivel(p.PortaComunicacao);
        return false;
    }
    return ligacao.Abre();
}

bool AbrePortaLeitor(TLigacaoSerial& ligacao, TComDataPacket& pacote,
                     const TParametrizacaoPeriferico& p) {
    PastaTemporaria();
    FechaPorta(ligacao);
    TComPort& porta = ligacao.Porta();
    QString nome;
    if (!p.Parametrizado) {
        LePortaIni(porta);
        nome = porta.Port();
    } else {
        nome = p.PortaComunicacaoLeitor;
    }
    // Checked before the new settings are applied, so an unavailable port leaves the component's
    // configuration alone.
    if (!PortaDisponivel(nome)) {
        AvisaPortaIndisponivel(nome);
        return false;
    }
    if (p.Parametrizado) {
        porta.setPort(nome);
        AplicaConfiguracaoLeitor(porta, p);
    }
    // The packet is attached and framed before opening, so the first bytes already meet the right
    // delimiters.
    pacote.setLigacao(&ligacao);
    pacote.setIncludeStrings(false);
    pacote.setCodigosDeLeitor(true);
    pacote.setStartString(p.StringInicioLeitor);
    pacote.setStopString(p.StringFimLeitor);
    return ligacao.Abre();
}

void FechaPorta(TLigacaoDispositivo& ligacao) {
    ligacao.Fecha();
}

QString SubstituiCaracter(const QString& texto, QChar de, QChar para) {
    // QString::replace edits in place; the copy spares the caller's text.
    QString resultado = texto;
    return resultado.replace(de, para);
}
