#pragma once
// Small helpers both label fixtures use (tests/labels and tests/labels/telas).

#include "U_ImpressoraVirtual.h"

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTcpServer>

// The file's contents; empty when it cannot be read.
inline QByteArray LeArquivoTeste(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "tcp://127.0.0.1:<port>" of a loopback port nobody listens on.
inline QString PortaTcpFechada() {
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost, 0);
    const quint16 porta = servidor.serverPort();
    servidor.close();
    return QStringLiteral("tcp://127.0.0.1:%1").arg(porta);
}

// What the virtual printer stored, in order of arrival.
inline QList<QByteArray> DadosRecebidos(TImpressoraVirtualThread& impressora) {
    QList<QByteArray> itens;
    for (const TRecebido& r : impressora.impressora().Recebidos()) itens << r.item.dados;
    return itens;
}
