#pragma once
// Printing a station's stock labels again: "Última Etiqueta" (the user's last label, within the
// reversal time limit) and the second copy of any label of the station's grid, with its reason.
// Written once for the stations; the dialogs' handlers delegate here.

#include "core/Query.h"

#include <QString>
#include <QVariant>

#include <optional>

class TEstacao;

// How a barcode read for a second copy was cut to its box number.
enum class TLeituraEstoque {
    Desconhecido,  // the barcode table knows no code of that length: ignored
    Invalido,      // the table's items do not fit the code
    Incompleto,    // the box number came out shorter than its digits
    Lido,
};
struct TCodigoEstoque {
    TLeituraEstoque situacao = TLeituraEstoque::Desconhecido;
    QString numeroCaixa;
};

// The second copy's reason code, as typed.
enum class TSituacaoMotivo { Vazio, Desconhecido, Valido };
struct TMotivoSegundaVia {
    TSituacaoMotivo situacao = TSituacaoMotivo::Vazio;
    double id = 0;
    QString descricao;
};
// Empty or "0": no reason. Otherwise its description from the reasons' register.
TMotivoSegundaVia MotivoSegundaVia(const QString& codigo);
// The reasons' lookup statement (code, description).
QString SqlPesquisaMotivo();

// How a second copy ended.
enum class TResultadoSegundaVia {
    SemMotivo,           // "Motivo Impressão 2ª Via não informado!"
    MotivoDesconhecido,  // "Motivo Impressão 2ª Via não Localizado!"
    ForaDaGrade,         // the label is not one of the station's grid
    Recusada,            // the label job refused it and said why
    Erro,                // "Erro ao imprimir Segunda Via da Etiqueta!"
    Impressa,
};
// The text the dialog shows for a result; empty for Recusada and Impressa.
QString TextoSegundaVia(TResultadoSegundaVia resultado);

class TReimpressaoEstacao {
public:
    explicit TReimpressaoEstacao(TEstacao& estacao);

    // "Ctrl+F3-&Última Etiqueta": true when a label job was handed to the generator.
    bool UltimaEtiqueta();

    // The box number in a stock label's barcode, through the barcode table (LeEtiquetaEstoque).
    TCodigoEstoque NumeroCaixaDoCodigo(const QString& codigo);
    // The second copy's label: a stock lot not shipped, not on a hook rack, not in an order.
    // Empty when none.
    static TRegistro EtiquetaEstoque(const QString& numeroCaixa);
    // "<F5> &OK" of the second copy: the reason checked, the label's lot found in the station's
    // grid (which then stands on it) and printed as a second copy with the reason.
    TResultadoSegundaVia SegundaVia(const TRegistro& etiqueta, const QString& motivo);

    // The pallet label (hook-rack stations). The station's newest pallet of the day (null when
    // none).
    QVariant UltimoPallet();
    // A pallet number as typed or read: a leading 'P' or 'p' dropped; none when it is no
    // positive whole number.
    static std::optional<double> NumeroPallet(const QString& texto);
    // The pallet's opening, pieces and net weight over its standing weighings of the station's
    // origin; empty when it has none.
    TRegistro EtiquetaPallet(double idPallet);
    // Hands the pallet's label to the generator; a number that is none or a failure gives the
    // warning box. True when a job was handed over.
    bool ImprimePallet(const QString& numero);

private:
    TEstacao& estacao_;
};
