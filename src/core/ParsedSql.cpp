#include "core/ParsedSql.h"

#include <QRegularExpression>

#include <cctype>
#include <mutex>
#include <unordered_map>

namespace {

bool identChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The first word of a single statement (comments and blanks before it skipped); ROLLBACK TO and
// PREPARE TRANSACTION aside, only a statement with nothing but words after that word counts.
ControleTransacao controleDeTransacao(const std::string& texto) {
    size_t i = 0;
    const size_t n = texto.size();
    const auto brancos = [&] {
        for (;;) {
            while (i < n && std::isspace(static_cast<unsigned char>(texto[i]))) ++i;
            if (texto.compare(i, 2, "--") == 0) {
                i = texto.find('\n', i);
                if (i == std::string::npos) i = n;
            } else if (texto.compare(i, 2, "/*") == 0) {
                i = texto.find("*/", i + 2);
                i = i == std::string::npos ? n : i + 2;
            } else {
                return;
            }
        }
    };
    const auto palavra = [&] {
        brancos();
        std::string p;
        while (i < n && std::isalpha(static_cast<unsigned char>(texto[i])))
            p += static_cast<char>(std::toupper(static_cast<unsigned char>(texto[i++])));
        return p;
    };
    const std::string primeira = palavra();
    ControleTransacao controle = ControleTransacao::Nenhum;
    if (primeira == "BEGIN" || primeira == "START") controle = ControleTransacao::Inicia;
    if (primeira == "COMMIT" || primeira == "END") controle = ControleTransacao::Confirma;
    if (primeira == "ROLLBACK" || primeira == "ABORT") controle = ControleTransacao::Desfaz;
    if (primeira == "SAVEPOINT" || primeira == "RELEASE") return ControleTransacao::Savepoint;
    if (controle == ControleTransacao::Nenhum) return controle;
    // Isolation levels, AND CHAIN, WORK, TRANSACTION: words, commas, blanks; one ';' at the end.
    for (std::string p = palavra(); i < n; p = palavra()) {
        if (p == "TO") return ControleTransacao::Savepoint;     // ROLLBACK TO SAVEPOINT
        if (p == "PREPARED") return ControleTransacao::Nenhum;  // two-phase
        if (!p.empty()) continue;
        if (texto[i] == ',') {
            ++i;
            continue;
        }
        if (texto[i] != ';') return ControleTransacao::Nenhum;
        ++i;
        brancos();
        return i == n ? controle : ControleTransacao::Nenhum;
    }
    return controle;
}

}  // namespace

// The words of a statement that make it more than a read.
static bool palavraDeEscrita(QStringView palavra) {
    static const char* const kPalavras[] = {"insert", "update", "delete", "merge", "share"};
    for (const char* p : kPalavras)
        if (palavra.compare(QLatin1String(p), Qt::CaseInsensitive) == 0) return true;
    return false;
}

namespace {

ParsedSql analisa(const QString& sql);

}  // namespace

// Queries are made for one call over the same few hundred texts: each is parsed once per process.
// Texts built at run time beyond the cache's size are parsed every time.
ParsedSql ParseSql(const QString& sql) {
    static std::mutex lock;
    static std::unordered_map<QString, ParsedSql> analisadas;
    constexpr size_t kMaxAnalisadas = 2000;
    {
        std::lock_guard guard(lock);
        const auto it = analisadas.find(sql);
        if (it != analisadas.end()) return it->second;
    }
    ParsedSql parsed = analisa(sql);
    std::lock_guard guard(lock);
    if (analisadas.size() < kMaxAnalisadas) analisadas.emplace(sql, parsed);
    return parsed;
}

namespace {

ParsedSql analisa(const QString& sql) {
    static const QRegularExpression tagRe(QStringLiteral("PRG#\\d+"));
    ParsedSql out;
    if (sql.contains(QLatin1String("PRG#"))) out.tag = tagRe.match(sql).captured();
    QString text;
    text.reserve(sql.size() + 8);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Words outside literals and comments: the first says what the statement is, any writing word
    // makes it more than a read.
    QString primeira;
    bool escreve = false;
    qsizetype inicioPalavra = -1;
    const auto fechaPalavra = [&](qsizetype fim) {
        if (inicioPalavra < 0) return;
        const QStringView palavra = QStringView(sql).mid(inicioPalavra, fim - inicioPalavra);
        if (primeira.isEmpty()) primeira = palavra.toString().toLower();
        escreve = escreve || palavraDeEscrita(palavra);
        inicioPalavra = -1;
    };
    auto copyUntil = [&](const QString& end) {  // copies through the end marker or to the end
        const qsizetype j = sql.indexOf(end, i);
        const qsizetype stop = j < 0 ? n : j + end.size();
        text += QStringView(sql).mid(i, stop - i);
        i = stop;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (!(c.isLetterOrNumber() || c == u'_')) fechaPalavra(i);
        if (c == u'\'' || c == u'"') {
            // Literals and quoted names; a doubled quote inside stays inside.
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const qsizetype stop = std::min(j + 1, n);
            text += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            copyUntil(QStringLiteral("\n"));
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            copyUntil(QStringLiteral("*/"));
        } else if (c == u'$' && (i == 0 || !identChar(sql[i - 1]))) {
            // Dollar quoting: $$...$$ or $tag$...$tag$.
            qsizetype j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_')) ++j;
            if (j < n && sql[j] == u'$') {
                const QString quote = sql.mid(i, j - i + 1);
                text += quote;
                i = j + 1;
                copyUntil(quote);
            } else {
                text += c;
                ++i;
            }
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            text += QStringLiteral("::");  // a cast, not a parameter
            i += 2;
        } else if (c == u':' && i + 1 < n && identChar(sql[i + 1]) && sql[i + 1] != u'$') {
            qsizetype j = i + 1;
            while (j < n && identChar(sql[j])) ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            qsizetype index = -1;
            for (qsizetype k = 0; k < out.names.size(); ++k)
                if (out.names[k].compare(name, Qt::CaseInsensitive) == 0) index = k;
            if (index < 0) {
                out.names << name;
                index = out.names.size() - 1;
            }
            text += u'$' + QString::number(index + 1);
            i = j;
        } else {
            if (inicioPalavra < 0 && (c.isLetter() || c == u'_') &&
                (i == 0 || !identChar(sql[i - 1])))
                inicioPalavra = i;
            text += c;
            ++i;
        }
    }
    fechaPalavra(n);
    out.leitura = !escreve && (primeira == u"select" || primeira == u"with");
    out.text = text.toStdString();
    out.source = std::move(text);
    if (out.names.isEmpty()) out.controle = controleDeTransacao(out.text);
    return out;
}

}  // namespace
