/*
 * Turns the hook-rack weighing screen into one where the production order is typed or searched,
 * with a check box to switch between rack and single-piece work. Key presses, clicks and field
 * changes are turned into calls on estacao(), and the overrides at the end let the order's text,
 * lock and focus be set on this screen. The order field and the check box are the shared state:
 * both must be built before Inicia runs, and FormShow must report the initial mode before work
 * starts.
 */
#include "gancheira/U_PesagemGancheiraDetalheCorteMenor.h"

#include "labels/telas/C_ImpressoraEstacao.h"
#include "screens/Guarda.h"
#include "screens/SaidaCampo.h"
#include "screens/pesquisa/U_Pesquisas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kColunaNumeroCaixa = QStringLiteral("NUMERO_CAIXA");
// "Contendo", third of the lookup's operators.
constexpr int kOperadorContendo = 3;

// The two weight captions are translated in the base class's context, so they share its
// translations. With this class's own tr they would be looked up separately.
TTextosTelaEstacao textosCorteMenor() {
    return {
        .titulo =
            TF_PesagemGancheiraDetalheCorteMenor::tr("Detalhes da Pesagem Gancheira Corte Menor"),
        .secaoImpressora = TF_PesagemGancheiraDetalheCorteMenor::kSecaoImpressora,
        .manualID = {},
        // The weight panel reads as at the hook rack.
        .tara = TF_PesagemGancheiraDetalhe::tr("Tara Gancheira"),
        .liquido = TF_PesagemGancheiraDetalhe::tr("Peso Peça"),
    };
}

}  // namespace

// While the base constructor runs, virtual calls do not reach this class's overrides, so whatever
// needs them waits for Inicia. That call comes last because LiberaProduto, Foco and
// DefineOrdemProducao use the field that montaOrdem creates.
TF_PesagemGancheiraDetalheCorteMenor::TF_PesagemGancheiraDetalheCorteMenor(
    TContextoEstacao& contexto, QWidget* parent)
    : TF_PesagemGancheiraDetalhe(TTipoEstacao::CorteMenor, contexto, textosCorteMenor(), parent) {
    // No carcass label, no pallet counter, no order caption: the order is a field here.
    grpEtiqueta()->hide();
    txtOrdemProducao()->hide();
    lblTerminal()->hide();
    txtTerminal()->hide();
    grpPallet()->hide();
    btnConfirma()->setText(tr("  <F5> - &Confirma"));
    // Set before Inicia; the printer button then no longer stays on when the other label buttons
    // are off.
    impressoraSempre_ = false;
    for (QToolButton* botao :
         {btnUltimaEtiqueta, btnSegundaViaGarrao, btnSegundaVia, btnImpressora, btnEtiquetaPallet})
        botao->setToolTip({});
    montaOrdem();
    Inicia();
}

TF_PesagemGancheiraDetalheCorteMenor::~TF_PesagemGancheiraDetalheCorteMenor() = default;

void TF_PesagemGancheiraDetalheCorteMenor::montaOrdem() {
    lblOrdemProducao()->setText(tr("Ordem Produção <F2>:"));
    edtOrdemProducao_ = new QLineEdit(this);
    edtOrdemProducao_->setObjectName(QStringLiteral("edtOrdemProducao"));
    edtOrdemProducao_->setMaximumWidth(160);
    // The order is a number: nothing else can be typed.
    edtOrdemProducao_->setValidator(new QIntValidator(0, 999999999, edtOrdemProducao_));
    lblOrdemProducao()->setBuddy(edtOrdemProducao_);
    btnOrdemProducao_ = new QToolButton(this);
    btnOrdemProducao_->setObjectName(QStringLiteral("btnOrdemProducao"));
    btnOrdemProducao_->setText(QStringLiteral("..."));
    // Clicking the search button leaves the focus where it is, so the click alone does not make
    // the order field run its exit handling.
    btnOrdemProducao_->setFocusPolicy(Qt::NoFocus);
    auto* ordem = new QHBoxLayout;
    ordem->addWidget(edtOrdemProducao_);
    ordem->addWidget(btnOrdemProducao_);
    ordem->addStretch();
    layoutPesagem()->addLayout(ordem, 0, 1, 1, 2);
    setTabOrder(edtOrdemProducao_, edtProduto());

    // The hook-rack button in a panel of its own, beside the mode.
    auto* painel = new QGroupBox(this);
    painel->setObjectName(QStringLiteral("pnlGancheira"));
    auto* linha = new QHBoxLayout(painel);
    chkGancheira_ = new QCheckBox(tr("Gancheira"), painel);
    chkGancheira_->setObjectName(QStringLiteral("chkGancheira"));
    // A check set from code does not emit clicked, so FormShow has to call chkGancheiraClick
    // itself.
    chkGancheira_->setChecked(true);
    linha->addWidget(chkGancheira_);
    // The inherited button moves here: adding it to this layout makes the panel its parent.
    linha->addWidget(btnGancheira());
    layoutTopoEstacao()->insertWidget(0, painel);

    Conecta(chkGancheira_, &QCheckBox::clicked, this,
            &TF_PesagemGancheiraDetalheCorteMenor::chkGancheiraClick);
    Conecta(btnOrdemProducao_, &QToolButton::clicked, this,
            &TF_PesagemGancheiraDetalheCorteMenor::btnOrdemProducaoClick);
    Conecta(btnAbrirPesagem, &QToolButton::clicked, this,
            &TF_PesagemGancheiraDetalheCorteMenor::depoisAbrirPesagem);
    // A typed character stops the readings until the product is taken.
    Conecta(edtProduto(), &QLineEdit::textEdited, this, [this] { estacao().ProdutoDigitado(); });
    edtOrdemProducao_->installEventFilter(this);
}

// --- lifecycle and keys --------------------------------------------------------------------

void TF_PesagemGancheiraDetalheCorteMenor::FormShow() {
    TF_PesagemGancheiraDetalhe::FormShow();
    chkGancheiraClick();
    // The printer is chosen as the station opens, once it is on screen; the keys then go back
    // to the field that had them.
    if (BotaoVisivel(btnImpressora))
        QTimer::singleShot(0, this, [this] {
            // The call is queued, so the screen may have been hidden by the time it runs.
            if (!isVisible()) return;
            // The dialog runs its own event loop, during which the field could be destroyed;
            // QPointer then reads as null and the focus is left alone.
            const QPointer<QWidget> campo = focusWidget();
            Guarda([this] { impressora()->exec(); });
            activateWindow();
            if (campo) campo->setFocus(Qt::OtherFocusReason);
        });
}

// F2 is consumed here and does not reach the base. With Ctrl it clicks the reversal button first,
// then still moves to the order field.
void TF_PesagemGancheiraDetalheCorteMenor::FormKeyDown(QKeyEvent* key) {
    const bool ctrl = key->modifiers().testFlag(Qt::ControlModifier);
    if (key->key() == Qt::Key_F2) {
        if (ctrl) btnEstorno->click();
        edtOrdemProducao_->setFocus(Qt::ShortcutFocusReason);
        key->accept();
        return;
    }
    // Read before the base handles the key, since that handling may move the focus.
    const bool naOrdem = key->key() == Qt::Key_F3 && focusWidget() == edtOrdemProducao_;
    TF_PesagemGancheiraDetalhe::FormKeyDown(key);
    // Inside the order field, F3 also opens the order search.
    if (naOrdem) btnOrdemProducaoClick();
}

// Returning true marks the key as handled. F6 goes through the button, so it does nothing while
// single-piece mode has it disabled, whereas F9 opens the dialog directly and ignores the label
// button's state.
bool TF_PesagemGancheiraDetalheCorteMenor::TeclaEstacao(QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_F6:
            btnGancheira()->click();
            return true;
        case Qt::Key_F7:
            return true;  // no label field here
        case Qt::Key_F9:
            // The pallet selected in the grid, also in single-piece mode.
            AbreEtiquetaPallet(ValorLinhaPallet(QStringLiteral("ID_PALLET")));
            return true;
        default:
            return false;
    }
}

// The events are only observed: they go on to the base filter whether or not the order field
// handled them.
bool TF_PesagemGancheiraDetalheCorteMenor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtOrdemProducao_ && MudancaDeCampo(event)) {
        if (event->type() == QEvent::FocusIn)
            Guarda([this] { estacao().edtOrdemProducaoEnter(); });
        else if (event->type() == QEvent::FocusOut)
            Sai(edtOrdemProducao_, [this] { edtOrdemProducaoExit(); });
    }
    return TF_PesagemGancheiraDetalhe::eventFilter(watched, event);
}

// --- handlers ------------------------------------------------------------------------------

void TF_PesagemGancheiraDetalheCorteMenor::chkGancheiraClick() {
    const bool gancheira = chkGancheira_->isChecked();
    btnGancheira()->setEnabled(gancheira);
    btnEtiquetaPallet->setEnabled(gancheira);
    estacao().chkGancheiraClick(gancheira);
}

void TF_PesagemGancheiraDetalheCorteMenor::depoisAbrirPesagem() {
    // Both conditions count: with a weighing open but the box unchecked, true && false keeps the
    // rack button off.
    btnGancheira()->setEnabled(estacao().PesagemAberta() && chkGancheira_->isChecked());
}

void TF_PesagemGancheiraDetalheCorteMenor::btnOrdemProducaoClick() {
    // F3 calls this without going through the button, so a locked order has to be refused here
    // too.
    if (!btnOrdemProducao_->isEnabled()) return;
    const QString sql = estacao().IniciaPesquisaOrdem();
    const QVariant ordem = PesquisaGlobal5().Open(sql, 1, 2, kOperadorContendo, pgWordSearch);
    if (ordem.isNull()) return;
    edtOrdemProducao_->setText(QString::number(ordem.toLongLong()));
    // Setting the text moves no focus, so the exit handling is run explicitly, as if the user had
    // typed the order and left the field.
    Sai(edtOrdemProducao_, [this] { edtOrdemProducaoExit(); });
}

void TF_PesagemGancheiraDetalheCorteMenor::edtOrdemProducaoExit() {
    // When the station returns false the focus goes back to the order, unless the field is
    // disabled and could not take it.
    if (!estacao().edtOrdemProducaoExit() && edtOrdemProducao_->isEnabled())
        VoltaFoco(edtOrdemProducao_);
}

// --- TTelaEstacao --------------------------------------------------------------------------

QVariant TF_PesagemGancheiraDetalheCorteMenor::ValorLinhaGrade(const QString& coluna) const {
    // A second copy's box number is the order's newest weighing.
    if (coluna.compare(kColunaNumeroCaixa, Qt::CaseInsensitive) == 0) {
        // A closed or empty query gives a null value instead of a read from a missing row.
        const TQuery& ultima = grades().Ultima();
        return ultima.isOpen() && !ultima.isEmpty() ? ultima.field(kColunaNumeroCaixa).value()
                                                    : QVariant();
    }
    return TF_PesagemGancheiraDetalhe::ValorLinhaGrade(coluna);
}

void TF_PesagemGancheiraDetalheCorteMenor::DefineOrdemProducao(const QString& texto) {
    edtOrdemProducao_->setText(texto);
}

QString TF_PesagemGancheiraDetalheCorteMenor::TextoOrdem() const {
    return edtOrdemProducao_->text();
}

// The order goes with the product: both writable, or both locked.
void TF_PesagemGancheiraDetalheCorteMenor::LiberaProduto(bool liberar) {
    TF_PesagemGancheiraDetalhe::LiberaProduto(liberar);
    // Read-only rather than disabled: the field can still take focus and still counts as enabled
    // in edtOrdemProducaoExit. Disabling the button is what blocks the search, by click or by F3.
    edtOrdemProducao_->setReadOnly(!liberar);
    btnOrdemProducao_->setEnabled(liberar);
}

void TF_PesagemGancheiraDetalheCorteMenor::Foco(TCampoEstacao campo) {
    if (campo == TCampoEstacao::Ordem)
        edtOrdemProducao_->setFocus(Qt::OtherFocusReason);
    else
        TF_PesagemGancheiraDetalhe::Foco(campo);
}
