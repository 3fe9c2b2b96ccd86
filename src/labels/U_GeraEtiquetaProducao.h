#pragma once
// The label job record and the label generator: a thread per job that numbers the box, prints
// the job's labels with its layouts through the printer routes and shows its messages on the
// main thread, one job at a time for the whole module.

#include "core/Database.h"
#include "labels/U_GeradoresEtiqueta.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

struct TModeloEtiqueta;
class QObject;
class TQuery;
class TParametrosEtiquetaList;

// --- screen hooks -------------------------------------------------------------------------------
// A job may carry hooks onto a screen's widgets and queries. The screens layer implements them
// (holding its widgets by QPointer, so a hook that outlives its screen does nothing); the
// generator calls them on the main thread only. The stations of this module pass none.

class TBarraProgressao {
public:
    virtual ~TBarraProgressao() = default;
    virtual void Configura(int maximo, int posicao) = 0;
    virtual void Avanca() = 0;
};

class TBarraStatus {
public:
    virtual ~TBarraStatus() = default;
    virtual void PainelUnico(
        const QString& texto) = 0;  // clears the panels, one panel with the text
    virtual void Texto(const QString& texto) = 0;
};

// A screen query: closed and reopened after each label (Q_SaldoProducao keeps its product row,
// and closes when empty). A failure is thrown.
class TConsultaTela {
public:
    virtual ~TConsultaTela() = default;
    virtual void Reabre() = 0;
};

class TPainelTela {
public:
    virtual ~TPainelTela() = default;
    virtual void Exibe(bool visivel) = 0;
};

// --- the job -------------------------------------------------------------------------------------

// Delphi's day zero: a date field nobody set.
inline const QDateTime kDataZero{QDate(1899, 12, 30), QTime(0, 0)};

// Slaughter-lot counts of a production-line flow; not used by this module.
struct TLoteAbate {
    QVariant idLoteAbate;
    QVariant quantidadePeca;
};

// A label job, copied by value. A new job is all zero, false, empty, null or none; a station
// sets only what it needs. Variants are null when unassigned. "ISENTO" in numeroCaixa (any
// case) exempts the job from box numbering.
struct TEtiqueta {
    std::shared_ptr<TBarraProgressao> BarraProgressao;
    std::shared_ptr<TBarraStatus> BarraStatus;
    std::shared_ptr<TConsultaTela> Q_Rastreabilidade;
    std::shared_ptr<TConsultaTela> Q_Resumo;
    std::shared_ptr<TConsultaTela> Q_BuscaPallet;
    std::shared_ptr<TConsultaTela> Q_SaldoProducao;
    int32_t iteracaoEtiquetas = 0;
    bool geraLoteEntrada = false;
    bool geraProducaoAutomatica = false;
    bool validaTesteira = false;
    bool seta2ViaImpressa = false;
    QVariant idMotivoSegundaVia;
    bool validaPcPrdRastreabilidade = false;
    bool atualizaPrateleira = false;
    bool usaSpoolImpressora = false;
    bool imprimeTesteira = false;
    bool utilizaRendimento = false;
    bool OrdemProducaoGenerica = false;
    bool retornoValidacaoTesteira = false;
    int32_t qtdEtiquetas = 0;
    bool validaQtdMinima = false;
    int32_t qtdPcMinima = 0;
    bool validaQtdMaxima = false;
    int32_t qtdPcMaxima = 0;
    bool validaPesoMinimoMaximo = false;
    double pesoMinimo = 0;
    double pesoMaximo = 0;
    bool ImprimePallet = false;
    double PreEtiquetaID = 0;
    double PreEtiquetaQtdePecas = 0;
    QString PreEtiquetasLeitura;
    QVariant idLoteEntradaGerado;
    QString origemProcessoLinha;
    QString operacaoProcessoTela;
    double sequencialProduto = 0;
    QString codigoProduto;
    QString unidadeMedidaProduto;
    QString tipoPrateleira;
    QString portaImpressora;
    int32_t qtdPC = 0;
    bool validaTara = false;
    double tara = 0;
    double taraEmbalagem = 0;
    double taraCaixa = 0;
    bool validaPeso = false;
    double pesoLiquido = 0;
    double pesoBruto = 0;
    QDateTime dataProducao = kDataZero;
    QDateTime dataImpressa = kDataZero;
    bool validarDataValidade = false;
    QDateTime dataValidade = kDataZero;
    QVariant dataAbate;
    QVariant dataCongelamento;
    QVariant sexo;
    int32_t producao = 0;
    int32_t reimpressao = 0;
    int32_t reprocessamento = 0;
    int32_t reclassificacao = 0;
    double tipoMovimento = 0;
    QString especieMovimento;
    QString numeroCaixa;
    QString codigoSif;
    double numeroLote = 0;
    double idParametroLote = 0;
    QVariant idLocalProducao;
    QVariant tipoEmbalagem;
    QVariant idOrdemVenda;
    QVariant idTabelaPcp;
    QVariant idItemTabelaPcp;
    QVariant idLoteAnteriorRep;
    QString cracha;
    QVariant idCarcacaPesagem;
    QVariant idLoteEntrada;
    int32_t banda = 0;
    double idLinhaProducao = 0;
    QVariant codigoEmpresa;
    bool validaIdiomaProduto = false;
    QVariant idIdioma;
    double idLayoutImpressao = 0;
    double idLayoutImpressaoSecundaria = 0;
    bool imprimeCodigoFabricaCodBar = false;
    QString codigoFabricaCodBar;
    QString sqlFixaImpressao;
    QVariant codigoCliente;
    QVariant codigoProdutoSimilar;
    QVariant sequencialProdutoSimilar;
    QVariant idPallet;
    QVariant idGancheira;
    int16_t atualizaLoteAbate = 0;
    QString nomeTerminal;
    std::shared_ptr<std::vector<TLoteAbate>> listaLoteAbate;
    double pesoPadraoReal = 0;
    bool utilizaProcessoProducao = false;
    double idProcesso = 0;
    QString agruparProcesso;
    std::shared_ptr<TPainelTela> pnlConfirmaPesagem;
    QObject* TimerConfirmaPesagem = nullptr;  // not read by the generator
    double qtdeVara = 0;
    double idRecipienteIndustrial = 0;
    double taraTotalVara = 0;
    double pesoRecipiente = 0;
    TQuery* Q_EtiquetaInterna = nullptr;
    QString rastreabilidade;
    TQuery* Q_ParametrosAdicionais = nullptr;
    bool etiquetaInterna = false;
    bool atualizarQuantidadeEtiquetasInternasImpressas = false;
    QString dataBaseName;
    bool setaImpressaoClassificacaoFinalRastreabilidade = false;
    QString codigoBarrasEtiquetaInterna;
    QVariant idRecepcaoOrigem;
    QVariant idRastreioOrigem;
    bool etiquetaRetornoMateriaPrima = false;
    double pesoRetornoMateriaPrima = 0;
    double qtdeEtiquetaRetorno = 0;
    // The job prints what is already stored (a station's weighing): a label it does not print
    // is named to the operator once the job ends, so it can be printed again as a second copy.
    bool avisaNaoImpressa = false;
    // The box number that notice names when the caller knows it; else it is looked up.
    QString numeroCaixaAviso;
};

// The word that exempts a job from box numbering, compared without regard to case.
bool NumeroCaixaIsento(const QString& numeroCaixa);

// --- the module's generator lock and message hook ------------------------------------------------

// The generator lock on a cache line of its own.
struct alignas(64) TFixCriticalSection {
    std::mutex trava;
};
// Created when the module loads, never freed.
TFixCriticalSection& TravaGeradorEtiquetas();

// The notice of a stored weighing whose label was not printed, naming the labels to print again.
QString TextoEtiquetaNaoImpressa(const QStringList& etiquetas);

// How the generator shows ExibeMensagemPadrao (text, font size, error sound): the screens layer
// connects its dialog; it runs on the main thread and returns when the operator closed it. An
// empty hook restores the fallback, which only logs the text.
using TExibeMensagemPadrao =
    std::function<void(const QString& texto, int tamanhoFonte, bool somErro)>;
void InstalaExibeMensagemEtiqueta(TExibeMensagemPadrao exibe);

// How the generator asks the operator about a printer that is not ready, before a job's first
// label or after its last (the text names the printer and its state): the screens layer shows
// its question on the main thread and returns true for "Tentar novamente" (the printer is asked
// again), false for "Desistir" (the job ends; its labels count as not printed). The job waits
// on its own thread meanwhile. Without a hook (no screen to answer) the text is shown through
// the message hook and the job gives up at once, so nothing waits forever.
using TPerguntaImpressora = std::function<bool(const QString& texto)>;
void InstalaPerguntaImpressoraEtiqueta(TPerguntaImpressora pergunta);

// How the generator tells the station that a label of a stored weighing waits for the database
// (the connection was lost; the component reconnects at the next statement): the screens layer
// shows the text without stopping the operator, and hides it when called with an empty text. It
// runs on the main thread. Without a hook the text is logged.
using TAvisoEsperaEtiqueta = std::function<void(const QString& texto)>;
void InstalaAvisoEsperaEtiqueta(TAvisoEsperaEtiqueta aviso);

// --- the generator -------------------------------------------------------------------------------

// The pause after each printed label, with the lock held: it paces the printer.
inline constexpr int kPausaEtiquetaMs = 800;
// How long a label of a stored weighing waits for a lost connection to come back before it is
// given up (and named to the operator as not printed).
inline constexpr int kEsperaConexaoEtiquetaMs = 60000;

class TGeraEtiquetaTesteira {
public:
    // Starts a generator thread owning a copy of the job; it frees itself when done. Nobody
    // waits for it or reads it afterwards.
    static void CriarEtq(const TEtiqueta& etq, bool etqInterna);

    TGeraEtiquetaTesteira(const TGeraEtiquetaTesteira&) = delete;
    TGeraEtiquetaTesteira& operator=(const TGeraEtiquetaTesteira&) = delete;

    bool processoTerminado() const { return FprocessoTerminado; }
    void setProcessoTerminado(bool valor) { FprocessoTerminado = valor; }
    // Asks the job to stop before its next label.
    void Terminate() { terminado_ = true; }
    // Labels of the job not yet tried.
    int Pendentes() const { return pendentes_; }

    // Fields of the generator.
    bool validouEtq = false;
    bool etiquetaImpressa = false;
    bool Impressaodll = false;
    QString mensagemSincronizada;
    int32_t tamanhoFonteMsg = 0;
    bool disparaSomErro = false;
    int32_t quantidadeEtiquetasInternas = 0;
    TEtiqueta etiqueta;
    QString dataBaseNameThread;
    std::atomic<bool> FprocessoTerminado{false};
    TLoteAbate* loteAbate = nullptr;

private:
    TGeraEtiquetaTesteira(const TEtiqueta& etq, bool etqInterna);

    void Execute();
    void IniciaProcesso();
    void ImprimeUmaEtiqueta();
    void MarcaSegundaVia(int valor, const QString& numeroCaixa);
    void RegistraSegundaVia();
    void AtualizaTelas();
    void ConfirmaPesagem();
    bool ImprimeLayout(bool secundaria);
    // ImprimeLayout; for a job of a stored weighing, a lost connection before the label went
    // out is waited for (telling the station) and the layout tried again.
    bool ImprimeLayoutAguardando(bool secundaria);
    void AvisaEspera(const QString& texto);
    bool ImprimeLayoutModelo(const TModeloEtiqueta& layout);
    bool ImprimeLayoutCampos(double idLayout, const QString& descricao, const QString& sql,
                             double ativo);
    // The rows of a field layout's statement; none (after the operator's message) when it
    // returns no row. Any other failure is thrown.
    std::optional<ResultSet> BuscaLinhasCampos(double idLayout, const QString& sql);
    // Writes the print file (left empty in direct mode); a write, flush or close failure is
    // thrown.
    void GravaArquivoCampos(const QString& arquivo, const ResultSet& linhas);
    // Records the layout's use, sends the file and removes it; true when the label was
    // printed.
    bool FinalizaLayoutCampos(double idLayout, const QString& arquivo, bool gravada);
    QString GeraNumeroCaixa();
    int EnviaArquivoPorta(const QString& arquivo, const QString& porta);
    void ExibeMensagemSincronizada(const QString& texto, int tamanhoFonte, bool somErro);

    // Before the first label or after the last: true once the printer is ready, false when the
    // operator gave up (or nobody could answer, or the printer's state is final).
    enum class TMomento { Antes, Depois };
    bool AguardaImpressora(TMomento momento);
    bool PerguntaImpressoraSincronizada(const QString& texto, const QString& semTela);
    // The operator gave up after the last label: the labels sent count as not printed.
    void DesisteEnviadas();

    // Adds the job's labels not printed to the module's record when the exit keeps one.
    void RegistraNaoImpressas();
    // Names the labels not printed to the operator, when the job asks for it.
    void AvisaNaoImpressas();
    // The box number of a label; for an exempt one, its stock lot's (else lot or pallet).
    QString IdentificaEtiqueta(const QString& numeroCaixa);

    std::atomic<bool> terminado_{false};
    std::atomic<int> pendentes_{1};
    QStringList naoImpressas_;  // box numbers as the job held them
    QStringList enviadas_;      // box numbers of the labels the printer took
};
