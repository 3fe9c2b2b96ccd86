/*
 * Turns a station's data into a label job, for a stock lot or for a pallet, and hands it to
 * TGeraEtiquetaTesteira. Both paths reread the production parameters through the station's hook,
 * stop with a notice when the layout is missing or inactive, and only then fill a job that starts
 * from jobDaEstacao. Nothing is kept between calls: the input is the TEstacaoEtiqueta, its profile
 * and the arguments. The reabreParametros hook is called without a test, so a station must set it.
 */
#include "stations/U_EtiquetaEstacao.h"

#include "core/U_Funcoes.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/U_GeraEtiquetaProducao.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

// The texts of this unit, in its own translation context.
struct U_EtiquetaEstacao {
    Q_DECLARE_TR_FUNCTIONS(U_EtiquetaEstacao)
};

constexpr int kTamanhoAlerta = 15;

// Throws instead of dropping the text, since the callers give up right after it and the operator
// would not learn why no label came.
void alerta(const TEstacaoEtiqueta& estacao, const QString& texto) {
    if (!estacao.alerta) throw std::logic_error("station without its notice hook");
    estacao.alerta(texto, kTamanhoAlerta);
}

QString numeroLayout(const QVariant& layout) {
    return NumeroParaTexto(layout.toDouble());
}

// The fields every station job sets the same way.
TEtiqueta jobDaEstacao(const TEstacaoEtiqueta& estacao, double layout) {
    // The company is not set here: the two callers take it from different places.
    TEtiqueta job;
    job.imprimeTesteira = true;
    job.geraLoteEntrada = false;
    job.validaTesteira = false;
    job.qtdEtiquetas = 1;
    job.sqlFixaImpressao.clear();
    job.portaImpressora = estacao.portaImpressora ? estacao.portaImpressora() : QString();
    job.idLayoutImpressao = layout;
    job.numeroCaixa = QStringLiteral("ISENTO");
    job.avisaNaoImpressa = true;
    return job;
}

}  // namespace

std::optional<TEtiqueta> MontaJobEtiqueta(const TEstacaoEtiqueta& estacao, double p_id_lote_entrada,
                                          double p_id_idioma, double p_setar2Via,
                                          double p_idMotivo2Via) {
    const TDiferencasEstacao& diferencas = PerfilEstacao(estacao.tipo).impressao;
    const TParametrosEtiquetaEstacao parametros =
        estacao.reabreParametros(estacao.codigoEmpresaLinha);
    if (parametros.layoutQuarteio.isNull()) {
        alerta(estacao, U_EtiquetaEstacao::tr(
                            "É necessário configurar o Layout de Etiqueta do Quarteio no Cadastro "
                            "de Parâmetros de Produção!!!"));
        return std::nullopt;
    }
    // Runs only once a layout is configured, but before the active check, so a refusal for an
    // inactive layout has already emptied the buffers.
    if (estacao.limpaBuffersBalanca) estacao.limpaBuffersBalanca();

    const double layout = parametros.layoutQuarteio.toDouble();
    // With ativoPorLayoutAtivo, a layout of 12 and layoutAtivoConhecido 12 skip the LayoutAtivo
    // call; with 0 known it is asked. Other profiles use the parameter row's flag, where null
    // converts to 0 and counts as inactive.
    const bool ativo = diferencas.ativoPorLayoutAtivo
                           ? layout == estacao.layoutAtivoConhecido || LayoutAtivo(layout) != 0
                           : parametros.ativoQuarteio.toDouble() != 0;
    if (!ativo) {
        alerta(estacao,
               U_EtiquetaEstacao::tr("O Layout (%1) encontra-se inativo! Por favor, verifique!")
                       .arg(numeroLayout(parametros.layoutQuarteio)) +
                   diferencas.sufixoInativo);
        return std::nullopt;
    }

    TEtiqueta job = jobDaEstacao(estacao, layout);
    job.BarraProgressao.reset();
    job.BarraStatus.reset();
    job.idLoteEntrada = p_id_lote_entrada;
    job.idIdioma = p_id_idioma;
    job.nomeTerminal = estacao.nomeEstacao.isEmpty() ? NomeEstacao() : estacao.nomeEstacao;
    job.idLinhaProducao = 0;
    job.codigoEmpresa = estacao.codigoEmpresaLinha;
    // Set for first copies too, whose numeroCaixa stays "ISENTO".
    job.numeroCaixaAviso = estacao.numeroCaixaConhecido;
    if (p_setar2Via == 1) {
        // The copy marks the box it reprints: the lot's own number when the caller knows it (a
        // grid row may stand on another weighing, such as the smaller cuts' newest one).
        if (!estacao.numeroCaixaConhecido.trimmed().isEmpty())
            job.numeroCaixa = estacao.numeroCaixaConhecido;
        else if (estacao.valorLinhaAtual)
            job.numeroCaixa =
                VarianteParaTexto(estacao.valorLinhaAtual(diferencas.colunaNumeroCaixa));
        // Set whichever source gave the number; with neither a known number nor the grid hook, the
        // copy still goes out as "ISENTO".
        job.seta2ViaImpressa = true;
        job.idMotivoSegundaVia = p_idMotivo2Via;
    }
    return job;
}

bool Imprime_Etiquetas(const TEstacaoEtiqueta& estacao, double p_id_lote_entrada,
                       double p_id_idioma, double p_setar2Via, double p_idMotivo2Via) {
    const std::optional<TEtiqueta> job =
        MontaJobEtiqueta(estacao, p_id_lote_entrada, p_id_idioma, p_setar2Via, p_idMotivo2Via);
    if (!job) return false;
    TGeraEtiquetaTesteira::CriarEtq(*job, false);
    return true;
}

bool ImprimeEtiquetaPallet(const TEstacaoEtiqueta& estacao, double id_pallet) {
    if (!PerfilEstacao(estacao.tipo).impressao.imprimePallet)
        throw std::logic_error("the quarter station prints no hook-rack labels");
    const TParametrosEtiquetaEstacao parametros =
        estacao.reabreParametros(estacao.codigoEmpresaLinha);
    // Tested before the flag: a null flag also converts to 0 and would give the inactive notice
    // instead.
    if (parametros.layoutGancheira.isNull()) {
        alerta(estacao, U_EtiquetaEstacao::tr(
                            "É necessário configurar o Layout de Etiqueta da Gancheira!!!"));
        return false;
    }
    if (parametros.ativoGancheira.toDouble() == 0) {
        alerta(estacao,
               U_EtiquetaEstacao::tr(" O Layout (%1) encontra-se inativo! Por favor, verifique! ")
                   .arg(numeroLayout(parametros.layoutGancheira)));
        return false;
    }
    TEtiqueta job = jobDaEstacao(estacao, parametros.layoutGancheira.toDouble());
    job.idPallet = id_pallet;
    // The job carries the current company, although the parameters were read for the line's
    // company; the item label uses the line's for both.
    job.codigoEmpresa = EmpresaAtual();
    TGeraEtiquetaTesteira::CriarEtq(job, false);
    return true;
}
