#pragma once
// A virtual label printer: listens on 127.0.0.1 (a raw socket printer, as on port 9100) or on a
// pseudo-terminal (a serial or parallel printer), cuts what arrives into labels, graphic
// downloads and text, and stores each as its own file in a folder. It answers the host status
// query (~HS) with its state; paused, out of paper or with its head open it keeps what arrives
// and stores it once it is ready again, as a printer prints its buffer.

#include "tools/zpl-printer/U_SeparadorZpl.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class PseudoTerminal;
class QSocketNotifier;
class QTcpServer;
class QTcpSocket;
class QThread;
class QTimer;

// "sem-resposta": it never answers ~HS but prints (a printer that does not speak status).
enum class TEstadoVirtual { Pronta, Pausada, SemPapel, CabecaAberta, SemResposta };
// The names of the command line: pronta, pausada, sem-papel, cabeca-aberta, sem-resposta.
QString NomeEstadoVirtual(TEstadoVirtual estado);
bool EstadoVirtualDoNome(const QString& nome, TEstadoVirtual& estado);
// The three strings of the answer to ~HS, with `retidos` formats waiting in the buffer.
QByteArray RespostaHostStatus(TEstadoVirtual estado, int retidos);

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

    TEstadoVirtual Estado() const { return estado_; }
    // Back to ready (or silent), what it kept is stored.
    void DefineEstado(TEstadoVirtual estado);
    // The next state in the order of TEstadoVirtual, back to Pronta after the last.
    void AlternaEstado();

    std::vector<TRecebido> Recebidos() const;
    // Waits (from another thread) until `quantidade` items arrived; false on time-out.
    bool AguardaItens(size_t quantidade, int limiteMs) const;
    // Runs `trabalho` on this printer's thread and waits for it (called from another thread).
    void NaPropriaThread(const std::function<void()>& trabalho);

Q_SIGNALS:
    void Recebido(const TItemZpl& item, const QString& arquivo);
    void EstadoMudou(TEstadoVirtual estado);
    // A ~HS arrived; answered unless the printer is silent.
    void EstadoConsultado(TEstadoVirtual estado);

private:
    // Runs the next call handed to this printer's thread.
    Q_INVOKABLE void executa();
    void novaConexao();
    void leConexao(QTcpSocket* conexao);
    void encerraConexao(QTcpSocket* conexao);
    void lePty();
    // Stores the items (or keeps them while the printer is not ready); answers each status query
    // through `responde`.
    void trata(const std::vector<TItemZpl>& itens,
               const std::function<void(const QByteArray&)>& responde);
    void guarda(const TItemZpl& item);

    QString pasta_;
    QTcpServer* servidor_ = nullptr;
    QHash<QTcpSocket*, std::shared_ptr<TSeparadorZpl>> conexoes_;
    std::unique_ptr<PseudoTerminal> pty_;
    QSocketNotifier* notificador_ = nullptr;
    QTimer* ocioso_ = nullptr;
    TSeparadorZpl separadorPty_;
    int contador_ = 0;
    TEstadoVirtual estado_ = TEstadoVirtual::Pronta;
    std::vector<TItemZpl> retidos_;
    mutable std::mutex trava_;
    mutable std::condition_variable chegou_;
    std::vector<TRecebido> recebidos_;
    // The calls waiting for this printer's thread, in the order they were handed over. Qt's
    // blocking call would order the two threads with a semaphore ThreadSanitizer cannot see (Qt
    // is not built for it); this lock and condition order them where it sees them.
    struct Entrega {
        const std::function<void()>* trabalho = nullptr;
        bool feita = false;
    };
    std::mutex travaEntregas_;
    std::condition_variable entregaFeita_;
    std::deque<Entrega*> entregas_;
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
    void DefineEstado(TEstadoVirtual estado);
    TImpressoraVirtual& impressora() { return *impressora_; }

private:
    std::unique_ptr<QThread> thread_;
    TImpressoraVirtual* impressora_;
};
