#include "U_Datamodule_Library.h"

#include <QCoreApplication>

TDataModule_Library* DataModule_Library = nullptr;

namespace {
// On a connection of its own the session takes the suite's role, national settings and company.
// PostgreSQL grants a role by membership, so the role needs no password here.
const QString kSqlSetRole = QStringLiteral("SET ROLE vorta_user");
const QString kSqlSetNls = QStringLiteral("select vorta.set_nls_parameters()");
const QString kSqlSetEmpresa = QStringLiteral("select vorta.pkg_vorta_set_empresa(:empresa)");
}  // namespace

// The translations live in the core library's resources (outside any namespace, as Qt wants).
static void initResources() {
    Q_INIT_RESOURCE(pesagem_i18n);
}

TLangDispatcher::TLangDispatcher() {
    initResources();
}

TLangDispatcher::~TLangDispatcher() {
    if (translator_ && QCoreApplication::instance())
        QCoreApplication::removeTranslator(translator_.get());
}

void TLangDispatcher::SetActiveLanguage(int language) {
    if (language != 2 && language != 3) language = 1;
    if (translator_) {
        if (QCoreApplication::instance()) QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    active_ = language;
    if (language == 1) return;
    auto translator = std::make_unique<QTranslator>();
    const QString file = language == 2 ? QStringLiteral(":/i18n/pesagem_es.qm")
                                       : QStringLiteral(":/i18n/pesagem_en.qm");
    if (translator->load(file) && QCoreApplication::instance()) {
        QCoreApplication::installTranslator(translator.get());
        translator_ = std::move(translator);
    }
}

TDataModule_Library::TDataModule_Library() {
    Database1.Params = DesignTimeParams();
    Database1.AfterConnect = [this](TDatabase& db) { Database1AfterConnect(db); };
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

void TDataModule_Library::Database1AfterConnect(TDatabase& db) {
    db.Execute(kSqlSetRole);
    db.Execute(kSqlSetNls);
    db.Execute(kSqlSetEmpresa, {{QStringLiteral("empresa"), FieldType::Float, EmpresaPadrao(db)}});
}

void TDataModule_Library::SetEmpresa(double empresa) {
    Database1.Execute(kSqlSetEmpresa, {{QStringLiteral("empresa"), FieldType::Float, empresa}});
}
