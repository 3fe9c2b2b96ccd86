// reader-sim: a serial barcode reader for the demo and the tests. Serves a pseudo-terminal,
// prints its path on the first line of standard output, and sends each line read from standard
// input (or given as an argument) framed with the start and stop texts (escapes \r \n \t \xHH).
// With --raw each line goes out as written, escapes expanded and no texts added: a test's own
// split, joined or corrupt input.

#include "tools/scale-sim/SimComum.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("reader-sim"));
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Barcode reader simulator on a pseudo-terminal."));
    cli.addHelpOption();
    const QCommandLineOption inicio(QStringLiteral("start"),
                                    QStringLiteral("Text sent before each code."),
                                    QStringLiteral("text"), QString());
    const QCommandLineOption fim(QStringLiteral("stop"),
                                 QStringLiteral("Text sent after each code."),
                                 QStringLiteral("text"), QStringLiteral("\\r"));
    const QCommandLineOption link(
        QStringLiteral("link"),
        QStringLiteral("Also name the pseudo-terminal PATH (a symbolic link)."),
        QStringLiteral("path"));
    const QCommandLineOption sair(QStringLiteral("exit-at-end"),
                                  QStringLiteral("Leave when standard input ends."));
    const QCommandLineOption cru(QStringLiteral("raw"),
                                 QStringLiteral("Send each input line as it is (escapes expanded), "
                                                "without the start and stop texts."));
    cli.addOptions({inicio, fim, link, sair, cru});
    cli.addPositionalArgument(QStringLiteral("codes"), QStringLiteral("Codes to send at once."));
    cli.process(app);

    const std::unique_ptr<PseudoTerminal> pty = AbrePseudoTerminal("reader-sim", cli, link);
    if (!pty) return 1;
    std::printf("%s\n", qPrintable(pty->caminho()));
    std::fflush(stdout);

    const QByteArray prefixo = TextoComEscapes(cli.value(inicio));
    const QByteArray sufixo = TextoComEscapes(cli.value(fim));
    const bool semTextos = cli.isSet(cru);
    const auto envia = [&](const QByteArray& codigo) {
        if (codigo.isEmpty()) return;
        if (semTextos)
            pty->escreve(TextoComEscapes(QString::fromLatin1(codigo)));
        else
            pty->escreve(prefixo + codigo + sufixo);
    };
    for (const QString& codigo : cli.positionalArguments()) envia(codigo.toLatin1());

    // Whatever the module writes back is read and dropped, so the line never fills up.
    auto* retorno = new QSocketNotifier(pty->master(), QSocketNotifier::Read, &app);
    QObject::connect(retorno, &QSocketNotifier::activated, &app, [&] { pty->le(); });

    const bool sairNoFim = cli.isSet(sair);
    LeEntradaPorLinhas(
        &app,
        [&](QByteArray linha) {
            if (linha.endsWith('\r')) linha.chop(1);
            envia(linha);
        },
        [&](const QByteArray& resto) {
            envia(resto.trimmed());
            if (sairNoFim) QCoreApplication::quit();
        });
    return app.exec();
}
