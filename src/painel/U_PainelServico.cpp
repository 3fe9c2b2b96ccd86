/*
 * Keeps the figures of the companies asked for in memory and serves them over HTTP, as one JSON
 * answer or as a stream of events. A database notice reaches leAvisos, which marks companies in
 * pendentes_; after a short wait recalculaPendentes reads those that have listeners and envia
 * pushes the result. One connection reads and another hears the notices; conectaBanco restores
 * whichever is lost and then reads again. Handlers, timers and the socket notifier share one event
 * loop, so the maps need no lock, but a slow reading also delays requests and pings.
 */
#include "painel/U_PainelServico.h"

#include "painel/U_PainelDados.h"
#include "painel/U_PainelTextos.h"

#include <QCoreApplication>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTime>
#include <QUrlQuery>

#include <libpq-fe.h>

#include <algorithm>

Q_LOGGING_CATEGORY(lcPainel, "pesagem.painel")

namespace {

// Only gives the free functions below a translation context for tr().
struct U_PainelServico {
    Q_DECLARE_TR_FUNCTIONS(U_PainelServico)
};

// Goes unquoted into the LISTEN statement, where PostgreSQL folds names to lower case, so it has
// to stay a plain lower-case identifier.
const QByteArray kCanal = QByteArrayLiteral("pesagem_painel");

// A page gives up on the service when it has heard nothing for a while; the pings say it is
// still there between changes.
constexpr int kPingMs = 4000;
// Also bounds how long a page may show yesterday after the server's midnight, because the same
// timer checks the day.
constexpr int kEstacoesMs = 15000;
constexpr int kReconexaoMs = 2000;
// Notices of one burst (a hook rack's pieces, several stations storing at once) are read once:
// a busy line's figures are read at most five times a second, still well within a second.
constexpr int kDebounceMs = 200;

// Every script, style and picture the page uses is the service's own: the browser is told to
// fetch nothing from anywhere else.
const QByteArray kPolitica = QByteArrayLiteral(
    "default-src 'self'; img-src 'self' data:; style-src 'self'; "
    "script-src 'self'; connect-src 'self'; frame-ancestors 'none'");

struct Arquivo {
    const char* caminho;
    const char* recurso;
    const char* tipo;
};

// rotas() makes one GET route per entry; a further file needs its entry here and its resource in
// the binary.
constexpr Arquivo kArquivos[] = {
    {"/painel.js", ":/painel/web/painel.js", "text/javascript; charset=utf-8"},
    {"/painel.css", ":/painel/web/painel.css", "text/css; charset=utf-8"},
    {"/icone.svg", ":/painel/web/icone.svg", "image/svg+xml"},
};

// A resource that cannot be opened gives an empty body, not an error.
QByteArray leRecurso(const char* recurso) {
    QFile f(QString::fromLatin1(recurso));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QHttpServerResponse resposta(
    const QByteArray& tipo, const QByteArray& dados,
    QHttpServerResponse::StatusCode estado = QHttpServerResponse::StatusCode::Ok) {
    QHttpServerResponse r(tipo, dados, estado);
    // Set here so that the page, its files and the JSON carry the same policy. With no-cache the
    // browser may keep a copy but must ask again before using it.
    r.setHeader(QByteArrayLiteral("Content-Security-Policy"), kPolitica);
    r.setHeader(QByteArrayLiteral("X-Content-Type-Options"), QByteArrayLiteral("nosniff"));
    r.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache"));
    return r;
}

QHttpServerResponse json(const QJsonObject& o, QHttpServerResponse::StatusCode estado =
                                                   QHttpServerResponse::StatusCode::Ok) {
    return resposta(QByteArrayLiteral("application/json"),
                    QJsonDocument(o).toJson(QJsonDocument::Compact), estado);
}

// The language in the address counts only when it is a number from 1 to 3: "idioma=2" gives 2,
// while "idioma=7", "idioma=es" or no parameter gives `padrao`.
int idiomaDe(const QHttpServerRequest& pedido, int padrao) {
    bool ok = false;
    const int idioma = QUrlQuery(pedido.url()).queryItemValue(QStringLiteral("idioma")).toInt(&ok);
    return ok && idioma >= 1 && idioma <= 3 ? idioma : padrao;
}

// Splits the connection string into keyword and value pairs: "host=a dbname=b" gives two. An empty
// string gives no pairs, which leaves the choice to libpq's own settings. main has already refused
// a string that does not parse.
std::vector<std::pair<QByteArray, QByteArray>> parametrosDe(const QString& conexao) {
    std::vector<std::pair<QByteArray, QByteArray>> parametros;
    if (conexao.trimmed().isEmpty()) return parametros;
    char* erro = nullptr;
    PQconninfoOption* opcoes = PQconninfoParse(conexao.toUtf8().constData(), &erro);
    if (!opcoes) {
        PQfreemem(erro);
        return parametros;
    }
    // libpq returns its whole table of keywords, ended by a null keyword; those absent from the
    // string have a null value and are skipped.
    for (PQconninfoOption* o = opcoes; o->keyword; ++o)
        if (o->val) parametros.emplace_back(o->keyword, o->val);
    PQconninfoFree(opcoes);
    return parametros;
}

}  // namespace

// Checks the connection string alone; main checks the numbers, the address and the day as it reads
// them. An empty string is accepted.
QString ValidaAjustesPainel(const TAjustesPainel& ajustes) {
    if (ajustes.conexao.trimmed().isEmpty()) return {};
    char* erro = nullptr;
    PQconninfoOption* opcoes = PQconninfoParse(ajustes.conexao.toUtf8().constData(), &erro);
    if (!opcoes) {
        // libpq leaves the message null when it ran out of memory, hence the empty text in its
        // place.
        const QString texto = QString::fromUtf8(erro ? erro : "");
        PQfreemem(erro);
        return U_PainelServico::tr("A conexão \"%1\" não é válida: %2")
            .arg(ajustes.conexao, texto.trimmed());
    }
    // The parsed keywords are searched, not the raw text, so both the keyword form and the URI
    // form are caught. An empty password does not count as one.
    bool comSenha = false;
    for (PQconninfoOption* o = opcoes; o->keyword; ++o)
        if (qstrcmp(o->keyword, "password") == 0 && o->val && *o->val) comSenha = true;
    PQconninfoFree(opcoes);
    // A password in the settings would sit there in the clear: it belongs in pgpass.
    if (comSenha)
        return U_PainelServico::tr(
            "A conexão não pode levar a senha: ela vai no arquivo de senhas do libpq (pgpass) ou "
            "no serviço.");
    return {};
}

// Prepares the timers without starting any; nothing is listened to or connected before Inicia().
// The debounce and the reconnection fire once per start, the other two repeat.
TPainelServico::TPainelServico(TAjustesPainel ajustes, QObject* parent)
    : QObject(parent),
      ajustes_(std::move(ajustes)),
      banco_(QStringLiteral("Painel")),
      avisos_(QStringLiteral("PainelAvisos")) {
    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounceMs);
    connect(&debounce_, &QTimer::timeout, this, &TPainelServico::recalculaPendentes);
    pingTimer_.setInterval(kPingMs);
    connect(&pingTimer_, &QTimer::timeout, this, &TPainelServico::ping);
    estacoesTimer_.setInterval(kEstacoesMs);
    connect(&estacoesTimer_, &QTimer::timeout, this, &TPainelServico::atualizaEstacoes);
    reconexao_.setSingleShot(true);
    reconexao_.setInterval(kReconexaoMs);
    connect(&reconexao_, &QTimer::timeout, this, &TPainelServico::conectaBanco);
}

TPainelServico::~TPainelServico() {
    fechaAvisos();
    for (auto& [id, e] : empresas_)
        for (const auto& s : e.ouvintes)
            if (s) s->disconnectFromHost();
}

// Entries whose socket was already deleted may still be in the lists until the next sweep, so the
// non-null ones are counted, not the lists' sizes.
int TPainelServico::Ouvintes() const {
    int n = 0;
    for (const auto& [id, e] : empresas_)
        n += static_cast<int>(
            std::count_if(e.ouvintes.begin(), e.ouvintes.end(),
                          [](const QPointer<QTcpSocket>& s) { return !s.isNull(); }));
    return n;
}

// Adds up the streams of all companies, so opening pages of different companies does not get round
// the limit. A socket that is closing but not yet deleted is left out, so it does not take a place
// from the page that replaces it.
int TPainelServico::Ouvintes(const QHostAddress& cliente) const {
    int n = 0;
    for (const auto& [id, e] : empresas_)
        n += static_cast<int>(std::count_if(
            e.ouvintes.begin(), e.ouvintes.end(), [&cliente](const QPointer<QTcpSocket>& s) {
                // An IPv4 client reaching an IPv6 socket is the same client.
                return s && s->state() == QAbstractSocket::ConnectedState &&
                       s->peerAddress().isEqual(cliente, QHostAddress::TolerantConversion);
            }));
    return n;
}

// The routes exist before the port opens. When the port cannot be had, it returns before touching
// the database or starting a timer. A database that cannot be reached does not stop the start:
// conectaBanco schedules its own next attempt.
quint16 TPainelServico::Inicia() {
    http_ = std::make_unique<QHttpServer>();
    rotas();
    const quint16 porta = http_->listen(ajustes_.endereco, ajustes_.porta);
    if (porta == 0) return 0;
    conectaBanco();
    pingTimer_.start();
    estacoesTimer_.start();
    return porta;
}

void TPainelServico::rotas() {
    using Metodo = QHttpServerRequest::Method;
    // Keeps the query so that a chosen language survives the redirect: with company 1,
    // "/?idioma=3" leads to "/empresa/1?idioma=3".
    http_->route(QStringLiteral("/"), Metodo::Get, [this](const QHttpServerRequest& pedido) {
        QHttpServerResponse r(QHttpServerResponse::StatusCode::Found);
        QByteArray destino = "/empresa/" + QByteArray::number(ajustes_.empresa);
        if (pedido.url().hasQuery()) destino += '?' + pedido.url().query().toUtf8();
        r.setHeader(QByteArrayLiteral("Location"), destino);
        return r;
    });
    // The number is matched but not looked up: the same HTML answers for any company.
    http_->route(QStringLiteral("/empresa/<arg>"), Metodo::Get, [](int) {
        return resposta(QByteArrayLiteral("text/html; charset=utf-8"),
                        leRecurso(":/painel/web/painel.html"));
    });
    for (const Arquivo& a : kArquivos)
        http_->route(QString::fromLatin1(a.caminho), Metodo::Get,
                     [a] { return resposta(QByteArray(a.tipo), leRecurso(a.recurso)); });
    http_->route(QStringLiteral("/api/textos"), Metodo::Get,
                 [this](const QHttpServerRequest& pedido) {
                     return json(PainelTextos(idiomaDe(pedido, ajustes_.idioma)));
                 });
    http_->route(QStringLiteral("/api/empresa/<arg>"), Metodo::Get, [this](int empresa) {
        // Creates the entry when it is missing. The reference stays good through atualiza because
        // a std::map does not move its elements.
        Empresa& e = empresas_[empresa];
        // Valid figures are served from memory; the database is read only for the first request or
        // after something marked them stale.
        if (!e.valida) atualiza(empresa);
        if (!e.valida)
            return json(QJsonObject{{QStringLiteral("aoVivo"), false}},
                        QHttpServerResponse::StatusCode::ServiceUnavailable);
        QHttpServerResponse r = resposta(QByteArrayLiteral("application/json"), documento(empresa));
        // Asking for companies that do not exist leaves nothing behind in the service.
        if (e.ouvintes.empty() && e.figuras.value(QStringLiteral("nome")).toString().isEmpty())
            empresas_.erase(empresa);
        return r;
    });
    // Server-sent events: the figures now, then at every change; a ping between changes.
    http_->route(
        QStringLiteral("/api/empresa/<arg>/eventos"), Metodo::Get,
        [this](int empresa, const QHttpServerRequest& pedido, QHttpServerResponder&& resp) {
            QTcpSocket* socket = resp.socket();
            // Refused before anything is read: the page asks again by itself a little later.
            if (Ouvintes(socket->peerAddress()) >= ajustes_.eventosPorCliente) {
                const QString texto = PainelTextos(idiomaDe(pedido, ajustes_.idioma))
                                          .value(QStringLiteral("paginasDemais"))
                                          .toString()
                                          .arg(ajustes_.eventosPorCliente);
                resp.write(
                    texto.toUtf8() + '\n',
                    {{QByteArrayLiteral("Content-Type"),
                      QByteArrayLiteral("text/plain; charset=utf-8")},
                     {QByteArrayLiteral("Retry-After"), QByteArrayLiteral("10")},
                     {QByteArrayLiteral("X-Content-Type-Options"), QByteArrayLiteral("nosniff")}},
                    QHttpServerResponder::StatusCode::TooManyRequests);
                return;
            }
            // Written straight to the socket, with no length, because the answer stays open and
            // later events are appended to it. The blank line ends the headers; "retry" makes the
            // browser wait 2 seconds before reconnecting.
            socket->write(
                QByteArrayLiteral("HTTP/1.1 200 OK\r\n"
                                  "Content-Type: text/event-stream; charset=utf-8\r\n"
                                  "Cache-Control: no-cache\r\n"
                                  "X-Content-Type-Options: nosniff\r\n"
                                  "Connection: keep-alive\r\n\r\n"
                                  "retry: 2000\n\n"));
            Empresa& e = empresas_[empresa];
            // The pointer turns null when the socket is deleted, so a page that leaves needs no
            // handling of its own; ping and recalculaPendentes sweep the null entries out.
            e.ouvintes.emplace_back(socket);
            if (!e.valida) atualiza(empresa);
            if (e.valida)
                socket->write("event: dados\ndata: " + documento(empresa) + "\n\n");
            else
                socket->write(QByteArrayLiteral("event: estado\ndata: {\"aoVivo\":false}\n\n"));
            socket->flush();
        });
    // Anything else, whatever the method, is not here: nothing on this service changes anything.
    http_->afterRequest([](QHttpServerResponse&& r) {
        // setHeader replaces an earlier value, so answers from resposta do not carry it twice, and
        // the redirect, which does not go through resposta, gets it too.
        r.setHeader(QByteArrayLiteral("X-Content-Type-Options"), QByteArrayLiteral("nosniff"));
        return std::move(r);
    });
}

// Opens only what is not connected, so losing the notices does not drop the reading connection. It
// runs at the start and from the reconnection timer, which it starts again after a failure: one
// attempt about every 2 seconds.
void TPainelServico::conectaBanco() {
    try {
        if (!banco_.Connected()) banco_.Open(parametrosDe(ajustes_.conexao));
        if (!avisos_.Connected()) conectaAvisos();
    } catch (const DatabaseError& erro) {
        qCWarning(lcPainel) << "sem banco:" << erro.message();
    }
    // Tested apart from the exception because conectaAvisos can also give up without throwing.
    if (!banco_.Connected() || !avisos_.Connected()) {
        aoVivo_ = false;
        enviaEstado();
        reconexao_.start();
        return;
    }
    // Whatever changed while the notices were not heard is read again now.
    marcaTodas();
    // The order matters: the companies are already marked, so this call does not send their old
    // figures, and it brings the day up to date before recalculaPendentes reads with it.
    atualizaEstacoes();
    recalculaPendentes();
}

// LISTEN is in force before conectaBanco reads the figures, so a change made between the two steps
// still brings a notice. On failure the connection is left closed, which is how the caller knows
// it must try again.
void TPainelServico::conectaAvisos() {
    fechaAvisos();
    auto parametros = parametrosDe(ajustes_.conexao);
    parametros.emplace_back("application_name", "pesagem-painel");
    try {
        avisos_.Open(parametros);
        avisos_.Execute(QStringLiteral("LISTEN ") + QString::fromLatin1(kCanal));
    } catch (const DatabaseError&) {
        fechaAvisos();
        throw;
    }
    PGconn* conn = avisos_.Handle();
    if (PQsetnonblocking(conn, 1) != 0) {
        fechaAvisos();
        return;
    }
    // Wakes leAvisos when the connection has something to read, with no polling and no extra
    // thread.
    notificador_ = std::make_unique<QSocketNotifier>(PQsocket(conn), QSocketNotifier::Read);
    connect(notificador_.get(), &QSocketNotifier::activated, this, &TPainelServico::leAvisos);
}

void TPainelServico::fechaAvisos() {
    // The notifier goes first: it must not watch a descriptor that the connection has already
    // closed.
    notificador_.reset();
    avisos_.Close();
}

void TPainelServico::leAvisos() {
    PGconn* conn = avisos_.Handle();
    if (!conn) return;
    if (PQconsumeInput(conn) == 0 || PQstatus(conn) != CONNECTION_OK) {
        // The error text belongs to the connection, so it is logged before the connection is
        // closed.
        qCWarning(lcPainel) << "avisos perdidos:" << PQerrorMessage(conn);
        fechaAvisos();
        aoVivo_ = false;
        enviaEstado();
        reconexao_.start();
        return;
    }
    // One wake-up may bring several notices; the loop takes them until none is left, since the
    // notifier may not fire again for input already consumed.
    while (PGnotify* aviso = PQnotifies(conn)) {
        bool ok = false;
        const int linha = QByteArray(aviso->extra).toInt(&ok);
        PQfreemem(aviso);
        bool achou = false;
        if (ok)
            for (const auto& [id, e] : empresas_) {
                const QJsonArray linhas = e.figuras.value(QStringLiteral("linhas")).toArray();
                if (std::any_of(linhas.begin(), linhas.end(), [linha](const QJsonValue& l) {
                        return l.toObject().value(QStringLiteral("id")).toInt() == linha;
                    })) {
                    pendentes_.insert(id);
                    achou = true;
                }
            }
        // A line no page shows yet, or a rack that left a line: every company shown is read.
        if (!achou)
            for (auto& [id, e] : empresas_)
                if (!e.ouvintes.empty() || e.valida) pendentes_.insert(id);
    }
    // A running wait is not restarted, so a steady flow of notices cannot put the reading off:
    // notices at 0, 50 and 150 ms share the reading at 200 ms, and one at 210 ms leads to another
    // at about 410 ms.
    if (!pendentes_.empty() && !debounce_.isActive()) debounce_.start();
}

// Clearing `valida` makes the next request read afresh; the pending mark makes the open pages
// receive the new figures without asking.
void TPainelServico::marcaTodas() {
    for (auto& [id, e] : empresas_) {
        e.valida = false;
        pendentes_.insert(id);
    }
}

// A day fixed in the settings wins. Otherwise the server's day is kept after the first query, and
// atualizaEstacoes renews it. That query can fail, so atualiza calls this inside its try.
QDate TPainelServico::diaMostrado() {
    if (ajustes_.dia.isValid()) return ajustes_.dia;
    if (!dia_.isValid()) dia_ = PainelDiaServidor(banco_.DatabaseName());
    return dia_;
}

// Replaces a company's figures only when the whole reading succeeds. After a failure the old ones
// stay, marked invalid, and leAvisos can still match line numbers against them.
bool TPainelServico::atualiza(int empresa) {
    Empresa& e = empresas_[empresa];
    try {
        // Counted before the reading, so a failed attempt counts too.
        ++leituras_;
        QJsonObject figuras = PainelEmpresa(banco_.DatabaseName(), empresa, diaMostrado());
        figuras.insert(QStringLiteral("atualizado"),
                       QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
        e.figuras = figuras;
        e.valida = true;
        // Fresh figures are not enough to be live: without the notices connection the next change
        // would go unseen.
        aoVivo_ = avisos_.Handle() != nullptr;
        return true;
    } catch (const DatabaseError& erro) {
        qCWarning(lcPainel) << "leitura da empresa" << empresa << ":" << erro.message();
        e.valida = false;
        aoVivo_ = false;
        // Starting a timer that already runs would begin its wait again, so repeated failures
        // would keep moving the reconnection away.
        if (!reconexao_.isActive()) reconexao_.start();
        return false;
    }
}

void TPainelServico::recalculaPendentes() {
    // Takes the set and leaves it empty, so whatever is marked from here on belongs to the next
    // round.
    const std::set<int> pendentes = std::exchange(pendentes_, {});
    // A piece stored comes from a workstation: the list of those connected goes with it.
    if (!pendentes.empty() && banco_.Connected()) {
        try {
            // Read once for all the pending companies. If it fails, the previous list stays and
            // the figures are still read.
            estacoes_ = PainelEstacoes(banco_.DatabaseName());
        } catch (const DatabaseError& erro) {
            qCWarning(lcPainel) << "estações:" << erro.message();
        }
    }
    for (const int empresa : pendentes) {
        Empresa& e = empresas_[empresa];
        // A company nobody looks at any more is read again when somebody asks.
        e.ouvintes.erase(std::remove_if(e.ouvintes.begin(), e.ouvintes.end(),
                                        [](const QPointer<QTcpSocket>& s) { return s.isNull(); }),
                         e.ouvintes.end());
        if (e.ouvintes.empty()) {
            e.valida = false;
            continue;
        }
        // One reading serves all the listeners: three pages on one company cost one query round
        // and three writes.
        if (atualiza(empresa)) envia(empresa, QByteArrayLiteral("dados"), documento(empresa));
    }
    if (!aoVivo_) enviaEstado();
}

// Runs every 15 seconds even when no piece is stored, so it also notices a lost database or a new
// day during quiet hours. While disconnected it does nothing, as the reconnection timer is at
// work.
void TPainelServico::atualizaEstacoes() {
    if (!banco_.Connected()) return;
    try {
        if (!ajustes_.dia.isValid()) {
            const QDate hoje = PainelDiaServidor(banco_.DatabaseName());
            // The first day learnt is not a change; only a later, different one makes the
            // companies be read again.
            if (dia_.isValid() && hoje != dia_) marcaTodas();
            dia_ = hoje;
        }
        const QJsonArray estacoes = PainelEstacoes(banco_.DatabaseName());
        // The same workstations and nothing pending: the pages already have this, so nothing is
        // sent.
        if (estacoes == estacoes_ && pendentes_.empty()) return;
        estacoes_ = estacoes;
        // Only the workstations changed for these, so the figures in memory go out again without a
        // reading. Pending companies are skipped because the debounce will send them fresh ones.
        for (auto& [id, e] : empresas_)
            if (e.valida && pendentes_.count(id) == 0)
                envia(id, QByteArrayLiteral("dados"), documento(id));
        if (!pendentes_.empty() && !debounce_.isActive()) debounce_.start();
    } catch (const DatabaseError& erro) {
        qCWarning(lcPainel) << "estações:" << erro.message();
        aoVivo_ = false;
        enviaEstado();
        if (!reconexao_.isActive()) reconexao_.start();
    }
}

// Adds the workstations and the live state at the moment of sending, so a change in either needs
// no new reading. The company must already be in empresas_, or at() throws.
QByteArray TPainelServico::documento(int empresa) const {
    QJsonObject o = empresas_.at(empresa).figuras;
    o.insert(QStringLiteral("estacoes"), estacoes_);
    o.insert(QStringLiteral("aoVivo"), aoVivo_);
    // Compact output is required, not just shorter: a line break inside the JSON would end the
    // event's "data:" field early.
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// The text is built once and written to the sockets still connected. The blank line at its end is
// what makes the browser deliver the event.
void TPainelServico::envia(int empresa, const QByteArray& evento, const QByteArray& dados) {
    Empresa& e = empresas_[empresa];
    const QByteArray mensagem = "event: " + evento + "\ndata: " + dados + "\n\n";
    for (const auto& s : e.ouvintes)
        if (s && s->state() == QAbstractSocket::ConnectedState) {
            s->write(mensagem);
            s->flush();
        }
}

// Sends the state alone, so pages can mark their figures as stale when there are no new ones to
// send.
void TPainelServico::enviaEstado() {
    const QByteArray dados =
        aoVivo_ ? QByteArrayLiteral("{\"aoVivo\":true}") : QByteArrayLiteral("{\"aoVivo\":false}");
    for (auto& [id, e] : empresas_) envia(id, QByteArrayLiteral("estado"), dados);
}

// The sweep here keeps the lists from growing when pages come and go while no figures change.
void TPainelServico::ping() {
    for (auto& [id, e] : empresas_) {
        for (const auto& s : e.ouvintes)
            if (s && s->state() == QAbstractSocket::ConnectedState) {
                s->write(QByteArrayLiteral("event: ping\ndata: {}\n\n"));
                s->flush();
            }
        e.ouvintes.erase(std::remove_if(e.ouvintes.begin(), e.ouvintes.end(),
                                        [](const QPointer<QTcpSocket>& s) { return s.isNull(); }),
                         e.ouvintes.end());
    }
}
