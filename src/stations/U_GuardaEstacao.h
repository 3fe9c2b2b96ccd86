#pragma once
// The carcass guard at a station: the side of the label read on the side panel, the piece checked
// at the confirmation before anything is written (TGuardaCarcaca), the approver of a piece let
// through, and the panel again once the piece is stored. Nothing at all for a profile without
// guardaCarcaca.

#include "stations/U_GuardaCarcaca.h"
#include "stations/U_TelaEstacao.h"

#include <optional>

struct TContextoEstacao;
struct TPerfilEstacao;

class TGuardaEstacao {
public:
    TGuardaEstacao(const TPerfilEstacao& perfil, const TContextoEstacao& contexto,
                   TTelaEstacao& tela);

    // The station opens: whether the company has ranges, read once (one statement).
    void Abre();
    // A label is being read: the panel empties until its side is known.
    void LeituraIniciada();
    // The label's carcass was found: its side on the panel (one statement bounded by it).
    void EtiquetaLida(qint64 idRegistroAbate, int banda, int tipoPeca);
    // EtiquetaLida's statement, bound, for sending ahead (TAntecipacao); null where it runs none.
    std::unique_ptr<TQuery> ConsultaEtiquetaLida(qint64 idRegistroAbate, int banda,
                                                 int tipoPeca) const;
    // At the confirmation, before the write: false after a refusal (shown). An out-of-range piece
    // passes only when an approver with the right lets it through (Aprovador); one that takes
    // the side above its hot weight and tolerance never does. One statement when the company has
    // ranges, none otherwise.
    bool Permite(qint64 idRegistroAbate, int banda, int tipoPeca, double peso);
    // Permite's statement, bound, for sending ahead (TAntecipacao); null where it runs none.
    std::unique_ptr<TQuery> ConsultaPermite(qint64 idRegistroAbate, int banda, int tipoPeca) const;
    // Who let the piece being stored through; empty when nobody had to.
    const QString& Aprovador() const { return aprovador_; }
    // The piece was stored: the panel shows it with the side's running total and shrink.
    void PecaGravada(qint64 idRegistroAbate, int banda, int tipoPeca, double peso);

    const TPainelBanda& Painel() const { return painel_; }

private:
    void mostra(qint64 idRegistroAbate, int banda, int tipoPeca, const TVerificacaoCarcaca& v);

    const TPerfilEstacao& perfil_;
    const TContextoEstacao& contexto_;
    TTelaEstacao& tela_;
    std::optional<TGuardaCarcaca> guarda_;  // read as the station opens
    TPainelBanda painel_;
    qint64 idRegistroPainel_ = 0;
    int bandaPainel_ = 0;
    QString aprovador_;
};
