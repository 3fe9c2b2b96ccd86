// estacao-sem-janela: a quarter station (or, with --gancheira, a hook-rack station with one
// rack started) without widgets on a production line, driven from standard input, one piece a
// line: "LABEL KG". For each it reads the label, puts the piece on
// the scale (net KG, the lamp lit) and confirms, as an operator pressing F5 would, then prints
// "LABEL<TAB>gravada" or "LABEL<TAB>recusada<TAB>the messages shown". Each piece runs as a
// screen's handler does: an error that escapes it (a lost connection) is what the error screen
// would show, the piece is refused with it and the station goes on with the next (the connection
// comes back by itself). Labels the generator did not print are reported on standard error; at
// the end the program waits for the label jobs still queued, as the module's exit does, and
// lists on standard error the box numbers of those not printed. The database comes from libpq's
// settings (or --conninfo); the labels go to --impressora.

#include "core/U_Datamodule_Library.h"
#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "stations/U_Estacao.h"
#include "stations/U_TelaSemJanela.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

QString linhaDeSaida(const QString& etiqueta, const TTelaSemJanela& tela) {
    if (tela.mensagens.empty()) return etiqueta + QStringLiteral("\tgravada");
    // One line a piece: a server's error text carries line breaks and tabs of its own.
    QString texto = tela.textos().join(QStringLiteral(" | "));
    for (const char16_t quebra : {u'\r', u'\n', u'\t'}) texto.replace(QChar(quebra), u' ');
    return etiqueta + QStringLiteral("\trecusada\t") + texto.simplified();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("estacao-sem-janela"));
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("A quarter station without widgets."));
    cli.addHelpOption();
    const QCommandLineOption linha(QStringLiteral("linha"), QStringLiteral("Production line."),
                                   QStringLiteral("id"), QStringLiteral("1"));
    const QCommandLineOption impressora(QStringLiteral("impressora"),
                                        QStringLiteral("Printer port of the labels."),
                                        QStringLiteral("porta"));
    const QCommandLineOption conninfo(QStringLiteral("conninfo"),
                                      QStringLiteral("libpq connection string."),
                                      QStringLiteral("texto"));
    const QCommandLineOption gancheira(
        QStringLiteral("gancheira"),
        QStringLiteral("A hook-rack station: F6 starts a rack and every piece hangs on it."));
    cli.addOptions({linha, impressora, conninfo, gancheira});
    cli.process(app);

    QTextStream saida(stdout);
    try {
        TDataModule_Library dm;
        dm.Database1.Open(cli.value(conninfo));
        AjustaSeparadores();
        InstalaExibeMensagemEtiqueta([](const QString& texto, int, bool) {
            std::fprintf(stderr, "etiqueta: %s\n", qPrintable(QString(texto).replace(u'\r', u' ')));
        });
        const bool naGancheira = cli.isSet(gancheira);
        TContextoEstacao contexto =
            CarregaContextoEstacao(LeLinhaProducao(cli.value(linha).toInt()),
                                   DataHoraServidor().date(), NomeEstacao(), naGancheira);
        TTelaSemJanela tela;
        tela.portaImpressora = cli.value(impressora);
        tela.endereco = contexto.Linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));
        TEstacao estacao(
            PerfilEstacao(naGancheira ? TTipoEstacao::Gancheira : TTipoEstacao::Quarteio), contexto,
            tela);
        tela.estacao = &estacao;
        estacao.FormCreate();
        estacao.FormShow();
        estacao.btnAbrirPesagemClick();
        if (naGancheira) estacao.btnGancheiraClick();  // nothing on the scale: a new rack
        tela.mensagens.clear();

        QTextStream entrada(stdin);
        QString linhaLida;
        while (entrada.readLineInto(&linhaLida)) {
            const QStringList partes = linhaLida.simplified().split(QLatin1Char(' '));
            if (partes.size() < 2) continue;
            tela.mensagens.clear();
            try {
                tela.DefineTextoID(partes[0]);
                estacao.edtManualIDExit();
                estacao.PesoNaBalanca(partes[1].toDouble());
                tela.lampada = true;
                estacao.btnConfirmaClick();
            } catch (...) {
                tela.ErroNaoPrevisto(std::current_exception());
            }
            saida << linhaDeSaida(partes[0], tela) << Qt::endl;
        }
        estacao.FormClose();
        // The exit: every queued label job ends (each of its waits is bounded) and the labels
        // none printed are named, to be printed again as second copies.
        RegistraEtiquetasNaoImpressas(true);
        while (!AguardaGeradoresEtiqueta(1000)) {
        }
        const QStringList naoImpressas = EtiquetasNaoImpressas();
        if (!naoImpressas.isEmpty())
            std::fprintf(stderr, "estacao-sem-janela: etiquetas não impressas na saída: %s\n",
                         qPrintable(naoImpressas.join(QStringLiteral(", "))));
        RegistraEtiquetasNaoImpressas(false);
        InstalaExibeMensagemEtiqueta({});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "estacao-sem-janela: %s\n", e.what());
        return 1;
    }
    return 0;
}
