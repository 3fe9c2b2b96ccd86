#pragma once
// Undoing a weighing from a station: the user's reversal rights, the weighing and the label the
// reversal dialog shows, and the reversal with its refusals. Written once for the stations; what
// differs between them is the profile's TRegrasEstorno. The dialog's handlers delegate here; what
// the operator reads goes through the station's TTelaEstacao.

#include "core/Query.h"
#include "stations/U_PerfilEstacao.h"

#include <QString>

#include <functional>
#include <optional>

class TEstacao;
struct TContextoEstacao;

// TIPO_PERMISSAO_ESTORNO of the user's row for the line's company.
enum class TDireitoEstorno {
    Nenhum,            // empty or no row: no reversal, no "Última Etiqueta"
    UltimaPesagem,     // any value but "T": the last weighing, "Última Etiqueta"
    QualquerEtiqueta,  // "T": any label by number too
};
TDireitoEstorno DireitoEstorno(const TContextoEstacao& contexto);

// A label's details as the dialogs show them ("0.0" for an empty weight); all empty for an
// empty row.
struct TDetalhesEtiqueta {
    QString produto, dataProducao, quantidade, numeroSerie;
    QString pesoBruto, tara, pesoLiquido, lote, usuario;
};
TDetalhesEtiqueta DetalhesEtiqueta(const TRegistro& etiqueta);

// The user's last weighing: its lot's box number (empty without a lot) and its id.
struct TUltimaPesagem {
    QString numeroCaixa;
    double idQuarteio = 0;
};

// How "<F5> &OK" ended: the dialog stays open after SemDireito and ForaDoTempo only.
enum class TResultadoEstorno { SemDireito, ForaDoTempo, NaoConfirmado, Recusado, Estornado };
bool DialogoFicaAberto(TResultadoEstorno resultado);

// Runs a dialog that reads with a serial port of its own: the station's serial reader is closed
// meanwhile and, when it was open, opened again afterwards however the dialog ends.
void ComLeitorSuspenso(TEstacao& estacao, const std::function<void()>& dialogo);

class TEstornoEstacao {
public:
    explicit TEstornoEstacao(TEstacao& estacao);

    // The station's button: the rights read again; false after the refusal box.
    bool PodeAbrir();
    // The weighing "Última Pesagem" offers: the user's latest of any line and station, or, for a
    // profile that keeps to its order and line, the latest of those of anyone (its id then 0:
    // the weighing reversed is found again at OK). None without one.
    std::optional<TUltimaPesagem> UltimaPesagem() const;
    // The dialog's label: by box number (a stock lot not shipped, not on a hook rack, not in an
    // order; with a standing weighing of the station's origin and line for a profile that keeps
    // to them) or, for products that move no stock, by weighing id. Empty when none.
    TRegistro Etiqueta(const QString& numeroCaixa, double idQuarteio) const;
    // "<F5> &OK": reverses the last weighing (ultimaPesagem, idQuarteio 0 or its id) or the
    // weighing of the label shown (`etiqueta`, the row of Etiqueta).
    TResultadoEstorno Estorna(bool ultimaPesagem, double idQuarteio, const TRegistro& etiqueta);

    // The station's line (0: any) for a profile that keeps to its order and line.
    double id_linha_producao = 0;
    // The last Estorna came to the reversal itself (it may still have failed).
    bool Confirmado() const { return confirmado_; }

    // The label's time limit in seconds (LIMITE_TEMPO_ESTORNO_ETIQUETA, 5 when not set).
    double LimiteSegundos() const;
    // The refusal of a label older than the limit.
    QString TextoForaDoTempo(const QVariant& dataEtiqueta) const;

private:
    QString origem() const;
    TRegistro ultimoPeso(double idQuarteio) const;
    TRegistro verificaEtiqueta(const TRegistro& pesagem, const TRegistro& etiqueta) const;
    bool recusaPorOrigem(const TRegistro& pesagem, const TRegistro& lote);
    bool recusaPorOrdem(const TRegistro& lote, const TRegistro& etiqueta);
    bool estorna(const QVariant& idQuarteio);

    TEstacao& estacao_;
    const TRegrasEstorno& regras_;
    bool confirmado_ = false;
};
