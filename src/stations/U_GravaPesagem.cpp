// Storing a confirmed weighing: the box number, the weighing and its stock lot in one
// transaction, then the stock label.

#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "labels/U_MontagemEtiqueta.h"
#include "stations/U_Estacao.h"
#include "stations/U_EtiquetaEstacao.h"
#include "stations/U_GradeEstacao.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <functional>
#include <stdexcept>

// The exception text of a label job that failed goes here alone; the operator's message names just
// the labels to print again.
Q_LOGGING_CATEGORY(lcGravaPesagem, "pesagem.estacao.gravacao")

namespace {

// Carries the translation context for this file: the free function and the TEstacao methods below
// call tr through it, so their texts are looked up under "U_GravaPesagem". Renaming the struct
// would detach the translations filed under that name.
struct U_GravaPesagem {
    Q_DECLARE_TR_FUNCTIONS(U_GravaPesagem)
};

// The tail of the success line. Each text brings its own " - ", so an unlisted type adds nothing,
// not even a separator. Type 9 keeps a text of its own here, although the weighing is stored as
// type 2.
QString descricaoPeca(int tipoPeca) {
    switch (tipoPeca) {
        case 1:
            return U_GravaPesagem::tr(" - Traseiro");
        case 2:
            return U_GravaPesagem::tr(" - PA");
        case 3:
            return U_GravaPesagem::tr(" - Dianteiro");
        case 9:
            return U_GravaPesagem::tr(" - Traseiro Capote");
        default:
            return {};
    }
}

}  // namespace

// Without processoEtiqueta_ the barcode read is itself the box number and the sequence is ignored,
// so the caller may pass 0. Otherwise the sequence is written in the figure set by the label
// parameters, followed by the plant's number where they ask for it.
QString TEstacao::NumeroCaixaConfirmacao(double sequencia) {
    if (!processoEtiqueta_) return CodBarra;
    const bool temParametro = !Q_ParametroNumeroEtiqueta.isEmpty();
    QString figura =
        temParametro
            ? Q_ParametroNumeroEtiqueta.field(QStringLiteral("FORMATO_NUMERO_CAIXA")).asString()
            : QString();
    // Covers both a parameter query without rows and a row whose figure is blank.
    if (figura.isEmpty()) figura = QStringLiteral("00000000");
    QString numero = FormataNumeroFigura(sequencia, figura);
    if (temParametro &&
        Q_ParametroNumeroEtiqueta.field(QStringLiteral("IMPRIME_EMPRESA")).asInteger() == 1) {
        bool ok = false;
        // toInt answers 0 for a blank or non-numeric code, so without ok the box would carry plant
        // 0 in its number. The exception leaves through grava before its try block, so it reaches
        // grava's caller and nothing has been written.
        const int fabrica = leituraAtual_.codigoFabrica.trimmed().toInt(&ok);
        if (!ok)
            throw std::invalid_argument(U_GravaPesagem::tr("'%1' não é um número inteiro válido")
                                            .arg(leituraAtual_.codigoFabrica)
                                            .toStdString());
        // Joined as text, not added as a number: the plant's digits follow those of the sequence.
        numero += FormataNumeroFigura(fabrica, QStringLiteral("000"));
    }
    return numero;
}

// Step 21: answers the success line (empty when a failure was shown), or nothing when the
// needle point and hind quarter rule refused the piece.
std::optional<QString> TEstacao::grava(double sequencial, TAntecipacao& antecipacao) {
    // Set before NumeroCaixaConfirmacao, which reads the plant code from the current reading.
    leituraAtual_.codigoFabrica = contexto_.Linha(QStringLiteral("CODIGO_FABRICA")).toString();
    // One record serves three later steps: the box number's sequence, the counts for
    // ValidaQuartoTraseiro and the owner's storeroom. A sequence value taken here is not given
    // back if the piece is refused or the write fails, so box numbers may have gaps.
    const TRegistro antes = antesDaGravacao(sequencial);
    leituraAtual_.numeroCaixa =
        NumeroCaixaConfirmacao(antes.valor(QStringLiteral("SEQUENCIAL")).toDouble());
    // Pieces with no slaughter record (id 0) skip the rule, since its counts are kept by carcass
    // and side.
    if (leituraAtual_.idRegistroAbate != 0 &&
        !ValidaQuartoTraseiro(leituraAtual_.tipoPeca, antes)) {
        // The piece stays on the scale: disarmed, an automatic confirmation does not repeat the
        // refusal at every reading until it has been taken off.
        estado_.Nova_Pesagem = false;
        tela_.LiberaConfirmacao(false);
        return std::nullopt;
    }
    const QVariant proprietario = antes.valor(QStringLiteral("ALMOXARIFADO_PROPRIETARIO"));
    // Has to come before valoresPesagem, which takes the storeroom, address and chamber from
    // endereco_. Without an owner's storeroom the one already set stays.
    if (!proprietario.isNull()) endereco_.DefineAlmoxarifado(proprietario.toDouble());
    // Declared outside the try block because the handler for an unknown commit outcome needs the
    // id that Escreve had already answered, and the label needs the lot and language afterwards.
    TPesagemGravada gravada;
    try {
        // Read at every weighing, so a layout's language changed meanwhile is followed; before
        // the transaction, whose BEGIN would drop its answer sent ahead.
        const TValoresPesagem valores =
            valoresPesagem(sequencial, TGravacaoEstacao::IdiomaLayout(id_layout));
        TTransaction transacao(*FindDatabase(kDataBase));
        gravada = TGravacaoEstacao::Escreve(valores);
        transacao.commit();
    } catch (const UniqueViolation&) {
        // Another station stored this piece first.
        tela_.ExibeAlerta(U_GravaPesagem::tr("Esta Etiqueta já foi lida!"), 28);
        // A failure answers an empty string, not nullopt, which is kept for the refused piece.
        return falhaGravacao();
    } catch (const CommitOutcomeUnknown&) {
        // When the weighing is found, control falls out of the handler and goes on as after a
        // normal commit, labels included. Otherwise pesagemGravada has already shown its message.
        if (!pesagemGravada(gravada.idQuarteio)) return falhaGravacao();
    } catch (const std::exception& e) {
        QString texto = QString::fromUtf8(e.what());
        // Turning the error into an operator's text may itself throw; the raw text is then shown,
        // and the failure is still reported.
        try {
            texto = MensagemPacote(texto);
        } catch (...) {
        }
        tela_.ExibeMensagemPadrao(texto, 12, true);
        return falhaGravacao();
    }
    // Placed after the commit so that the grids' statements see the new weighing, and before the
    // labels so that their answers can be on the way while the jobs are prepared.
    antecipaDepoisDaGravacao(antecipacao);
    // The guard is told type 2 for a type 9 piece, the same folding valoresPesagem applies to the
    // stored row, so both speak of the same piece.
    guarda_.PecaGravada(leituraAtual_.idRegistroAbate, leituraAtual_.banda,
                        leituraAtual_.tipoPeca == 9 ? 2 : leituraAtual_.tipoPeca,
                        estado_.pesoLiquido);
    // The jobs go once the rows are committed: a label is never printed for a weighing that
    // was rolled back. A hook rack's first piece may bring the rack's label first.
    const bool porGancheira = perfil_.ganchos.palletPorGancheira;
    // The rack is asked before PecaGravada tells it of this piece, as valoresPesagem did for
    // inserePallet. Asked after that call, the answer might no longer be about the piece just
    // stored.
    const bool etiquetaPallet =
        porGancheira && perfil_.confirmacao.etiquetaGancheira && gancheira_.IniciandoNovoPallet() &&
        contexto_.Parametro(QStringLiteral("IMPRIMIR_ETQ_GANCHEIRA_PALLET")).toInt() == 1;
    if (porGancheira) gancheira_.PecaGravada();
    // A failure while a job is prepared (its parameters, its layout) leaves the weighing stored:
    // the station goes on, and the operator is told which label to print again.
    QStringList naoImpressas;
    // Each job is guarded by itself, so a pallet label that fails does not keep the stock label
    // from being tried. Both names end up in one message.
    const auto prepara = [&](const QString& etiqueta, const std::function<void()>& job) {
        try {
            job();
        } catch (const std::exception& e) {
            qCWarning(lcGravaPesagem) << "job de etiqueta:" << e.what();
            naoImpressas << etiqueta;
        }
    };
    if (etiquetaPallet)
        prepara(U_GravaPesagem::tr("pallet %1").arg(NumeroParaTexto(gancheira_.Pallet())),
                [&] { ImprimeEtiquetaPallet(gancheira_.Pallet()); });
    // Also decides the answer at the end: the success line is given just where no stock label was
    // due.
    const bool etiquetaEstoque =
        processoEtiqueta_ || (processoEtiquetaProduto_ && produto_.ImprimeEtiqueta());
    if (etiquetaEstoque)
        prepara(leituraAtual_.numeroCaixa, [&] {
            // Built here and not through the member Imprime_Etiquetas, which offers no way to pass
            // on layoutVerificado_.
            TEstacaoEtiqueta etiqueta = EstacaoEtiqueta(leituraAtual_.numeroCaixa);
            etiqueta.layoutAtivoConhecido = layoutVerificado_;
            ::Imprime_Etiquetas(etiqueta, gravada.idLote, gravada.idIdioma, 0, 0);
        });
    if (!naoImpressas.isEmpty())
        tela_.ExibeMensagemPadrao(TextoEtiquetaNaoImpressa(naoImpressas), 20, true);
    // With a stock label due the answer is empty, as it is after a failure, and stays so even if
    // the label's job failed. What marks a failed write is estado_.erro, set in falhaGravacao.
    return etiquetaEstoque ? QString() : linhaSucesso();
}

// The temporary TGradesEstacao serves to build bound copies of the grid statements; the copies
// belong to the vector, so they outlive it. Consultas leaves out the empty statements: the
// quarter's grid gives one, the hook rack's two and the smaller cut's three. With the production
// parameters added, 2, 3 or 4 queries are sent together.
void TEstacao::antecipaDepoisDaGravacao(TAntecipacao& antecipacao) {
    std::vector<std::unique_ptr<TQuery>> consultas = TGradesEstacao(perfil_.grade).Consultas(*this);
    consultas.push_back(ConsultaParametrosProducao(contexto_.CodigoEmpresa(), contexto_.gancheira));
    antecipacao.envia(consultas);
}

// The common end of the failed writes in grava, called after the operator has been told. The error
// mark is set before the reading is cleared.
std::optional<QString> TEstacao::falhaGravacao() {
    estado_.erro = true;
    LimpaLeitura(true);
    return QString();
}

// A commit whose outcome is unknown: the station looks before it says anything.
bool TEstacao::pesagemGravada(double idQuarteio) {
    // The lookup may throw too, as the connection has just dropped. That leaves three outcomes:
    // stored, not stored and not known, the last two with different messages because the operator
    // must act differently.
    try {
        if (TGravacaoEstacao::Gravada(idQuarteio)) return true;
        tela_.ExibeMensagemPadrao(U_GravaPesagem::tr("A conexão com o banco caiu ao gravar a "
                                                     "pesagem, que não foi gravada. Pese a peça "
                                                     "novamente."),
                                  18, true);
    } catch (const std::exception&) {
        tela_.ExibeMensagemPadrao(
            U_GravaPesagem::tr("A conexão com o banco caiu ao gravar a pesagem e não foi possível "
                               "saber se ela foi gravada. Leia a etiqueta novamente: se a pesagem "
                               "estiver gravada, a estação avisará."),
            18, true);
    }
    // Means "not stored" or "could not be told"; grava ends the reading as a failure in both
    // cases.
    return false;
}

TRegistro TEstacao::antesDaGravacao(double sequencial) {
    // A slaughter record id of 0 means that the piece belongs to no known carcass.
    const bool carcaca = leituraAtual_.idRegistroAbate != 0;
    const bool pontaDeAgulha = leituraAtual_.tipoPeca == 2 || leituraAtual_.tipoPeca == 9;
    // The product is asked last, and just for a carcass piece that is not a needle point already
    // by its type.
    const bool contaPontas = carcaca && !pontaDeAgulha && quartoTraseiro(sequencial);
    // Neither a number to take nor a carcass to count: the trip to the server is saved. The empty
    // record does no harm, since NumeroCaixaConfirmacao then uses the barcode and the rule on
    // quarters is skipped.
    if (!processoEtiqueta_ && !carcaca) return {};
    TRegistro linha = TGravacaoEstacao::AntesDaGravacao(
        processoEtiqueta_,
        carcaca ? QVariant::fromValue(leituraAtual_.idRegistroAbate) : QVariant(),
        leituraAtual_.banda);
    // Each count only where the needle point and hind quarter rule looks at it.
    if (!(carcaca && pontaDeAgulha)) linha.define(QStringLiteral("TRASEIROS"), QVariant());
    // Example for a carcass: type 2 or 9 keeps TRASEIROS and loses PONTAS; type 1 with a hind
    // quarter product keeps PONTAS and loses TRASEIROS; type 3 with a product that is no hind
    // quarter loses both.
    if (!contaPontas) linha.define(QStringLiteral("PONTAS"), QVariant());
    return linha;
}

// Gathers in one value all that the write binds, so Escreve needs nothing from the station. Ids
// that are 0 when absent pass through NuloSeZero and are stored as null. It runs before the
// transaction opens, and after the box number and the storeroom are settled.
TValoresPesagem TEstacao::valoresPesagem(double sequencial, double idIdioma) {
    const TRegrasConfirmacao& regras = perfil_.confirmacao;
    // Type 9 is stored as 2. After that, types 1 to 3 are kept and others become null: 9 gives 2,
    // 3 gives 3, 0 gives null.
    const int tipoPeca = leituraAtual_.tipoPeca == 9 ? 2 : leituraAtual_.tipoPeca;
    const QVariant movimentacao = produto_.Campo(QStringLiteral("FORMA_MOVIMENTACAO")).value();
    const bool porGancheira = perfil_.ganchos.palletPorGancheira;
    // Read once for two uses: the lot always receives it, the pallet just where the profile's
    // palletComCamara says so.
    const QVariant camara = endereco_.Camara();
    // The designated initializers must follow the order in which TValoresPesagem declares its
    // fields; a new field goes in at its declared place.
    return {
        .origem = QString(regras.origem),
        .inserePallet = porGancheira && gancheira_.IniciandoNovoPallet(),
        .idPallet = porGancheira ? QVariant(gancheira_.Pallet()) : QVariant(),
        .situacaoPallet = QString(regras.situacaoPallet),
        .desmontarAutomatico =
            regras.desmontaSempre
                ? QVariant(1)
                : contexto_.Parametro(QStringLiteral("DESMONTAR_GANCHEIRA_AUTOMATIC")),
        // A product that moves no stock (or says nothing) gets no lot, unless the station says so.
        .gravaLote = regras.loteSempre ||
                     (!movimentacao.isNull() && movimentacao.toString() != QStringLiteral("S")),
        .codigoAlmoxarifado = endereco_.CodigoAlmoxarifado(),
        .idEndereco = endereco_.IdEndereco(),
        .camara = camara,
        .camaraPallet = regras.palletComCamara ? camara : QVariant(),
        .sequencialProduto = sequencial,
        .idCarcacaPesagem = NuloSeZero(leituraAtual_.idCarcacaPesagem),
        // On the list's day at the workstation's time, or the server's clock read by the write
        // itself, in the workstation's local time (null here).
        .data = regras.dataDoMovimento
                    ? QVariant(QDateTime(DataMovimentoAbertura, QTime::currentTime()))
                    : QVariant(),
        .deslocamentoUtc = QDateTime::currentDateTime().offsetFromUtc(),
        .peso = estado_.pesoLiquido,
        .tara = produto_.Tara(),
        .idLinhaProducao = leituraAtual_.idLinhaProducao,
        .tipoPeca = tipoPeca >= 1 && tipoPeca <= 3 ? QVariant(tipoPeca) : QVariant(),
        .idRegistroAbate = NuloSeZero(leituraAtual_.idRegistroAbate),
        .banda = NuloSeZero(leituraAtual_.banda),
        .historicoEstoque = leituraAtual_.historicoEstoque.isEmpty()
                                ? QVariant()
                                : QVariant(leituraAtual_.historicoEstoque),
        .nomeTerminal = nomeTerminal,
        .idTabelaPcp = NuloSeZero(OrdemProducao()),
        .idTabelaPcpPesagem = regras.ordemNaPesagem ? NuloSeZero(OrdemProducao()) : QVariant(),
        .numeroCaixa = leituraAtual_.numeroCaixa,
        .tipoMovimento = tipo_movimento_entrada,
        .especieMovimento = especie_movimento,
        .dataValidade = DataValidade(),
        .taraTotal = produto_.TaraTotal(),
        .taraEmbalagem = produto_.TaraEmbalagem(),
        .taraCaixa = produto_.TaraCaixa(),
        .idIdioma = NuloSeZero(idIdioma),
        .dataAbate = leituraAtual_.dataAbate.isNull() ? QVariant()
                                                      : QVariant(leituraAtual_.dataAbate.toDate()),
        .codigoSif = Q_ParametroNumeroEtiqueta.isEmpty()
                         ? QVariant()
                         : Q_ParametroNumeroEtiqueta.field(QStringLiteral("SIF")).value(),
        .idParametroLote = NuloSeZero(id_parametro_lote),
        .idItemTabelaPcp = NuloSeZero(id_item_tabela_pcp),
        .usuarioLiberacao =
            guarda_.Aprovador().isEmpty() ? QVariant() : QVariant(guarda_.Aprovador()),
    };
}

// From the slaughter date when the carcass has one, else from the station's opening; plus the
// product's shelf life.
QDate TEstacao::DataValidade() const {
    // A slaughter date of 10 March with 30 days of validity gives 9 April.
    QDate dia = leituraAtual_.dataAbate.isNull() ? leituraAtual_.dataAbertura.date()
                                                 : leituraAtual_.dataAbate.toDate();
    // Zero or a negative number of days leaves the starting date as it is.
    if (leituraAtual_.diasValidade >= 1) dia = dia.addDays(leituraAtual_.diasValidade);
    return dia;
}

QString TEstacao::linhaSucesso() const {
    const QString id = tela_.TextoID();
    // The screen's ID replaces the box number when it differs from it and starts with R; in other
    // cases the stored number is shown.
    const QString etiqueta =
        id != leituraAtual_.numeroCaixa && id.startsWith(u'R') ? id : leituraAtual_.numeroCaixa;
    // Side 1 reads as A and any other value, 0 included, as B. The texts go in through a single
    // arg call, so a "%" followed by a digit inside a label is not taken for a placeholder.
    return U_GravaPesagem::tr("Etiqueta : %1. Banda: %2%3. Peso Liquido: %4, Gravada com Sucesso")
        .arg(etiqueta, leituraAtual_.banda == 1 ? QStringLiteral("A") : QStringLiteral("B"),
             descricaoPeca(leituraAtual_.tipoPeca), FormataNumero(estado_.pesoLiquido, 2, false));
}

// Adds the station's side to the free function of the same name; the leading :: keeps the call
// from coming back to this method.
bool TEstacao::Imprime_Etiquetas(double p_id_lote_entrada, double p_id_idioma, double p_setar2Via,
                                 double p_idMotivo2Via, const QString& numeroCaixa) {
    return ::Imprime_Etiquetas(EstacaoEtiqueta(numeroCaixa), p_id_lote_entrada, p_id_idioma,
                               p_setar2Via, p_idMotivo2Via);
}

bool TEstacao::ImprimeEtiquetaPallet(double pallet) {
    return ::ImprimeEtiquetaPallet(EstacaoEtiqueta(), pallet);
}

// Hands the label code its view of the station. The callbacks capture this and read the screen,
// the parameters and the scale when they are called, so the result must not outlive the station.
TEstacaoEtiqueta TEstacao::EstacaoEtiqueta(const QString& numeroCaixa) {
    TEstacaoEtiqueta e;
    e.tipo = perfil_.tipo;
    e.reabreParametros = [this](const QVariant& empresa) {
        // The parameters are read again first, so that the four values below come from the company
        // asked for and not from what was loaded before.
        contexto_.ReleParametros(empresa.toInt());
        const auto valor = [this](const char* coluna) {
            return contexto_.Parametro(QString::fromLatin1(coluna));
        };
        return TParametrosEtiquetaEstacao{
            .layoutQuarteio = valor("LAYOUT_QUARTEIO"),
            .ativoQuarteio = valor("ATIVO_QUARTEIO"),
            .layoutGancheira = valor("LAYOUT_GANCHEIRA"),
            .ativoGancheira = valor("ATIVO_GANCHEIRA"),
        };
    };
    e.codigoEmpresaLinha = contexto_.CodigoEmpresa();
    e.portaImpressora = [this] { return tela_.PortaImpressora(); };
    e.valorLinhaAtual = [this](const QString& coluna) { return tela_.ValorLinhaGrade(coluna); };
    e.limpaBuffersBalanca = [this] {
        // The link may be absent or closed; the packet buffer is then left untouched.
        TLigacaoDispositivo* balanca = dispositivos_.LigacaoBalanca();
        if (balanca && balanca->Aberta()) dispositivos_.ComDataPacketBalanca.Limpa();
    };
    e.alerta = [this](const QString& texto, int tamanho) { tela_.ExibeAlerta(texto, tamanho); };
    e.nomeEstacao = nomeTerminal;
    e.numeroCaixaConhecido = numeroCaixa;
    return e;
}
