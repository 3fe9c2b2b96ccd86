#pragma once
// The label jobs the weighing stations hand to the generator: the item (stock) label and the
// hook-rack (pallet) label. Written once; each station fills a TEstacaoEtiqueta with what it
// holds, and the differences between the stations are its profile's `impressao`.

#include "labels/U_GeraEtiquetaProducao.h"
#include "stations/U_PerfilEstacao.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The columns of the list screen's production parameters (Q_Parametros) the label jobs read.
struct TParametrosEtiquetaEstacao {
    QVariant layoutQuarteio;   // layout_quarteio; null = not configured
    QVariant ativoQuarteio;    // ativo_quarteio
    QVariant layoutGancheira;  // LAYOUT_GANCHEIRA; null = not configured
    QVariant ativoGancheira;   // ATIVO_GANCHEIRA
};

// What a station gives the label jobs. Every hook runs on the main thread, inside the call.
struct TEstacaoEtiqueta {
    TTipoEstacao tipo = TTipoEstacao::Quarteio;
    // Closes Q_Parametros, binds codigo_empresa to the given company, reopens it and returns its
    // row (a null layout when there is none).
    std::function<TParametrosEtiquetaEstacao(const QVariant& codigoEmpresa)> reabreParametros;
    // codigo_empresa of the line selected on the list screen (Q_Linha).
    QVariant codigoEmpresaLinha;
    // The text of cmbPortaImpressora on the station's printer choice screen.
    std::function<QString()> portaImpressora;
    // The value of a column of the weighing grid's current row (null when there is no row).
    std::function<QVariant(const QString& coluna)> valorLinhaAtual;
    // Clears the buffers of the scale's serial port when the workstation has one and it is
    // open; may be empty.
    std::function<void()> limpaBuffersBalanca;
    // The station's OK-only notice (TF_Mensagem in panel mode, only its first button).
    std::function<void(const QString& texto, int tamanhoFonte)> alerta;
    // The workstation's name; empty = NomeEstacao().
    QString nomeEstacao;
    // A layout the caller has just found active (0: none): not asked again.
    double layoutAtivoConhecido = 0;
    // The box number the station already knows, named if the label is not printed (the
    // database may be the reason it was not).
    QString numeroCaixaConhecido;
};

// The item label job of a stock lot after the layout's checks, handed to nobody; none after a
// notice. p_setar2Via = 1 makes it a second copy with reason p_idMotivo2Via.
std::optional<TEtiqueta> MontaJobEtiqueta(const TEstacaoEtiqueta& estacao, double p_id_lote_entrada,
                                          double p_id_idioma, double p_setar2Via,
                                          double p_idMotivo2Via);

// Item label of a stock lot: MontaJobEtiqueta's job handed to the generator.
// Returns true when a job was handed to the generator (false after a notice).
bool Imprime_Etiquetas(const TEstacaoEtiqueta& estacao, double p_id_lote_entrada,
                       double p_id_idioma, double p_setar2Via, double p_idMotivo2Via);

// Hook-rack label of a pallet (hook-rack and smaller-cut stations only).
bool ImprimeEtiquetaPallet(const TEstacaoEtiqueta& estacao, double id_pallet);
