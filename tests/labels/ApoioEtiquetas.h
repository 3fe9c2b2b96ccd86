#pragma once
// Small helpers both label fixtures use (tests/labels and tests/labels/telas).

#include "tools/zpl-printer/U_ImpressoraVirtual.h"

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTcpServer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

// The file's contents; empty when it cannot be read.
inline QByteArray LeArquivoTeste(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "tcp://127.0.0.1:<port>" of a loopback port nobody listens on. The port stays bound, never
// listening, while the test runs: connections to it are refused, and a printer of a test
// running beside this one cannot take it over.
inline QString PortaTcpFechada() {
    const int soquete = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    if (soquete < 0 || ::bind(soquete, reinterpret_cast<sockaddr*>(&endereco), tamanho) != 0 ||
        ::getsockname(soquete, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0)
        throw std::runtime_error("no loopback port to hold closed");
    return QStringLiteral("tcp://127.0.0.1:%1").arg(ntohs(endereco.sin_port));
}

// What the virtual printer stored, in order of arrival.
inline QList<QByteArray> DadosRecebidos(TImpressoraVirtualThread& impressora) {
    QList<QByteArray> itens;
    for (const TRecebido& r : impressora.impressora().Recebidos()) itens << r.item.dados;
    return itens;
}

// A socket printer on loopback that, on every connection it accepts, closes at once, resets, or
// never reads nor answers (with a receive buffer as small as given: a buffer that stays full).
class ParTcp {
public:
    enum class Modo { FechaLogo, Reseta, NuncaLe };
    explicit ParTcp(Modo modo, int recepcao = 0) {
        escuta_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (recepcao > 0) ::setsockopt(escuta_, SOL_SOCKET, SO_RCVBUF, &recepcao, sizeof recepcao);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t tamanho = sizeof endereco;
        auto* geral = reinterpret_cast<sockaddr*>(&endereco);
        if (::bind(escuta_, geral, tamanho) != 0 || ::listen(escuta_, 1) != 0 ||
            ::getsockname(escuta_, geral, &tamanho) != 0)
            throw std::runtime_error("loopback listener");
        porta_ = ntohs(endereco.sin_port);
        thread_ = std::thread([this, modo] {
            for (;;) {
                const int aceito = ::accept(escuta_, nullptr, nullptr);
                if (aceito < 0) return;  // the listener was shut down
                if (modo == Modo::NuncaLe) {
                    aceitos_.push_back(aceito);
                    continue;
                }
                if (modo == Modo::Reseta) {
                    const linger abortar{1, 0};
                    ::setsockopt(aceito, SOL_SOCKET, SO_LINGER, &abortar, sizeof abortar);
                }
                ::close(aceito);
            }
        });
    }
    ~ParTcp() {
        ::shutdown(escuta_, SHUT_RDWR);  // ends an accept still waiting
        thread_.join();
        ::close(escuta_);
        for (const int aceito : aceitos_) ::close(aceito);
    }
    QString endereco() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(porta_); }

private:
    int escuta_ = -1;
    std::vector<int> aceitos_;
    quint16 porta_ = 0;
    std::thread thread_;
};
