#include "quarteio/U_QuarteioDetalhe.h"

#include "labels/telas/U_QuarteioImpressora.h"
#include "screens/GradeRodape.h"
#include "screens/ModeloConsulta.h"
#include "screens/estacao/U_PesagemGancheiraSegundaViaGarrao.h"
#include "screens/estacao/U_QuarteioDetalheEstorno.h"
#include "screens/estacao/U_QuarteioDetalheEtiqueta.h"
#include "stations/U_EstornoEstacao.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>

namespace {

// The line's quarters of the order on the movement date, newest first.
const QString kSqlPesagemQuarteio = QStringLiteral(
    "select q.id_quarteio, q.sequencial_produto, q.peso, q.tara, q.data_movimentacao, "
    "       q.usuario_criacao, q.peso - q.tara peso_liquido, q.forma_pesagem, p.codigo_produto, "
    "       p.descricao descricao_produto, l.numero_caixa, l.quantidade qtd_pecas, "
    "       q.id_lote_entrada, q.origem, e.descricao desc_endereco, l.id_gancheira, "
    "       case q.origem when 'Q' then 'Quarteio' when 'E' then 'Expedição' "
    "                     when 'G' then 'Gancheira' when 'R' then 'Recepção Produtos' end "
    "       desc_origem, "
    "       case q.forma_pesagem when 'Q' then 'Quarteio' when 'C' then 'Cortes Menores' "
    "                            when 'P' then 'Produção Tendal' when 'G' then 'Gancheira' "
    "                            when 'R' then 'Reprocesso' end desc_pesagem "
    "  from vorta_pcp.quarteio q "
    "  join vorta_ven.produto p on p.sequencial_produto = q.sequencial_produto "
    "  join vorta_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada "
    "  join vorta_mat.endereco_almoxarifado e "
    "    on e.id_endereco_almoxarifado = q.id_endereco_almoxarifado "
    " where q.data_estorno is null "
    "   and q.data_movimentacao >= :data_movimentacao::date "
    "   and q.data_movimentacao < :data_movimentacao::date + 1 "
    "   and q.id_linha_producao = :linha_producao "
    "   and l.id_tabela_pcp = :id_tabela_pcp "
    "   and q.origem = :origem "
    " order by q.id_quarteio desc");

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

TF_QuarteioDetalhe::TF_QuarteioDetalhe(TContextoEstacao& contexto, QWidget* parent)
    : TF_EstacaoDetalhe(PerfilEstacao(TTipoEstacao::Quarteio), contexto, textosQuarteio(), parent),
      Q_PesagemQuarteio(kDataBase, kSqlPesagemQuarteio),
      grdPesagemQuarteio_(new TGradeRodape(this)) {
    grdPesagemQuarteio_->setObjectName(QStringLiteral("grdPesagemQuarteio"));
    layoutEstacao()->addWidget(grdPesagemQuarteio_);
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
    grade->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    resize(1100, 780);
    Inicia();
}

TF_QuarteioDetalhe::~TF_QuarteioDetalhe() = default;

TF_QuarteioImpressora* TF_QuarteioDetalhe::F_QuarteioImpressora() const {
    return static_cast<TF_QuarteioImpressora*>(impressora());
}

TF_ImpressoraEstacao* TF_QuarteioDetalhe::CriaImpressora() {
    return new TF_QuarteioImpressora(this);
}

bool TF_QuarteioDetalhe::TeclaEstacao(QKeyEvent* key) {
    if (key->key() != Qt::Key_F6) return false;
    // A locked station keeps its choice: the box is toggled as the operator's click.
    chkManual()->click();
    return true;
}

void TF_QuarteioDetalhe::btnEstornoClick() {
    if (!TEstornoEstacao(estacao()).PodeAbrir()) return;
    // However the dialog ends, the station reads anew.
    try {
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
    const QDate dia = contexto().dataMovimento;
    Q_PesagemQuarteio
        .bind(QStringLiteral("data_movimentacao"), FieldType::Unknown,
              dia.isValid() ? QVariant(dia) : QVariant())
        .bind(QStringLiteral("linha_producao"), FieldType::Integer, contexto().IdLinha())
        .bind(QStringLiteral("id_tabela_pcp"), FieldType::Integer, contexto().id_tabela_pcp)
        .bind(QStringLiteral("origem"), FieldType::Text,
              QString(estacao().perfil().confirmacao.origem));
    Q_PesagemQuarteio.open();
    modelo_->Carrega(Q_PesagemQuarteio);
    // As on the query, the grid's current row is the first (the newest weighing).
    if (modelo_->rowCount() > 0)
        grdPesagemQuarteio_->grade()->setCurrentIndex(modelo_->index(0, 0));
    AtualizaRodape();
}

void TF_QuarteioDetalhe::AtualizaRodape() {
    double pecas = 0, peso = 0;
    for (int r = 0; r < modelo_->rowCount(); ++r) {
        pecas += modelo_->valor(r, QStringLiteral("QTD_PECAS")).toDouble();
        peso += modelo_->valor(r, QStringLiteral("PESO")).toDouble();
    }
    TGradeRodape* g = grdPesagemQuarteio_;
    g->setRodape(2, modelo_->texto(2, pecas));
    g->setRodape(3, modelo_->texto(3, peso));
}

QVariant TF_QuarteioDetalhe::ValorLinhaGrade(const QString& coluna) const {
    const QModelIndex atual = grdPesagemQuarteio_->grade()->currentIndex();
    return atual.isValid() ? modelo_->valor(atual.row(), coluna) : QVariant();
}

bool TF_QuarteioDetalhe::LocalizaLinhaGrade(const QString& coluna, const QVariant& valor) {
    for (int r = 0; r < modelo_->rowCount(); ++r) {
        if (modelo_->valor(r, coluna) != valor) continue;
        grdPesagemQuarteio_->grade()->setCurrentIndex(modelo_->index(r, 0));
        return true;
    }
    return false;
}

void TF_QuarteioDetalhe::AtualizaGrade() {
    Atualiza_Grids();
}
