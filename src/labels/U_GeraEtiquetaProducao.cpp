/*
 * Runs one label job from start to end: it numbers each copy, prints its main and secondary
 * layouts and keeps account of the copies that did not come out. CriarEtq builds the generator and
 * hands its work to geradores::Inicia; Execute checks the printer, loops over the copies and asks
 * about the printer again at the end. Each layout goes either through the ZPL template path or
 * through the field path, which writes a temporary file and sends it to the port. Messages,
 * questions and screen refreshes pass to the main thread through hooks kept behind one mutex. The
 * notices about unprinted labels must follow Execute, which completes their list.
 */
#include "labels/U_GeraEtiquetaProducao.h"

#include "core/Query.h"
#include "core/U_Funcoes.h"
#include "labels/U_EstadoImpressora.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/U_MontagemEtiqueta.h"
#include "labels/U_ParametrosLayout.h"
#include "labels/U_SaidaImpressora.h"
#include "labels/U_ThreadPrincipal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

Q_LOGGING_CATEGORY(lcGerador, "pesagem.etiquetas.gerador")

namespace {

const QString kSqlSegundaVia = QStringLiteral(
    " update /*PRG #8214*/ vorta_pcp.lote_entrada \n"
    "    set segunda_via = 1 \n"
    "  where numero_caixa = :numero_caixa ");
// Counterpart of the statement above: it takes the mark back when the copy marked beforehand did
// not come out.
const QString kSqlDesfazSegundaVia = QStringLiteral(
    " update /*PRG #8214*/ vorta_pcp.lote_entrada \n"
    "    set segunda_via = 0 \n"
    "  where numero_caixa = :numero_caixa ");
const QString kSqlRegistraSegundaVia = QStringLiteral(
    "insert into VORTA_PCP.SEGUNDA_VIA (ID_LOTE_ENTRADA, ID_MOTIVO_SEGUNDA_VIA, ESTACAO)\n"
    "values (:ID_LOTE_ENTRADA, :ID_MOTIVO_SEGUNDA_VIA, :ESTACAO)");
// A template layout's templates and the workstation's resolution come with the header.
const QString kSqlCabecalhoLayout =
    QStringLiteral(
        "SELECT ID_LAYOUT_EXP, DESCRICAO, PREFIXO, EXTENSAO, TIPO, ID_IDIOMA, SQL, ATIVO,\n"
        "       COALESCE(NOVO_LAYOUT, 0) AS NOVO_LAYOUT, %1\n"
        "  FROM VORTA_VEN.LAYOUT_EXP L\n"
        " WHERE ID_LAYOUT_EXP = :ID_LAYOUT")
        .arg(SqlColunasModeloEtiqueta());
// The two ORDEM columns are distinct: the record's is aliased ordem_registro, the field's keeps
// its name. The sort by record and then by field fixes the order in which BuscaLinhasCampos builds
// the output columns.
const QString kSqlCamposLayout = QStringLiteral(
    "select r.ordem as ordem_registro, l.ID_LAYOUT_EXP_CAMPO, l.ID_LAYOUT_EXP_REGISTRO, l.ORDEM, "
    "l.TIPO,\n"
    "       l.FORMATO, l.TAMANHO, l.CONTEUDO, l.NOME, l.ELIMINA_ESPACO_VAZIO, r.FIXO\n"
    "  from VORTA_VEN.LAYOUT_EXP_CAMPO l\n"
    "  join vorta_ven.layout_exp_registro r on l.id_layout_exp_registro = "
    "r.id_layout_exp_registro\n"
    " where r.id_layout_exp = :id_layout_exp\n"
    " order by r.ordem, l.ordem");
const QString kSqlCaixaDoLote = QStringLiteral(
    "select numero_caixa from vorta_pcp.lote_entrada where id_lote_entrada = :id_lote_entrada");
const QString kSqlFabricaLinha = QStringLiteral(
    "select lp.codigo_fabrica from vorta_pcp.linha_producao lp where lp.id_linha_producao = "
    ":id_linha_producao");

const QString kSequenciaCaixa = QStringLiteral("VORTA_PCP.SQ_NUMERO_CAIXA");
// Figure used when the company's parameter row is absent or its format is blank.
const QString kFiguraCaixa = QStringLiteral("00000000");
// Connection name a job gets when its dataBaseName is empty or only spaces.
const QString kDataBasePadrao = QStringLiteral("data_base");

// The texts of this unit, in its own translation context.
struct U_GeraEtiquetaProducao {
    // Gives the free functions here a tr() as well as the methods. The struct's name is the
    // translation context, so renaming it detaches the texts already translated under it.
    Q_DECLARE_TR_FUNCTIONS(U_GeraEtiquetaProducao)
};

// Ends the whole job: the layout number does not exist.
struct FimDoJob {};

// --- module-wide state ---------------------------------------------------------------------------

std::mutex travaExibe;
// The three hooks are written and read only under travaExibe, since installers and jobs may run on
// different threads. An empty hook is a valid state: each user has a fallback, namely the log, or
// for the question a plain message and the answer "give up".
TExibeMensagemPadrao exibeMensagem;
TPerguntaImpressora perguntaImpressora;
TAvisoEsperaEtiqueta avisoEspera;

// Copies the hook under the lock and calls it after releasing it. A message box can stay open for
// long, and std::mutex is not recursive, so calling with the lock held would stall other jobs and
// deadlock a handler that installs a hook.
void exibeInstalado(const QString& texto, int tamanho, bool som) {
    TExibeMensagemPadrao exibe;
    {
        std::lock_guard trava(travaExibe);
        exibe = exibeMensagem;
    }
    if (exibe)
        exibe(texto, tamanho, som);
    else
        qCWarning(lcGerador).noquote() << "mensagem da etiqueta:" << texto;
}

// A screen hook on the main thread; its failure is swallowed (false) as the screens' refreshes.
template <typename F>
bool naTela(F&& atualizacao) {
    // Callers capture locals by reference in the callable, so this depends on
    // ExecutaNaThreadPrincipal returning only after the callable has run. No exception may leave
    // here: a failed refresh would otherwise reach Execute and end the remaining copies.
    try {
        ExecutaNaThreadPrincipal(std::forward<F>(atualizacao));
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcGerador) << "atualização de tela falhou:" << e.what();
    } catch (...) {
        qCWarning(lcGerador) << "atualização de tela falhou";
    }
    return false;
}

}  // namespace

// The whole text must match, in upper or lower case: "isento" is exempt, " ISENTO" with a space is
// not. An exempt job keeps this word as its box number for all its copies.
bool NumeroCaixaIsento(const QString& numeroCaixa) {
    return numeroCaixa.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0;
}

// One lock for the whole process, created on the first call under the language's thread-safe
// initialisation of local statics. Execute holds it for its whole run unless the job uses the
// printer spool, so jobs writing straight to a port do not mix their output.
TFixCriticalSection& TravaGeradorEtiquetas() {
    static TFixCriticalSection* trava =
        new TFixCriticalSection;  // never freed: threads may outlive statics
    return *trava;
}

// Takes labels already identified for the operator and joins them with a comma, so several copies
// share one message. The \r separates the two lines of the message.
QString TextoEtiquetaNaoImpressa(const QStringList& etiquetas) {
    return U_GeraEtiquetaProducao::tr(
               "A pesagem está gravada, mas a etiqueta %1 não foi impressa!\r"
               "Imprima a 2ª via da etiqueta.")
        .arg(etiquetas.join(QStringLiteral(", ")));
}

// Replaces the previous hook; installing an empty function returns the messages to the log. The
// same holds for the wait notice below.
void InstalaExibeMensagemEtiqueta(TExibeMensagemPadrao exibe) {
    std::lock_guard trava(travaExibe);
    exibeMensagem = std::move(exibe);
}

void InstalaAvisoEsperaEtiqueta(TAvisoEsperaEtiqueta aviso) {
    std::lock_guard trava(travaExibe);
    avisoEspera = std::move(aviso);
}

// With no question installed, a printer that is not ready counts as given up:
// PerguntaImpressoraSincronizada shows the plain message and answers false.
void InstalaPerguntaImpressoraEtiqueta(TPerguntaImpressora pergunta) {
    std::lock_guard trava(travaExibe);
    perguntaImpressora = std::move(pergunta);
}

// --- life cycle ----------------------------------------------------------------------------------

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta& etq, bool etqInterna)
    : etiqueta(etq) {
    // An internal-label job runs as a single copy: the requested quantity moves to
    // quantidadeEtiquetasInternas and the loop count becomes 1. With 5 requested, the generator
    // stores 5 there and iterates once. The move has to come before the count is overwritten.
    if (etqInterna) {
        etiqueta.etiquetaInterna = true;
        quantidadeEtiquetasInternas = etiqueta.qtdEtiquetas;
        etiqueta.qtdEtiquetas = 1;
    } else {
        etiqueta.Q_ParametrosAdicionais = nullptr;
        etiqueta.atualizarQuantidadeEtiquetasInternasImpressas = false;
        etiqueta.etiquetaInterna = false;
    }
    const QString nome = etiqueta.dataBaseName.trimmed();
    dataBaseNameThread = nome.isEmpty() ? kDataBasePadrao : nome;
    // Copies not yet accounted for. The minimum of 1 matches IniciaProcesso, which also turns a
    // quantity of zero or less into 1; the two must agree or Execute would report too many or too
    // few unprinted copies.
    pendentes_ = std::max(etiqueta.qtdEtiquetas, 1);
}

void TGeraEtiquetaTesteira::RegistraNaoImpressas() {
    // Both conditions are tested first because identifying a label may cost a database query per
    // copy.
    if (naoImpressas_.isEmpty() || !geradores::RegistrandoNaoImpressas()) return;
    QStringList caixas;
    for (const QString& numero : std::as_const(naoImpressas_)) caixas << IdentificaEtiqueta(numero);
    geradores::AcrescentaNaoImpressas(caixas);
}

// Runs after Execute has returned, so the job no longer holds the generator lock while the
// operator reads the message. One message covers all the job's unprinted copies.
void TGeraEtiquetaTesteira::AvisaNaoImpressas() {
    if (!etiqueta.avisaNaoImpressa || naoImpressas_.isEmpty()) return;
    QStringList caixas;
    for (const QString& numero : std::as_const(naoImpressas_)) caixas << IdentificaEtiqueta(numero);
    ExibeMensagemSincronizada(TextoEtiquetaNaoImpressa(caixas), 20, true);
}

// Finds the most useful name for a label, from the most to the least specific: its own box number,
// the number given for notices, the box stored for its stock lot, then the lot, the pallet or the
// layout id. A copy with an empty number, no notice number and lot 4512 is shown by that lot's
// numero_caixa, or as "lote 4512" when the row is missing or blank.
QString TGeraEtiquetaTesteira::IdentificaEtiqueta(const QString& numeroCaixa) {
    if (!numeroCaixa.trimmed().isEmpty() && !NumeroCaixaIsento(numeroCaixa)) return numeroCaixa;
    const TEtiqueta& e = etiqueta;
    if (!e.numeroCaixaAviso.trimmed().isEmpty()) return e.numeroCaixaAviso;
    if (!e.idLoteEntrada.isNull()) {
        // An exempt job of a stored weighing: the box number is its stock lot's.
        try {
            TQuery q(dataBaseNameThread, kSqlCaixaDoLote);
            q.bind(QStringLiteral("id_lote_entrada"), FieldType::Float, e.idLoteEntrada);
            q.open();
            const QString caixa =
                q.isEmpty() ? QString() : q.field(QStringLiteral("numero_caixa")).asString();
            if (!caixa.trimmed().isEmpty()) return caixa;
        } catch (const std::exception& erro) {
            // A failed lookup only makes the name less precise; the text with the lot id below
            // still identifies the label.
            qCWarning(lcGerador) << "caixa do lote:" << erro.what();
        }
        return U_GeraEtiquetaProducao::tr("lote %1").arg(VarianteParaTexto(e.idLoteEntrada));
    }
    if (!e.idPallet.isNull())
        return U_GeraEtiquetaProducao::tr("pallet %1").arg(VarianteParaTexto(e.idPallet));
    return U_GeraEtiquetaProducao::tr("layout %1").arg(NumeroParaTexto(e.idLayoutImpressao));
}

// Joins the finished generators before starting another. The raw pointer goes to geradores::Inicia
// together with the work that uses it, and nothing here deletes it. The three calls keep this
// order because Execute fills the list of unprinted copies up to its last steps.
void TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta& etq, bool etqInterna) {
    geradores::JuntaTerminadas();
    auto* gerador = new TGeraEtiquetaTesteira(etq, etqInterna);
    geradores::Inicia(gerador, [gerador] {
        gerador->Execute();
        gerador->AvisaNaoImpressas();
        gerador->RegistraNaoImpressas();
    });
}

void TGeraEtiquetaTesteira::Execute() {
    // The lock is declared outside the try so that it also covers the error message, the final
    // printer check and the closing of the accounts.
    std::unique_lock<std::mutex> trava(TravaGeradorEtiquetas().trava, std::defer_lock);
    if (!etiqueta.usaSpoolImpressora) trava.lock();
    try {
        IniciaProcesso();
        EsqueceTrabalhoCups();
        // A job that prints nothing has no printer to ask.
        const bool pronta = !etiqueta.imprimeTesteira || AguardaImpressora(TMomento::Antes);
        // terminado_ is looked at between copies, so a stop request lets the current one finish.
        // pendentes_ drops here only after a copy returns normally; when a layout throws,
        // ImprimeUmaEtiqueta has already counted that copy itself.
        for (int i = 0; pronta && i < etiqueta.qtdEtiquetas; ++i) {
            if (terminado_) break;
            ImprimeUmaEtiqueta();
            --pendentes_;
        }
    } catch (const FimDoJob&) {
        // The layout's own message was shown; the remaining copies are skipped.
    } catch (const std::exception& erro) {
        // A job never ends unseen: a database failure is shown in the suite's words.
        QString texto = QString::fromUtf8(erro.what());
        // The raw text stays in place if MensagemPacote fails, because the assignment happens only
        // after it returns.
        try {
            texto = MensagemPacote(texto);
        } catch (...) {
        }
        ExibeMensagemSincronizada(texto, 20, true);
    }
    // The labels the printer took may still wait in it (paused, out of paper).
    if (!enviadas_.isEmpty() && !AguardaImpressora(TMomento::Depois)) DesisteEnviadas();
    // Copies never tried (the job was stopped or ended early) are not printed either.
    // The first keeps the job's box number; later copies would have been numbered afresh.
    for (bool primeira = etiqueta.iteracaoEtiquetas == 0; pendentes_ > 0; --pendentes_) {
        // With 3 copies where the first prints and the second throws while printing, pendentes_
        // goes 3, 2, 1, and this loop adds one entry for the third. That entry is empty, because
        // its number was never generated, and IdentificaEtiqueta later names it by the lot, pallet
        // or layout.
        naoImpressas_ << (primeira ? etiqueta.numeroCaixa : QString());
        primeira = false;
    }
    // Set last, when the lists of sent and unprinted copies are final.
    FprocessoTerminado = true;
}

void TGeraEtiquetaTesteira::IniciaProcesso() {
    FprocessoTerminado = false;
    // Zero means that no copy was tried; Execute relies on it to decide whether the job's own box
    // number still belongs to the first unprinted copy.
    etiqueta.iteracaoEtiquetas = 0;
    if (const auto barra = etiqueta.BarraStatus) {
        const QString texto = U_GeraEtiquetaProducao::tr("Etiquetas : 1 de ") +
                              QString::number(etiqueta.qtdEtiquetas);
        naTela([&] { barra->PainelUnico(texto); });
    }
    // Must precede the progress bar, whose maximum is this quantity, and the loop in Execute.
    if (etiqueta.qtdEtiquetas <= 0) etiqueta.qtdEtiquetas = 1;
    if (const auto barra = etiqueta.BarraProgressao) {
        const int maximo = etiqueta.qtdEtiquetas;
        naTela([&] { barra->Configura(maximo, 0); });
    }
}

// Takes one copy through numbering, printing, bookkeeping and screen updates. A copy ends in
// enviadas_ when its layouts succeeded and in naoImpressas_ when they did not; an exception while
// printing is recorded and then passed on, which ends the job.
void TGeraEtiquetaTesteira::ImprimeUmaEtiqueta() {
    etiqueta.iteracaoEtiquetas += 1;
    // The number supplied with the job serves the first copy only. A job of 3 copies with number
    // "00000123" prints that on the first and draws new numbers for the second and third; with no
    // number, all three are drawn. An exempt job never draws one.
    if (!NumeroCaixaIsento(etiqueta.numeroCaixa) &&
        (etiqueta.numeroCaixa.isEmpty() || etiqueta.iteracaoEtiquetas > 1))
        etiqueta.numeroCaixa = GeraNumeroCaixa();
    validouEtq = true;
    etiqueta.retornoValidacaoTesteira = true;
    // The production-line steps (validation, stock lot, slaughter-lot counts, shelf) stay off:
    // no station of this module sets their switches.
    if (validouEtq && etiqueta.imprimeTesteira) {
        // The mark is set before printing, so each way out without a label has to take it back:
        // the exception path, the false result below, and DesisteEnviadas when the printer took
        // the label but did not finish it.
        if (etiqueta.seta2ViaImpressa) {
            MarcaSegundaVia(1, etiqueta.numeroCaixa);
            RegistraSegundaVia();
        }
        bool impressa = false;
        try {
            impressa = ImprimeLayoutAguardando(false);
            // The secondary layout is tried only after the main one succeeded, and the copy counts
            // as printed only if both did. Without a secondary layout the second call returns true
            // at once.
            if (impressa) impressa = ImprimeLayoutAguardando(true);
        } catch (...) {
            naoImpressas_ << etiqueta.numeroCaixa;
            // Counted here because the rethrow skips the decrement in Execute's loop; without it
            // the copy would be listed twice.
            --pendentes_;
            // Nothing printed (a missing layout, a failing statement): the copy must not stay
            // marked as printed. The first failure is the one reported.
            if (etiqueta.seta2ViaImpressa) {
                try {
                    MarcaSegundaVia(0, etiqueta.numeroCaixa);
                } catch (...) {
                }
            }
            // Rethrows the printing failure itself, even if clearing the mark failed in between.
            throw;
        }
        if (impressa) enviadas_ << etiqueta.numeroCaixa;
        if (!impressa) naoImpressas_ << etiqueta.numeroCaixa;
        if (!impressa && etiqueta.seta2ViaImpressa) MarcaSegundaVia(0, etiqueta.numeroCaixa);
    }
    // ConfirmaPesagem must come after this line, since it turns the result to false when the label
    // was not printed.
    etiqueta.retornoValidacaoTesteira = validouEtq;
    AtualizaTelas();
    ConfirmaPesagem();
}

// 1 sets the mark, any other value clears it. The rows are found by box number, so the same number
// must be passed for setting and clearing.
void TGeraEtiquetaTesteira::MarcaSegundaVia(int valor, const QString& numeroCaixa) {
    TQuery q(dataBaseNameThread, valor == 1 ? kSqlSegundaVia : kSqlDesfazSegundaVia);
    q.bind(QStringLiteral("numero_caixa"), FieldType::Text, numeroCaixa);
    q.exec();
}

void TGeraEtiquetaTesteira::RegistraSegundaVia() {
    TQuery q(dataBaseNameThread, kSqlRegistraSegundaVia);
    // The ids arrive as variants of whatever type the caller had; they are converted to the Float
    // type the statement binds.
    QVariant lote, motivo;
    ConverteValorParametro(etiqueta.idLoteEntrada, FieldType::Float, lote);
    ConverteValorParametro(etiqueta.idMotivoSegundaVia, FieldType::Float, motivo);
    q.bind(QStringLiteral("ID_LOTE_ENTRADA"), FieldType::Float, lote);
    q.bind(QStringLiteral("ID_MOTIVO_SEGUNDA_VIA"), FieldType::Float, motivo);
    q.bind(QStringLiteral("ESTACAO"), FieldType::Text, etiqueta.nomeTerminal);
    q.exec();
}

// Refreshes whichever controls the job carries; a null one is skipped. Each refresh is guarded
// separately, so one that fails does not hold back the rest.
void TGeraEtiquetaTesteira::AtualizaTelas() {
    const TEtiqueta& e = etiqueta;
    if (const auto barra = e.BarraProgressao) naTela([&] { barra->Avanca(); });
    if (const auto barra = e.BarraStatus) {
        const QString texto = U_GeraEtiquetaProducao::tr("Etiquetas Impressas: %1 de %2")
                                  .arg(e.iteracaoEtiquetas)
                                  .arg(e.qtdEtiquetas);
        naTela([&] { barra->Texto(texto); });
    }
    if (const auto q = e.Q_Rastreabilidade) naTela([&] { q->Reabre(); });
    if (const auto q = e.Q_Resumo) naTela([&] { q->Reabre(); });
    // The pallet search is the one refresh whose failure the operator is told about; the others
    // only reach the log.
    if (const auto q = e.Q_BuscaPallet)
        if (!naTela([&] { q->Reabre(); }))
            ExibeMensagemSincronizada(
                U_GeraEtiquetaProducao::tr("Problemas com a impressão da Etiqueta Pallet!"), 20,
                true);
    if (const auto q = e.Q_SaldoProducao) naTela([&] { q->Reabre(); });
}

void TGeraEtiquetaTesteira::ConfirmaPesagem() {
    if (!validouEtq) return;
    // etiquetaImpressa holds the result of the last layout that was run. The confirmation panel is
    // not shown for a label that failed, and the validation result becomes false. A job that
    // prints nothing has no such result and goes on to the panel.
    if (!etiquetaImpressa && etiqueta.imprimeTesteira) {
        etiqueta.retornoValidacaoTesteira = etiquetaImpressa;
        return;
    }
    const auto painel = etiqueta.pnlConfirmaPesagem;
    if (painel) naTela([&] { painel->Exibe(true); });
    // The pause blocks the job's thread, not the screen, so the panel stays visible between the
    // two calls. It also applies when there is no panel, which spaces the copies by the same
    // interval.
    std::this_thread::sleep_for(std::chrono::milliseconds(kPausaEtiquetaMs));
    if (painel) naTela([&] { painel->Exibe(false); });
}

void TGeraEtiquetaTesteira::ExibeMensagemSincronizada(const QString& texto, int tamanhoFonte,
                                                      bool somErro) {
    // The values are kept in members and read by the callable on the main thread. A failure to
    // show the message is logged and never thrown, which lets callers use this inside their own
    // catch blocks.
    mensagemSincronizada = texto;
    tamanhoFonteMsg = tamanhoFonte;
    disparaSomErro = somErro;
    try {
        ExecutaNaThreadPrincipal(
            [&] { exibeInstalado(mensagemSincronizada, tamanhoFonteMsg, disparaSomErro); });
    } catch (const std::exception& e) {
        qCWarning(lcGerador) << "mensagem não exibida:" << texto << e.what();
    } catch (...) {
        qCWarning(lcGerador) << "mensagem não exibida:" << texto;
    }
}

// --- the printer's state -------------------------------------------------------------------------

namespace {

// What the operator reads about a printer that is not ready: the question, and the plain message
// when there is nobody to ask.
struct TAvisoImpressora {
    QString pergunta;
    // Also used for a cancelled job, where a question with "try again" would have no effect.
    QString semTela;
};

// Names the printer by its port, with the queue in brackets when known: port "LPT1" and queue
// "expedicao" give "LPT1 (expedicao)". `depois` selects the wording, since before sending the
// labels are still waiting, while afterwards it is uncertain whether they came out.
TAvisoImpressora avisoImpressora(const QString& porta, const TSituacaoImpressora& situacao,
                                 bool depois) {
    const QString nome =
        situacao.fila.isEmpty() ? porta : QStringLiteral("%1 (%2)").arg(porta, situacao.fila);
    const QString estado = U_GeraEtiquetaProducao::tr("A impressora %1 %2.")
                               .arg(nome, DescreveEstadoImpressora(situacao.estado)) +
                           u'\r';
    if (depois)
        return {estado + U_GeraEtiquetaProducao::tr(
                             "As etiquetas podem não ter sido impressas: corrija a impressora e "
                             "escolha \"Tentar novamente\", ou \"Desistir\" para dá-las como não "
                             "impressas."),
                estado + U_GeraEtiquetaProducao::tr(
                             "As etiquetas enviadas podem não ter sido impressas.")};
    return {
        estado + U_GeraEtiquetaProducao::tr(
                     "A etiqueta aguarda: corrija a impressora e escolha \"Tentar novamente\", "
                     "ou \"Desistir\" para não imprimi-la."),
        estado + U_GeraEtiquetaProducao::tr("As etiquetas deste trabalho não foram impressas.")};
}

}  // namespace

// Returns true when the job may go on or its labels count as printed, false when they are given
// up. Before sending it asks for the printer's state, afterwards for confirmation of the output;
// each "try again" repeats the query, so the loop ends only on a ready printer, a failed query, a
// cancelled job, a refusal or the module's exit.
bool TGeraEtiquetaTesteira::AguardaImpressora(TMomento momento) {
    const QString& porta = etiqueta.portaImpressora;
    for (;;) {
        TSituacaoImpressora situacao;
        try {
            situacao = momento == TMomento::Antes ? ConsultaEstadoImpressora(porta)
                                                  : ConfirmaImpressao(porta);
        } catch (const std::exception& erro) {
            // The query never stops a job by itself; the output reports its own failures.
            qCWarning(lcGerador) << "estado da impressora" << porta << erro.what();
            return true;
        }
        if (situacao.estado == TEstadoImpressora::Pronta) return true;
        const TAvisoImpressora aviso =
            avisoImpressora(porta, situacao, momento == TMomento::Depois);
        // Waiting would not print a cancelled job.
        if (situacao.estado == TEstadoImpressora::TrabalhoCancelado) {
            ExibeMensagemSincronizada(aviso.semTela, 20, true);
            return false;
        }
        if (!PerguntaImpressoraSincronizada(aviso.pergunta, aviso.semTela)) return false;
        // The module's exit gave up on the jobs while the question was open.
        if (terminado_) return false;
    }
}

bool TGeraEtiquetaTesteira::PerguntaImpressoraSincronizada(const QString& texto,
                                                           const QString& semTela) {
    TPerguntaImpressora pergunta;
    {
        std::lock_guard trava(travaExibe);
        pergunta = perguntaImpressora;
    }
    if (!pergunta) {
        ExibeMensagemSincronizada(semTela, 20, true);
        return false;
    }
    // Starts as false so that a question that could not be shown counts as giving up; otherwise
    // AguardaImpressora would go round again with nobody answering.
    bool tentaDeNovo = false;
    try {
        ExecutaNaThreadPrincipal([&] { tentaDeNovo = pergunta(texto); });
    } catch (const std::exception& e) {
        qCWarning(lcGerador) << "pergunta não exibida:" << texto << e.what();
    } catch (...) {
        qCWarning(lcGerador) << "pergunta não exibida:" << texto;
    }
    return tentaDeNovo;
}

// Moves the copies handed to the printer to the unprinted list and clears their second-copy marks.
// A mark that cannot be cleared is logged and the loop goes on, so the remaining copies are still
// reported.
void TGeraEtiquetaTesteira::DesisteEnviadas() {
    for (const QString& numero : std::as_const(enviadas_)) {
        naoImpressas_ << numero;
        if (!etiqueta.seta2ViaImpressa) continue;
        try {
            MarcaSegundaVia(0, numero);
        } catch (const std::exception& e) {
            qCWarning(lcGerador) << "segunda via não desmarcada:" << numero << e.what();
        }
    }
    enviadas_.clear();
}

// --- box numbering -------------------------------------------------------------------------------

QString TGeraEtiquetaTesteira::GeraNumeroCaixa() {
    // The factory code is read on its own first. A failure here is only logged, because the code
    // matters for the number only when the company's parameters ask for it.
    try {
        TQuery q(dataBaseNameThread, kSqlFabricaLinha);
        q.bind(QStringLiteral("id_linha_producao"), FieldType::Float, etiqueta.idLinhaProducao);
        q.open();
        etiqueta.codigoFabricaCodBar =
            q.isEmpty() ? QString() : q.field(QStringLiteral("codigo_fabrica")).asString();
    } catch (const std::exception& e) {
        qCWarning(lcGerador) << "código da fábrica:" << e.what();
    }
    try {
        const QVariant empresa = BuscaValor(
            QStringLiteral("VORTA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
            QStringLiteral("ID_LINHA_PRODUCAO"), etiqueta.idLinhaProducao, {}, dataBaseNameThread);
        // The company code read from the production line selects the numbering parameters, so it
        // is converted to the type the query binds.
        QVariant codigo;
        ConverteValorParametro(empresa, FieldType::Float, codigo);
        TQuery q(dataBaseNameThread, SqlParametroNumeroEtiqueta());
        q.bind(QStringLiteral("codigo_empresa"), FieldType::Float, codigo);
        q.open();
        const double sequencia = ProximoSequencial(kSequenciaCaixa, dataBaseNameThread);
        QString figura =
            q.isEmpty() ? QString() : q.field(QStringLiteral("formato_numero_caixa")).asString();
        if (figura.isEmpty()) figura = kFiguraCaixa;
        QString numero = FormataNumeroFigura(sequencia, figura);
        // Only an imprime_empresa of exactly 1 appends the factory code, formatted with a
        // three-digit figure. A code that is not a number then fails the numbering instead of
        // producing a box number without it.
        if (!q.isEmpty() && q.field(QStringLiteral("imprime_empresa")).asFloat() == 1.0) {
            bool ok = false;
            const double fabrica = etiqueta.codigoFabricaCodBar.trimmed().toDouble(&ok);
            if (!ok)
                throw std::runtime_error(
                    U_GeraEtiquetaProducao::tr("Código da fábrica não numérico: %1")
                        .arg(etiqueta.codigoFabricaCodBar)
                        .toStdString());
            numero += FormataNumeroFigura(fabrica, QStringLiteral("000"));
        }
        return numero;
    } catch (const std::exception& e) {
        qCWarning(lcGerador) << "numeração da caixa:" << e.what();
        // Failure is reported as an empty number, not as an exception, and the job carries on; for
        // notices IdentificaEtiqueta then falls back to the lot, pallet or layout.
        return {};
    }
}

// --- layouts -------------------------------------------------------------------------------------

// The weighing is stored: a server restart must not cost the plant a second copy. Each layout
// fails with ConnectionLost only before its label went out, so trying it again never prints it
// twice; the component reconnects at the first statement of the next try.
bool TGeraEtiquetaTesteira::ImprimeLayoutAguardando(bool secundaria) {
    // Only jobs that report unprinted labels wait for the server; for the others a lost connection
    // is handled as any other failure.
    if (!etiqueta.avisaNaoImpressa) return ImprimeLayout(secundaria);
    // Not started until the first lost connection, and isValid() tells the two states apart. The
    // limit therefore counts from that moment and includes the time spent on the retries. Main and
    // secondary layouts each get their own limit, as each call has its own timer.
    QElapsedTimer espera;
    // Clears the wait notice on each way out, whether the label printed or an exception leaves,
    // but only if a notice could have been shown.
    const auto fim = qScopeGuard([&] {
        if (espera.isValid()) AvisaEspera({});
    });
    for (;;) {
        try {
            return ImprimeLayout(secundaria);
        } catch (const ConnectionLost& erro) {
            if (!espera.isValid()) espera.start();
            const qint64 resta = kEsperaConexaoEtiquetaMs - espera.elapsed();
            // Given up at the module's exit, or the server stayed away.
            if (terminado_ || resta <= 0) throw;
            qCWarning(lcGerador) << "etiqueta aguarda a conexão:" << erro.what();
            // The label is named from what the job already holds. IdentificaEtiqueta may query the
            // database, which is exactly what is not answering here.
            const QString& aviso = etiqueta.numeroCaixaAviso;
            const QString caixa =
                !aviso.trimmed().isEmpty() ? aviso
                : !NumeroCaixaIsento(etiqueta.numeroCaixa) && !etiqueta.numeroCaixa.isEmpty()
                    ? etiqueta.numeroCaixa
                    : U_GeraEtiquetaProducao::tr("lote %1").arg(
                          VarianteParaTexto(etiqueta.idLoteEntrada));
            // The remaining time is rounded up to whole seconds: 4200 ms shows 5, 4000 ms shows 4,
            // and the last millisecond still shows 1 instead of 0.
            AvisaEspera(U_GeraEtiquetaProducao::tr(
                            "A conexão com o banco de dados caiu. A etiqueta %1, já gravada, "
                            "aguarda o servidor para ser impressa (até %2 s).")
                            .arg(caixa)
                            .arg((resta + 999) / 1000));
            // Waits about one second between tries, in steps of 100 ms so that a stop request is
            // noticed quickly.
            for (int i = 0; i < 10 && !terminado_; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
}

// An empty text means "remove the notice". With no hook there is nothing to remove, so only real
// notices go to the log.
void TGeraEtiquetaTesteira::AvisaEspera(const QString& texto) {
    TAvisoEsperaEtiqueta aviso;
    {
        std::lock_guard trava(travaExibe);
        aviso = avisoEspera;
    }
    if (!aviso) {
        if (!texto.isEmpty()) qCWarning(lcGerador).noquote() << texto;
        return;
    }
    naTela([&] { aviso(texto); });
}

// Prints one of the job's two layouts: reads the layout's header, then chooses the template path
// or the field path. False means the failure was already shown to the operator; exceptions are
// left for a lost connection worth retrying, a header that cannot be read or a layout that does
// not exist.
bool TGeraEtiquetaTesteira::ImprimeLayout(bool secundaria) {
    // The id is a floating-point number, so its whole part decides: 0, 0.9 and negative values
    // mean no secondary layout, 1 and above mean there is one. Returning true leaves
    // etiquetaImpressa with the main layout's result.
    const bool semSecundaria = std::trunc(etiqueta.idLayoutImpressaoSecundaria) < 1;
    if (secundaria && semSecundaria) return true;
    const double idLayout =
        secundaria ? etiqueta.idLayoutImpressaoSecundaria : etiqueta.idLayoutImpressao;

    TQuery cabecalho(dataBaseNameThread, kSqlCabecalhoLayout);
    cabecalho.bind(QStringLiteral("ID_LAYOUT"), FieldType::Float, idLayout)
        .bind(QStringLiteral("estacao"), FieldType::Text, NomeEstacao());
    cabecalho.open();
    if (cabecalho.isEmpty()) {
        ExibeMensagemSincronizada(
            U_GeraEtiquetaProducao::tr("Verifique a existência do Layout Informado(%1)!")
                .arg(NumeroParaTexto(idLayout)),
            20, true);
        // Not a std::exception, so it passes the handlers for ordinary failures and reaches the
        // one in Execute that stays silent. The message above is thus the only one, and no further
        // copy repeats it.
        throw FimDoJob{};
    }
    const QString sql = cabecalho.field(QStringLiteral("SQL")).asString();
    const QString descricao = cabecalho.field(QStringLiteral("DESCRICAO")).asString();
    const double ativo = cabecalho.field(QStringLiteral("ATIVO")).asFloat();
    // Exactly 1 selects the template path; a null was already turned into 0 by the query.
    const bool modelo = cabecalho.field(QStringLiteral("NOVO_LAYOUT")).asFloat() == 1.0;
    // Built while the header row is still current, before close(). The empty resolution keeps the
    // workstation's own, which came with the same row.
    const TModeloEtiqueta layout = ModeloDaLinha(cabecalho, idLayout, QString());
    cabecalho.close();

    const bool resultado =
        modelo ? ImprimeLayoutModelo(layout) : ImprimeLayoutCampos(idLayout, descricao, sql, ativo);
    etiquetaImpressa = resultado;
    return resultado;
}

// Works in two stages with different failure rules. Filling the templates touches only the
// database, so a lost connection there may be passed on and retried. Once sending has begun, each
// failure becomes false.
bool TGeraEtiquetaTesteira::ImprimeLayoutModelo(const TModeloEtiqueta& layout) {
    TEtiquetasZPL etiquetas;
    try {
        const auto lista = ParametrosDoJob(etiqueta, ParseSql(layout.sql).names,
                                           TTipoLayout::Modelo, dataBaseNameThread);
        etiquetas =
            MontaEtiquetasZPL(*lista, etiqueta.sqlFixaImpressao, layout, dataBaseNameThread);
    } catch (const ConnectionLost& erro) {
        // Nothing went out: a job of a stored weighing waits for the connection.
        if (etiqueta.avisaNaoImpressa) throw;
        ExibeMensagemSincronizada(QString::fromUtf8(erro.what()), 20, true);
        return false;
    } catch (const std::exception& erro) {
        ExibeMensagemSincronizada(QString::fromUtf8(erro.what()), 20, true);
        return false;
    }
    // A lost connection in this stage must not leave as ConnectionLost: recording the layout's use
    // needs the database after a label has gone out, and ImprimeLayoutAguardando would then print
    // that label again.
    try {
        return EnviaEtiquetasZPL(etiquetas, etiqueta.portaImpressora, layout.idLayout,
                                 dataBaseNameThread);
    } catch (const std::exception& erro) {
        ExibeMensagemSincronizada(QString::fromUtf8(erro.what()), 20, true);
        return false;
    }
}

// Prints a layout described field by field: picks a file name, runs the statements, writes the
// rows, and leaves sending and clean-up to FinalizaLayoutCampos. `gravada` becomes true only after
// the last step, so a failure midway leaves a file that is deleted and not sent.
bool TGeraEtiquetaTesteira::ImprimeLayoutCampos(double idLayout, const QString& descricao,
                                                const QString& sql, double ativo) {
    QString arquivo;
    bool gravada = false;
    // Every failure of the steps below reaches the operator here, once.
    try {
        arquivo = NomeArquivoImpressao(PastaImpressao(), etiqueta.numeroCaixa);
        if (arquivo.isEmpty())
            throw std::runtime_error(
                U_GeraEtiquetaProducao::tr("Nenhum nome livre para o arquivo de impressão.")
                    .toStdString());
        if (ativo == 0) {
            const QString inativo =
                U_GeraEtiquetaProducao::tr(
                    "O Layout Informado(%1) encontra-se inativo! Por favor, verifique!")
                    .arg(NumeroParaTexto(idLayout));
            ExibeMensagemSincronizada(inativo, 20, true);
            throw std::runtime_error(inativo.toStdString());
        }
        const std::optional<ResultSet> linhas = BuscaLinhasCampos(idLayout, sql);
        // No rows is not an exception: BuscaLinhasCampos has already told the operator, and
        // `gravada` stays false.
        if (linhas) {
            GravaArquivoCampos(arquivo, *linhas);
            if (Impressaodll) EnviaTextoImpressora(TextoDireto(*linhas), etiqueta.portaImpressora);
            gravada = true;
        }
    } catch (const std::exception& erro) {
        // A lost connection meets only the statements, before anything went out: a job of a
        // stored weighing waits for it and tries again.
        if (dynamic_cast<const ConnectionLost*>(&erro) && etiqueta.avisaNaoImpressa && !gravada) {
            // This path skips FinalizaLayoutCampos, so it does the same clean-up itself: no file
            // is left behind and the next try starts with the direct-print switch off.
            if (!arquivo.isEmpty() && QFile::exists(arquivo)) QFile::remove(arquivo);
            Impressaodll = false;
            throw;
        }
        ExibeMensagemSincronizada(
            U_GeraEtiquetaProducao::tr(
                "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !") +
                u'\r' + NumeroParaTexto(idLayout) + QStringLiteral(" - ") + descricao +
                QStringLiteral("!\r\r") + QString::fromUtf8(erro.what()),
            9, true);
    }
    return FinalizaLayoutCampos(idLayout, arquivo, gravada);
}

// Runs the layout's statement twice: first as it stands, so that each field definition can be
// turned into a column against its result, then wrapped by MontaComandoCampos with those columns.
// Returns the rows of the second run, or nothing after telling the operator that there were none.
std::optional<ResultSet> TGeraEtiquetaTesteira::BuscaLinhasCampos(double idLayout,
                                                                  const QString& sql) {
    // A fixed statement given by the job takes the place of the layout's, unless it is blank. The
    // parameters are looked up for the statement actually chosen.
    const QString fixa = etiqueta.sqlFixaImpressao.trimmed();
    const QString dados = fixa.isEmpty() ? sql : fixa;
    const auto lista =
        ParametrosDoJob(etiqueta, ParseSql(dados).names, TTipoLayout::Campos, dataBaseNameThread);
    // All values are converted before the first statement runs, and both runs use this same list.
    // The type appears in the error as its ordinal, for instance 6 for floating-point.
    std::vector<Param> parametros;
    for (int i = 0; i < lista->Count(); ++i) {
        const TParametrosEtiqueta* p = lista->Get(i);
        QVariant valor;
        if (!ConverteValorParametro(p->valor, p->tipoDados, valor))
            throw std::runtime_error(
                U_GeraEtiquetaProducao::tr(
                    "Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3")
                    .arg(p->nome, VarianteParaTexto(p->valor))
                    .arg(OrdinalTipoDados(p->tipoDados))
                    .toStdString());
        parametros.push_back({p->nome, p->tipoDados, valor});
    }
    TDatabase& db = DatabaseByName(dataBaseNameThread);
    const ResultSet aberto = db.Execute(dados, parametros);

    TQuery campos(dataBaseNameThread, kSqlCamposLayout);
    campos.bind(QStringLiteral("id_layout_exp"), FieldType::Float, idLayout);
    QStringList colunas;
    for (campos.open(); !campos.eof(); campos.next()) {
        const TCampoLayout campo{campos.field(QStringLiteral("ordem_registro")).value(),
                                 campos.field(QStringLiteral("TIPO")).asString(),
                                 campos.field(QStringLiteral("FORMATO")).asString(),
                                 campos.field(QStringLiteral("TAMANHO")).value(),
                                 campos.field(QStringLiteral("CONTEUDO")).asString(),
                                 campos.field(QStringLiteral("ELIMINA_ESPACO_VAZIO")).value(),
                                 campos.field(QStringLiteral("FIXO")).value()};
        // Impressaodll goes into each call, and its value after the loop decides in
        // ImprimeLayoutCampos between direct text and a written file.
        const QString coluna = MontaColunaCampo(campo, aberto, Impressaodll);
        // Fields that yield a blank column are left out, since an empty entry would not form a
        // valid select list.
        if (!coluna.trimmed().isEmpty()) colunas << coluna;
    }
    campos.close();

    ResultSet linhas = db.Execute(MontaComandoCampos(colunas, dados), parametros);
    // At least one row is guaranteed to the caller when a value is returned.
    if (linhas.rowCount() > 0) return linhas;
    QString texto =
        U_GeraEtiquetaProducao::tr(
            "Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: ")
            .arg(NumeroParaTexto(idLayout));
    // The parameters are listed with the values actually bound, which shows why the statement
    // found nothing.
    for (const Param& p : parametros)
        texto += p.name + QStringLiteral(" = ") + VarianteParaTexto(p.value) + u'\r';
    texto += U_GeraEtiquetaProducao::tr("Total parametros: ") + QString::number(parametros.size());
    ExibeMensagemSincronizada(texto, 20, true);
    return std::nullopt;
}

// Writes the rows in the printer's code page, one line each ending in CR LF. In direct-print mode
// the file is created but stays empty. Any failure throws with the file's own error text, and the
// caller then does not send the file.
void TGeraEtiquetaTesteira::GravaArquivoCampos(const QString& arquivo, const ResultSet& linhas) {
    QFile saida(arquivo);
    const auto falha = [&] { throw std::runtime_error(saida.errorString().toStdString()); };
    // The name was free a moment ago: never write through one that appeared since.
    if (!saida.open(QIODevice::WriteOnly | QIODevice::NewOnly)) falha();
    if (!Impressaodll) {
        for (const QString& linha : LinhasArquivoImpressao(linhas))
            if (saida.write(ParaPaginaCodigo(linha) + "\r\n") < 0) falha();
    }
    // Written bytes may still sit in the buffer: a full disk shows only when they go out.
    if (!saida.flush()) falha();
    saida.close();
    if (saida.error() != QFileDevice::NoError) falha();
}

// Common end of the field path, after success and after reported failures. It records the layout's
// use, sends the file when there is one to send, deletes it and resets the direct-print switch.
bool TGeraEtiquetaTesteira::FinalizaLayoutCampos(double idLayout, const QString& arquivo,
                                                 bool gravada) {
    if (idLayout != 0) {
        // The use count is secondary: failing to record it is logged and does not change the
        // label's result.
        try {
            RegistraUsoLayout(dataBaseNameThread, idLayout);
        } catch (const std::exception& e) {
            qCWarning(lcGerador) << "uso do layout não registrado:" << e.what();
        }
    }
    bool resultado = gravada;
    const bool existe = !arquivo.isEmpty() && QFile::exists(arquivo);
    // In direct mode the text has already gone to the printer, so `gravada` alone is the result.
    // Otherwise the label counts as printed only if the file was also accepted by the port.
    if (!Impressaodll) {
        // A file cut short by a failure never goes out: half a label could spoil the next one.
        const bool enviado =
            gravada && existe && EnviaArquivoPorta(arquivo, etiqueta.portaImpressora) == 0;
        resultado = resultado && enviado;
    }
    if (existe) QFile::remove(arquivo);
    // Reset for the next layout, which shares this member and would otherwise start in direct
    // mode.
    Impressaodll = false;
    return resultado;
}

// --- print files ---------------------------------------------------------------------------------

int TGeraEtiquetaTesteira::EnviaArquivoPorta(const QString& arquivo, const QString& porta) {
    // Reads the print file back, joins its lines and sends them to the port. Returns 0 when
    // nothing failed and 1 otherwise; a missing file gives 1 without a message, the other failures
    // are shown first.
    bool falha = false;
    disparaSomErro = false;
    // Showing a message and marking the failure go together, so the return value cannot disagree
    // with what the operator saw.
    const auto mensagem = [&](const QString& texto) {
        ExibeMensagemSincronizada(texto, 20, true);
        falha = true;
    };
    if (!QFile::exists(arquivo)) return 1;

    QString texto;
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly)) {
        mensagem(U_GeraEtiquetaProducao::tr("Problemas ao acessar o arquivo de impressão \"%1\"!")
                     .arg(arquivo));
    } else {
        const QByteArray conteudo = entrada.readAll();
        if (entrada.error() != QFileDevice::NoError)
            mensagem(U_GeraEtiquetaProducao::tr("Problemas ao ler o arquivo de impressão \"%1\"!")
                         .arg(arquivo));
        // Lines are joined with no separator.
        for (const QByteArray& linha : conteudo.split('\n')) {
            QByteArray l = linha;
            if (l.endsWith('\r')) l.chop(1);
            texto += DePaginaCodigo(l);
        }
    }
    // With no text the port is not even opened; that is a success unless reading had failed.
    if (texto.isEmpty()) return falha ? 1 : 0;

    // This name is compared without regard to case, while TSPRN and PRN below must be written in
    // capitals.
    if (porta.toUpper() == QLatin1String("GENERIC")) {
        if (!EnviaImpressoraWindows(porta, texto))
            mensagem(U_GeraEtiquetaProducao::tr("Problemas ao abrir a porta %1 da impressora !")
                         .arg(porta));
        return falha ? 1 : 0;
    }
    const bool cups = porta == QLatin1String("TSPRN") || porta == QLatin1String("PRN");
    std::unique_ptr<TSaidaImpressora> saida;
    try {
        // Two kinds of output share one interface from here on. The CUPS text output receives
        // UTF-8, a port receives the bytes of the printer's code page.
        saida = cups ? AbreSaidaTextoCups() : AbreSaidaPorta(porta);
    } catch (const ErroSaida&) {
        mensagem(
            U_GeraEtiquetaProducao::tr("Problemas ao abrir a porta %1 da impressora !").arg(porta));
        return 1;
    } catch (const std::exception&) {
        mensagem(MensagemConexaoPorta(porta));
        return 1;
    }
    try {
        saida->Escreve((cups ? texto.toUtf8() : ParaPaginaCodigo(texto)) + "\r\n");
    } catch (const std::exception&) {
        mensagem(U_GeraEtiquetaProducao::tr("Problemas ao enviar dados para a impressora !"));
    }
    // Closing is attempted even after a failed write. A failure that appears only on closing still
    // makes the result 1, so the label is not taken as printed.
    try {
        saida->Fecha();
    } catch (const std::exception&) {
        // A printer that already refused the data fails closing too: the operator hears it once.
        if (!falha)
            mensagem(
                U_GeraEtiquetaProducao::tr("Problemas ao fechar a conexão com a impressora !"));
    }
    return falha ? 1 : 0;
}
