#pragma once
// What the device simulators share: a pseudo-terminal whose far end the module opens as a
// serial port, standard input read line by line, and texts with escapes for control characters.

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

class PseudoTerminal {
public:
    PseudoTerminal() {
        // Close-on-exec: programs the owner starts (the virtual printer runs inside the tests)
        // must not hold the terminal.
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
            throw std::runtime_error("posix_openpt failed");
        char nome[128];
        if (ptsname_r(master_, nome, sizeof nome) != 0) throw std::runtime_error("ptsname failed");
        caminho_ = QString::fromLocal8Bit(nome);
        // Keep the far end open ourselves, raw, so the line never hangs up or translates bytes
        // while the module opens and closes it.
        escravo_ = ::open(caminho_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (escravo_ < 0) throw std::runtime_error("cannot open the pseudo-terminal's far end");
        termios modo{};
        tcgetattr(escravo_, &modo);
        cfmakeraw(&modo);
        tcsetattr(escravo_, TCSANOW, &modo);
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~PseudoTerminal() {
        if (!link_.isEmpty()) QFile::remove(link_);
        if (escravo_ >= 0) ::close(escravo_);
        if (master_ >= 0) ::close(master_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const QString& caminho() const { return caminho_; }
    int master() const { return master_; }

    // A fixed name for the device (for a port map), replaced if it exists.
    bool criaLink(const QString& link) {
        QFile::remove(link);
        if (!QFile::link(caminho_, link)) return false;
        link_ = link;
        return true;
    }

    // Writes what the line takes now; a line nobody reads drops frames, as a real device's would.
    bool escreve(const QByteArray& dados) {
        qsizetype enviado = 0;
        while (enviado < dados.size()) {
            const ssize_t n = ::write(master_, dados.constData() + enviado, dados.size() - enviado);
            if (n > 0) {
                enviado += n;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            return false;
        }
        return true;
    }

    QByteArray le() {
        char buffer[512];
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        return n > 0 ? QByteArray(buffer, n) : QByteArray();
    }

private:
    int master_ = -1;
    int escravo_ = -1;
    QString caminho_;
    QString link_;
};

// The simulator's pseudo-terminal, also named by the --link option when it is given. Null when
// none could be opened; what failed goes to standard error after the program's name.
inline std::unique_ptr<PseudoTerminal> AbrePseudoTerminal(const char* programa,
                                                          const QCommandLineParser& cli,
                                                          const QCommandLineOption& link) {
    std::unique_ptr<PseudoTerminal> pty;
    try {
        pty = std::make_unique<PseudoTerminal>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", programa, e.what());
        return nullptr;
    }
    if (cli.isSet(link) && !pty->criaLink(cli.value(link)))
        std::fprintf(stderr, "%s: cannot create the link %s\n", programa,
                     qPrintable(cli.value(link)));
    return pty;
}

// Hands each line of standard input (without its '\n') to porLinha as it arrives; when the
// input ends, hands what is left after the last line break to noFim.
inline void LeEntradaPorLinhas(QObject* dono, std::function<void(const QByteArray&)> porLinha,
                               std::function<void(const QByteArray&)> noFim) {
    auto pendente = std::make_shared<QByteArray>();
    auto* entrada = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, dono);
    QObject::connect(entrada, &QSocketNotifier::activated, dono, [=] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            entrada->setEnabled(false);
            const QByteArray resto = *pendente;
            pendente->clear();
            noFim(resto);
            return;
        }
        pendente->append(buffer, n);
        qsizetype quebra;
        while ((quebra = pendente->indexOf('\n')) >= 0) {
            const QByteArray linha = pendente->left(quebra);
            pendente->remove(0, quebra + 1);
            porLinha(linha);
        }
    });
}

// "\r", "\n", "\t", "\\" and "\xHH" in a command-line text.
inline QByteArray TextoComEscapes(const QString& texto) {
    const QByteArray entrada = texto.toLatin1();
    QByteArray saida;
    for (qsizetype i = 0; i < entrada.size(); ++i) {
        const char c = entrada[i];
        if (c != '\\' || i + 1 >= entrada.size()) {
            saida.append(c);
            continue;
        }
        const char e = entrada[++i];
        switch (e) {
            case 'r':
                saida.append('\r');
                break;
            case 'n':
                saida.append('\n');
                break;
            case 't':
                saida.append('\t');
                break;
            case '\\':
                saida.append('\\');
                break;
            case 'x':
                if (i + 2 < entrada.size()) {
                    bool ok = false;
                    const int valor = entrada.mid(i + 1, 2).toInt(&ok, 16);
                    if (ok) {
                        saida.append(static_cast<char>(valor));
                        i += 2;
                        break;
                    }
                }
                saida.append("\\x");
                break;
            default:
                saida.append('\\').append(e);
        }
    }
    return saida;
}
