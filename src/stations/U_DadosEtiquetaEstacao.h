#pragma once
// The label being read: the carcass data the station shows for its side and piece, the plant's
// label-code items of a code length, and what the confirmation asks of the carcass's record and
// of the pieces already stored. It owns their statements; the station's reading and
// confirmation ask it.

#include "core/Query.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

#include <utility>

class TDadosEtiquetaEstacao {
public:
    TDadosEtiquetaEstacao();

    // The carcass of the side and piece (the product its side was classified into, if any).
    void Abre(qint64 idRegistroAbate, int banda, int tipoPeca);
    // Abre's statement, bound, for sending ahead (TAntecipacao).
    static std::unique_ptr<TQuery> ConsultaDados(qint64 idRegistroAbate, int banda, int tipoPeca);
    void Fecha();
    bool Abertos() const { return Q_DadosEtiqueta.isOpen() && !Q_DadosEtiqueta.isEmpty(); }
    // A column of the carcass data; null while they are not loaded.
    QVariant Dado(const QString& coluna) const;
    // What the screen's carcass group shows.
    const TQuery& Dados() const { return Q_DadosEtiqueta; }
    // Whether the piece type and species differ from the last carcass asked (which this one
    // becomes): a product proposed for the last one no longer fits.
    bool OutraCarcaca();

    // The items of codes of that length (and that related column): read once for a reading and
    // its confirmation, afresh after Fecha.
    void LocalizaParametros(int campo_chave, const QString& coluna_relacionada);
    // Its statement, bound, for sending ahead; null when those items are loaded already.
    std::unique_ptr<TQuery> ConsultaParametros(int campo_chave,
                                               const QString& coluna_relacionada) const;
    void FechaParametros() { Q_ParametoCodigoBarras.close(); }
    const TQuery& ParametrosCodigoBarras() const { return Q_ParametoCodigoBarras; }
    // The digits of the item found; 0 when none.
    qlonglong DigitosDoItem() const;

    // The slaughter record flags the piece of that side and piece column ("A1".."B3") as read.
    bool PecaMarcadaNoRegistro(qint64 idRegistroAbate, const QString& campo);
    // The traceability references of the product's composition children other than `referencia`.
    QStringList ReferenciasDaComposicao(const QString& codigoProduto, const QString& referencia);
    // A weighing of that side and piece stands (not reversed).
    bool PecaJaPesada(qint64 idRegistroAbate, int tipoPeca, int banda);
    // The three questions' statements, bound, for sending ahead (TAntecipacao).
    static std::unique_ptr<TQuery> ConsultaPecaMarcada(qint64 idRegistroAbate,
                                                       const QString& campo);
    static std::unique_ptr<TQuery> ConsultaComposicao(const QString& codigoProduto,
                                                      const QString& referencia);
    static std::unique_ptr<TQuery> ConsultaPecaJaPesada(qint64 idRegistroAbate, int tipoPeca,
                                                        int banda);

private:
    bool parametrosCarregados(int campo_chave, const QString& coluna_relacionada) const;

    TQuery Q_DadosEtiqueta;
    TQuery Q_ParametoCodigoBarras;
    std::pair<int, QString> parametrosCodigoBarras_;  // what Q_ParametoCodigoBarras holds
    double vtipoPecaOld = 0, vidEspecieOld = 0;
};
