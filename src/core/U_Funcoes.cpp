/*
 * Answers small questions for the rest of the module: names, configuration values, sequence
 * numbers, the server's time, the station's name, and text decoded from hexadecimal. The database
 * routines build a TQuery, bind its values, run it and hand back a plain value, so no cursor stays
 * open; ConsultaLayoutAtivo alone returns the query itself, which LayoutAtivo then opens. Some
 * state lives in tables between calls: GravaClausulaIn adds rows under a key that LimpaClausulaIn
 * deletes, and SincronizaSessao reads session rows and then deletes them.
 */
#include "core/U_Funcoes.h"

#include "core/Query.h"

#include <QCoreApplication>

#include <unistd.h>

namespace {

const QString kSqlNomeEmpresa =
    QStringLiteral("select RAZAO_SOCIAL NOME from VORTA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
// The login, not the role a session may have taken with SET ROLE.
const QString kSqlUsuarioBanco = QStringLiteral("select session_user \"USER\"");
const QString kSqlEmpresaAtual = QStringLiteral("select vorta.pkg_vorta_get_empresa() EMPRESA");
// The sequence's name is bound, never spliced into the text.
const QString kSqlProximoSequencial =
    QStringLiteral("SELECT nextval(:sequencia::regclass) SEQUENCIAL");
// The statement's own time on the server's clock, as an instant.
const QString kSqlDataHoraServidor = QStringLiteral("SELECT statement_timestamp() \"Data\"");
const QString kSqlLimpaClausulaIn =
    QStringLiteral("DELETE FROM VORTA.CLAUSULA_IN WHERE CHAVE = :Chave");
// %1 takes the value's column together with the parenthesis that closes the column list;
// GravaClausulaIn supplies both.
const QString kSqlGravaClausulaIn =
    QStringLiteral("INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , \n%1\nVALUES ( :CHAVE , :DADOS )");
const QString kSqlLayoutAtivo =
    QStringLiteral("SELECT ativo FROM vorta_ven.layout_exp WHERE id_layout_exp = :id_layout_exp");
const QString kSqlRegistraUsoLayout = QStringLiteral(
    " select \n   vorta_ven.pkg_layout_exp_setar_data_utilizacao(:id_layout_exp) \n");
const QString kSqlMensagemPacote =
    QStringLiteral("select vorta.pkg_erro_mensagem_pkg(:mensagem) mensagem");
// LIKE treats the asterisks as plain characters; only % is a wildcard. This pattern must stay the
// same as the delete's below, and its fixed part the same as kPrefixoBde.
const QString kSqlSessaoBde =
    QStringLiteral("select * from vorta.vorta_session where name like '*BDE*%' order by n_value");
const QString kSqlApagaSessaoBde =
    QStringLiteral("delete from vorta.vorta_session where name like '*BDE*%'");

const QString kPrefixoBde = QStringLiteral("*BDE*");

// The first column of the first row; null when there is no row.
QVariant primeiroValor(TQuery& q) {
    q.open();
    return q.isEmpty() ? QVariant() : q.field(0).value();
}

QString computador() {
    // The NetBIOS name is at most 15 characters.
    char nome[256] = {};
    // The array starts zeroed and its last byte is kept out of the call, so the name is terminated
    // even when it is cut short.
    gethostname(nome, sizeof nome - 1);
    return QString::fromLocal8Bit(nome).left(15);
}

}  // namespace

// Accented letters stay as they are, whatever the locale: "são" becomes "SãO".
QString MaiusculasAscii(QString texto) {
    for (QChar& c : texto)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 'a' + 'A');
    return texto;
}

QString NomeEmpresa(double empresa) {
    // Zero and negative numbers mean all companies and are answered without a query.
    if (empresa <= 0) return QCoreApplication::translate("U_Funcoes", "<Todas>");
    TQuery q(kDataBase, kSqlNomeEmpresa);
    q.bind(QStringLiteral("empresa"), FieldType::Float, empresa);
    return MaiusculasAscii(primeiroValor(q).toString());
}

QString UsuarioBanco() {
    TQuery q(kDataBase, kSqlUsuarioBanco);
    q.open();
    return q.field(QStringLiteral("USER")).asString();
}

// The names are spliced into the text because SQL cannot bind identifiers. The extra condition
// goes in parentheses, so an "or" inside it cannot widen the search beyond the key. The key is
// bound as text, and a null key as a null variant rather than as the empty string toString would
// give. No matching row gives a null result.
QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave,
                    const QVariant& chave, const QString& condicao, const QString& databaseName) {
    QString sql = QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ") + tabela +
                  QStringLiteral(" WHERE ") + colunaChave + QStringLiteral(" = :1");
    if (!condicao.isEmpty()) sql += QStringLiteral("\nAND (") + condicao + u')';
    TQuery q(databaseName, sql);
    q.bind(QStringLiteral("1"), FieldType::Text,
           chave.isNull() ? QVariant() : QVariant(chave.toString()));
    return primeiroValor(q);
}

QVariant LeConfiguracao(const QString& coluna) {
    TQuery q(kDataBase,
             QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM VORTA.CONFIG_VORTA"));
    return primeiroValor(q);
}

QVariant EmpresaAtual(const QString& databaseName) {
    TQuery q(databaseName, kSqlEmpresaAtual);
    q.open();
    return QVariant(static_cast<int>(q.field(QStringLiteral("EMPRESA")).asInteger()));
}

// Each call uses up a number: nextval is not undone by a rollback, so gaps in the sequence are
// normal. The try covers the bind, the open and the reading of the field, so the caller gets one
// DatabaseError with the trimmed name.
double ProximoSequencial(const QString& sequencia, const QString& databaseName) {
    const QString nome = sequencia.trimmed();
    try {
        TQuery q(databaseName, kSqlProximoSequencial);
        q.bind(QStringLiteral("sequencia"), FieldType::Text, nome);
        q.open();
        return q.field(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const std::exception&) {
        throw DatabaseError(
            QCoreApplication::translate("U_Funcoes", "Sequence %1 não existe!").arg(nome));
    }
}

QDateTime DataHoraServidor() {
    TQuery q(kDataBase, kSqlDataHoraServidor);
    q.open();
    return q.field(QStringLiteral("Data")).asDateTime();
}

void LimpaClausulaIn(int chave) {
    TQuery q(kDataBase, kSqlLimpaClausulaIn);
    q.bind(QStringLiteral("Chave"), FieldType::Integer, chave);
    q.exec();
}

void GravaClausulaIn(int chave, const QVariant& valor) {
    QString coluna;
    // The variant's own type picks the column that stores the value. Null is mapped to
    // UnknownType, since a null variant can still carry a type such as QString; it then falls to
    // the default and throws before any query is made, as does a type not listed, for instance
    // bool.
    switch (valor.isNull() ? QMetaType::UnknownType : valor.typeId()) {
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Float:
        case QMetaType::Double:
        case QMetaType::UChar:
        case QMetaType::SChar:
            coluna = QStringLiteral("NUMERO ) ");
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            coluna = QStringLiteral("DATA )");
            break;
        case QMetaType::QString:
        case QMetaType::QByteArray:
            coluna = QStringLiteral("CARACTER ) ");
            break;
        default:
            throw std::runtime_error(
                QCoreApplication::translate("U_Funcoes", "Tipo de dado inválido!").toStdString());
    }
    // For an int the text becomes "( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )", apart from line
    // breaks.
    TQuery q(kDataBase, kSqlGravaClausulaIn.arg(coluna));
    q.bind(QStringLiteral("CHAVE"), FieldType::Integer, chave);
    q.bind(QStringLiteral("DADOS"), FieldType::Unknown, valor);
    q.exec();
}

// The client name gives way to the computer name when it is missing, blank, one of the two fixed
// texts (compared case-sensitively), shorter than 4 characters once trimmed, or holds "?" or
// U+00FF. So "PC1" yields the computer name, while "Caixa01" yields "CAIXA01".
QString EscolheNomeEstacao(const std::optional<QString>& clientName, const QString& computador) {
    const QString cliente = clientName.value_or(QString());
    const QString aparado = cliente.trimmed();
    const bool usaComputador = aparado.isEmpty() || aparado == QLatin1String("Console") ||
                               aparado == QLatin1String("MS Sans Serif") || aparado.size() < 4 ||
                               cliente.contains(u'?') || cliente.contains(QChar(0x00FF));
    return MaiusculasAscii(usaComputador ? computador : cliente);
}

QString NomeEstacao() {
    std::optional<QString> cliente;
    // A variable that is set but empty ends the same way as an unset one: the computer name is
    // used.
    if (qEnvironmentVariableIsSet("ClientName")) cliente = qEnvironmentVariable("ClientName");
    return EscolheNomeEstacao(cliente, computador());
}

// The query comes back bound but not opened; the caller owns it and decides when to run it.
std::unique_ptr<TQuery> ConsultaLayoutAtivo(double idLayout) {
    auto q = std::make_unique<TQuery>(kDataBase, kSqlLayoutAtivo);
    q->bind(QStringLiteral("id_layout_exp"), FieldType::Float, idLayout);
    return q;
}

double LayoutAtivo(double idLayout) {
    const auto q = ConsultaLayoutAtivo(idLayout);
    q->open();
    // A layout that does not exist reads as 0, the same as one whose column holds 0.
    return q->isEmpty() ? 0.0 : q->field(QStringLiteral("ativo")).asFloat();
}

void RegistraUsoLayout(const QString& databaseName, double idLayout) {
    TQuery q(databaseName, kSqlRegistraUsoLayout);
    q.bind(QStringLiteral("ID_LAYOUT_EXP"), FieldType::Float, idLayout);
    // The select is opened for the effect of the function it calls; its result is not read.
    q.open();
}

QString MensagemPacote(const QString& mensagem) {
    TQuery q(kDataBase, kSqlMensagemPacote);
    q.bind(QStringLiteral("mensagem"), FieldType::Text, mensagem);
    const QString texto = primeiroValor(q).toString();
    // A null or blank translation falls back to the message passed in, so the caller's text is not
    // lost.
    return texto.trimmed().isEmpty() ? mensagem : texto;
}

// Builds one "name=value" line per row in n_value order, with the prefix removed: "*BDE*X" holding
// "1" gives "X=1". No rows give an empty string. The delete comes after the loop because the lines
// can be read only while the rows exist.
QString SincronizaSessao(TDatabase& db) {
    QStringList linhas;
    TQuery q(db.DatabaseName(), kSqlSessaoBde);
    for (q.open(); !q.eof(); q.next()) {
        QString nome = q.field(QStringLiteral("name")).asString();
        nome.remove(kPrefixoBde);
        linhas << nome + u'=' + q.field(QStringLiteral("c_value")).asString();
    }
    q.close();
    TQuery apaga(db.DatabaseName(), kSqlApagaSessaoBde);
    apaga.exec();
    return linhas.join(u'\n');
}

// Works in two passes, digits to bytes and then bytes to characters. "41004200" gives the bytes 41
// 00 42 00 and the text "AB"; "410042" leaves a lone 42 at the end and gives "A". Empty input
// gives an empty string.
QString HexParaTexto(const QByteArray& hex) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Bytes from digit pairs (an odd last digit is ignored); decoding stops at the first pair
    // that is not hexadecimal.
    QByteArray bytes;
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = nibble(hex[i]);
        const int lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) break;
        bytes.append(static_cast<char>(hi << 4 | lo));
    }
    // UTF-16 little-endian code units; a lone last byte is no character.
    QString texto;
    texto.reserve(bytes.size() / 2);
    // The casts to uchar matter where char is signed: a byte such as E9 would otherwise widen to a
    // negative number and its sign bits would overwrite the high byte.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        texto += QChar(static_cast<char16_t>(static_cast<uchar>(bytes[i]) |
                                             static_cast<uchar>(bytes[i + 1]) << 8));
    return texto;
}

// The text is built on the first call and lives until the program ends, so callers may keep the
// reference. Being local to the function, it is also ready for statics of other units that use it
// during start-up.
const QString& SqlParametroNumeroEtiqueta() {
    // PRG#Q_ParametroNumeroEtiqueta
    static const QString sql = QStringLiteral(
        "select p.*, e.sif from vorta_pcp.parametro_numero_etiqueta p "
        "  join vorta_fis.empresa e on e.codigo_empresa = p.codigo_empresa "
        " where p.codigo_empresa = :codigo_empresa");
    return sql;
}
