#pragma once
// A virtual label printer: listens on 127.0.0.1 (a raw socket printer, as on port 9100) or on a
// pseudo-terminal (a serial or parallel printer), cuts what arrives into labels, graphic
// downloads and text, and stores each as its own file in a folder.

#include "U_SeparadorZpl.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class PseudoTerminal;
class QSocketNotifier;
class QTcpServer;
class QTcpSocket;
class QThread;
class QTimer;

struct TRecebido {
    TItemZpl item;
    QString arquivo;                                // where it was stored
    std::chrono::steady_clock::time_point chegada;  // when its last byte arrived
};

class TImpressoraVirtual : public QObject {
    Q_OBJECT
public:
    // Items are stored in `pasta` (created) as 000001_etiqueta.zpl, 000002_grafico.grf,
    // 000003_texto.txt or 000004_incompleta.zpl.
    explicit TImpressoraVirtual(const QString& pasta, QObject* parent = nullptr);
    ~TImpressoraVirtual() override;

    // Listens on 127.0.0.1; port 0 takes a free one. False when the port is taken.
    bool OuveTcp(quint16 porta);
    quint16 porta() const;
    // Opens a pseudo-terminal in raw mode; returns the path writers open (empty on failure).
    QString AbrePty();

    std::vector<TRecebido> Recebidos() const;
    // Waits (from another thread) until `quantidade` items arrived; false on time-out.
    bool AguardaItens(size_t quantidade, int limiteMs) const;

Q_SIGNALS:
    void Recebido(const TItemZpl& item, const QString& arquivo);

private:
    void novaConexao();
    void leConexao(QTcpSocket* conexao);
    void encerraConexao(QTcpSocket* conexao);
    void lePty();
    void guarda(const std::vector<TItemZpl>& itens);

    QString pasta_;
    QTcpServer* servidor_ = nullptr;
    QHash<QTcpSocket*, std::shared_ptr<TSeparadorZpl>> conexoes_;
    std::unique_ptr<PseudoTerminal> pty_;
    QSocketNotifier* notificador_ = nullptr;
    QTimer* ocioso_ = nullptr;
    TSeparadorZpl separadorPty_;
    int contador_ = 0;
    mutable std::mutex trava_;
    mutable std::condition_variable chegou_;
    std::vector<TRecebido> recebidos_;
};

// The printer on a thread of its own, so it keeps receiving while the caller's thread waits
// (tests, the benchmark).
class TImpressoraVirtualThread {
public:
    explicit TImpressoraVirtualThread(const QString& pasta);
    ~TImpressoraVirtualThread();
    bool OuveTcp(quint16 porta = 0);
    QString AbrePty();
    quint16 porta() const;
    QString endereco() const;  // "tcp://127.0.0.1:<port>"
    TImpressoraVirtual& impressora() { return *impressora_; }

private:
    std::unique_ptr<QThread> thread_;
    TImpressoraVirtual* impressora_;
};
