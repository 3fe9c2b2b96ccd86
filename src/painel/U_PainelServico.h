#pragma once
// pesagem-painel's service: the line page, its script and style, the figures of each company as
// JSON and as server-sent events. One reader of the database for any number of pages: the figures
// of a company are read once per change (a notice on channel pesagem_painel, sent by the
// database's triggers when a piece is stored, reversed or reprinted) and pushed to every page
// that shows it. Only GET is served; nothing changes anything.

#include "core/Database.h"

#include <QDate>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>
#include <set>
#include <vector>

class QHttpServer;
class QHttpServerResponder;
class QSocketNotifier;
class QTcpSocket;

struct TAjustesPainel {
    QHostAddress endereco = QHostAddress(QHostAddress::LocalHost);
    quint16 porta = 8088;  // 0: any free port
    // libpq keywords beyond libpq's own settings (PGSERVICE, PGHOST, ~/.pgpass, ...); never a
    // password.
    QString conexao;
    int idioma = 1;   // the page's language unless the address asks for another (1 pt, 2 es, 3 en)
    int empresa = 1;  // the company "/" leads to
    QDate dia;        // the day shown; the server's today when not set
    // Event streams one address may hold open: a browser opens at most six to a host, so more
    // are several browsers behind one address or a client that never lets go of them.
    int eventosPorCliente = 16;
};

// The settings' refusals, in the operator's words; empty when they are usable.
QString ValidaAjustesPainel(const TAjustesPainel& ajustes);

class TPainelServico : public QObject {
    Q_OBJECT

public:
    explicit TPainelServico(TAjustesPainel ajustes, QObject* parent = nullptr);
    ~TPainelServico() override;

    // Listens; the port taken, 0 when the address cannot be had. The database is reached now
    // and again whenever it is lost: the pages say meanwhile that their figures are stale.
    quint16 Inicia();

    // How many times a company's figures were read from the database (one per change, whatever
    // the number of pages).
    int Leituras() const { return leituras_; }
    // Pages following the events now.
    int Ouvintes() const;
    // Those of them from one address.
    int Ouvintes(const QHostAddress& cliente) const;

private:
    struct Empresa {
        QJsonObject figuras;  // without the workstations and the state
        bool valida = false;
        std::vector<QPointer<QTcpSocket>> ouvintes;  // the pages following its events
    };

    void rotas();
    void conectaBanco();
    void conectaAvisos();
    void fechaAvisos();
    void leAvisos();
    void recalculaPendentes();
    bool atualiza(int empresa);
    void atualizaEstacoes();
    QByteArray documento(int empresa) const;
    void envia(int empresa, const QByteArray& evento, const QByteArray& dados);
    void enviaEstado();
    void ping();
    void marcaTodas();
    QDate diaMostrado();

    TAjustesPainel ajustes_;
    TDatabase banco_;
    std::unique_ptr<QHttpServer> http_;
    // The connection that listens for the notices, opened by the component as the reading one
    // is (within its connect timeout); only its socket is read afterwards.
    TDatabase avisos_;
    std::unique_ptr<QSocketNotifier> notificador_;
    std::map<int, Empresa> empresas_;
    std::set<int> pendentes_;
    QJsonArray estacoes_;
    QDate dia_;
    bool aoVivo_ = false;  // the notices arrive and the last reading succeeded
    int leituras_ = 0;
    QTimer debounce_;
    QTimer pingTimer_;
    QTimer estacoesTimer_;
    QTimer reconexao_;
};
