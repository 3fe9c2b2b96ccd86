#pragma once
// The chilling shrink of a line's carcass sides: the hot weight of each side
// (vorta_pec.carcaca_pesagem) against its stored pieces, per day. A side counts on every day a
// piece of it was weighed on the line; it is complete when its three pieces (hind quarter,
// needle point, front quarter) are stored, at any station, by the end of that day. Shrink is
// read on complete sides with a hot weight only. Statements bounded by the line and the days,
// shared by the shrink report and the line page.

#include <QDate>
#include <QString>

#include <vector>

class TQuery;

struct TResumoQuebra {
    QDate dia;
    int carcacas = 0;
    int carcacasCompletas = 0;  // both sides complete
    int bandas = 0;
    int bandasCompletas = 0;
    int bandasIncompletas = 0;
    double pesoQuente = 0;    // complete sides with a hot weight
    double pesoPecas = 0;     // their pieces
    double quebraMedia = 0;   // percent of the hot weight, mean over those sides
    double quebraDesvio = 0;  // their sample standard deviation (0 for a single side)
};

// A piece of a side that has a piece outside its expected share (every piece of the side).
struct TPecaForaDaFaixa {
    QDate dia;
    qint64 idRegistroAbate = 0;
    int sequenciaAbate = 0;
    int banda = 0;
    double pesoQuente = 0;
    int tipoPeca = 0;
    double peso = 0;
    double percentual = 0;
    double minimo = 0;
    double maximo = 0;
    bool fora = false;  // this piece is the one outside
};

// The sides of the line's days with their pieces, as the common table expressions "bandas"
// (every side), "quebra" (complete sides with a hot weight, with their shrink) and
// "pecas_carcaca" (every piece of their carcasses stored by the end of the day, each carcass read
// once); a statement follows with its select. Parameters :id_linha_producao, :inicio and :fim
// (see AbreQuebra).
const QString& SqlBandasQuebra();

// Readers of the shrink statements' columns: the day, a whole number, a weight or percentage.
namespace quebra {
QDate Dia(const TQuery& q);
int Inteiro(const TQuery& q, const char* coluna);
double Real(const TQuery& q, const char* coluna);
}  // namespace quebra

// Binds the line and the days from `inicio` to `fim`, both included, and opens.
void AbreQuebra(TQuery& q, int idLinhaProducao, const QDate& inicio, const QDate& fim);

// Per day, through the component named `banco`.
std::vector<TResumoQuebra> LeResumoQuebra(const QString& banco, int idLinhaProducao,
                                          const QDate& inicio, const QDate& fim);

// The sides with a piece outside the range of the line's company, ordered by day, slaughter
// sequence, side and piece type.
std::vector<TPecaForaDaFaixa> LeForaDaFaixa(const QString& banco, int idLinhaProducao,
                                            const QDate& inicio, const QDate& fim);

// Both of the above from one statement, which reads the sides once (the line page, at every
// stored piece).
struct TQuebraComFaixa {
    std::vector<TResumoQuebra> resumo;
    std::vector<TPecaForaDaFaixa> foraDaFaixa;
};
TQuebraComFaixa LeQuebraComFaixa(const QString& banco, int idLinhaProducao, const QDate& inicio,
                                 const QDate& fim);
