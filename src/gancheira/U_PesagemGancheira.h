#pragma once
// The hook-rack weighing list: the hanging-room and deboning lines, their hook-rack and
// smaller-cut weighings per order and product, and the way into the station of the line's kind
// (none while the line has no running order).

#include "screens/estacao/U_ListaEstacao.h"

#include <QPointer>

class TF_PesagemGancheiraDetalhe;

class TF_PesagemGancheira : public TF_ListaEstacao {
    Q_OBJECT
public:
    explicit TF_PesagemGancheira(QWidget* parent = nullptr);
    ~TF_PesagemGancheira() override;

    QToolButton* btnMontarGancheira;

    // Whether the address may be used: a blocked one is refused with its reason, as the
    // stations' own check does (it serves this one).
    bool F_ValidaEnderecamentoBloqueado(const QVariant& P_id_endereco_almoxarifado);

protected:
    void AvisaSemOrdem() override;
    void AbreEstacao() override;

private:
    void abre(TF_PesagemGancheiraDetalhe& estacao);
    // The pallet assembly screen, modal; it needs the movement date like the station.
    void btnMontarGancheiraClick();
};

// The module-wide reference to the open list, set each time Ex_F_PesagemGancheira creates it.
extern QPointer<TF_PesagemGancheira> F_PesagemGancheira;
