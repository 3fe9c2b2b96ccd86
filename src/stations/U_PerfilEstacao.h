#pragma once
// The three weighing stations are one machine with three profiles. A profile names, field by
// field, how its station differs: the scale routine's variant, the label-code rules, the label
// jobs and the confirmation. Everything else is shared.

#include "core/Query.h"
#include "stations/U_LeituraGenerica.h"

#include <QString>

enum class TTipoEstacao {
    Quarteio,    // TF_QuarteioDetalhe
    Gancheira,   // TF_PesagemGancheiraDetalhe
    CorteMenor,  // TF_PesagemGancheiraDetalheCorteMenor
};

// How the traceability label is read and checked. Texts are untranslated, context
// "U_ValidaEtiqueta".
struct TRegrasEtiqueta {
    bool leEtiqueta = true;  // the smaller-cut station reads no carcass labels
    // Piece types (position 16) the station weighs, and the refusal of any other.
    QString tiposPecaAceitos;
    const char* textoTipoRecusado = nullptr;
    // Not a traceability label: %1 the code.
    const char* textoNaoRastreabilidade = nullptr;
    // The carcass's raw material is no material of the order (%1 material, %2 order), or its
    // slaughter day is not the order's (%1 day, %2 order, %3 material).
    const char* textoMateriaPrimaForaDaOrdem = nullptr;
    const char* textoAbateForaDaOrdem = nullptr;
    // Panel size of the reading-time refusals but the first and the order's (those use 18).
    int tamanhoPainelRecusas = 18;
    // A new piece type or species empties the product, and the order's one candidate product
    // for the piece is proposed.
    bool propoeCandidato = true;
    // Confirmation time: panel size of the line and species refusals (0 = the dialog's own),
    // whether the species refusal ends the check, and whether a 16-character code must also
    // start with 'R', carry a piece type 1-3 or have a box number's length to be valid.
    int tamanhoPainelLerEtiqueta = 0;
    bool especieRecusadaEncerra = true;
    bool validadeCompleta = false;
    // Confirmation time: an "already read" piece ends the check (else the carcass, its reasons
    // and the stored weighings are still checked, and every child read is told).
    bool jaLidaEncerra = true;
    // The disqualification rule 1 applies for any non-zero setting (else for 1 only).
    bool motivosPorQualquerRegra = false;
    // Conference rule 2 counts only the company's carcasses of the chamber opening.
    bool conferenciaDaEmpresa = true;
    // A label read or typed arms the readings and has the product checked again (the pieces
    // hang one after the other, the label comes with each).
    bool etiquetaArmaLeituras = false;
};

// How the product is chosen. Texts are untranslated, context "U_Estacao".
struct TRegrasProduto {
    const char* textoNaoEncontrado = nullptr;
    // A product not found is also cleared from its field, and the readings stop.
    bool naoEncontradoRecomeca = false;
    // The product search needs the carcass of a read label first.
    bool pesquisaExigeEtiqueta = false;
    // Any item of the order is a product (no family, species or piece type of a carcass), and
    // the piece-traceability decision follows the chosen product's order.
    bool qualquerItemDaOrdem = false;
    // The tare is computed only while the product field is writable.
    bool taraSoComProdutoEditavel = false;
    // Only products that move stock can be chosen (the station always writes a stock lot).
    bool soMovimentaEstoque = false;
    // Leaving the product field does nothing until a label's carcass is read.
    bool saidaExigeEtiqueta = false;
};

// The parts of the label jobs that differ between the stations.
struct TDiferencasEstacao {
    bool ativoPorLayoutAtivo = false;  // active check through LayoutAtivo (else ativo_quarteio)
    QString sufixoInativo;             // appended to the inactive-layout text
    QString colunaNumeroCaixa;         // grid column holding the box number of a second copy
    bool imprimePallet = false;        // has hook-rack labels
};

// Where the weight limits of the order item and product are checked, if at all.
enum class TLimitesPeso { DepoisDoEndereco, AntesDoEndereco, Nenhum };

// What counts against an address's positions: loose pieces (quarter station), allocated
// pallets holding hook-rack weighings (hook rack), or pallets still waiting for their
// allocation (smaller cuts, whose pallets are allocated by the pallet assembly).
enum class TContagemEndereco { Pecas, PalletsAlocados, PalletsNaoAlocados };

// What the confirmation checks and writes differently.
struct TRegrasConfirmacao {
    QChar origem;  // QUARTEIO.ORIGEM of its weighings (bound into the statements)
    // A confirmation starts with the failure flag cleared (else a failed check since the last
    // reading still refuses it).
    bool limpaErro = true;
    QChar origemOrdem = u'T';  // TABELA_PCP.ORIGEM of the order it weighs for
    // A refused confirmation stops the readings until the label is read again.
    bool recusaExigeNovaEtiqueta = false;
    // After a confirmation the waiting message comes back after 5 seconds.
    bool temporizadorMensagem = false;
    bool verificaQuantidadeOP = true;  // the order item's quantity left is checked
    // The station's layout (TRegrasAbertura) is checked only when stock labels are printed.
    bool layoutSoComEtiqueta = true;
    bool verificaTextoEndereco = true;  // "Atenção! Informe o Endereçamento"
    TLimitesPeso limites = TLimitesPeso::DepoisDoEndereco;
    TContagemEndereco contagemEndereco = TContagemEndereco::Pecas;
    // The sex rule follows the record's final destination when it has one.
    bool sexoPelaProcedenciaFinal = false;
    bool loteSempre = false;      // a stock lot even for products that move no stock
    bool etiquetaSempre = false;  // every weighing gets a numbered stock label
    // With piece traceability on, no weighing once the order's input pieces are used up.
    bool verificaSaldoPecas = false;
    // The pallet row a hook rack's first piece writes: its state, whether it carries the
    // address's cold room, and whether it is always taken apart automatically (else as the
    // parameters say); and whether that piece also prints the rack's label (as they say).
    QChar situacaoPallet = u'C';
    bool palletComCamara = true;
    bool desmontaSempre = false;
    bool etiquetaGancheira = true;
    // The weighing row carries the order (the lot always does).
    bool ordemNaPesagem = true;
    // Weighings are dated on the list's movement date at the workstation clock's time, and their
    // expiry counts from that date (else the server's clock, and the slaughter or opening day).
    bool dataDoMovimento = false;
};

// The hook rack: how pieces hang on it and how a station starts its racks.
struct TRegrasGancheira {
    // Pieces hang one after the other on a hook rack on the scale, each rack a pallet: F6
    // starts or continues one, a confirmation needs a started rack, the rack's first piece
    // writes its pallet row, each piece is stored on it and counted in the panel, and the next
    // is weighed against the rack with the last one on it.
    bool palletPorGancheira = false;
    // Clearing a reading keeps the product, the label field, the readings and the panel (the
    // next piece hangs beside the last one); the grids are refreshed only when the product is
    // cleared too, and by the confirmation itself.
    bool limpezaMantemPesagem = false;
    // F6 offers to go on with the last pallet while its rack is still on the scale, and a new
    // rack starts from the tare (else a new pallet only, the scale routine takes the reference).
    bool continuaUltimoPallet = true;
    // Unlocking the inputs keeps the product (code and row; only its description is cleared).
    bool liberaMantemProduto = false;
    // "Gancheira" can be unticked: each piece is then a pallet of its own.
    bool pecaAvulsa = false;
};

// The reversal rules that differ between the stations.
struct TRegrasEstorno {
    // Origins never offered as the user's last weighing (the dialog's "Última Pesagem").
    QString origensForaUltimaPesagem;
    // The origin the reversal's own lookup of the user's last weighing skips (one of
    // origemRecusada it finds is refused).
    QChar origemIgnoradaUltimoPeso;
    // A weighing made at this origin (the hook rack's) is refused here; null: none is.
    QChar origemRecusada;
    // The origins whose weighings of the order and line a profile that keeps to them reverses
    // (daOrdemELinha): both hook-rack stations'.
    QString origensDaOrdem;
    // With ultimaEtiquetaDaOrigem false, "Última Etiqueta" skips this origin's weighings.
    QChar origemForaUltimaEtiqueta;
    // The order check only looks at products that move stock (else at every label).
    bool ordemSoMovimentaEstoque = true;
    // The order refusal (untranslated, context "U_EstornoEstacao"): %1 the list's order, %2 the
    // lot's order, %3 its production date.
    const char* textoOrdem = nullptr;
    // The dialog blocks the scale readings itself (Estorno/Pesando) while it decides.
    bool bloqueiaLeituras = true;
    // The dialog keeps to the station's origin (TRegrasConfirmacao), line and order: labels of
    // that origin and line, the last weighing of the order and line whoever made it, and the
    // weighing reversed being one of the order and line (else the user's own of any line).
    bool daOrdemELinha = false;
    // With daOrdemELinha, the weighing reversed as the last one is the latest of any user (else
    // the current user's latest, which may differ from the one shown).
    bool ultimaDeTodos = false;
    // "Última Etiqueta" counts only the weighings of the station's origin (else any but the
    // hook rack's).
    bool ultimaEtiquetaDaOrigem = false;
    // "Última Etiqueta" is the user's latest of the order weighed (else of the line and the
    // list's day, which another order may have used since).
    bool ultimaEtiquetaDaOrdem = false;
    // "<F8> Con&figurar" is enabled in "Leitor" mode only (else always).
    bool configurarSoNoLeitor = false;
    // The second copy: F3 in the reason field runs the reason search.
    bool f3PesquisaMotivo = false;
};

// What the opening checks differently. Texts are untranslated, context "U_Estacao".
struct TRegrasAbertura {
    // The station's own layout among the parameters, and its active flag there (empty: the
    // layout's own flag through LayoutAtivo).
    QString colunaLayout;
    QString colunaAtivo;
    const char* textoSemLayout = nullptr;
    // The list's refusal of a line without a running order, in the list's own context.
    const char* textoSemOrdem = nullptr;
    // A minimum weight percentage of 0 or less also stops the readings.
    bool minimoBaixoInterrompe = false;
    // The scale's serial port is looked for when it does not answer where configured.
    bool detectaBalanca = true;
    // The addresses offered are those of the production storeroom in any cold room (else in
    // production cold rooms only).
    bool enderecosDeQualquerCamara = false;
};

// The weighing grids below a station's screen (U_GradeEstacao).
enum class TTipoGrade {
    PesagensDaOrdem,    // the line's weighings of the order and day, newest first, a page of them
    PalletsDoTerminal,  // the workstation's pallets of the order and day, and their labels
    PalletsDaOrdem,     // the line's pallets of the order and day, and the order's newest label
};

struct TPerfilEstacao {
    TTipoEstacao tipo;
    TVarianteLeitura leitura;
    TRegrasEtiqueta etiqueta;
    TRegrasProduto produto;
    TDiferencasEstacao impressao;
    TRegrasConfirmacao confirmacao;
    TRegrasEstorno estorno;
    TRegrasAbertura abertura;
    TRegrasGancheira ganchos;
    // The operator keeps or changes the production order in a field of the station (else the
    // list's order holds).
    bool campoOrdem = false;
    // A piece read from a carcass label is checked against its side's hot weight
    // (TGuardaCarcaca); smaller cuts carry no carcass side.
    bool guardaCarcaca = false;
    TTipoGrade grade = TTipoGrade::PesagensDaOrdem;
};

const TPerfilEstacao& PerfilEstacao(TTipoEstacao tipo);
// An origin letter as a statement's value: empty (never a NUL character) for none.
inline QString TextoOrigem(QChar origem) {
    return origem.isNull() ? QString() : QString(origem);
}
// The hook-rack family's weighings (the hook rack's and the smaller cuts' origins): the ones its
// list shows and its reversals look through for the order.
QString OrigensGancheira();
// The station a list opens on a line (its row): the quarter list's is the quarter station; the
// hook-rack list's is the hook rack on hanging-room lines (process type "T"), else the smaller
// cuts. Its profile's order origin is the one of the line's running order.
TTipoEstacao EstacaoDaLinha(const TRegistro& linha, bool gancheira);
