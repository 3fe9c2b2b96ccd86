#pragma once
// The carcass guard: a piece's weight against its side's hot weight. A piece whose share of the
// hot weight is outside its expected range is almost always a swapped or misread label; one that
// takes the side's stored pieces above the hot weight by more than the tolerance is a swap or a
// piece weighed twice. Off for a company without rows in vorta_pcp.parametro_faixa_peca_carcaca.

#include "core/Query.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// A piece of the side already stored (not reversed).
struct TPecaBanda {
    int tipoPeca = 0;  // 1 hind quarter, 2 needle point, 3 front quarter
    double peso = 0;
};

enum class TDecisaoCarcaca {
    Passa,
    ForaDaFaixa,        // refused unless an approver with the right lets it through
    AcimaDoPesoQuente,  // always refused
};

struct TVerificacaoCarcaca {
    TDecisaoCarcaca decisao = TDecisaoCarcaca::Passa;
    QString mensagem;  // empty when it passes
    // What was read (zero when the guard is off or the side has no hot weight).
    double pesoQuente = 0;
    bool temFaixa = false;  // a range row for the species and piece type
    double minimo = 0;
    double maximo = 0;
    double tolerancia = 0;  // percent of the hot weight
    double percentual = 0;  // the piece's share of the hot weight
    std::vector<TPecaBanda> pecas;
    double somaPecas = 0;  // stored pieces plus this one (the stored ones before Decide)
    // The stored piece of a type; none when it is not stored.
    std::optional<double> PesoPeca(int tipoPeca) const;
};

class TGuardaCarcaca {
public:
    // Reads once whether the company has any range row; without one no check runs a statement.
    explicit TGuardaCarcaca(int codigoEmpresa);

    bool Ativa() const { return ativa_; }
    int CodigoEmpresa() const { return codigoEmpresa_; }

    // The decision for a piece of `peso` kg of the record's side and piece type: one statement,
    // bounded by the carcass, or none when the guard is off.
    TVerificacaoCarcaca Verifica(qint64 idRegistroAbate, int banda, int tipoPeca,
                                 double peso) const;

    // The side as the guard reads it (hot weight, the piece type's range, the stored pieces),
    // whether or not the company has ranges: one statement bounded by the carcass. Nothing is
    // decided (the weight is not known yet); without a hot weight it stays zero.
    static TVerificacaoCarcaca LeBanda(int codigoEmpresa, qint64 idRegistroAbate, int banda,
                                       int tipoPeca);
    // LeBanda's statement, bound, for sending ahead (TAntecipacao); null where it reads nothing.
    static std::unique_ptr<TQuery> ConsultaBanda(int codigoEmpresa, qint64 idRegistroAbate,
                                                 int banda, int tipoPeca);
    // The decision for a piece of `peso` kg on a side read by LeBanda.
    static void Decide(TVerificacaoCarcaca& v, double peso);

    // Whether `usuario` (the approval login's user) may let an out-of-range piece through in
    // the company.
    static bool PodeLiberar(int codigoEmpresa, const QString& usuario);

private:
    int codigoEmpresa_ = 0;
    bool ativa_ = false;
};
