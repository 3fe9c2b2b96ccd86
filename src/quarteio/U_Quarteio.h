#pragma once
// The quarter weighing list: the quartering lines, the quarters weighed so far per product, and
// the way into the quarter station (locked while the line has no running order).

#include "screens/estacao/U_ListaEstacao.h"

#include <QPointer>

class TF_Quarteio : public TF_ListaEstacao {
    Q_OBJECT
public:
    explicit TF_Quarteio(QWidget* parent = nullptr);
    ~TF_Quarteio() override;

protected:
    void AvisaSemOrdem() override;
    void AbreEstacao() override;
};

// The module-wide reference to the open list, set each time Ex_F_Quarteio creates it.
extern QPointer<TF_Quarteio> F_Quarteio;
