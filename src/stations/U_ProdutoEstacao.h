#pragma once
// The station's product and tare: the chosen product (as the profile's rules find it), the tare
// the weighing is written with and its parts, and the disqualification reasons the product
// accepts. It owns their statements; the station's handlers decide when they run.

#include "core/Query.h"

#include <QString>
#include <QVariant>

struct TContextoEstacao;
struct TRegrasProduto;

class TProdutoEstacao {
public:
    TProdutoEstacao(const TRegrasProduto& regras, const TContextoEstacao& contexto);

    // The product of that code for the order; `tipo` and `especie` are the read carcass's
    // (null without one). Aberto() tells whether it was found.
    void Abre(const QString& codigo, int ordem, const QVariant& tipo, const QVariant& especie);
    // Abre's statement, bound, for sending ahead (TAntecipacao).
    std::unique_ptr<TQuery> ConsultaProduto(const QString& codigo, int ordem, const QVariant& tipo,
                                            const QVariant& especie) const;
    void Fecha();
    bool Consultado() const { return Q_Produto.isOpen(); }
    bool Aberto() const { return Q_Produto.isOpen() && !Q_Produto.isEmpty(); }
    TField Campo(const QString& coluna) const { return Q_Produto.field(coluna); }

    // Taken by the station: whether its weighings print their stock label.
    void Aceito();
    bool ImprimeEtiqueta() const { return imprimeEtiqueta_; }

    // The sequence of a code: the open product's when it stands on that code.
    double Sequencial(const QString& codigo) const;
    static double BuscaSequencial(const QString& codigo);
    bool NaOrdem(const QString& codigo, int ordem) const;
    std::unique_ptr<TQuery> ConsultaNaOrdem(const QString& codigo, int ordem) const;

    enum class TTara { SemCadastro, Negativa, Calculada };
    // The tare of one piece in one box of that product, with the trolley and hook rack of a
    // classified carcass (the product's, else the parameters').
    TTara CalculaTara(const QString& codigo);
    // What the tare field shows after CalculaTara.
    double TaraMostrada() const { return tara_ + carretilha_ + gancheira_; }
    // The tare the weighing is written with: the field's, as the operator left it.
    double Tara() const { return tara_; }
    void DefineTara(double tara) { tara_ = tara; }
    double TaraTotal() const { return taraTotal_; }
    double TaraEmbalagem() const { return taraEmbalagem_; }
    double TaraCaixa() const { return taraCaixa_; }

    // The product's reasons: of the declassification table (`porMotivo`) or of the parameters.
    void AbreMotivos(double sequencialProduto, bool porMotivo);
    // CalculaTara's and AbreMotivos' statements, bound, for sending ahead (TAntecipacao).
    static std::unique_ptr<TQuery> ConsultaTara(const QString& codigo);
    static std::unique_ptr<TQuery> ConsultaMotivos(double sequencialProduto, bool porMotivo);
    // The parameters list reasons for the product: only those are accepted.
    bool TemMotivosDoParametro() const;
    bool MotivoDoParametro(const QString& sigla);
    bool MotivoDesclassificacao(const QString& sigla);

private:
    const TContextoEstacao& contexto_;
    TQuery Q_Produto;
    TQuery Q_Tara;
    TQuery Q_MotivoDesclassificacaoProduto;
    TQuery Q_ParametroQuarteioProdutoMotivo;
    bool imprimeEtiqueta_ = false;
    double tara_ = 0;
    double taraTotal_ = 0, taraEmbalagem_ = 0, taraCaixa_ = 0;
    double carretilha_ = 0, gancheira_ = 0;
};
