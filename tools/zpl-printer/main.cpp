// zpl-printer: a virtual label printer for the demo and the tests.
//   zpl-printer [--porta N] [--pasta DIR]     raw socket printer on 127.0.0.1:N (9100)
//   zpl-printer --pty [--pasta DIR]           printer on a pseudo-terminal (prints its path)
// Every label (^XA ... ^XZ), graphic download and text job is stored as its own file in the
// folder (./etiquetas-recebidas), with one line on the output per item; each label's picture
// goes beside it (000001_etiqueta.png), at the printer's resolution (--dpi, 203).
// It answers ~HS with its state: --estado pronta|pausada|sem-papel|cabeca-aberta|sem-resposta
// (pronta); SIGUSR1 moves it to the next state, in that order, SIGUSR2 back to pronta. Paused,
// out of paper or with its head open it keeps what arrives and stores it once ready again.

#include "tools/zpl-printer/U_ImpressoraVirtual.h"
#ifdef PESAGEM_VISUALIZACAO
#include "labels/visualizacao/U_VisualizacaoZpl.h"
#endif

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace {
const char* nomeTipo(TItemZpl::Tipo tipo) {
    switch (tipo) {
        case TItemZpl::Tipo::Etiqueta:
            return "etiqueta";
        case TItemZpl::Tipo::Grafico:
            return "grafico";
        case TItemZpl::Tipo::Texto:
            return "texto";
        case TItemZpl::Tipo::Incompleta:
            return "etiqueta incompleta";
        case TItemZpl::Tipo::ConsultaEstado:
            return "consulta de estado";
    }
    return "item";
}

// The signals reach the event loop through a socket pair: a handler may only write to it.
int sinalEstado[2] = {-1, -1};

void aoSinalEstado(int sinal) {
    const char byte = sinal == SIGUSR2 ? 2 : 1;
    const ssize_t escritos = ::write(sinalEstado[0], &byte, 1);
    static_cast<void>(escritos);
}

#ifdef PESAGEM_VISUALIZACAO
// The label's picture beside its file; graphics downloads are kept for the labels that recall
// them. Returns what the output line adds.
QString visualiza(TVisualizadorZpl& visualizador, const TItemZpl& item, const QString& arquivo) {
    if (item.tipo == TItemZpl::Tipo::Grafico) visualizador.Renderiza(item.dados);
    if (item.tipo != TItemZpl::Tipo::Etiqueta) return {};
    const TEtiquetaVisualizada etiqueta = visualizador.RenderizaEtiqueta(item.dados);
    const QFileInfo zpl(arquivo);
    const QString png = zpl.dir().filePath(zpl.completeBaseName() + QStringLiteral(".png"));
    if (etiqueta.imagem.isNull() || !etiqueta.imagem.save(png))
        return QStringLiteral(" (sem imagem)");
    QString linha = QStringLiteral(", imagem ") + png;
    if (!etiqueta.desconhecidos.isEmpty())
        linha += QStringLiteral(", comandos desconhecidos: ") + etiqueta.desconhecidos.join(u' ');
    return linha;
}
#else
// Built without the label pictures (a build narrowed to other subsystems).
struct TVisualizadorZpl {
    explicit TVisualizadorZpl(int) {}
};
QString visualiza(TVisualizadorZpl&, const TItemZpl&, const QString&) {
    return {};
}
#endif
}  // namespace

int main(int argc, char** argv) {
    // Pictures are drawn off screen: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zpl-printer"));
    std::signal(SIGINT, [](int) { QCoreApplication::quit(); });
    std::signal(SIGTERM, [](int) { QCoreApplication::quit(); });

    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(QStringLiteral("Impressora de etiquetas virtual (ZPL)"));
    opcoes.addHelpOption();
    const QCommandLineOption porta(QStringLiteral("porta"),
                                   QStringLiteral("Porta TCP em 127.0.0.1 (9100)."),
                                   QStringLiteral("n"), QStringLiteral("9100"));
    const QCommandLineOption pty(QStringLiteral("pty"),
                                 QStringLiteral("Ouve num pseudo-terminal em vez de TCP."));
    const QCommandLineOption pasta(QStringLiteral("pasta"),
                                   QStringLiteral("Pasta das etiquetas recebidas."),
                                   QStringLiteral("dir"), QStringLiteral("etiquetas-recebidas"));
    const QCommandLineOption dpi(QStringLiteral("dpi"),
                                 QStringLiteral("Resolução das imagens das etiquetas (203)."),
                                 QStringLiteral("n"), QStringLiteral("203"));
    const QCommandLineOption estado(
        QStringLiteral("estado"),
        QStringLiteral("Estado inicial: pronta, pausada, sem-papel, cabeca-aberta ou sem-resposta "
                       "(pronta). SIGUSR1 passa ao seguinte, SIGUSR2 volta a pronta."),
        QStringLiteral("estado"), QStringLiteral("pronta"));
    opcoes.addOptions({porta, pty, pasta, dpi, estado});
    opcoes.process(app);
    TEstadoVirtual estadoInicial = TEstadoVirtual::Pronta;
    if (!EstadoVirtualDoNome(opcoes.value(estado), estadoInicial)) {
        QTextStream(stderr) << "estado desconhecido: " << opcoes.value(estado) << "\n";
        return 1;
    }

    QTextStream saida(stdout);
    const QString destino = QDir(opcoes.value(pasta)).absolutePath();
    TImpressoraVirtual impressora(destino);
    if (opcoes.isSet(pty)) {
        const QString caminho = impressora.AbrePty();
        if (caminho.isEmpty()) {
            QTextStream(stderr) << "não foi possível abrir um pseudo-terminal\n";
            return 1;
        }
        saida << "impressora virtual no terminal " << caminho << ", pasta " << destino << Qt::endl;
    } else {
        bool ok = false;
        const int numero = opcoes.value(porta).toInt(&ok);
        if (!ok || numero < 0 || numero > 65535 ||
            !impressora.OuveTcp(static_cast<quint16>(numero))) {
            QTextStream(stderr) << "não foi possível ouvir em 127.0.0.1:" << opcoes.value(porta)
                                << "\n";
            return 1;
        }
        saida << "impressora virtual em tcp://127.0.0.1:" << impressora.porta() << ", pasta "
              << destino << ", pid " << ::getpid() << Qt::endl;
    }
    QObject::connect(&impressora, &TImpressoraVirtual::EstadoMudou, &app, [&](TEstadoVirtual novo) {
        saida << "estado: " << NomeEstadoVirtual(novo) << Qt::endl;
    });
    QObject::connect(
        &impressora, &TImpressoraVirtual::EstadoConsultado, &app, [&](TEstadoVirtual atual) {
            saida << "~HS: " << NomeEstadoVirtual(atual)
                  << (atual == TEstadoVirtual::SemResposta ? " (sem resposta)" : "") << Qt::endl;
        });
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sinalEstado) == 0) {
        auto* notificador = new QSocketNotifier(sinalEstado[1], QSocketNotifier::Read, &app);
        QObject::connect(notificador, &QSocketNotifier::activated, &app, [&] {
            char byte = 0;
            if (::read(sinalEstado[1], &byte, 1) != 1) return;
            if (byte == 2)
                impressora.DefineEstado(TEstadoVirtual::Pronta);
            else
                impressora.AlternaEstado();
        });
        std::signal(SIGUSR1, aoSinalEstado);
        std::signal(SIGUSR2, aoSinalEstado);
    }
    impressora.DefineEstado(estadoInicial);
    int n = 0;
    TVisualizadorZpl visualizador(opcoes.value(dpi).toInt());
    QObject::connect(&impressora, &TImpressoraVirtual::Recebido, &app,
                     [&](const TItemZpl& item, const QString& arquivo) {
                         saida << ++n << ' ' << nomeTipo(item.tipo) << ": " << item.dados.size()
                               << " bytes -> " << arquivo << visualiza(visualizador, item, arquivo)
                               << Qt::endl;
                     });
    return app.exec();
}
