#include "gancheira/U_PesagemGancheiraDetalhe.h"

#include "core/U_Formatos.h"
#include "gancheira/U_PesagemGancheiraDetalheEstorno.h"
#include "gancheira/U_PesagemGancheiraDetalheEtiqueta.h"
#include "gancheira/U_PesagemGancheiraDetalheEtiquetaPallet.h"
#include "labels/telas/U_PesagemGancheiraImpressora.h"
#include "screens/GradeRodape.h"
#include "screens/Guarda.h"
#include "screens/ModeloConsulta.h"
#include "screens/estacao/U_PesagemGancheiraSegundaViaGarrao.h"
#include "stations/U_ConsultasEstacao.h"
#include "stations/U_EstornoEstacao.h"
#include "stations/U_RastreabilidadePecas.h"
#include "stations/U_ReimpressaoEstacao.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>

namespace {

// The station's weighings of the order and day: on a pallet allocated that day, or not on an
// allocated pallet and weighed that day. %1: the columns of each branch.
const QString kSqlUniaoGancheira =
    QStringLiteral(
        "select %1 "
        "  from vorta_pcp.quarteio q "
        "  join vorta_mat.almoxarifado a on a.codigo_almoxarifado = q.codigo_almoxarifado "
        "  left join vorta_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada "
        "  left join vorta_pcp.pallet p on p.id_pallet = q.id_pallet "
        "  left join vorta_ven.produto pr on pr.sequencial_produto = le.sequencial_produto "
        " where q.data_estorno is null and a.codigo_empresa = :codigo_empresa "
        "   and q.id_linha_producao = :linha_producao and q.origem = :origem "
        "   and coalesce(q.nome_terminal, :nome_terminal) = :nome_terminal "
        "   and le.id_tabela_pcp = :id_tabela_pcp and ") +
    SqlPalletsDoDia(QStringLiteral("p"), QStringLiteral("q"));

const QString kSqlPallet =
    QStringLiteral(
        "select id_pallet, sum(peso_bruto) peso_bruto, sum(qtd_pecas) qtd_pecas, "
        "       sum(peso_liquido) peso_liquido "
        "  from (") +
    kSqlUniaoGancheira.arg(
        QStringLiteral("coalesce(q.peso, 0) + coalesce(q.tara, 0) peso_bruto, "
                       "coalesce(le.quantidade, 0) qtd_pecas, coalesce(q.peso, 0) peso_liquido, "
                       "coalesce(le.id_pallet, q.id_pallet) id_pallet")) +
    QStringLiteral(") u group by id_pallet order by id_pallet desc");

QString sqlPesagemGancheira() {
    return kSqlUniaoGancheira.arg(TF_PesagemGancheiraDetalhe::ColunasPesagem()) +
           QStringLiteral(" order by pallet desc, id_quarteio desc");
}

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kIntervaloMensagem = 5000;

TTextosTelaEstacao textosGancheira() {
    return {
        .titulo = TF_PesagemGancheiraDetalhe::tr("Detalhes da Pesagem Gancheira"),
        .secaoImpressora = TF_PesagemGancheiraDetalhe::kSecaoImpressora,
        .manualID = TF_PesagemGancheiraDetalhe::tr("<F7>&Manual ID"),
        .tara = TF_PesagemGancheiraDetalhe::tr("Tara Gancheira"),
        .liquido = TF_PesagemGancheiraDetalhe::tr("Peso Peça"),
    };
}

}  // namespace

const QString& TF_PesagemGancheiraDetalhe::ColunasPesagem() {
    static const QString colunas = QStringLiteral(
        "to_char(q.data_movimentacao, 'HH24:MI:SS') hora, le.numero_caixa etiqueta, "
        "coalesce(q.peso, 0) peso, coalesce(le.quantidade, 0) pecas, "
        "q.data_movimentacao::date data_impressao, "
        "coalesce(le.id_pallet, q.id_pallet) pallet, le.id_lote_entrada, pr.codigo_produto, "
        "pr.descricao, q.id_quarteio, le.id_pallet, "
        "(select i.id_item_tabela_pcp from vorta_pcp.item_tabela_pcp i "
        "  where i.id_tabela_pcp = le.id_tabela_pcp "
        "    and i.sequencial_produto = le.sequencial_produto limit 1) id_item_tabela_pcp, "
        "(select coalesce(t.id_ordem_venda, i.id_ordem_venda) "
        "   from vorta_pcp.item_tabela_pcp i "
        "   join vorta_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp "
        "  where i.id_tabela_pcp = le.id_tabela_pcp "
        "    and i.sequencial_produto = le.sequencial_produto limit 1) id_ordem_venda, "
        "(select t.operacao from vorta_pcp.tabela_pcp t "
        "  where t.id_tabela_pcp = le.id_tabela_pcp) operacao");
    return colunas;
}

TF_PesagemGancheiraDetalhe::TF_PesagemGancheiraDetalhe(TContextoEstacao& contexto, QWidget* parent)
    : TF_PesagemGancheiraDetalhe(TTipoEstacao::Gancheira, contexto, textosGancheira(), kSqlPallet,
                                 sqlPesagemGancheira(), parent) {
    Inicia();
}

TF_PesagemGancheiraDetalhe::TF_PesagemGancheiraDetalhe(TTipoEstacao tipo,
                                                       TContextoEstacao& contexto,
                                                       TTextosTelaEstacao textos,
                                                       const QString& sqlPallet,
                                                       const QString& sqlPesagem, QWidget* parent)
    : TF_EstacaoDetalhe(PerfilEstacao(tipo), contexto, std::move(textos), parent),
      Q_Pallet(kDataBase, sqlPallet),
      Q_PesagemGancheira(kDataBase, sqlPesagem) {
    monta();
}

void TF_PesagemGancheiraDetalhe::monta() {
    btnEtiquetaPallet = AdicionaBotao(QStringLiteral("btnEtiquetaPallet"),
                                      tr("F9-&Etiqueta Pallet"), tr("Imprimir Etiqueta Pallet"));
    btnUltimaEtiqueta->setToolTip(tr("Imprimir Ultima Etiqueta"));
    btnSegundaViaGarrao->setToolTip(tr("F2ª Via Etiq. Garrão"));
    btnSegundaVia->setToolTip(tr("2ª Via Etiq. Estoque"));
    btnImpressora->setToolTip(tr("Configurar Porta Impressora"));
    btnEstorno->setText(tr("Ctrl+F2-&E&storno"));
    if (auto* sequencia = findChild<QLabel*>(QStringLiteral("lblSequenciaAbate")))
        sequencia->setText(tr("Seq. Abate:"));
    // The workstation beside the order, in the order's columns: columns of its own would widen
    // the weighing group past a 1024-wide screen.
    lblTerminal_ = new QLabel(tr("Terminal:"), txtOrdemProducao()->parentWidget());
    lblTerminal_->setObjectName(QStringLiteral("lblTerminal"));
    txtTerminal_ = new QLabel(txtOrdemProducao()->parentWidget());
    txtTerminal_->setObjectName(QStringLiteral("txtTerminal"));
    txtTerminal_->setFont(txtOrdemProducao()->font());
    layoutPesagem()->removeWidget(txtOrdemProducao());
    auto* ordem = new QHBoxLayout;
    ordem->addWidget(txtOrdemProducao());
    ordem->addStretch();
    ordem->addWidget(lblTerminal_);
    ordem->addWidget(txtTerminal_);
    layoutPesagem()->addLayout(ordem, 0, 1, 1, 2);
    Conecta(btnEtiquetaPallet, &QToolButton::clicked, this, [this] {
        if (btnEtiquetaPallet->isEnabled()) btnEtiquetaPalletClick();
    });
    montaTopo();
    montaGrades();
    tmMensagem_.setSingleShot(true);
    tmMensagem_.setInterval(kIntervaloMensagem);
    Conecta(&tmMensagem_, &QTimer::timeout, this, [this] { estacao().tmMensagemTimer(); });
    resize(1150, 820);
}

TF_PesagemGancheiraDetalhe::~TF_PesagemGancheiraDetalhe() = default;

void TF_PesagemGancheiraDetalhe::montaTopo() {
    auto* pallet = grpPallet_ = new QGroupBox(tr("Pallet"), this);
    pallet->setObjectName(QStringLiteral("grpPallet"));
    auto* linhaPallet = new QHBoxLayout(pallet);
    QFont grande = font();
    grande.setPointSize(20);
    grande.setBold(true);
    lblPallet_ = new QLabel(pallet);
    lblPallet_->setObjectName(QStringLiteral("lblPallet"));
    lblContador_ = new QLabel(QStringLiteral("0"), pallet);
    lblContador_->setObjectName(QStringLiteral("lblContador"));
    auto* barra = new QLabel(QStringLiteral("/"), pallet);
    for (QLabel* l : {lblPallet_, barra, lblContador_}) {
        l->setFont(grande);
        linhaPallet->addWidget(l);
    }
    btnGancheira_ = new QPushButton(tr("<F6> - &Iniciar Nova Pesagem"), this);
    btnGancheira_->setObjectName(QStringLiteral("btnGancheira"));
    btnGancheira_->setFocusPolicy(Qt::NoFocus);
    btnGancheira_->setMinimumHeight(40);
    linhaPallet->addWidget(btnGancheira_);

    gbRastreabilidadePc_ = new QGroupBox(tr("Rastreabilidade Peças"), this);
    gbRastreabilidadePc_->setObjectName(QStringLiteral("gbRastreabilidadePc"));
    auto* contadores = new QGridLayout(gbRastreabilidadePc_);
    const QStringList titulos{tr("Produzidas"), tr("Restante"), tr("Peças Totais"),
                              tr("Produzidas Grupo")};
    for (int i = 0; i < titulos.size(); ++i) {
        contadores->addWidget(new QLabel(titulos[i], gbRastreabilidadePc_), 0, i);
        auto* valor = new QLabel(gbRastreabilidadePc_);
        valor->setObjectName(QStringLiteral("lblRastreabilidade%1").arg(i));
        lblRastreabilidade_[i] = valor;
        contadores->addWidget(valor, 1, i);
    }
    // Shown when the order counts its pieces.
    gbRastreabilidadePc_->hide();
    layoutTopoEstacao()->addWidget(pallet);
    layoutTopoEstacao()->addWidget(gbRastreabilidadePc_);
    Conecta(btnGancheira_, &QPushButton::clicked, this, [this] { estacao().btnGancheiraClick(); });
}

void TF_PesagemGancheiraDetalhe::montaGrades() {
    modeloPallet_ = new TModeloConsulta(
        {
            {QStringLiteral("ID_PALLET"), tr("Pallet")},
            {QStringLiteral("QTD_PECAS"), tr("Peças"), 0, false, false, kDireita},
            // The grid's open step shows the net weight with one decimal.
            {QStringLiteral("PESO_LIQUIDO"), tr("Peso Líquido"), 1, false, false, kDireita},
        },
        this);
    modeloEtiquetas_ = new TModeloConsulta(
        {
            {QStringLiteral("HORA"), tr("Hora")},
            {QStringLiteral("ETIQUETA"), tr("Etiqueta")},
            {QStringLiteral("CODIGO_PRODUTO"), tr("Produto")},
            {QStringLiteral("DESCRICAO"), tr("Descrição")},
            {QStringLiteral("PESO"), tr("Peso"), 1, false, false, kDireita},
            {QStringLiteral("PECAS"), tr("Peças"), 0, false, false, kDireita},
            {QStringLiteral("DATA_IMPRESSAO"), tr("Data Impressão"), -1, true},
        },
        this);
    grdPallet_ = new TGradeRodape(this);
    grdPallet_->setObjectName(QStringLiteral("grdPesagemQuarteioPallet"));
    grdPallet_->grade()->setModel(modeloPallet_);
    grdEtiquetas_ = new QTableView(this);
    grdEtiquetas_->setObjectName(QStringLiteral("grdPesagemQuarteioEtiquetas"));
    grdEtiquetas_->setModel(modeloEtiquetas_);
    for (QTableView* grade : {grdPallet_->grade(), grdEtiquetas_}) {
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        grade->setWordWrap(false);
        grade->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        grade->horizontalHeader()->setMinimumSectionSize(90);
    }
    grdEtiquetas_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    auto* grades = new QHBoxLayout;
    grades->addWidget(grdPallet_, 1);
    grades->addWidget(grdEtiquetas_, 2);
    layoutEstacao()->addLayout(grades);
    // The detail follows the pallet chosen in the master.
    connect(grdPallet_->grade()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { mostraEtiquetasDoPallet(); });
}

TF_PesagemGancheiraImpressora* TF_PesagemGancheiraDetalhe::F_PesagemGancheiraImpressora() const {
    return static_cast<TF_PesagemGancheiraImpressora*>(impressora());
}

TF_ImpressoraEstacao* TF_PesagemGancheiraDetalhe::CriaImpressora() {
    return new TF_PesagemGancheiraImpressora(this);
}

bool TF_PesagemGancheiraDetalhe::TeclaEstacao(QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_F6:
            btnGancheira_->click();
            return true;
        case Qt::Key_F7:
            edtManualID()->setFocus(Qt::ShortcutFocusReason);
            return true;
        case Qt::Key_F9:
            btnEtiquetaPallet->click();
            return true;
        default:
            return false;
    }
}

void TF_PesagemGancheiraDetalhe::btnEtiquetaPalletClick() {
    AbreEtiquetaPallet(TReimpressaoEstacao(estacao()).UltimoPallet());
}

void TF_PesagemGancheiraDetalhe::AbreEtiquetaPallet(const QVariant& pallet) {
    ComLeitorSuspenso(estacao(), [this, pallet] {
        TF_PesagemGancheiraDetalheEtiquetaPallet dialogo(estacao(), this);
        if (!pallet.isNull()) dialogo.edtEtiqueta()->setText(QString::number(pallet.toLongLong()));
        dialogo.exec();
    });
}

// The dialog leaves the readings to the station: stopped while it is open, and after a reversal
// the station stays in reversal mode until the scale is emptied.
void TF_PesagemGancheiraDetalhe::btnEstornoClick() {
    TEstacao& e = estacao();
    if (!TEstornoEstacao(e).PodeAbrir()) return;
    e.SuspendeLeituras();
    bool confirmou = false;
    auto retoma = [&] {
        e.RetomaLeituras(confirmou);
        AtualizaGrade();
    };
    try {
        ComLeitorSuspenso(e, [&] {
            TF_PesagemGancheiraDetalheEstorno dialogo(e, this);
            const auto resposta = qScopeGuard([&] { confirmou = dialogo.confirmaEstorno(); });
            dialogo.id_linha_producao = e.LeituraAtual().idLinhaProducao;
            dialogo.exec();
        });
    } catch (...) {
        retoma();
        throw;
    }
    retoma();
}

void TF_PesagemGancheiraDetalhe::btnSegundaViaClick() {
    ComLeitorSuspenso(estacao(), [this] {
        TF_PesagemGancheiraDetalheEtiqueta dialogo(estacao(), this);
        dialogo.Edit1()->setText(
            ValorLinhaGrade(estacao().perfil().impressao.colunaNumeroCaixa).toString());
        dialogo.exec();
    });
}

void TF_PesagemGancheiraDetalhe::btnSegundaViaGarraoClick() {
    AbreSegundaViaGarrao(this);
}

void TF_PesagemGancheiraDetalhe::MostraBotoesEtiqueta(bool visiveis) {
    for (QToolButton* botao : {btnUltimaEtiqueta, btnSegundaVia}) MostraBotao(botao, visiveis);
    btnUltimaEtiqueta->setEnabled(visiveis);
    // The pallet label is always there, so is its printer choice (the smaller cuts' follows the
    // other label buttons).
    const bool impressora = visiveis || impressoraSempre_;
    MostraBotao(btnImpressora, impressora);
    btnImpressora->setEnabled(impressora);
}

void TF_PesagemGancheiraDetalhe::DefineTerminal(const QString& texto) {
    txtTerminal_->setText(texto);
}

void TF_PesagemGancheiraDetalhe::MostraPallet(const QString& pallet, const QString& contador) {
    lblPallet_->setText(pallet);
    lblContador_->setText(contador);
}

// --- grids ---------------------------------------------------------------------------------

void TF_PesagemGancheiraDetalhe::Atualiza_Grids() {
    // The rack on the scale stays in view; else the pallet the operator stood on; else the
    // newest.
    const QVariant palletEscolhido = ValorLinhaPallet(QStringLiteral("ID_PALLET"));
    const QDate dia = contexto().dataMovimento;
    for (TQuery* q : {&Q_Pallet, &Q_PesagemGancheira}) {
        q->bind(QStringLiteral("codigo_empresa"), FieldType::Integer, contexto().CodigoEmpresa())
            .bind(QStringLiteral("data_movimentacao"), FieldType::Unknown,
                  dia.isValid() ? QVariant(dia) : QVariant())
            .bind(QStringLiteral("linha_producao"), FieldType::Integer, contexto().IdLinha())
            .bind(QStringLiteral("nome_terminal"), FieldType::Text, estacao().NomeTerminal())
            .bind(QStringLiteral("id_tabela_pcp"), FieldType::Integer, estacao().OrdemProducao())
            .bind(QStringLiteral("origem"), FieldType::Text,
                  QString(estacao().perfil().confirmacao.origem));
        q->open();
    }
    modeloEtiquetas_->Carrega(Q_PesagemGancheira);
    modeloPallet_->Carrega(Q_Pallet);
    if (!escolhePallet(estacao().gancheira().Pallet() != 0
                           ? QVariant(estacao().gancheira().Pallet())
                           : QVariant()) &&
        !escolhePallet(palletEscolhido) && modeloPallet_->rowCount() > 0)
        grdPallet_->grade()->setCurrentIndex(modeloPallet_->index(0, 0));
    mostraEtiquetasDoPallet();
    AtualizaRodape();
    AtualizaRastreabilidade();
}

void TF_PesagemGancheiraDetalhe::AtualizaRastreabilidade() {
    TEstacao& e = estacao();
    // Where the product comes from the order, its row decides.
    if (e.perfil().produto.qualquerItemDaOrdem) {
        e.VerificaControlePecas();
        return;
    }
    // Only a production order's first weighing decides whether pieces are counted.
    if (modeloEtiquetas_->rowCount() > 0 &&
        modeloEtiquetas_->valor(0, QStringLiteral("OPERACAO")).toString() == QStringLiteral("P"))
        e.DecideControlePecas(modeloEtiquetas_->valor(0, QStringLiteral("ID_ORDEM_VENDA")));
    MostraRastreabilidade(e.UtilizaControlePC(),
                          ValorLinhaGrade(QStringLiteral("CODIGO_PRODUTO")).toString(),
                          ValorLinhaGrade(QStringLiteral("ID_ITEM_TABELA_PCP")));
}

void TF_PesagemGancheiraDetalhe::MostraRastreabilidade(bool visivel, const QString& codigoProduto,
                                                       const QVariant& idItemTabelaPcp) {
    gbRastreabilidadePc_->setVisible(visivel);
    if (!visivel) return;
    const std::optional<TRastreabilidadePecas> pecas =
        RastreabilidadePecas(codigoProduto, idItemTabelaPcp);
    if (!pecas) return;
    const double valores[] = {pecas->produzidas, pecas->restante, pecas->totais,
                              pecas->produzidasGrupo};
    for (int i = 0; i < 4; ++i)
        lblRastreabilidade_[i]->setText(FormataNumero(valores[i], 2, false));
}

void TF_PesagemGancheiraDetalhe::IniciaTemporizadorMensagem() {
    tmMensagem_.start();
}

void TF_PesagemGancheiraDetalhe::mostraEtiquetasDoPallet() {
    const QVariant pallet = ValorLinhaPallet(QStringLiteral("ID_PALLET"));
    int primeira = -1;
    for (int r = 0; r < modeloEtiquetas_->rowCount(); ++r) {
        const bool doPallet =
            !pallet.isNull() && modeloEtiquetas_->valor(r, QStringLiteral("PALLET")) == pallet;
        grdEtiquetas_->setRowHidden(r, !doPallet);
        if (doPallet && primeira < 0) primeira = r;
    }
    grdEtiquetas_->setCurrentIndex(primeira < 0 ? QModelIndex()
                                                : modeloEtiquetas_->index(primeira, 0));
}

void TF_PesagemGancheiraDetalhe::AtualizaRodape() {
    double pecas = 0, peso = 0;
    for (int r = 0; r < modeloPallet_->rowCount(); ++r) {
        pecas += modeloPallet_->valor(r, QStringLiteral("QTD_PECAS")).toDouble();
        peso += modeloPallet_->valor(r, QStringLiteral("PESO_LIQUIDO")).toDouble();
    }
    grdPallet_->setRodape(1, modeloPallet_->texto(1, pecas));
    grdPallet_->setRodape(2, modeloPallet_->texto(2, peso));
}

QVariant TF_PesagemGancheiraDetalhe::ValorLinhaPallet(const QString& coluna) const {
    const QModelIndex atual = grdPallet_->grade()->currentIndex();
    return atual.isValid() ? modeloPallet_->valor(atual.row(), coluna) : QVariant();
}

QVariant TF_PesagemGancheiraDetalhe::ValorLinhaGrade(const QString& coluna) const {
    const QModelIndex atual = grdEtiquetas_->currentIndex();
    return atual.isValid() && !grdEtiquetas_->isRowHidden(atual.row())
               ? modeloEtiquetas_->valor(atual.row(), coluna)
               : QVariant();
}

bool TF_PesagemGancheiraDetalhe::escolhePallet(const QVariant& pallet) {
    if (pallet.isNull()) return false;
    for (int r = 0; r < modeloPallet_->rowCount(); ++r) {
        if (modeloPallet_->valor(r, QStringLiteral("ID_PALLET")).toDouble() != pallet.toDouble())
            continue;
        grdPallet_->grade()->setCurrentIndex(modeloPallet_->index(r, 0));
        return true;
    }
    return false;
}

bool TF_PesagemGancheiraDetalhe::LocalizaLinhaGrade(const QString& coluna, const QVariant& valor) {
    for (int r = 0; r < modeloEtiquetas_->rowCount(); ++r) {
        if (modeloEtiquetas_->valor(r, coluna) != valor) continue;
        // The label's pallet becomes the master's current row, then the label the detail's.
        escolhePallet(modeloEtiquetas_->valor(r, QStringLiteral("PALLET")));
        grdEtiquetas_->setCurrentIndex(modeloEtiquetas_->index(r, 0));
        return true;
    }
    return false;
}

void TF_PesagemGancheiraDetalhe::AtualizaGrade() {
    Atualiza_Grids();
}
