/*
 * Shows a day's records for one production line in a grid with totals, and from there opens the
 * weighing station, the breakage report and the GRF label dialog. A TDefinicaoLista supplies the
 * SQL, columns, captions and label layouts. The current row of Q_Linha is the shared state: the
 * search, the weighing and the report all read the line from it, so it has to be open and
 * positioned first. FormShow does that, then fills in the date and searches. contexto_ carries the
 * terminal, the scale row and the parameters between these steps.
 */
#include "screens/estacao/U_ListaEstacao.h"

#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "labels/telas/U_ImpressaoEtiquetaInternaGRF.h"
#include "screens/ComboLookup.h"
#include "screens/GradeRodape.h"
#include "screens/Guarda.h"
#include "screens/U_Mensagens.h"
#include "screens/estacao/U_RelatorioQuebra.h"
#include "ui_U_ListaEstacao.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>

#include <algorithm>

// The three queries read their SQL from the parameter that definicao_ then moves from. Members
// initialise in declaration order, whatever the order written here, so the queries must stay
// declared ahead of definicao_.
TF_ListaEstacao::TF_ListaEstacao(TDefinicaoLista definicao, QWidget* parent)
    : TF_Consult_Form5(parent),
      Q_Linha(kDataBase, definicao.sqlLinha),
      Q_LinhaPadrao(kDataBase, definicao.sqlLinhaPadrao),
      Q_Quarteio(kDataBase, definicao.sqlGrade),
      definicao_(std::move(definicao)),
      ui_(std::make_unique<Ui::TF_ListaEstacao>()) {
    ui_->setupUi(Conteudo());
    setWindowTitle(definicao_.titulo);
    SetKeyPreview(false);
    contexto_.gancheira = definicao_.gancheira;
    btnPesagem = AdicionaBotao(QStringLiteral("btnPesagem"), tr("&Pesagem"), tr("Realiza pesagem"));
    B_CarregarGRF = AdicionaBotao(QStringLiteral("B_CarregarGRF"), tr("&Carregar GRF"), QString());
    btnQuebra = AdicionaBotao(QStringLiteral("btnQuebra"), tr("&Quebra"),
                              tr("Relatório de quebra de resfriamento"));
    popup_ = new QMenu(this);
    Localizar1 = popup_->addAction(tr("&Localizar"));
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Pesagem1 = popup_->addAction(tr("&Pesagem"));
    Pesagem1->setObjectName(QStringLiteral("Pesagem1"));

    modelo_ = new TModeloConsulta(definicao_.colunas, this);
    QTableView* grade = ui_->grdQuarteio->grade();
    grade->setModel(modelo_);
    // The DESCRICAO column takes the spare width. Its position in definicao_.colunas is also its
    // section number in the header: found as the third entry, it gives 3 - 1 = section 2. A
    // definition without that column leaves the header as it is.
    const auto descricao =
        std::find_if(definicao_.colunas.begin(), definicao_.colunas.end(),
                     [](const TColunaGrade& c) { return c.campo == QStringLiteral("DESCRICAO"); });
    if (descricao != definicao_.colunas.end())
        grade->horizontalHeader()->setSectionResizeMode(
            static_cast<int>(descricao - definicao_.colunas.begin()), QHeaderView::Stretch);

    Conecta(btnPesagem, &QToolButton::clicked, this, &TF_ListaEstacao::btnPesagemClick);
    Conecta(B_CarregarGRF, &QToolButton::clicked, this, &TF_ListaEstacao::B_CarregarGRFClick);
    Conecta(btnQuebra, &QToolButton::clicked, this, &TF_ListaEstacao::btnQuebraClick);
    // The menu entries click the buttons instead of calling the handlers, so a disabled button
    // also stops its menu entry.
    Conecta(Localizar1, &QAction::triggered, this, [this] { B_Localiza->click(); });
    Conecta(Pesagem1, &QAction::triggered, this, [this] { btnPesagem->click(); });
    Conecta(ui_->cmbLinha, &TComboLookup::CloseUp, this, &TF_ListaEstacao::cmbLinhaCloseUp);
    resize(900, 560);
    Guarda([this] { FormCreate(); });
}

// Defined here because unique_ptr needs the complete Ui::TF_ListaEstacao to delete it, and only
// the ui_ header included above provides that type.
TF_ListaEstacao::~TF_ListaEstacao() = default;

QLineEdit* TF_ListaEstacao::edtDataMovimento() const {
    return ui_->edtDataMovimento;
}
TComboLookup* TF_ListaEstacao::cmbLinha() const {
    return ui_->cmbLinha;
}
TGradeRodape* TF_ListaEstacao::grdQuarteio() const {
    return ui_->grdQuarteio;
}

// Gives an invalid date when the text doesn't parse, so callers test isValid() or bind null.
QDate TF_ListaEstacao::DataMovimento() const {
    return TextoParaData(ui_->edtDataMovimento->displayText());
}

// Lets the screen work only under stock control version 2. A missing or non-numeric setting
// converts to 0 and is refused too.
void TF_ListaEstacao::FormCreate() {
    if (LeConfiguracao(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toInt() != 2) {
        QMessageBox::critical(
            this, windowTitle(),
            tr("Operação não permitida para Versão de Controle de Estoque diferente de 2!"),
            QMessageBox::Ok);
        // The constructor is still running here, so the close is queued and happens once the event
        // loop takes over.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

// The order matters: the terminal name, the line's row and the date must all be set before the
// search is clicked, because the search uses all three.
void TF_ListaEstacao::FormShow() {
    contexto_.nomeTerminal = NomeEstacao();
    Q_Linha.open();
    ui_->cmbLinha->Carrega(Q_Linha, QStringLiteral("ID_LINHA_PRODUCAO"),
                           QStringLiteral("DESCRICAO"));
    const int empresa = EmpresaAtual().toInt();
    Q_LinhaPadrao.bind(QStringLiteral("codigo_empresa"), FieldType::Integer, empresa);
    Q_LinhaPadrao.open();
    // The default line shows in the combo only when it is one of the user's lines; the current
    // row of Q_Linha is what is searched and weighed on either way.
    const QVariant padrao = Q_LinhaPadrao.isEmpty()
                                ? QVariant()
                                : Q_LinhaPadrao.field(QStringLiteral("ID_LINHA_PRODUCAO")).value();
    ui_->cmbLinha->DefineChave(padrao);
    // With no line selected currentIndex() is -1, and max() turns that into row 0, so the first
    // line becomes current.
    Q_Linha.seek(std::max(ui_->cmbLinha->currentIndex(), 0));
    ui_->edtDataMovimento->setText(DataParaTexto(DataHoraServidor().date()));
    B_Localiza->click();
    AbreParametros(EmpresaDosParametros());
}

void TF_ListaEstacao::AbreParametros(int codigoEmpresa) {
    contexto_.ReleParametros(codigoEmpresa);
}

// Picks whose parameters apply. With parametrosDaLinha set, a line of company 3 gives 3 even when
// the current company is 1; without the flag, or with no line row, the result is 1.
int TF_ListaEstacao::EmpresaDosParametros() const {
    if (definicao_.parametrosDaLinha && Q_Linha.isOpen() && !Q_Linha.eof())
        return static_cast<int>(Q_Linha.field(QStringLiteral("CODIGO_EMPRESA")).asInteger());
    return EmpresaAtual().toInt();
}

void TF_ListaEstacao::contextMenuEvent(QContextMenuEvent* event) {
    popup_->exec(event->globalPos());
}

void TF_ListaEstacao::cmbLinhaCloseUp() {
    // The combo has already moved Q_Linha to the line chosen.
    B_LocalizaClick();
}

void TF_ListaEstacao::B_LocalizaClick() {
    TF_Consult_Form5::B_LocalizaClick();
    // Without a line there is nothing to bind, so the grid is emptied and the footer recomputed,
    // which keeps the previous line's totals from staying on screen.
    if (!Q_Linha.isOpen() || Q_Linha.eof()) {
        modelo_->Limpa();
        AtualizaRodape();
        return;
    }
    const int empresa =
        static_cast<int>(Q_Linha.field(QStringLiteral("CODIGO_EMPRESA")).asInteger());
    const QDate dia = DataMovimento();
    // The company comes from the line, not from EmpresaAtual(). A date that is not valid is bound
    // as null.
    Q_Quarteio.bind(QStringLiteral("codigo_empresa"), FieldType::Integer, empresa)
        .bind(QStringLiteral("origens"), FieldType::Text, definicao_.origens)
        .bind(QStringLiteral("data_movimentacao"), FieldType::Unknown,
              dia.isValid() ? QVariant(dia) : QVariant())
        .bind(QStringLiteral("linha_producao"), FieldType::Integer,
              Q_Linha.field(QStringLiteral("ID_LINHA_PRODUCAO")).value());
    Q_Quarteio.open();
    modelo_->Carrega(Q_Quarteio);
    AtualizaRodape();

    // The scale row depends on the line's company, so it is read again on each search. The grid is
    // already filled by now, and a missing row brings only the message.
    contexto_.parametroBalanca = LeParametroBalanca(empresa, contexto_.nomeTerminal);
    if (contexto_.parametroBalanca.vazio())
        QMessageBox::critical(
            this, windowTitle(),
            tr("Terminal: %1. É necessário parametrizar a Balança / Leitor para esta estação!")
                .arg(contexto_.nomeTerminal),
            QMessageBox::Ok);
}

// The footer sums the grid's pieces and weights, whichever of them it shows.
void TF_ListaEstacao::AtualizaRodape() {
    // Only QTD_ and PESO_ columns are summed; other footers are left alone. Rows of 12.5 and 7.5
    // give 20, formatted by the column's own rule. With no rows the sum is 0, which overwrites the
    // old total.
    const auto& colunas = definicao_.colunas;
    for (int c = 0; c < static_cast<int>(colunas.size()); ++c) {
        const QString& campo = colunas[static_cast<size_t>(c)].campo;
        if (!campo.startsWith(QStringLiteral("QTD_")) && !campo.startsWith(QStringLiteral("PESO_")))
            continue;
        double soma = 0;
        for (int r = 0; r < modelo_->rowCount(); ++r) soma += modelo_->valor(r, campo).toDouble();
        ui_->grdQuarteio->setRodape(c, modelo_->texto(c, soma));
    }
}

// Returns true when the field differs from the empty mask; it doesn't parse the date. On refusal
// it also marks the context inactive and puts the focus on the date.
bool TF_ListaEstacao::ExigeData(const QString& mensagem) {
    if (ui_->edtDataMovimento->displayText() != kDataVazia) return true;
    ExibeMensagemPadrao(mensagem, 27, true);
    contexto_.ativa = false;
    ui_->edtDataMovimento->setFocus();
    return false;
}

void TF_ListaEstacao::btnPesagemClick() {
    if (!ExigeData(definicao_.semData)) return;
    // A login without lines has none to weigh on.
    if (!Q_Linha.isOpen() || Q_Linha.eof()) {
        ExibeMensagemPadrao(tr("Não é possível iniciar a pesagem! \rNenhuma Linha de Produção "
                               "liberada para o usuário!"),
                            27, true);
        return;
    }
    // Parameters, scale row, reversal rights and the line's running order, read afresh.
    contexto_ = CarregaContextoEstacao(TRegistro::LinhaAtual(Q_Linha), DataMovimento(),
                                       contexto_.nomeTerminal, definicao_.gancheira);
    if (!contexto_.ativa) AvisaSemOrdem();
    AbreEstacao();
    // The grid shows the weighings just made.
    B_Localiza->click();
}

void TF_ListaEstacao::btnQuebraClick() {
    // Unlike ExigeData, this needs a date that parses. The report receives the same day for both
    // of its date arguments.
    if (!DataMovimento().isValid() || !Q_Linha.isOpen() || Q_Linha.eof()) {
        ExibeMensagemPadrao(tr("Informe a data e a linha para o relatório de quebra!"), 27, true);
        ui_->edtDataMovimento->setFocus();
        return;
    }
    TF_RelatorioQuebra relatorio(
        static_cast<int>(Q_Linha.field(QStringLiteral("ID_LINHA_PRODUCAO")).asInteger()),
        Q_Linha.field(QStringLiteral("DESCRICAO")).asString(), DataMovimento(), DataMovimento(),
        this);
    relatorio.exec();
}

void TF_ListaEstacao::B_CarregarGRFClick() {
    AbreParametros(EmpresaDosParametros());
    // List 99 is cleared first, otherwise layouts from an earlier click would remain in it. It
    // then gets one value per layout in the definition, before the dialog opens.
    LimpaClausulaIn(99);
    for (const QString& layout : definicao_.layoutsGrf) GravaClausulaIn(99, Parametro(layout));
    TF_ImpressaoEtiquetaInternaGRF F_ImpressaoEtiquetaInternaGRF(this);
    F_ImpressaoEtiquetaInternaGRF.exec();
}
