#pragma once
// The lookup dialog's statement: the caller's query wrapped in lines that carry the search
// condition and the ordering. Column names enter the text quoted; what the operator types is
// only ever the bound parameter kParametroPesquisa.

#include "core/Database.h"

#include <QString>
#include <QStringList>

// How letter case is treated (the dialog's three case buttons).
enum class CasoPesquisa { Maiusculas, Minusculas, Identico };

// In the order of the dialog's operator list.
enum class OperadorPesquisa {
    Iniciado,
    Finalizado,
    Contendo,
    Igual,
    Menor,
    MenorIgual,
    Maior,
    MaiorIgual,
    Diferente
};
inline constexpr int kQuantidadeOperadores = 9;

inline const QString kMarcaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");
inline const QString kParametroPesquisa = QStringLiteral("valor_pesquisa");

// A name as an SQL identifier: in double quotes, a double quote inside doubled.
QString NomeSql(const QString& nome);

// "SELECT * FROM (", the caller's query, the closing line, the two markers; and the ordering
// line when a column is given.
QStringList MontaConsulta(const QString& sqlChamador, const QString& colunaOrdem = {});

// Replaces whatever lies between the WHERE marker and the ORDER BY marker with one condition.
void TrocaCondicao(QStringList& linhas, const QString& condicao);
// Replaces the ordering with "ORDER BY" the given column.
void TrocaOrdem(QStringList& linhas, const QString& coluna);

// The search condition on one column and the value to bind to kParametroPesquisa.
struct CondicaoPesquisa {
    QString condicao;  // "WHERE ..." without the typed text
    QString valor;
};
CondicaoPesquisa Predicado(const ResultColumn& coluna, CasoPesquisa caso, OperadorPesquisa operador,
                           const QString& digitado);
