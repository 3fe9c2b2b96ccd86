/*
 * Fixes the rules by which the three kinds of weighing station differ, as one constant profile for
 * each kind. EstacaoDaLinha turns a production line's row into a station kind, PerfilEstacao turns
 * the kind into its profile, and TEstacao reads fields such as campoOrdem and
 * confirmacao.origemOrdem from it where behaviour differs. The hook-rack and smaller-cut profiles
 * are assembled from shared sets and small builder functions, so a change to a shared set reaches
 * both stations. The profiles are built once, in order of definition, which is why the shared sets
 * stand above them.
 */
#include "stations/U_PerfilEstacao.h"

#include <QCoreApplication>

namespace {

// The hook-rack and smaller-cut stations: their own origin's weighings of the line and order,
// any product's order, the order's second part on a new line; the station blocks its readings
// around the dialog. todos: the last weighing reversed is anyone's (else the user's own);
// daOrdem: the last label is the order's.
TRegrasEstorno EstornoGancheira(bool todos, bool daOrdem) {
    // Both stations take all these rules alike except the two parameters: the hook rack passes
    // true and false, the smaller cuts false and true. The origins come from OrigensGancheira
    // rather than a literal, so they follow the origins the two confirmations record.
    // QT_TRANSLATE_NOOP only marks the text and leaves it untranslated here. The code that shows
    // it must translate it under the same context, "U_EstornoEstacao", and fill %1, %2 and %3 with
    // the order, the label's own order and its day.
    return {
        .origensForaUltimaPesagem = {},
        .origemIgnoradaUltimoPeso = {},
        .origemRecusada = {},
        .origensDaOrdem = OrigensGancheira(),
        .origemForaUltimaEtiqueta = {},
        .ordemSoMovimentaEstoque = false,
        .textoOrdem = QT_TRANSLATE_NOOP("U_EstornoEstacao",
                                        "Não foi possível estornar! Etiqueta não foi produzida na "
                                        "OP %1, \rpertence a OP %2 do dia %3"),
        .bloqueiaLeituras = false,
        .daOrdemELinha = true,
        .ultimaDeTodos = todos,
        .ultimaEtiquetaDaOrigem = true,
        .ultimaEtiquetaDaOrdem = daOrdem,
        .configurarSoNoLeitor = true,
        .f3PesquisaMotivo = true,
    };
}

// The hook-rack stations' product choice.
const TRegrasProduto kProdutoGancheira{
    .textoNaoEncontrado = QT_TRANSLATE_NOOP("U_Estacao", "Produto não Encontrado!"),
    .naoEncontradoRecomeca = true,
    .pesquisaExigeEtiqueta = true,
    .qualquerItemDaOrdem = false,
    .taraSoComProdutoEditavel = true,
    .soMovimentaEstoque = true,
    .saidaExigeEtiqueta = true,
};

// The hook-rack stations' opening: their hook-rack layout, active by the parameters' flag.
const TRegrasAbertura kAberturaGancheira{
    .colunaLayout = QStringLiteral("LAYOUT_GANCHEIRA"),
    .colunaAtivo = QStringLiteral("ATIVO_GANCHEIRA"),
    .textoSemLayout = QT_TRANSLATE_NOOP("U_Estacao",
                                        "É necessário configurar o Layout de Etiqueta da "
                                        "Gancheira no Cadastro de Parâmetros de Produção! "),
    .textoSemOrdem = QT_TRANSLATE_NOOP("TF_PesagemGancheira",
                                       "Não é possível iniciar a pesagem! \rNão existe Ordem de "
                                       "Produção Tendal ativa  para a linha %1 !"),
    .minimoBaixoInterrompe = true,
    .detectaBalanca = true,
    .enderecosDeQualquerCamara = false,
};

// The smaller cuts' opening: the hook rack's, with addresses of any cold room and the scale
// where it is configured.
const TRegrasAbertura kAberturaCorteMenor{
    .colunaLayout = kAberturaGancheira.colunaLayout,
    .colunaAtivo = kAberturaGancheira.colunaAtivo,
    .textoSemLayout = kAberturaGancheira.textoSemLayout,
    .textoSemOrdem = QT_TRANSLATE_NOOP("TF_PesagemGancheira",
                                       "Não é possível iniciar a pesagem! \rNão existe Ordem de "
                                       "Produção Desossa ativa  para a linha %1 !"),
    .minimoBaixoInterrompe = true,
    .detectaBalanca = false,
    .enderecosDeQualquerCamara = true,
};

// The hook-rack stations' confirmation: pieces go onto pallets, each with its lot.
constexpr TRegrasConfirmacao ConfirmacaoGancheira() {
    // This set is also the base that ConfirmacaoCorteMenor copies, so a value changed here reaches
    // the smaller cuts too unless that function assigns the field. The origin 'G' is read back by
    // OrigensGancheira, but kQuarteio's reversal rules spell it out by hand in three places, and
    // those must change with it. Designated initializers must keep the order in which the struct
    // declares its fields, or the code does not compile.
    return {
        .origem = u'G',
        .limpaErro = false,
        .origemOrdem = u'T',
        .recusaExigeNovaEtiqueta = true,
        .temporizadorMensagem = true,
        .verificaQuantidadeOP = false,
        .layoutSoComEtiqueta = false,
        .verificaTextoEndereco = true,
        .limites = TLimitesPeso::AntesDoEndereco,
        .contagemEndereco = TContagemEndereco::PalletsAlocados,
        .sexoPelaProcedenciaFinal = true,
        .loteSempre = true,
        .etiquetaSempre = false,
        .verificaSaldoPecas = false,
        .situacaoPallet = u'C',
        .palletComCamara = true,
        .desmontaSempre = false,
        .etiquetaGancheira = true,
        .ordemNaPesagem = true,
        .dataDoMovimento = false,
    };
}

// The smaller cuts of a deboning line: the hook rack's confirmation without a carcass, for a
// production order of its own, on pallets the pallet assembly allocates later.
constexpr TRegrasConfirmacao ConfirmacaoCorteMenor() {
    // Works on its own copy, so the hook rack's set stays as it is. Five fields are not assigned
    // below and keep the hook rack's values: temporizadorMensagem, sexoPelaProcedenciaFinal and
    // loteSempre stay true, verificaQuantidadeOP and layoutSoComEtiqueta stay false. A field added
    // to TRegrasConfirmacao is inherited in the same way, so decide here whether the smaller cuts
    // need another value.
    TRegrasConfirmacao r = ConfirmacaoGancheira();
    // OrigensGancheira reads this value back, so changing it also changes origensDaOrdem in the
    // reversal rules of both stations.
    r.origem = u'C';
    r.limpaErro = true;
    // TEstacao compares this with the order's ORIGEM column, both in the lookup and when the
    // operator leaves the order field. With 'P', an order of origin 'T' on the same line is not
    // found and is reported as not belonging to the line.
    r.origemOrdem = u'P';
    r.recusaExigeNovaEtiqueta = false;  // no label to read again
    // The address is given for the whole pallet later, when TMontagemPallet::Confirma allocates
    // it, so the address text is not checked at this point.
    r.verificaTextoEndereco = false;
    r.limites = TLimitesPeso::Nenhum;
    // Goes with the later allocation: a pallet weighed here has no address yet, so the hook rack's
    // PalletsAlocados would not describe it.
    r.contagemEndereco = TContagemEndereco::PalletsNaoAlocados;
    // Of the three profiles, this is the only one with etiquetaSempre, verificaSaldoPecas and
    // desmontaSempre set to true.
    r.etiquetaSempre = true;
    r.verificaSaldoPecas = true;
    // Changes together with palletComCamara below: the hook rack pairs 'C' with a chamber, the
    // smaller cuts pair 'E' with none.
    r.situacaoPallet = u'E';
    r.palletComCamara = false;
    r.desmontaSempre = true;
    r.etiquetaGancheira = false;
    // Opposite to both other stations, as is dataDoMovimento below: they have true and false here,
    // the smaller cuts false and true.
    r.ordemNaPesagem = false;
    r.dataDoMovimento = true;
    return r;
}

}  // namespace

// Defined between the two halves of the unnamed namespace because it is not local to it:
// EstornoGancheira calls it further up, before this definition. Inside the namespace it would be a
// different function from the one declared outside.
QString OrigensGancheira() {
    // Joins the text of 'G' and then that of 'C'. It runs while kGancheira and kCorteMenor are
    // being initialized, which works because it calls constexpr functions and reads no constant
    // that might not be built yet.
    return TextoOrigem(ConfirmacaoGancheira().origem) + TextoOrigem(ConfirmacaoCorteMenor().origem);
}

namespace {

// The profile PerfilEstacao falls back to. Empty braces, as for leitura and ganchos, leave those
// rules at their defaults. tiposPecaAceitos and textoTipoRecusado must change together, since the
// message names the accepted types 1, 2 and 3. colunaAtivo is empty here, where
// ativoPorLayoutAtivo is true; the other two stations name a column and have the flag false. Its
// textoSemOrdem has two placeholders, %1 and %2, where theirs has one.
const TPerfilEstacao kQuarteio{
    .tipo = TTipoEstacao::Quarteio,
    .leitura = {},
    .etiqueta =
        {
            .leEtiqueta = true,
            .tiposPecaAceitos = QStringLiteral("123"),
            .textoTipoRecusado = QT_TRANSLATE_NOOP(
                "U_ValidaEtiqueta",
                "\rOperação não permitida! O tipo de carcaça informado está errado! São aceitos "
                "somente os valores: 1, 2 ou 3 (Traseiro, PA ou Dianteiro)!"),
            .textoNaoRastreabilidade =
                QT_TRANSLATE_NOOP("U_ValidaEtiqueta",
                                  "\rOperação não permitida! A Etiqueta Lida \"%1\" não é uma "
                                  "etiqueta de Rastreabilidade válida!"),
            .textoMateriaPrimaForaDaOrdem =
                QT_TRANSLATE_NOOP("U_ValidaEtiqueta",
                                  "\rOperação não permitida! A matéria-prima %1 não está "
                                  "cadastra na \rOP %2!"),
            .textoAbateForaDaOrdem =
                QT_TRANSLATE_NOOP("U_ValidaEtiqueta",
                                  "\rOperação não permitida! A etiqueta lida pertence a "
                                  "\rdata de abate %1 não cadastrada na OP %2\r para o "
                                  "produto %3"),
            .tamanhoPainelRecusas = 18,
            .propoeCandidato = true,
            .tamanhoPainelLerEtiqueta = 0,
            .especieRecusadaEncerra = true,
            .validadeCompleta = false,
            .jaLidaEncerra = true,
            .motivosPorQualquerRegra = false,
            .conferenciaDaEmpresa = true,
            .etiquetaArmaLeituras = false,
        },
    .produto =
        {
            .textoNaoEncontrado =
                QT_TRANSLATE_NOOP("U_Estacao", "Produto não encontrado nesta ordem de produção!"),
            .naoEncontradoRecomeca = false,
            .pesquisaExigeEtiqueta = false,
            .qualquerItemDaOrdem = false,
            .taraSoComProdutoEditavel = false,
            .soMovimentaEstoque = false,
            .saidaExigeEtiqueta = false,
        },
    .impressao =
        {
            .ativoPorLayoutAtivo = true,
            .sufixoInativo = {},
            .colunaNumeroCaixa = QStringLiteral("NUMERO_CAIXA"),
            .imprimePallet = false,
        },
    .confirmacao =
        {
            .origem = u'Q',
            .limpaErro = true,
            .origemOrdem = u'T',
            .recusaExigeNovaEtiqueta = false,
            .temporizadorMensagem = false,
            .verificaQuantidadeOP = true,
            .layoutSoComEtiqueta = true,
            .verificaTextoEndereco = true,
            .limites = TLimitesPeso::DepoisDoEndereco,
            .contagemEndereco = TContagemEndereco::Pecas,
            .sexoPelaProcedenciaFinal = false,
            .loteSempre = false,
            .etiquetaSempre = false,
            .verificaSaldoPecas = false,
            .situacaoPallet = u'C',
            .palletComCamara = true,
            .desmontaSempre = false,
            .etiquetaGancheira = false,
            .ordemNaPesagem = true,
            .dataDoMovimento = false,
        },
    .estorno =
        {
            .origensForaUltimaPesagem = QStringLiteral("DG"),
            .origemIgnoradaUltimoPeso = u'D',
            .origemRecusada = u'G',
            .origensDaOrdem = {},
            .origemForaUltimaEtiqueta = u'G',
            .ordemSoMovimentaEstoque = true,
            .textoOrdem =
                QT_TRANSLATE_NOOP("U_EstornoEstacao",
                                  "Não é possível estornar! Etiqueta não foi produzida na OP "
                                  "%1, pertence a OP %2 do dia %3"),
            .bloqueiaLeituras = true,
            .daOrdemELinha = false,
            .ultimaDeTodos = false,
            .ultimaEtiquetaDaOrigem = false,
            .ultimaEtiquetaDaOrdem = false,
            .configurarSoNoLeitor = false,
            .f3PesquisaMotivo = false,
        },
    .abertura =
        {
            .colunaLayout = QStringLiteral("LAYOUT_QUARTEIO"),
            .colunaAtivo = {},
            .textoSemLayout = QT_TRANSLATE_NOOP("U_Estacao",
                                                "É necessário configurar o Layout de Etiqueta do "
                                                "Quarteio no Cadastro de Parâmetros de Produção! "),
            .textoSemOrdem = QT_TRANSLATE_NOOP("TF_Quarteio",
                                               "Não é possível iniciar a pesagem! \rNão existe "
                                               "Ordem de Produção Tendal ativa  para a linha %1 - "
                                               "%2 !"),
            .minimoBaixoInterrompe = false,
            .detectaBalanca = true,
            .enderecosDeQualquerCamara = false,
        },
    .ganchos = {},
    .campoOrdem = false,
    .guardaCarcaca = true,
    .grade = TTipoGrade::PesagensDaOrdem,
};

// Accepts piece type 2 alone, and its refusal text says so. With campoOrdem false,
// TEstacao::OrdemProducao takes the order from the context and not from the screen. Reading rules
// not named here keep their defaults. EstornoGancheira(true, false) lets the last weighing
// reversed be anyone's and does not tie the last label to the order.
const TPerfilEstacao kGancheira{
    .tipo = TTipoEstacao::Gancheira,
    .leitura =
        {
            .incremento = true,
            .exigeDadosEtiqueta = true,
            .automaticaExigeProduto = true,
        },
    .etiqueta =
        {
            .leEtiqueta = true,
            .tiposPecaAceitos = QStringLiteral("2"),
            .textoTipoRecusado = QT_TRANSLATE_NOOP(
                "U_ValidaEtiqueta",
                "\rOperação não permitida! O tipo de carcaça informado está errado! É aceito "
                "somente o valor: 2 (Ponta de Agulha)!"),
            .textoNaoRastreabilidade =
                QT_TRANSLATE_NOOP("U_ValidaEtiqueta",
                                  "Operação não permitida! A Etiqueta Lida \"%1\" não é uma "
                                  "etiqueta de Rastreabilidade válida!"),
            .textoMateriaPrimaForaDaOrdem =
                QT_TRANSLATE_NOOP("U_ValidaEtiqueta",
                                  "Operação não permitida! A matéria-prima %1\r não está "
                                  "cadastra na OP %2!"),
            .textoAbateForaDaOrdem =
                QT_TRANSLATE_NOOP("U_ValidaEtiqueta",
                                  "Operação não permitida! A etiqueta lida pertence a data de "
                                  "abate %1\rnão cadastrada na OP %2 para o produto %3"),
            .tamanhoPainelRecusas = 12,
            .propoeCandidato = false,
            .tamanhoPainelLerEtiqueta = 12,
            .especieRecusadaEncerra = false,
            .validadeCompleta = true,
            .jaLidaEncerra = false,
            .motivosPorQualquerRegra = true,
            .conferenciaDaEmpresa = false,
            .etiquetaArmaLeituras = true,
        },
    .produto = kProdutoGancheira,
    .impressao =
        {
            .ativoPorLayoutAtivo = false,
            .sufixoInativo = QStringLiteral(" "),
            .colunaNumeroCaixa = QStringLiteral("etiqueta"),
            .imprimePallet = true,
        },
    .confirmacao = ConfirmacaoGancheira(),
    .estorno = EstornoGancheira(true, false),
    .abertura = kAberturaGancheira,
    .ganchos =
        {
            .palletPorGancheira = true,
            .limpezaMantemPesagem = true,
            .continuaUltimoPallet = true,
            .liberaMantemProduto = false,
            .pecaAvulsa = false,
        },
    .campoOrdem = false,
    .guardaCarcaca = true,
    .grade = TTipoGrade::PalletsDoTerminal,
};

// No carcass label is read here, so the four refusal texts are null and no piece type is listed;
// setting leEtiqueta to true means supplying all five. With campoOrdem true, OrdemProducao reads
// the order from the screen's field, and gives 0 when that holds no integer.
// EstornoGancheira(false, true) limits the last weighing reversed to the user's own and the last
// label to the order's.
const TPerfilEstacao kCorteMenor{
    .tipo = TTipoEstacao::CorteMenor,
    .leitura =
        {
            .incremento = true,
            .mensagemForaEstorno = true,
            .textoForaEstorno = QT_TRANSLATE_NOOP("U_RotinaBalanca", "Aguardando Pesagem"),
        },
    .etiqueta =
        {
            .leEtiqueta = false,
            .tiposPecaAceitos = {},
            .textoTipoRecusado = nullptr,
            .textoNaoRastreabilidade = nullptr,
            .textoMateriaPrimaForaDaOrdem = nullptr,
            .textoAbateForaDaOrdem = nullptr,
            .tamanhoPainelRecusas = 12,
            .propoeCandidato = false,
            .tamanhoPainelLerEtiqueta = 12,
            .especieRecusadaEncerra = false,
            .validadeCompleta = true,
            .jaLidaEncerra = false,
            .motivosPorQualquerRegra = true,
            .conferenciaDaEmpresa = false,
            .etiquetaArmaLeituras = true,
        },
    .produto =
        {
            .textoNaoEncontrado = QT_TRANSLATE_NOOP("U_Estacao", "Produto não Encontrado!"),
            .naoEncontradoRecomeca = false,
            .pesquisaExigeEtiqueta = false,
            .qualquerItemDaOrdem = true,
            .taraSoComProdutoEditavel = false,
            .soMovimentaEstoque = true,
            .saidaExigeEtiqueta = false,
        },
    .impressao =
        {
            .ativoPorLayoutAtivo = false,
            .sufixoInativo = QStringLiteral(" "),
            .colunaNumeroCaixa = QStringLiteral("NUMERO_CAIXA"),
            .imprimePallet = true,
        },
    .confirmacao = ConfirmacaoCorteMenor(),
    .estorno = EstornoGancheira(false, true),
    .abertura = kAberturaCorteMenor,
    .ganchos =
        {
            .palletPorGancheira = true,
            .limpezaMantemPesagem = true,
            .continuaUltimoPallet = false,
            .liberaMantemProduto = true,
            .pecaAvulsa = true,
        },
    .campoOrdem = true,
    .guardaCarcaca = false,
    .grade = TTipoGrade::PalletsDaOrdem,
};

}  // namespace

// Returns a reference to a constant that lives until the program ends, so callers may keep it
// without copying. It must not be called from another source file's static initializer, because
// the profiles may not be built by then.
const TPerfilEstacao& PerfilEstacao(TTipoEstacao tipo) {
    switch (tipo) {
        case TTipoEstacao::Gancheira:
            return kGancheira;
        case TTipoEstacao::CorteMenor:
            return kCorteMenor;
        case TTipoEstacao::Quarteio:
            // Leaves the switch for the return below. Without a default label, a compiler that
            // warns about unhandled enumerators can point here when a station kind is added.
            break;
    }
    // Also reached by a value outside the three enumerators, so the function has a profile to
    // return in every case.
    return kQuarteio;
}

// The flag is tested first: when it is false the answer is Quarteio whatever the line holds, and
// the row is not read.
TTipoEstacao EstacaoDaLinha(const TRegistro& linha, bool gancheira) {
    if (!gancheira) return TTipoEstacao::Quarteio;
    // The comparison is exact and case-sensitive: "T" gives the hook rack, while "t", an empty
    // text or any other value gives the smaller cuts. A new process type would therefore become
    // CorteMenor without notice.
    return linha.valor(QStringLiteral("TIPO_PROCESSO")).toString() == QStringLiteral("T")
               ? TTipoEstacao::Gancheira
               : TTipoEstacao::CorteMenor;
}
