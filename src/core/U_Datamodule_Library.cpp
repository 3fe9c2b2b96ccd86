#include "core/U_Datamodule_Library.h"

#include <QCoreApplication>
#include <QLibraryInfo>

TDataModule_Library* DataModule_Library = nullptr;

namespace {
// On a connection of its own the session takes the suite's role, national settings and company.
// PostgreSQL grants a role by membership, so the role needs no password here.
const QString kSqlSetRole = QStringLiteral("SET ROLE vorta_user");
const QString kSqlSetNls = QStringLiteral("select vorta.set_nls_parameters()");
const QString kSqlSetEmpresa = QStringLiteral("select vorta.pkg_vorta_set_empresa(:empresa)");

// A translator installed in the application, or none when the file is missing.
std::unique_ptr<QTranslator> instala(const QString& arquivo, const QString& pasta) {
    auto translator = std::make_unique<QTranslator>();
    if (!QCoreApplication::instance() || !translator->load(arquivo, pasta)) return {};
    QCoreApplication::installTranslator(translator.get());
    return translator;
}
}  // namespace

// The translations live in the core library's resources (outside any namespace, as Qt wants).
static void initResources() {
    Q_INIT_RESOURCE(pesagem_i18n);
}

TLangDispatcher::TLangDispatcher() {
    initResources();
}

TLangDispatcher::~TLangDispatcher() {
    if (!QCoreApplication::instance()) return;
    for (auto* t : {translator_.get(), translatorQt_.get()})
        if (t) QCoreApplication::removeTranslator(t);
}

void TLangDispatcher::SetActiveLanguage(int language) {
    if (language != 2 && language != 3) language = 1;
    for (auto* t : {&translator_, &translatorQt_}) {
        if (*t && QCoreApplication::instance()) QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
    active_ = language;
    // Qt's own texts (standard buttons, dialogs) in the same language as the module's, from the
    // system's Qt translations; the module's texts are Portuguese at the source.
    const QString qt = language == 2   ? QStringLiteral("qtbase_es")
                       : language == 3 ? QStringLiteral("qtbase_en")
                                       : QStringLiteral("qtbase_pt_BR");
    translatorQt_ = instala(qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (language == 1) return;
    translator_ =
        instala(language == 2 ? QStringLiteral("pesagem_es") : QStringLiteral("pesagem_en"),
                QStringLiteral(":/i18n"));
}

TDataModule_Library::TDataModule_Library() {
    Database1.Params = DesignTimeParams();
    Database1.AfterConnect = [this](TDatabase& db) { Database1AfterConnect(db); };
    Database1.AfterReconnect = [this](TDatabase& db) { Database1AfterReconnect(db); };
}

TDataModule_Library::~TDataModule_Library() = default;

QStringList TDataModule_Library::DesignTimeParams() {
    return {QStringLiteral("NET PROTOCOL=TNS"),
            QStringLiteral("OPEN MODE=READ/WRITE"),
            QStringLiteral("SCHEMA CACHE SIZE=8"),
            QStringLiteral("LANGDRIVER=BLLT1PT0"),
            QStringLiteral("SQLQRYMODE=SERVER"),
            QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
            QStringLiteral("SCHEMA CACHE TIME=-1"),
            QStringLiteral("MAX ROWS=-1"),
            QStringLiteral("BATCH COUNT=200"),
            QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
            QStringLiteral("SCHEMA CACHE DIR="),
            QStringLiteral("ENABLE BCD=FALSE"),
            QStringLiteral("ENABLE INTEGERS=FALSE"),
            QStringLiteral("LIST SYNONYMS=NONE"),
            QStringLiteral("ROWSET SIZE=20"),
            QStringLiteral("BLOBS TO CACHE=6144"),
            QStringLiteral("BLOB SIZE=8192"),
            QStringLiteral("DEFAULT COMPANY=1")};
}

double EmpresaPadrao(const TDatabase& db) {
    bool ok = false;
    const double empresa = db.ParamValue(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    return ok ? empresa : 1.0;
}

// National settings and the company: the module's choice, else "DEFAULT COMPANY".
void TDataModule_Library::AjustaSessao(TDatabase& db) {
    db.Execute(kSqlSetNls);
    db.Execute(kSqlSetEmpresa, {{QStringLiteral("empresa"), FieldType::Float,
                                 empresa_.value_or(EmpresaPadrao(db))}});
}

void TDataModule_Library::Database1AfterConnect(TDatabase& db) {
    db.Execute(kSqlSetRole);
    AjustaSessao(db);
}

void TDataModule_Library::Database1AfterReconnect(TDatabase& db) {
    // An own connection was set up again by its after-connect handler already.
    if (db.OwnsConnection()) return;
    // The host's connection: the host had set the national settings and the company of "DEFAULT
    // COMPANY" on the session it handed over (its settings are now this component's parameters);
    // the new session gets the same, or the company the module chose since.
    AjustaSessao(db);
}

void TDataModule_Library::SetEmpresa(double empresa) {
    Database1.Execute(kSqlSetEmpresa, {{QStringLiteral("empresa"), FieldType::Float, empresa}});
    empresa_ = empresa;
}
