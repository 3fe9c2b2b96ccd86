#pragma once
// Pallet assembly without its widgets: the pallet label, the box labels checked against the
// database and kept in a list with running totals, the chamber and address choice, and the
// confirmation that allocates the pallet and attaches every listed box in one transaction. The
// screen TF_PesagemGancheiraMontagemPallet delegates here.

#include "core/Query.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// One box of the list, as the grid shows it.
struct TCaixaPallet {
    double idPallet = 0;
    QString tipo;     // the pallet's type text, at most 9 characters
    QString produto;  // at most 33 characters
    double peso = 0;
    double quantidade = 0;
    QString numeroCaixa;  // at most 16 characters
    double idLoteEntrada = 0;
};

// A refusal for the operator: its text goes into the message dialog's label or its panel.
struct TAvisoMontagem {
    enum Onde { Rotulo, Painel };
    Onde onde = Painel;
    QString texto;
    bool operator==(const TAvisoMontagem&) const = default;
};

// What became of a box label.
struct TLeituraCaixa {
    enum Resultado { Aceita, Ignorada, Recusada };
    Resultado resultado = Ignorada;
    TAvisoMontagem aviso;  // Recusada only
};

// An address as the address field finds it.
struct TEnderecoMontagem {
    QString descricao;
    double codigoCamara = 0;
};

class TMontagemPallet {
public:
    explicit TMontagemPallet(const QVariant& empresa);

    // informa_camara_enderecamento: the operator gives the chamber before the address.
    bool InformaCamara() const { return informaCamara_; }

    // The pallet label (trimmed, upper-cased). Any refusal drops the pallet chosen before, so
    // box labels wait for a good pallet label.
    std::optional<TAvisoMontagem> LeEtiquetaPallet(const QString& dados);
    // The box label (trimmed): checked and appended to the list.
    TLeituraCaixa LeEtiquetaCaixa(const QString& dados);

    double v_id_pallet() const { return idPallet_; }
    // The pallet of the last accepted pallet label; none when none is chosen.
    std::optional<double> PalletEscolhido() const;
    const std::vector<TCaixaPallet>& Caixas() const { return caixas_; }
    bool ListaAberta() const { return listaAberta_; }
    double TotalPecas() const;
    double TotalPeso() const;

    // The chamber's description; empty when there is no such chamber.
    static QString DescricaoCamara(double codigoCamara);
    // The first free single or collective address of the chamber by description.
    std::optional<double> PrimeiroEndereco(double codigoCamara) const;
    // The active free or collective address of the company (codigoCamara 0: any chamber).
    std::optional<TEnderecoMontagem> Endereco(double codigoCamara, const QString& idEndereco) const;
    // The lookups' statements (the company and chamber as numeric literals).
    static QString SqlPesquisaCamara();
    QString SqlPesquisaEndereco(double codigoCamara) const;

    // The checks of the confirmation before its transaction: a pallet and a list, then the
    // address (ValidaEnderecoMontagem, which finds V_ID_CAMARA).
    std::optional<TAvisoMontagem> VerificaConfirmacao(double codigoCamara, double idEndereco);
    // The confirmation's transaction. Any failure rolls it back as a whole and throws
    // std::runtime_error with the text for the error screen; the list stays as it was. On
    // success the list is emptied and the pallet dropped.
    void Confirma(double idEndereco);
    // Empties the list.
    void DescartaCaixasLidas();

    const QVariant& V_ID_CAMARA() const { return idCamara_; }

private:
    // The box number inside a code; none when the code is too short for it.
    std::optional<QString> NumeroCaixa(const QString& codigo) const;
    std::optional<TAvisoMontagem> ValidaEnderecoMontagem(double codigoCamara, double idEndereco);
    void DescartaPallet();

    QVariant empresa_;
    bool informaCamara_ = false;
    double idPallet_ = 0;               // v_id_pallet
    TRegistro pallet_;                  // Q_BuscaPallet's row; empty when closed or without a row
    std::vector<TCaixaPallet> caixas_;  // Q_EnderecamentoPallet
    bool listaAberta_ = false;
    QVariant idCamara_;  // V_ID_CAMARA
};
