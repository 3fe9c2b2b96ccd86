// scale-sim: a weighing scale for the demo and the tests. Serves a pseudo-terminal (or a TCP
// port on 127.0.0.1), prints the device it opened on the first line of standard output, and
// sends weight frames at a chosen rate while it plays a weight script taken from the arguments
// and then from standard input, one command a line:
//   settle KG [MS]   move to KG over MS ms (default 600; moving frames), then hold it stable
//   add KG [MS]      put a piece of KG on top (settle to the current weight + KG)
//   remove [MS]      take everything off (settle to 0)
//   hold MS          keep the current weight for MS ms before the next command
//   raw TEXT         send TEXT once (escapes \r \n \t \xHH)
//   rate N           N frames per second; 0 sends none (only raw text: a test's exact frames)
//   quit             leave
// Frame formats (--format):
//   positional  the workstation settings' layout: start character, weight field at a position
//               and length with implied decimals, stability character at a position, stop
//               character (--start 2 --stop 3 --weight-pos 2 --weight-len 6 --decimals 3
//               --stable-pos 8 --stable-char S --moving-char M)
//   toledo      continuous output of Toledo-type indicators: STX, status words SWA SWB SWC
//               (decimal position in SWA, motion bit in SWB), 6 weight digits, 6 tare digits,
//               CR, and with --checksum the 7-bit two's complement checksum
//   prix        STX, 5 weight digits, ETX (Prix/Filizola-type answer); ENQ is answered at once

#include "tools/scale-sim/SimComum.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>

namespace {

// Positions are 1-based, as on the command line, and 0 leaves out the start, stop or stability
// character. quadroPosicional uses every field but nome and checksum, quadroToledo reads only
// decimais and checksum, and quadroPrix reads only decimais.
struct Formato {
    QString nome = QStringLiteral("positional");
    int inicio = 2;
    int fim = 3;
    int posicaoPeso = 2;
    int tamanhoPeso = 6;
    int decimais = 3;
    int posicaoEstavel = 8;
    char caracterEstavel = 'S';
    char caracterMovimento = 'M';
    bool checksum = false;
};

// The sign takes the place of the first digit instead of widening the field: -1.5 with 3 decimals
// and 6 places is 1500, then "001500", then "-01500".
QByteArray digitos(double peso, int decimais, int tamanho) {
    const long long valor = std::llround(std::fabs(peso) * std::pow(10.0, decimais));
    QByteArray texto = QByteArray::number(valor).rightJustified(tamanho, '0', true);
    if (peso < 0 && tamanho > 0) texto[0] = '-';
    return texto;
}

// With the default settings, 12.345 kg at rest becomes byte 2, "012345", 'S', byte 3. The parts
// are written in the order start, weight, stability, so where positions overlap the later one
// wins.
QByteArray quadroPosicional(const Formato& f, double peso, bool estavel) {
    // Long enough for whichever ends last, the weight field or the stability character: the
    // defaults give max(2 + 6 - 1, 8) = 8. Positions that nothing fills stay spaces, and the stop
    // character is appended after this length.
    const int tamanho = qMax(f.posicaoPeso + f.tamanhoPeso - 1, f.posicaoEstavel);
    QByteArray quadro(tamanho, ' ');
    if (f.inicio > 0) quadro[0] = static_cast<char>(f.inicio);
    const QByteArray campo = digitos(peso, f.decimais, f.tamanhoPeso);
    for (int i = 0; i < f.tamanhoPeso && f.posicaoPeso - 1 + i < tamanho; ++i)
        if (f.posicaoPeso >= 1) quadro[f.posicaoPeso - 1 + i] = campo[i];
    if (f.posicaoEstavel >= 1)
        quadro[f.posicaoEstavel - 1] = estavel ? f.caracterEstavel : f.caracterMovimento;
    if (f.fim > 0) quadro.append(static_cast<char>(f.fim));
    return quadro;
}

// Builds 17 bytes, or 18 with the checksum. The digits carry the absolute weight; the sign and the
// motion travel only in SWB.
QByteArray quadroToledo(const Formato& f, double peso, bool estavel) {
    // SWA: bit 5 set, increment x1 (bit 3), decimal position code: 2 = none ... 7 = five places.
    const int codigoDecimal = qBound(0, f.decimais, 5) + 2;
    // With 3 decimals the code is 5, so SWA is 0x20 | 0x08 | 5 = 0x2D.
    const char swa = static_cast<char>(0x20 | 0x08 | codigoDecimal);
    // SWB: bit 5 set, kg (bit 4), motion (bit 3), negative (bit 1), gross (bit 0 clear).
    const char swb = static_cast<char>(0x20 | 0x10 | (estavel ? 0 : 0x08) | (peso < 0 ? 0x02 : 0));
    const char swc = 0x20;
    QByteArray quadro;
    quadro.append('\x02').append(swa).append(swb).append(swc);
    // The scaling uses the same 0 to 5 limit as the position code in SWA. Both must change
    // together, since --decimals accepts up to 9 and the digits would otherwise disagree with the
    // announced decimal point.
    const long long valor =
        std::llround(std::fabs(peso) * std::pow(10.0, qBound(0, f.decimais, 5)));
    // The remainder keeps the field at six digits, so the tare and the CR stay in their places; a
    // scaled value of 1234567 goes out as 234567.
    quadro.append(QByteArray::number(valor % 1000000).rightJustified(6, '0'));
    quadro.append("000000");
    quadro.append('\r');
    if (f.checksum) {
        // Sums the low seven bits of everything so far, STX and CR included, so it must come after
        // the last append. For 12.345 kg at rest with 3 decimals the sum is 731 and the checksum
        // 37; together they make 768, a multiple of 128, which is what a receiver can test for.
        int soma = 0;
        for (const char c : quadro) soma += static_cast<unsigned char>(c) & 0x7F;
        quadro.append(static_cast<char>((-soma) & 0x7F));
    }
    return quadro;
}

// The frame has no room for sign or motion, so a moving weight looks the same as a stable one. The
// decimal point is implied too: 12.345 with 3 decimals is sent as "12345".
QByteArray quadroPrix(const Formato& f, double peso) {
    const long long valor = std::llround(std::fabs(peso) * std::pow(10.0, f.decimais));
    QByteArray quadro;
    quadro.append('\x02')
        .append(QByteArray::number(valor % 100000).rightJustified(5, '0'))
        .append('\x03');
    return quadro;
}

// Plays the script against a clock and turns the weight of the moment into frames. Commands wait
// in fila_ and run one after another; settle and hold push ocupadoAte_ forward, and nothing else
// leaves the queue before that time. The weight is not stepped by a timer: pesoAtual computes it
// from the ramp's start and end whenever a frame or an answer needs it, so the frame rate does not
// alter the movement.
class Balanca : public QObject {
public:
    Balanca(Formato formato, int taxa) : formato_(std::move(formato)) {
        // The clock must run before anything calls agora(). With the time fields at 0 the scale
        // begins idle, stable and empty.
        relogio_.start();
        quadros_.setTimerType(Qt::PreciseTimer);
        connect(&quadros_, &QTimer::timeout, this, &Balanca::enviaQuadro);
        defineTaxa(taxa);
    }

    // The terminal is borrowed: main owns it. Reading it also keeps the incoming side from filling
    // up in the formats that ignore what they receive.
    void servePty(PseudoTerminal* pty) {
        pty_ = pty;
        auto* leitura = new QSocketNotifier(pty->master(), QSocketNotifier::Read, this);
        connect(leitura, &QSocketNotifier::activated, this, [this] { recebido(pty_->le()); });
    }

    // Listens on the loopback address only. Port 0 lets the system choose, and portaTcp() then
    // tells which one it got. False when the port cannot be opened.
    bool serveTcp(quint16 porta) {
        if (!servidor_.listen(QHostAddress::LocalHost, porta)) return false;
        connect(&servidor_, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so all of them are taken.
            while (QTcpSocket* cliente = servidor_.nextPendingConnection()) {
                clientes_.push_back(cliente);
                connect(cliente, &QTcpSocket::readyRead, this,
                        [this, cliente] { recebido(cliente->readAll()); });
                // Deleting the socket clears its QPointer in clientes_, and envia drops the empty
                // entry at its next pass.
                connect(cliente, &QTcpSocket::disconnected, cliente, &QObject::deleteLater);
            }
        });
        return true;
    }
    quint16 portaTcp() const { return servidor_.serverPort(); }

    // Blank lines and lines starting with '#' are skipped. simplified() also joins runs of spaces,
    // which reaches the text of raw: "raw A  B" sends "A B", and a space that must survive is
    // written \x20.
    void comando(const QString& linha) {
        const QStringList partes = linha.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (partes.isEmpty() || partes[0].startsWith(QLatin1Char('#'))) return;
        fila_.push_back(partes);
        if (!ocupado()) proximo();
    }

    // The wish to leave is stored only once the input has ended, so a queue that empties earlier
    // does not end the program. If a command is still running, a later frame tick finds the queue
    // empty and quits.
    void fimDaEntrada(bool sair) {
        sairNoFim_ = sair;
        if (!ocupado()) proximo();
    }

private:
    qint64 agora() const { return relogio_.elapsed(); }
    // The comparison is strict, so a command of 0 ms does not occupy the scale and the next one
    // runs in the same pass of proximo.
    bool ocupado() const { return agora() < ocupadoAte_; }

    void defineTaxa(int taxa) {
        if (taxa <= 0) {
            quadros_.stop();
            return;
        }
        // The interval is in whole milliseconds: 30 frames per second become 33 ms, and rates of
        // 1000 or more all end at 1 ms.
        taxa = qMin(taxa, 10000);
        quadros_.start(qMax(1, 1000 / taxa));
    }

    // Runs the commands whose turn has come.
    void proximo() {
        // Instant commands such as raw and rate run back to back; settle, add, remove or hold with
        // a duration ends the loop. For "settle 10 500; hold 2000; raw X", the hold starts at the
        // first tick from 500 ms on, and X goes out 2000 ms after that or at the following tick.
        while (!ocupado() && !fila_.empty()) {
            // A copy, because pop_front destroys the queued element.
            const QStringList c = fila_.front();
            fila_.pop_front();
            const QString verbo = c[0].toLower();
            // A missing argument takes the default, while one that is not a number reads as 0.
            const auto numero = [&](int i, double padrao) {
                return c.size() > i ? c[i].toDouble() : padrao;
            };
            if (verbo == QLatin1String("settle")) {
                assenta(numero(1, 0), numero(2, 600));
            } else if (verbo == QLatin1String("add")) {
                // The target can stand for the current weight because commands run only after the
                // ramp is over: add 2 after settle 10 goes to 12.
                assenta(alvo_ + numero(1, 0), numero(2, 600));
            } else if (verbo == QLatin1String("remove")) {
                assenta(0, numero(1, 600));
            } else if (verbo == QLatin1String("hold")) {
                // Only ocupadoAte_ moves; the ramp's end stays in the past, so frames during a
                // hold remain stable.
                ocupadoAte_ = agora() + static_cast<qint64>(numero(1, 0));
            } else if (verbo == QLatin1String("raw")) {
                envia(TextoComEscapes(c.mid(1).join(QLatin1Char(' '))));
            } else if (verbo == QLatin1String("rate")) {
                defineTaxa(static_cast<int>(numero(1, 10)));
            } else if (verbo == QLatin1String("quit")) {
                QCoreApplication::quit();
                return;
            } else {
                std::fprintf(stderr, "scale-sim: unknown command: %s\n",
                             qPrintable(c.join(QLatin1Char(' '))));
            }
        }
        if (!ocupado() && fila_.empty() && sairNoFim_) QCoreApplication::quit();
    }

    void assenta(double alvo, double milissegundos) {
        // Must be read before the other fields change, since pesoAtual is computed from them.
        origem_ = pesoAtual();
        alvo_ = alvo;
        inicioRampa_ = agora();
        fimRampa_ = inicioRampa_ + static_cast<qint64>(qMax(0.0, milissegundos));
        ocupadoAte_ = fimRampa_;
    }

    double pesoAtual() const {
        const qint64 t = agora();
        // Also guards the division below: a ramp of zero length returns here. Otherwise the weight
        // moves in a straight line: from 0 to 10 over 600 ms, it is 2.5 at 150 ms.
        if (t >= fimRampa_) return alvo_;
        const double fracao =
            static_cast<double>(t - inicioRampa_) / static_cast<double>(fimRampa_ - inicioRampa_);
        return origem_ + (alvo_ - origem_) * fracao;
    }

    void enviaQuadro() {
        // The queue advances first, so this frame already shows the command that has just begun.
        if (!ocupado()) proximo();
        // Tests the ramp and not ocupado(), which is also true during a hold, when the weight is
        // at rest.
        const bool estavel = agora() >= fimRampa_;
        const double peso = pesoAtual();
        QByteArray quadro;
        if (formato_.nome == QLatin1String("toledo"))
            quadro = quadroToledo(formato_, peso, estavel);
        else if (formato_.nome == QLatin1String("prix"))
            quadro = quadroPrix(formato_, peso);
        else
            quadro = quadroPosicional(formato_, peso, estavel);
        envia(quadro);
    }

    void envia(const QByteArray& dados) {
        if (pty_) pty_->escreve(dados);
        for (auto it = clientes_.begin(); it != clientes_.end();) {
            if (!*it) {
                it = clientes_.erase(it);
                continue;
            }
            (*it)->write(dados);
            ++it;
        }
    }

    // The answer goes through envia, so with TCP every connected client receives it, not just the
    // one that asked. It does not depend on the frame timer, so with rate 0 a prix scale speaks
    // only when asked or told to by raw. Several ENQs in one read get a single answer.
    void recebido(const QByteArray& dados) {
        // A Prix-type scale answers an ENQ with the current weight.
        if (formato_.nome == QLatin1String("prix") && dados.contains('\x05'))
            envia(quadroPrix(formato_, pesoAtual()));
    }

    Formato formato_;
    PseudoTerminal* pty_ = nullptr;
    QTcpServer servidor_;
    std::vector<QPointer<QTcpSocket>> clientes_;
    QTimer quadros_;
    QElapsedTimer relogio_;
    std::deque<QStringList> fila_;
    double origem_ = 0;
    double alvo_ = 0;
    // These three are milliseconds on relogio_. fimRampa_ says when the weight comes to rest,
    // ocupadoAte_ when the next command may start; only a hold sets them apart.
    qint64 inicioRampa_ = 0;
    qint64 fimRampa_ = 0;
    qint64 ocupadoAte_ = 0;
    bool sairNoFim_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("scale-sim"));
    QCommandLineParser cli;
    cli.setApplicationDescription(
        QStringLiteral("Weighing scale simulator (pseudo-terminal or TCP)."));
    cli.addHelpOption();
    const QCommandLineOption tcp(
        QStringLiteral("tcp"),
        QStringLiteral("Serve TCP on 127.0.0.1:PORT (0 = any) instead of a pseudo-terminal."),
        QStringLiteral("port"));
    const QCommandLineOption link(
        QStringLiteral("link"),
        QStringLiteral("Also name the pseudo-terminal PATH (a symbolic link)."),
        QStringLiteral("path"));
    const QCommandLineOption formato(QStringLiteral("format"),
                                     QStringLiteral("positional, toledo or prix."),
                                     QStringLiteral("name"), QStringLiteral("positional"));
    const QCommandLineOption taxa(QStringLiteral("rate"),
                                  QStringLiteral("Frames per second (0: none)."),
                                  QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption inicio(QStringLiteral("start"),
                                    QStringLiteral("Start character code (0 = none)."),
                                    QStringLiteral("code"), QStringLiteral("2"));
    const QCommandLineOption fim(QStringLiteral("stop"),
                                 QStringLiteral("Stop character code (0 = none)."),
                                 QStringLiteral("code"), QStringLiteral("3"));
    const QCommandLineOption posPeso(QStringLiteral("weight-pos"),
                                     QStringLiteral("1-based position of the weight field."),
                                     QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption tamPeso(QStringLiteral("weight-len"),
                                     QStringLiteral("Length of the weight field."),
                                     QStringLiteral("n"), QStringLiteral("6"));
    const QCommandLineOption decimais(QStringLiteral("decimals"),
                                      QStringLiteral("Implied decimal places."),
                                      QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption posEstavel(
        QStringLiteral("stable-pos"),
        QStringLiteral("1-based position of the stability character (0 = none)."),
        QStringLiteral("n"), QStringLiteral("8"));
    const QCommandLineOption carEstavel(QStringLiteral("stable-char"),
                                        QStringLiteral("Stability character when stable."),
                                        QStringLiteral("c"), QStringLiteral("S"));
    const QCommandLineOption carMovimento(QStringLiteral("moving-char"),
                                          QStringLiteral("Stability character while moving."),
                                          QStringLiteral("c"), QStringLiteral("M"));
    const QCommandLineOption checksum(QStringLiteral("checksum"),
                                      QStringLiteral("Toledo: append the checksum."));
    const QCommandLineOption sair(
        QStringLiteral("exit-at-end"),
        QStringLiteral("Leave when the script and standard input are done."));
    cli.addOptions({tcp, link, formato, taxa, inicio, fim, posPeso, tamPeso, decimais, posEstavel,
                    carEstavel, carMovimento, checksum, sair});
    cli.addPositionalArgument(QStringLiteral("commands"),
                              QStringLiteral("Script commands, separated by ';'."));
    cli.process(app);

    Formato f;
    f.nome = cli.value(formato).toLower();
    if (f.nome != QLatin1String("positional") && f.nome != QLatin1String("toledo") &&
        f.nome != QLatin1String("prix")) {
        std::fprintf(stderr, "scale-sim: unknown format %s\n", qPrintable(f.nome));
        return 2;
    }
    f.inicio = cli.value(inicio).toInt();
    f.fim = cli.value(fim).toInt();
    f.posicaoPeso = cli.value(posPeso).toInt();
    // At least one place, so digitos always has a first character for the sign.
    f.tamanhoPeso = qBound(1, cli.value(tamPeso).toInt(), 32);
    f.decimais = qBound(0, cli.value(decimais).toInt(), 9);
    f.posicaoEstavel = cli.value(posEstavel).toInt();
    // Only the first character of the option counts; an empty value falls back to the default.
    const auto caracter = [&](const QCommandLineOption& opcao, char padrao) {
        const QByteArray texto = cli.value(opcao).toLatin1();
        return texto.isEmpty() ? padrao : texto.at(0);
    };
    f.caracterEstavel = caracter(carEstavel, 'S');
    f.caracterMovimento = caracter(carMovimento, 'M');
    f.checksum = cli.isSet(checksum);

    Balanca balanca(f, cli.value(taxa).toInt());
    std::unique_ptr<PseudoTerminal> pty;
    QString dispositivo;
    if (cli.isSet(tcp)) {
        if (!balanca.serveTcp(static_cast<quint16>(cli.value(tcp).toUInt()))) {
            std::fprintf(stderr, "scale-sim: cannot listen on 127.0.0.1:%s\n",
                         qPrintable(cli.value(tcp)));
            return 1;
        }
        // Asks the server for the port instead of repeating the option, which may have been 0.
        dispositivo = QStringLiteral("tcp://127.0.0.1:%1").arg(balanca.portaTcp());
    } else {
        pty = AbrePseudoTerminal("scale-sim", cli, link);
        if (!pty) return 1;
        balanca.servePty(pty.get());
        dispositivo = pty->caminho();
    }
    std::printf("%s\n", qPrintable(dispositivo));
    // Standard output is buffered when it goes to a pipe, so without the flush a program waiting
    // for the device name would not get it while the simulator runs.
    std::fflush(stdout);

    // Joining before splitting lets a command spread over several shell arguments: "settle",
    // "10;", "hold", "500" give two commands. A ';' inside a raw text has to be written \x3b here.
    for (const QString& argumento :
         cli.positionalArguments().join(QLatin1Char(' ')).split(QLatin1Char(';')))
        balanca.comando(argumento);

    const bool sairNoFim = cli.isSet(sair);
    // The script is already queued when the event loop starts reading, so commands from standard
    // input come after it. The lambdas may hold references to main's variables because exec() runs
    // inside main.
    LeEntradaPorLinhas(
        &app, [&](const QByteArray& linha) { balanca.comando(QString::fromLocal8Bit(linha)); },
        [&](const QByteArray& resto) {
            // A last command without a line break still counts, and is queued before the end is
            // announced.
            if (!resto.isEmpty()) balanca.comando(QString::fromLocal8Bit(resto));
            balanca.fimDaEntrada(sairNoFim);
        });
    return app.exec();
}
