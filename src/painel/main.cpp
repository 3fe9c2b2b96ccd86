// pesagem-painel: the live line page for the office and the floor's screen. Settings from a file
// (--config, by default /etc/pesagem/painel.conf when it exists) and the command line, which
// wins; the database from libpq's settings. See pesagem-painel(1).

#include "painel/U_PainelServico.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

#include <memory>

namespace {

// Only gives main's messages a translation context.
struct U_PainelMain {
    Q_DECLARE_TR_FUNCTIONS(U_PainelMain)
};

const QString kConfigPadrao = QStringLiteral("/etc/pesagem/painel.conf");

}  // namespace

// Gathers the settings, refuses them all together if any is wrong, then starts the service. The
// exit code is 2 for a settings error, 1 when the port cannot be had, and otherwise that of the
// event loop.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pesagem-painel"));
    QCommandLineParser cli;
    cli.setApplicationDescription(
        QStringLiteral("The live line page: serves the page and its figures over HTTP."));
    cli.addHelpOption();
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Settings file."),
                                    QStringLiteral("arquivo"));
    const QCommandLineOption endereco(QStringLiteral("endereco"),
                                      QStringLiteral("Address to listen on (127.0.0.1)."),
                                      QStringLiteral("ip"));
    const QCommandLineOption porta(QStringLiteral("porta"),
                                   QStringLiteral("Port to listen on (8088; 0 any free port)."),
                                   QStringLiteral("porta"));
    const QCommandLineOption conexao(
        QStringLiteral("conexao"),
        QStringLiteral("libpq keywords (e.g. service=pesagem-painel), never a password."),
        QStringLiteral("texto"));
    const QCommandLineOption idioma(QStringLiteral("idioma"),
                                    QStringLiteral("Page language: 1 pt, 2 es, 3 en."),
                                    QStringLiteral("n"));
    const QCommandLineOption empresa(QStringLiteral("empresa"),
                                     QStringLiteral("The company \"/\" leads to (1)."),
                                     QStringLiteral("codigo"));
    const QCommandLineOption dia(QStringLiteral("dia"),
                                 QStringLiteral("Show this day (YYYY-MM-DD), not today."),
                                 QStringLiteral("data"));
    cli.addOptions({config, endereco, porta, conexao, idioma, empresa, dia});
    cli.process(app);

    QTextStream erro(stderr);
    // A file named on the command line is taken even if it does not exist, so that the check below
    // reports it; the default file is simply left out when absent.
    const QString arquivo = cli.isSet(config)                  ? cli.value(config)
                            : QFileInfo::exists(kConfigPadrao) ? kConfigPadrao
                                                               : QString();
    if (!arquivo.isEmpty() && !QFileInfo(arquivo).isReadable()) {
        erro << U_PainelMain::tr("pesagem-painel: não foi possível ler %1").arg(arquivo) << '\n';
        return 2;
    }
    std::unique_ptr<QSettings> arquivoAjustes;
    if (!arquivo.isEmpty()) {
        arquivoAjustes = std::make_unique<QSettings>(arquivo, QSettings::IniFormat);
        // The keys are looked up inside the file's [painel] section.
        arquivoAjustes->beginGroup(QStringLiteral("painel"));
    }
    // The command line first, then the file, then the default.
    const auto valor = [&](const QCommandLineOption& opcao, const QString& chave) {
        // An option given with an empty value still hides the file's: with "--porta=" and
        // porta=9000 in the file, the result is empty and the port stays at 8088.
        if (cli.isSet(opcao)) return cli.value(opcao);
        return arquivoAjustes ? arquivoAjustes->value(chave).toString() : QString();
    };

    TAjustesPainel ajustes;
    // Failures are collected instead of stopping at the first, so the operator sees them together.
    QStringList falhas;
    if (const QString v = valor(endereco, QStringLiteral("endereco")); !v.isEmpty()) {
        ajustes.endereco = QHostAddress(v);
        if (ajustes.endereco.isNull()) falhas << U_PainelMain::tr("endereço inválido: %1").arg(v);
    }
    // Writes to `destino` only when the value is a whole number within the limits, both included.
    // With an empty value the default stays; with a bad one a failure is added.
    const auto inteiro = [&](const QCommandLineOption& opcao, const QString& chave, int minimo,
                             int maximo, int& destino) {
        const QString v = valor(opcao, chave);
        if (v.isEmpty()) return;
        bool ok = false;
        const int n = v.toInt(&ok);
        if (!ok || n < minimo || n > maximo)
            falhas << U_PainelMain::tr("%1 inválido: %2").arg(chave, v);
        else
            destino = n;
    };
    // The port passes through an int because the range is checked before narrowing: 70000 is
    // refused here, while a direct cast to 16 bits would turn it into 4464.
    int p = ajustes.porta;
    inteiro(porta, QStringLiteral("porta"), 0, 65535, p);
    ajustes.porta = static_cast<quint16>(p);
    inteiro(idioma, QStringLiteral("idioma"), 1, 3, ajustes.idioma);
    inteiro(empresa, QStringLiteral("empresa"), 1, 1000000, ajustes.empresa);
    ajustes.conexao = valor(conexao, QStringLiteral("conexao"));
    if (const QString v = valor(dia, QStringLiteral("dia")); !v.isEmpty()) {
        // A date that does not exist, such as 2023-02-30, gives an invalid QDate and is refused;
        // left invalid, it would mean today to the service.
        ajustes.dia = QDate::fromString(v, Qt::ISODate);
        if (!ajustes.dia.isValid()) falhas << U_PainelMain::tr("dia inválido: %1").arg(v);
    }
    if (const QString f = ValidaAjustesPainel(ajustes); !f.isEmpty()) falhas << f;
    if (!falhas.isEmpty()) {
        for (const QString& f : falhas) erro << "pesagem-painel: " << f << '\n';
        return 2;
    }

    // Declared after the application object, so it is destroyed before it, once the event loop has
    // ended.
    TPainelServico servico(ajustes);
    const quint16 ouvindo = servico.Inicia();
    if (ouvindo == 0) {
        erro << U_PainelMain::tr("pesagem-painel: não foi possível ouvir em %1:%2")
                    .arg(ajustes.endereco.toString())
                    .arg(ajustes.porta)
             << '\n';
        return 1;
    }
    QString host = ajustes.endereco.toString();
    // An IPv6 address needs brackets in a URL, or its colons would run into the one before the
    // port.
    if (ajustes.endereco.protocol() == QAbstractSocket::IPv6Protocol) host = u'[' + host + u']';
    // Prints the port really taken, which differs from the setting when that is 0. The flush makes
    // the line reach a pipe or a log at once, before the event loop begins.
    QTextStream(stdout) << "pesagem-painel: http://" << host << ':' << ouvindo << "/\n"
                        << Qt::flush;
    return QCoreApplication::exec();
}
