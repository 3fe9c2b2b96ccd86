#pragma once
// The weighing grids below a station's screen: their statements and their refresh after every
// stored or reversed piece. The screens and the headless screen run them alike, so tests and
// benchmarks pay what a station pays.

#include "core/Query.h"
#include "stations/U_PerfilEstacao.h"

#include <memory>
#include <vector>

class TEstacao;

class TGradesEstacao {
public:
    explicit TGradesEstacao(TTipoGrade tipo);

    TTipoGrade tipo() const { return tipo_; }

    // Binds the station's line, order, day, workstation and origin and opens the profile's
    // grids; the others stay closed.
    void Atualiza(TEstacao& estacao);
    // The statements Atualiza would run now, bound, for sending ahead (TAntecipacao).
    std::vector<std::unique_ptr<TQuery>> Consultas(TEstacao& estacao) const;

    // The weighings: at the quarter the day's newest (kPagina of them), each row carrying the
    // day's totals; at the hook-rack stations every label of the day's pallets.
    TQuery& Pesagens() { return pesagens_; }
    // The hook-rack stations' pallets of the day, with their sums.
    TQuery& Pallets() { return pallets_; }
    // The smaller-cut station: the order's newest weighing on the line that day, of any origin.
    TQuery& Ultima() { return ultima_; }
    const TQuery& Ultima() const { return ultima_; }

    // The day's pieces and weight over every weighing of the quarter's grid, not only the page.
    struct TTotais {
        double pecas = 0;
        double peso = 0;
    };
    TTotais Totais() const;

    // At the quarter, a lot among the grid's weighings but older than the page: its row, read by
    // the lot. Empty when the lot is none of the grid's.
    TRegistro LinhaDoLote(TEstacao& estacao, const QVariant& lote);

    // The hook-rack stations' piece counters after a refresh: where the grid's first weighing
    // is a production order's, it decides whether pieces are counted; the screen then shows
    // them for its current label (the screen's ValorLinhaGrade). The cursor of Pesagens() must
    // stand on its first row.
    void AtualizaRastreabilidade(TEstacao& estacao);

    // The detail grid's columns over a weighing q, its lot le and its product pr.
    static const QString& ColunasPesagem();

    static constexpr int kPagina = 200;
    static inline const QString kColunaLote = QStringLiteral("ID_LOTE_ENTRADA");

private:
    void vincula(TQuery& q, TEstacao& estacao) const;

    TTipoGrade tipo_;
    TQuery pesagens_;
    TQuery pallets_;
    TQuery ultima_;
    TQuery lote_;
};
