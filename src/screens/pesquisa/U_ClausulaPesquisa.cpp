#include "screens/pesquisa/U_ClausulaPesquisa.h"

#include <stdexcept>

namespace {

// PostgreSQL 15 wants a name for a subquery in FROM.
const QString kFechaConsulta = QStringLiteral(") pesquisa");

// The column as text, the way the grid shows it (dates as dd/mm/yyyy), so that a search matches
// what the operator sees whatever the column's type.
QString ColunaComoTexto(const ResultColumn& coluna) {
    const QString nome = NomeSql(coluna.realName);
    switch (coluna.type) {
        case FieldType::Text:
        case FieldType::Unknown:
            return nome;
        case FieldType::DateTime:
            return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(nome);
        default:
            return QStringLiteral("(%1)::text").arg(nome);
    }
}

QString Comparacao(OperadorPesquisa operador) {
    switch (operador) {
        case OperadorPesquisa::Igual:
            return QStringLiteral("=");
        case OperadorPesquisa::Menor:
            return QStringLiteral("<");
        case OperadorPesquisa::MenorIgual:
            return QStringLiteral("<=");
        case OperadorPesquisa::Maior:
            return QStringLiteral(">");
        case OperadorPesquisa::MaiorIgual:
            return QStringLiteral(">=");
        case OperadorPesquisa::Diferente:
            return QStringLiteral("<>");
        default:
            return QStringLiteral("LIKE");
    }
}

qsizetype Marca(const QStringList& linhas, const QString& marca) {
    // The caller's query is one element; the markers come after it.
    const qsizetype i = linhas.indexOf(marca, 2);
    if (i < 0) throw std::logic_error("lookup statement without its marker lines");
    return i;
}

}  // namespace

QString NomeSql(const QString& nome) {
    QString dobrado = nome.trimmed();
    dobrado.replace(u'"', QStringLiteral("\"\""));
    return u'"' + dobrado + u'"';
}

QStringList MontaConsulta(const QString& sqlChamador, const QString& colunaOrdem) {
    QStringList linhas{QStringLiteral("SELECT * FROM ("), sqlChamador, kFechaConsulta, kMarcaWhere,
                       kMarcaOrderBy};
    if (!colunaOrdem.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY ") + NomeSql(colunaOrdem);
    return linhas;
}

void TrocaCondicao(QStringList& linhas, const QString& condicao) {
    const qsizetype inicio = Marca(linhas, kMarcaWhere);
    const qsizetype fim = Marca(linhas, kMarcaOrderBy);
    linhas.remove(inicio, fim - inicio);
    linhas.insert(inicio, condicao);
    linhas.insert(inicio, kMarcaWhere);
}

void TrocaOrdem(QStringList& linhas, const QString& coluna) {
    const qsizetype inicio = Marca(linhas, kMarcaOrderBy);
    linhas.remove(inicio, linhas.size() - inicio);
    linhas << kMarcaOrderBy << QStringLiteral("ORDER BY ") + NomeSql(coluna);
}

CondicaoPesquisa Predicado(const ResultColumn& coluna, CasoPesquisa caso, OperadorPesquisa operador,
                           const QString& digitado) {
    const QString valor = digitado.trimmed();
    const QString parametro = u':' + kParametroPesquisa;
    const bool like = operador == OperadorPesquisa::Iniciado ||
                      operador == OperadorPesquisa::Finalizado ||
                      operador == OperadorPesquisa::Contendo;

    // "%" and "_" typed by the operator are LIKE's wildcards; the value is only ever bound.
    CondicaoPesquisa saida;
    switch (operador) {
        case OperadorPesquisa::Iniciado:
            saida.valor = valor + u'%';
            break;
        case OperadorPesquisa::Finalizado:
            saida.valor = u'%' + valor;
            break;
        case OperadorPesquisa::Contendo:
            saida.valor = u'%' + valor + u'%';
            break;
        default:
            saida.valor = valor;
            break;
    }

    QString coluna_, valor_;
    switch (caso) {
        case CasoPesquisa::Maiusculas:
            // Both sides through the server's function, so accented letters fold alike.
            coluna_ = QStringLiteral("Upper(%1)").arg(ColunaComoTexto(coluna));
            valor_ = QStringLiteral("Upper(%1)").arg(parametro);
            break;
        case CasoPesquisa::Minusculas:
            coluna_ = QStringLiteral("Lower(%1)").arg(ColunaComoTexto(coluna));
            valor_ = QStringLiteral("Lower(%1)").arg(parametro);
            break;
        case CasoPesquisa::Identico:
            if (like) {
                coluna_ = ColunaComoTexto(coluna);
                valor_ = parametro;
            } else if (coluna.type == FieldType::DateTime) {
                // Dates are typed as the grid shows them, whatever the session's DateStyle.
                coluna_ = NomeSql(coluna.realName);
                valor_ = QStringLiteral("to_timestamp(%1, 'DD/MM/YYYY HH24:MI:SS')").arg(parametro);
            } else {
                // The server reads the value as the column's type, as Oracle converts it.
                coluna_ = NomeSql(coluna.realName);
                valor_ = parametro;
            }
            break;
    }
    saida.condicao = QStringLiteral("WHERE %1 %2 %3").arg(coluna_, Comparacao(operador), valor_);
    // A backslash is a plain character, as in Oracle's LIKE without an escape clause.
    if (like) saida.condicao += QStringLiteral(" ESCAPE ''");
    return saida;
}
