// pesagem-host: the program operators start. It opens the suite's database with libpq's own
// settings, leaves its connection settings for the module in the session table, loads the
// module and calls its exports. Every failure ends in one message naming what is wrong.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "core/Database.h"
#include "core/U_Funcoes.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/U_ParametrosLayout.h"
#include "labels/visualizacao/U_VisualizacaoZpl.h"

#include <libpq-fe.h>

#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

using DBSyncFn = void (*)(void*, void*, void*);
using ExFn = void (*)(void*, unsigned char);
using LibExitFn = void (*)();

struct Falha : std::runtime_error {
    using std::runtime_error::runtime_error;
    // A failure whose technical text (libpq's, say) goes behind the box's details.
    Falha(const QString& r, const QString& t)
        : std::runtime_error((r + QStringLiteral(": ") + t).toStdString()), resumo(r), tecnico(t) {}
    QString resumo, tecnico;
};

void say(const QString& text) {
    std::fprintf(stderr, "pesagem-host: %s\n", qPrintable(text));
}

// Shown on screen too when there is one (the technical part behind the details); always on
// standard error.
void reportFailure(const QString& text, const QString& resumo = {}, const QString& tecnico = {}) {
    say(text);
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return;
    QMessageBox caixa(QMessageBox::Critical, QStringLiteral("Pesagem"),
                      resumo.isEmpty() ? text : resumo + u'.');
    if (!tecnico.isEmpty()) caixa.setDetailedText(tecnico);
    caixa.exec();
}

void reportFailure(const std::exception& e) {
    if (const auto* f = dynamic_cast<const Falha*>(&e); f && !f->resumo.isEmpty())
        reportFailure(QString::fromUtf8(e.what()), f->resumo, f->tecnico);
    else
        reportFailure(QString::fromUtf8(e.what()));
}

using Conn = std::unique_ptr<PGconn, decltype(&PQfinish)>;

Conn connect() {
    // No conninfo of our own: PGHOST, PGPORT, PGDATABASE, PGUSER, PGSERVICE and ~/.pgpass decide.
    // The session is named after the workstation, as the line page lists those connected, unless
    // the plant names it (application_name in its service, PGAPPNAME).
    // A server that never answers is given up within the module's bound.
    try {
        return Conn(ConectaBanco({{"fallback_application_name", NomeEstacao().toUtf8()}}),
                    &PQfinish);
    } catch (const DatabaseError& e) {
        // libpq's lines, its tab indents as plain blanks.
        QString tecnico = e.message();
        tecnico.replace(u'\t', u' ');
        throw Falha(QStringLiteral("não foi possível conectar ao banco de dados"), tecnico);
    }
}

void exec(PGconn* conn, const char* sql, const std::vector<QByteArray>& params, const char* what) {
    std::vector<const char*> values;
    for (const QByteArray& p : params) values.push_back(p.constData());
    std::unique_ptr<PGresult, decltype(&PQclear)> res(
        PQexecParams(conn, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                     nullptr, 0),
        &PQclear);
    const auto status = PQresultStatus(res.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw Falha(QStringLiteral("%1: %2")
                        .arg(QString::fromUtf8(what),
                             QString::fromUtf8(PQresultErrorMessage(res.get())).trimmed())
                        .toStdString());
}

// The host's connection settings, one "*BDE*" row per parameter, in order. Never the password.
int writeSession(PGconn* conn, int language, int company) {
    const QString server = QStringLiteral("%1:%2/%3")
                               .arg(QString::fromUtf8(PQhost(conn)),
                                    QString::fromUtf8(PQport(conn)), QString::fromUtf8(PQdb(conn)));
    const QList<std::pair<QString, QString>> rows = {
        {QStringLiteral("LANGUAGE"), QString::number(language)},
        {QStringLiteral("DEFAULT COMPANY"), QString::number(company)},
        {QStringLiteral("SERVER NAME"), server},
        {QStringLiteral("USER NAME"), QString::fromUtf8(PQuser(conn))},
        {QStringLiteral("HOST"), QString::fromUtf8(PQhost(conn))},
        {QStringLiteral("PORT"), QString::fromUtf8(PQport(conn))},
        {QStringLiteral("DATABASE NAME"), QString::fromUtf8(PQdb(conn))},
        {QStringLiteral("SQLPASSTHRU MODE"), QStringLiteral("SHARED AUTOCOMMIT")},
    };
    exec(conn, "delete from vorta.vorta_session where name like '*BDE*%'", {},
         "o banco não tem a tabela de sessão vorta.vorta_session");
    int order = 0;
    for (const auto& [name, value] : rows) {
        exec(conn, "insert into vorta.vorta_session (name, c_value, n_value) values ($1, $2, $3)",
             {(QStringLiteral("*BDE*") + name).toUtf8(), value.toUtf8(),
              QByteArray::number(++order)},
             "não foi possível gravar a sessão em vorta.vorta_session");
    }
    return order;
}

int remainingSessionRows(PGconn* conn) {
    std::unique_ptr<PGresult, decltype(&PQclear)> res(
        PQexec(conn, "select count(*) from vorta.vorta_session where name like '*BDE*%'"),
        &PQclear);
    return PQresultStatus(res.get()) == PGRES_TUPLES_OK ? atoi(PQgetvalue(res.get(), 0, 0)) : -1;
}

template <typename Fn>
Fn symbol(void* lib, const char* name, const QString& path) {
    void* fn = dlsym(lib, name);
    if (!fn)
        throw Falha(QStringLiteral("o módulo %1 não exporta %2")
                        .arg(path, QString::fromLatin1(name))
                        .toStdString());
    return reinterpret_cast<Fn>(fn);
}

// Beside the host, where the package installs it, or in the build tree.
QString defaultModule() {
    const QDir dir(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {dir.filePath(QStringLiteral("libpesagem.so")),
                                     dir.filePath(QStringLiteral(PESAGEM_MODULO_INSTALADO)),
                                     dir.filePath(QStringLiteral("../src/libpesagem.so"))})
        if (QFileInfo::exists(candidate)) return QFileInfo(candidate).canonicalFilePath();
    return dir.filePath(QStringLiteral("libpesagem.so"));
}

// The server session as the suite's host leaves it for its modules: national settings and the
// company of "DEFAULT COMPANY" (the module's own connections do the same after connecting).
void setUpSession(PGconn* conn, int company) {
    exec(conn, "select vorta.set_nls_parameters()", {},
         "não foi possível ajustar a sessão (vorta.set_nls_parameters)");
    exec(conn, "select vorta.pkg_vorta_set_empresa($1)", {QByteArray::number(company)},
         "não foi possível definir a empresa da sessão (vorta.pkg_vorta_set_empresa)");
}

struct Options {
    QCommandLineParser cli;
    QCommandLineOption help = cli.addHelpOption();
    QCommandLineOption module{QStringLiteral("module"), QStringLiteral("Caminho do módulo."),
                              QStringLiteral("arquivo")};
    QCommandLineOption quarteio{QStringLiteral("quarteio"),
                                QStringLiteral("Abre a Pesagem do Quarteio (padrão).")};
    QCommandLineOption gancheira{QStringLiteral("gancheira"),
                                 QStringLiteral("Abre a Pesagem Gancheira.")};
    QCommandLineOption attach{QStringLiteral("somente-conectar"),
                              QStringLiteral("Só liga o módulo ao banco (DBSync) e sai; não "
                                             "precisa de tela.")};
    QCommandLineOption language{
        QStringLiteral("idioma"), QStringLiteral("1 português, 2 espanhol, 3 inglês."),
        QStringLiteral("n"), qEnvironmentVariable("PESAGEM_IDIOMA", QStringLiteral("1"))};
    QCommandLineOption company{
        QStringLiteral("empresa"), QStringLiteral("Empresa da sessão (\"DEFAULT COMPANY\")."),
        QStringLiteral("n"), qEnvironmentVariable("PESAGEM_EMPRESA", QStringLiteral("1"))};
    QCommandLineOption close{
        QStringLiteral("fecha-apos"),
        QStringLiteral("Sem operador (sem tela): guarda a imagem da tela aberta e a fecha após n "
                       "segundos (0: assim que ela abre)."),
        QStringLiteral("n")};
    QCommandLineOption picture{QStringLiteral("imagem"),
                               QStringLiteral("Arquivo PNG da imagem de --fecha-apos."),
                               QStringLiteral("arquivo"), QStringLiteral("pesagem.png")};
    QCommandLineOption script{
        QStringLiteral("roteiro"),
        QStringLiteral("Sem operador: passos na tela aberta, separados por ';': \"espera MS\", "
                       "\"botao NOME\" (clica o botão de nome NOME), \"tecla TECLA\" (F1, "
                       "Ctrl+F2...), \"digita TEXTO\", \"escolhe CAIXA TEXTO\" (o item da "
                       "caixa de nome CAIXA que contém TEXTO)."),
        QStringLiteral("passos")};
    QCommandLineOption preview{
        QStringLiteral("visualizar-layout"),
        QStringLiteral("Sem o módulo: desenha a etiqueta do layout n (modelo ZPL) com a primeira "
                       "linha do seu comando e grava a imagem (--saida)."),
        QStringLiteral("n")};
    QCommandLineOption previewFile{QStringLiteral("saida"),
                                   QStringLiteral("Arquivo PNG de --visualizar-layout."),
                                   QStringLiteral("arquivo"), QStringLiteral("layout.png")};
    QCommandLineOption previewParam{
        QStringLiteral("parametro"),
        QStringLiteral("Valor de um parâmetro do comando do layout, NOME=VALOR (repetível)."),
        QStringLiteral("NOME=VALOR")};
    QCommandLineOption previewResolution{
        QStringLiteral("resolucao"),
        QStringLiteral("Modelo do layout: 1 (203 dpi), 2 (300 dpi), 3 (600 dpi); sem ela, o do "
                       "posto."),
        QStringLiteral("n")};

    Options() {
        cli.setApplicationDescription(
            QStringLiteral("Abre as telas de pesagem do módulo Pesagem."));
        cli.addOptions({module, quarteio, gancheira, attach, language, company, close, picture,
                        script, preview, previewFile, previewParam, previewResolution});
    }

    // A whole number of at least `minimum`, or one clear message naming the option.
    int number(const QCommandLineOption& option, int minimum) const {
        bool ok = false;
        const QString text = cli.value(option);
        const int n = text.trimmed().toInt(&ok);
        if (!ok || n < minimum)
            throw Falha(QStringLiteral("--%1: \"%2\" não é um número inteiro válido")
                            .arg(option.names().constFirst(), text)
                            .toStdString());
        return n;
    }
};

// Whether Qt can reach a screen: a platform named by the caller, or a display to talk to.
bool hasScreen(const QStringList& args) {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
           args.contains(QStringLiteral("-platform")) || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// A screen that closes hands over to the one below it once its own event loop has returned.
void closeScreens() {
    QWidget* tela = QApplication::activeModalWidget();
    if (!tela) return;
    tela->close();
    QTimer::singleShot(0, [] { closeScreens(); });
}

// Headless runs: pictures the topmost screen the module opened and closes every one of them;
// until a screen is up (the module may still be building it) it looks again shortly.
void closeScreenWhenShown(const QString& picture) {
    QWidget* tela = QApplication::activeModalWidget();
    if (!tela) {
        QTimer::singleShot(50, [picture] { closeScreenWhenShown(picture); });
        return;
    }
    if (tela->grab().save(picture)) say(QStringLiteral("imagem da tela em %1").arg(picture));
    closeScreens();
}

// A step as the output may show it: what "digita" types (a password, say) never appears.
QString describeStep(const QString& passo) {
    const QString verbo = passo.section(QLatin1Char(' '), 0, 0);
    if (verbo != QLatin1String("digita")) return passo;
    return QStringLiteral("digita (%1 caracteres)")
        .arg(passo.section(QLatin1Char(' '), 1).trimmed().size());
}

// One step of --roteiro on the screen in front; the steps after it wait for it.
void runStep(const QString& passo) {
    const QString verbo = passo.section(QLatin1Char(' '), 0, 0);
    const QString alvo = passo.section(QLatin1Char(' '), 1).trimmed();
    QWidget* tela = QApplication::activeModalWidget();
    if (!tela)
        throw Falha(QStringLiteral("--roteiro: nenhuma tela aberta para \"%1\"")
                        .arg(describeStep(passo))
                        .toStdString());
    if (verbo == QLatin1String("botao")) {
        auto* botao = tela->findChild<QAbstractButton*>(alvo);
        if (!botao)
            throw Falha(
                QStringLiteral("--roteiro: a tela não tem o botão %1").arg(alvo).toStdString());
        say(QStringLiteral("roteiro: clica %1").arg(alvo));
        // Posted, so a screen the click opens runs its own loop while the steps go on.
        QTimer::singleShot(0, botao, &QAbstractButton::click);
    } else if (verbo == QLatin1String("tecla")) {
        const QKeyCombination tecla = QKeySequence::fromString(alvo)[0];
        QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : tela;
        say(QStringLiteral("roteiro: tecla %1").arg(alvo));
        QCoreApplication::postEvent(
            destino, new QKeyEvent(QEvent::KeyPress, tecla.key(), tecla.keyboardModifiers()));
        QCoreApplication::postEvent(
            destino, new QKeyEvent(QEvent::KeyRelease, tecla.key(), tecla.keyboardModifiers()));
    } else if (verbo == QLatin1String("digita")) {
        // Each character as a key of its own, to the control with the focus.
        QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : tela;
        say(QStringLiteral("roteiro: %1").arg(describeStep(passo)));
        for (const QChar c : alvo) {
            const int tecla = c.isDigit() || c.isLetter() ? c.toUpper().unicode() : 0;
            QCoreApplication::postEvent(
                destino, new QKeyEvent(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c)));
            QCoreApplication::postEvent(
                destino, new QKeyEvent(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c)));
        }
    } else if (verbo == QLatin1String("escolhe")) {
        // "escolhe COMBO TEXTO": the first item containing the text, chosen as with the mouse.
        const QString nome = alvo.section(QLatin1Char(' '), 0, 0);
        const QString texto = alvo.section(QLatin1Char(' '), 1);
        auto* combo = tela->findChild<QComboBox*>(nome);
        const int item = combo ? combo->findText(texto, Qt::MatchContains) : -1;
        if (item < 0)
            throw Falha(QStringLiteral("--roteiro: a tela não tem %1 com \"%2\"")
                            .arg(nome, texto)
                            .toStdString());
        say(QStringLiteral("roteiro: escolhe %1 em %2").arg(texto, nome));
        combo->setCurrentIndex(item);
        if (combo->metaObject()->indexOfSignal("CloseUp()") >= 0)
            QMetaObject::invokeMethod(combo, "CloseUp", Qt::QueuedConnection);
    } else {
        // Only the word: the rest may be a text meant to be typed.
        throw Falha(
            QStringLiteral("--roteiro: passo desconhecido \"%1\"").arg(verbo).toStdString());
    }
}

// Schedules the steps of --roteiro: each "espera MS" delays the ones after it.
void scheduleScript(const QString& roteiro) {
    int quando = 0;
    for (const QString& bruto : roteiro.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString passo = bruto.simplified();
        if (passo.startsWith(QLatin1String("espera "))) {
            bool ok = false;
            const int ms = passo.section(QLatin1Char(' '), 1).toInt(&ok);
            if (!ok || ms < 0)
                throw Falha(
                    QStringLiteral("--roteiro: espera inválida \"%1\"").arg(passo).toStdString());
            quando += ms;
            continue;
        }
        QTimer::singleShot(quando, [passo] {
            try {
                runStep(passo);
            } catch (const std::exception& e) {
                say(QString::fromUtf8(e.what()));
            }
        });
    }
}

// --parametro NOME=VALOR as the label jobs bind it: the type of a parameter the layouts know,
// the value converted to it as the job's would be.
TParametrosEtiquetaList previewParameters(const QStringList& pairs) {
    TParametrosEtiquetaList list;
    for (const QString& pair : pairs) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq <= 0)
            throw Falha(
                QStringLiteral("--parametro: \"%1\" não é NOME=VALOR").arg(pair).toStdString());
        const QString name = pair.left(eq).trimmed();
        FieldType type = FieldType::Text;
        for (const TParametroLayout& known : ParametrosLayout())
            if (name.compare(QString::fromLatin1(known.nome), Qt::CaseInsensitive) == 0)
                type = known.tipo;
        list.Add(new TParametrosEtiqueta{name, pair.mid(eq + 1), type});
    }
    return list;
}

// --visualizar-layout: the layout's labels made as a label job makes them, the first drawn.
int previewLayout(PGconn* conn, const Options& op) {
    const int layout = op.number(op.preview, 1);
    TDatabase db(kDataBase);
    db.Attach(conn);
    const TEtiquetasZPL labels = MontaEtiquetasZPL(
        previewParameters(op.cli.values(op.previewParam)), QString(), layout,
        op.cli.isSet(op.previewResolution) ? QString::number(op.number(op.previewResolution, 1))
                                           : QString());
    db.Detach();
    if (labels.etiquetas.isEmpty())
        throw Falha(
            QStringLiteral("o comando do layout %1 não retornou linhas com esses parâmetros")
                .arg(layout)
                .toStdString());
    TVisualizadorZpl renderer(TVisualizadorZpl::DpiDaResolucao(labels.resolucao));
    const TEtiquetaVisualizada label =
        renderer.RenderizaEtiqueta(labels.etiquetas.first().toUtf8());
    const QString file = op.cli.value(op.previewFile);
    if (label.imagem.isNull() || !label.imagem.save(file))
        throw Falha(
            QStringLiteral("não foi possível gravar a imagem em %1").arg(file).toStdString());
    say(QStringLiteral("etiqueta do layout %1 (%2 dpi, linha 1 de %3) em %4")
            .arg(layout)
            .arg(renderer.dpi())
            .arg(labels.etiquetas.size())
            .arg(file));
    if (!label.desconhecidos.isEmpty())
        say(QStringLiteral("comandos desconhecidos: %1").arg(label.desconhecidos.join(u' ')));
    for (const QString& warning : label.avisos) say(QStringLiteral("aviso: %1").arg(warning));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The options are read before Qt looks for a screen, so those that need none (the help, the
    // attach-only run) work on a machine without a display.
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    Options op;
    op.cli.parse(args);  // errors are reported by process() below, once Qt took its own options
    if (op.cli.isSet(op.help) || args.contains(QStringLiteral("--help-all"))) {
        QCoreApplication core(argc, argv);
        op.cli.process(core);  // shows the help and exits
    }
    if (!hasScreen(args)) {
        if (!op.cli.isSet(op.attach) && !op.cli.isSet(op.preview)) {
            say(
                QStringLiteral("não há tela para abrir a pesagem (DISPLAY não definido); sem "
                               "operador, use QT_QPA_PLATFORM=offscreen com --fecha-apos"));
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");  // the module's windows exist, none is shown
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pesagem"));
    op.cli.process(app);

    try {
        const int language = op.number(op.language, 1);
        if (language > 3)
            throw Falha(QStringLiteral("--idioma: \"%1\" não é 1, 2 nem 3")
                            .arg(op.cli.value(op.language))
                            .toStdString());
        const int company = op.number(op.company, 0);
        const int closeAfter = op.cli.isSet(op.close) ? op.number(op.close, 0) : -1;
        const QString path = op.cli.isSet(op.module) ? op.cli.value(op.module) : defaultModule();

        Conn conn = connect();
        say(QStringLiteral("conectado a %1 em %2:%3 como %4")
                .arg(QString::fromUtf8(PQdb(conn.get())), QString::fromUtf8(PQhost(conn.get())),
                     QString::fromUtf8(PQport(conn.get())), QString::fromUtf8(PQuser(conn.get()))));
        const int rows = writeSession(conn.get(), language, company);
        setUpSession(conn.get(), company);
        if (op.cli.isSet(op.preview)) return previewLayout(conn.get(), op);

        void* lib = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            throw Falha(QStringLiteral("não foi possível carregar o módulo %1: %2")
                            // NOLINTNEXTLINE(concurrency-mt-unsafe): no other thread runs yet
                            .arg(path, QString::fromLocal8Bit(dlerror()))
                            .toStdString());
        auto dbSync = symbol<DBSyncFn>(lib, "DBSync", path);
        auto quarteio = symbol<ExFn>(lib, "Ex_F_Quarteio", path);
        auto gancheira = symbol<ExFn>(lib, "Ex_F_PesagemGancheira", path);
        auto libExit = symbol<LibExitFn>(lib, "LibExit", path);
        say(QStringLiteral("módulo %1 carregado").arg(path));

        int rc = 0;
        try {
            dbSync(nullptr, conn.get(), nullptr);
            say(QStringLiteral("DBSync: o módulo está ligado ao banco e assumiu %1 parâmetros da "
                               "sessão (%2 restantes)")
                    .arg(rows)
                    .arg(remainingSessionRows(conn.get())));
            if (op.cli.isSet(op.script)) scheduleScript(op.cli.value(op.script));
            if (closeAfter >= 0) {
                const QString picture = op.cli.value(op.picture);
                QTimer::singleShot(closeAfter * 1000, [picture] { closeScreenWhenShown(picture); });
            }
            if (!op.cli.isSet(op.attach)) {
                const bool ganch = op.cli.isSet(op.gancheira);
                say(ganch ? QStringLiteral("abrindo a Pesagem Gancheira")
                          : QStringLiteral("abrindo a Pesagem do Quarteio"));
                (ganch ? gancheira : quarteio)(nullptr, 1);
            }
        } catch (const std::exception& e) {
            reportFailure(e);
            rc = 1;
        }
        libExit();
        dlclose(lib);
        say(QStringLiteral("LibExit: módulo descarregado"));
        return rc;
    } catch (const std::exception& e) {
        reportFailure(e);
        return 1;
    }
}
