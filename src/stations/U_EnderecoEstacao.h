#pragma once
// The storage address of a station: the addresses the combo offers, the line's address chosen at
// the opening, the block check as the combo is left and the confirmation's checks. It keeps the
// address and storeroom the weighing is written with; only it changes them.

#include "core/Query.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

struct TContextoEstacao;
struct TPerfilEstacao;
class TTelaEstacao;

class TEnderecoEstacao {
public:
    TEnderecoEstacao(const TPerfilEstacao& perfil, TContextoEstacao& contexto, TTelaEstacao& tela);

    // The opening: the production storeroom's addresses into the combo, the line's address
    // chosen with its storeroom (each missing one told).
    void Abre();
    // The combo left on an address: false (the refusal shown) when it is blocked.
    bool Livre(const QVariant& idEndereco);
    // The confirmation: an address chosen, active and not blocked; false after the refusal.
    // Keeps the address and its storeroom.
    bool VerificaNaConfirmacao();
    // Room at the chosen address for the piece of that product on that pallet (0: none), as
    // the profile counts its positions; false after the refusal.
    bool Comporta(double sequencialProduto, double idPallet);
    // The chosen address's cold room, as the offered addresses give it; null when none.
    QVariant Camara();
    // The two confirmation checks' statements for the address chosen on the screen, bound, for
    // sending ahead (TAntecipacao); none without an address.
    std::vector<std::unique_ptr<TQuery>> ConsultasDaConfirmacao(double idPallet) const;

    double IdEndereco() const { return idEndereco_; }
    double CodigoAlmoxarifado() const { return codigoAlmoxarifado_; }
    // The weighing goes to another storeroom (the carcass's owner's).
    void DefineAlmoxarifado(double codigoAlmoxarifado);

    // The refusal of a blocked address (its latest block's reason); none when it may be used.
    static std::optional<QString> Bloqueio(const QVariant& id_endereco_almoxarifado);
    // The storeroom of an active address; null when there is none.
    static QVariant AlmoxarifadoDoEndereco(const QVariant& id_endereco_almoxarifado);

private:
    static std::unique_ptr<TQuery> consultaEndereco(const QVariant& idEndereco);
    std::unique_ptr<TQuery> consultaConteudo(double idEndereco, double idPallet) const;
    // Shows a block's refusal; true when there is none.
    bool semBloqueio(const std::optional<QString>& bloqueio);

    const TPerfilEstacao& perfil_;
    TContextoEstacao& contexto_;
    TTelaEstacao& tela_;
    TQuery Q_Enderecamento_;
    double idEndereco_ = 0;
    double codigoAlmoxarifado_ = 0;
};
