/*
 * Shows the quarter weighing station with a grid of weighings and a totals footer under the shared
 * station screen. TGradesEstacao reads the data, TModeloConsulta holds the rows for display and
 * TGradeRodape draws the grid and footer. A refresh runs through Atualiza_Grids, which reads
 * first, then loads the model, then writes the totals. The reversal and second-copy dialogs run
 * with the reader suspended, and ValorLinhaGrade and LocalizaLinhaGrade give access to rows by
 * column name.
 */
#include "quarteio/U_QuarteioDetalhe.h"

#include "labels/telas/U_QuarteioImpressora.h"
#include "screens/GradeRodape.h"
#include "screens/ModeloConsulta.h"
#include "screens/estacao/U_PesagemGancheiraSegundaViaGarrao.h"
#include "screens/estacao/U_QuarteioDetalheEstorno.h"
#include "screens/estacao/U_QuarteioDetalheEtiqueta.h"
#include "stations/U_EstornoEstacao.h"
#include "stations/U_GradeEstacao.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>

namespace {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignVCenter;

TTextosTelaEstacao textosQuarteio() {
    return {
        .titulo = TF_QuarteioDetalhe::tr("Detalhes da Pesagem do Quarteio"),
        .secaoImpressora = TF_QuarteioDetalhe::kSecaoImpressora,
        .manualID = TF_QuarteioDetalhe::tr("<F6>&Manual ID"),
        .tara = TF_QuarteioDetalhe::tr("Tara"),
        .liquido = TF_QuarteioDetalhe::tr("Líquido"),
    };
}

// The statement's decoded origins and weighing kinds, as the grid shows them translated.
constexpr const char* kContextoDecodificados = "U_QuarteioDetalhe";
// QT_TRANSLATE_NOOP only marks the texts for the translation tools, so nothing reads the array at
// run time. The context literal has to equal kContextoDecodificados, or the model's lookup under
// that context would not find them.
[[maybe_unused]] const char* const kDecodificados[] = {
    QT_TRANSLATE_NOOP("U_QuarteioDetalhe", "Quarteio"),
    QT_TRANSLATE_NOOP("U_QuarteioDetalhe", "Expedição"),
    QT_TRANSLATE_NOOP("U_QuarteioDetalhe", "Gancheira"),
    QT_TRANSLATE_NOOP("U_QuarteioDetalhe", "Recepção Produtos"),
    QT_TRANSLATE_NOOP("U_QuarteioDetalhe", "Cortes Menores"),
    QT_TRANSLATE_NOOP("U_QuarteioDetalhe", "Produção Tendal"),
    QT_TRANSLATE_NOOP("U_QuarteioDetalhe", "Reprocesso"),
};

}  // namespace

// The base is constructed before grades_ and the grid, and modelo_ has no value until the body
// assigns it. The grid and the model are children of this widget, so Qt frees them with it.
TF_QuarteioDetalhe::TF_QuarteioDetalhe(TContextoEstacao& contexto, QWidget* parent)
    : TF_EstacaoDetalhe(PerfilEstacao(TTipoEstacao::Quarteio), contexto, textosQuarteio(), parent),
      grades_(PerfilEstacao(TTipoEstacao::Quarteio).grade),
      grdPesagemQuarteio_(new TGradeRodape(this)) {
    grdPesagemQuarteio_->setObjectName(QStringLiteral("grdPesagemQuarteio"));
    layoutEstacao()->addWidget(grdPesagemQuarteio_);
    // Column positions matter outside this list: index 1 is stretched below, and AtualizaRodape
    // writes its totals under 2 and 3. Inserting or moving a column means changing those numbers
    // too.
    modelo_ = new TModeloConsulta(
        {
            {QStringLiteral("CODIGO_PRODUTO"), tr("Produto")},
            {QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição")},
            {QStringLiteral("QTD_PECAS"), tr("Peças"), 0, false, false, kDireita},
            // The grid's open step gives the weight one decimal, over its design format.
            {QStringLiteral("PESO"), tr("Peso"), 1, false, false, kDireita},
            {QStringLiteral("NUMERO_CAIXA"), tr("Série")},
            {QStringLiteral("DESC_PESAGEM"), tr("Tipo"), -1, false, false, kEsquerda, false,
             kContextoDecodificados},
            {QStringLiteral("DESC_ENDERECO"), tr("Endereço")},
            {QStringLiteral("DESC_ORIGEM"), tr("Origem"), -1, false, false, kEsquerda, false,
             kContextoDecodificados},
        },
        this);
    QTableView* grade = grdPesagemQuarteio_->grade();
    grade->setModel(modelo_);
    grade->setWordWrap(false);
    grade->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Room for the footer's totals, wider than any one row.
    grade->horizontalHeader()->setMinimumSectionSize(90);
    // Has to follow the general ResizeToContents call, which sets the mode of every section and
    // would undo this one. The description takes up the spare width.
    grade->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    resize(1100, 780);
    // Comes last so that anything it sets off in this class finds the grid and modelo_ ready.
    Inicia();
}

TF_QuarteioDetalhe::~TF_QuarteioDetalhe() = default;

// The static_cast is unchecked: it holds as long as CriaImpressora is where impressora() gets its
// object and keeps making this type.
TF_QuarteioImpressora* TF_QuarteioDetalhe::F_QuarteioImpressora() const {
    return static_cast<TF_QuarteioImpressora*>(impressora());
}

TF_ImpressoraEstacao* TF_QuarteioDetalhe::CriaImpressora() {
    return new TF_QuarteioImpressora(this);
}

// F6 is reported as handled even when the box is disabled and click() does nothing, so the key
// does not go on to another control.
bool TF_QuarteioDetalhe::TeclaEstacao(QKeyEvent* key) {
    if (key->key() != Qt::Key_F6) return false;
    // A locked station keeps its choice: the box is toggled as the operator's click.
    chkManual()->click();
    return true;
}

// When PodeAbrir refuses, the method returns before the reader is suspended and the current
// reading is kept. Otherwise LimpaLeitura(true) runs on both ways out, and an exception is passed
// on after it.
void TF_QuarteioDetalhe::btnEstornoClick() {
    if (!TEstornoEstacao(estacao()).PodeAbrir()) return;
    // However the dialog ends, the station reads anew.
    try {
        // The dialog is local to the lambda, so it is already destroyed when ComLeitorSuspenso
        // gets control back.
        ComLeitorSuspenso(estacao(), [this] {
            TF_QuarteioDetalheEstorno dialogo(estacao(), this);
            dialogo.exec();
        });
    } catch (...) {
        estacao().LimpaLeitura(true);
        throw;
    }
    estacao().LimpaLeitura(true);
}

// Starts with the box number of the grid's current row. With no current row ValorLinhaGrade gives
// an invalid QVariant, whose toString() is empty, and the field opens blank.
void TF_QuarteioDetalhe::btnSegundaViaClick() {
    ComLeitorSuspenso(estacao(), [this] {
        TF_QuarteioDetalheEtiqueta dialogo(estacao(), this);
        dialogo.Edit1()->setText(ValorLinhaGrade(QStringLiteral("NUMERO_CAIXA")).toString());
        dialogo.exec();
    });
}

void TF_QuarteioDetalhe::btnSegundaViaGarraoClick() {
    AbreSegundaViaGarrao(this);
}

// --- grid ----------------------------------------------------------------------------------

void TF_QuarteioDetalhe::Atualiza_Grids() {
    // Has to run before Pesagens() and Totais(), which are read from the same grades_ object.
    grades_.Atualiza(estacao());
    modelo_->Carrega(grades_.Pesagens());
    // As on the query, the grid's current row is the first (the newest weighing).
    if (modelo_->rowCount() > 0)
        grdPesagemQuarteio_->grade()->setCurrentIndex(modelo_->index(0, 0));
    AtualizaRodape();
}

// The day's totals, over every weighing of the day and not only the page shown.
void TF_QuarteioDetalhe::AtualizaRodape() {
    // The totals go through the model's own formatting for columns 2 and 3, so the weight in the
    // footer has one decimal like the rows above it.
    const TGradesEstacao::TTotais t = grades_.Totais();
    TGradeRodape* g = grdPesagemQuarteio_;
    g->setRodape(2, modelo_->texto(2, t.pecas));
    g->setRodape(3, modelo_->texto(3, t.peso));
}

QVariant TF_QuarteioDetalhe::ValorLinhaGrade(const QString& coluna) const {
    const QModelIndex atual = grdPesagemQuarteio_->grade()->currentIndex();
    return atual.isValid() ? modelo_->valor(atual.row(), coluna) : QVariant();
}

// Searches the loaded rows from the top and stops at the first match, making it current. Returning
// false leaves the current row where it was.
bool TF_QuarteioDetalhe::LocalizaLinhaGrade(const QString& coluna, const QVariant& valor) {
    for (int r = 0; r < modelo_->rowCount(); ++r) {
        if (modelo_->valor(r, coluna) != valor) continue;
        grdPesagemQuarteio_->grade()->setCurrentIndex(modelo_->index(r, 0));
        return true;
    }
    // The grid holds a page of the day: an older lot of the day is read by itself and shown
    // below it.
    if (coluna.compare(TGradesEstacao::kColunaLote, Qt::CaseInsensitive) != 0) return false;
    // Only a search by lot gets this far. With 50 rows loaded, the extra one lands at index 50,
    // hence rowCount() - 1 after the append. The footer is not rewritten, as its totals already
    // cover weighings outside the page.
    const TRegistro linha = grades_.LinhaDoLote(estacao(), valor);
    if (linha.vazio()) return false;
    modelo_->Acrescenta(linha);
    grdPesagemQuarteio_->grade()->setCurrentIndex(modelo_->index(modelo_->rowCount() - 1, 0));
    return true;
}

void TF_QuarteioDetalhe::AtualizaGrade() {
    Atualiza_Grids();
}
