#pragma once
// The hook rack of a hook-rack station: the pallet the pieces on the scale go to, whether its
// row is still to be written, how many pieces it holds and the "Gancheira" mode. Only it changes
// them; the station's handlers (F6, the tick, the confirmation) ask it, and it shows the rack in
// the screen's panel.

#include <QVariant>

class TTelaEstacao;

class TGancheiraEstacao {
public:
    explicit TGancheiraEstacao(TTelaEstacao& tela) : tela_(tela) {}

    double Pallet() const { return pallet_; }                // 0 before F6
    bool IniciandoNovoPallet() const { return iniciando_; }  // its row goes with the next piece
    int Pecas() const { return pecas_; }                     // pieces stored on it (lblContador)
    bool Modo() const { return modo_; }  // "Gancheira" ticked (else a pallet for every piece)

    // A new pallet number from the sequence, its row written with the next stored piece.
    void NovoPallet();
    // Goes on with a pallet already written, holding that many pieces (as its grid shows them).
    void ContinuaPallet(double pallet, const QVariant& pecas);
    // A piece stored on it: the pallet's row is written, the panel counts the piece.
    void PecaGravada();
    void DefineModo(bool gancheira) { modo_ = gancheira; }
    // The rack taken off the station: the next confirmation asks for F6 again.
    void Descarta();

private:
    TTelaEstacao& tela_;
    double pallet_ = 0;
    bool iniciando_ = false;
    int pecas_ = 0;
    bool modo_ = true;
};
