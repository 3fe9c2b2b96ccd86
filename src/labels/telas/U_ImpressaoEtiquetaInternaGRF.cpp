#include "labels/telas/U_ImpressaoEtiquetaInternaGRF.h"

#include "core/U_Funcoes.h"
#include "labels/U_ConfiguracaoImpressora.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/telas/TelasEtiqueta.h"
#include "labels/telas/U_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "labels/telas/U_PortaImpressao.h"
#include "screens/Guarda.h"
#include "ui_U_ImpressaoEtiquetaInternaGRF.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QToolButton>

namespace {
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
}

TF_ImpressaoEtiquetaInternaGRF::TF_ImpressaoEtiquetaInternaGRF(QWidget* parent)
    : TF_Single_Form5(parent), ui_(std::make_unique<Ui::TF_ImpressaoEtiquetaInternaGRF>()) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF"));
    ui_->setupUi(Conteudo());
    setWindowTitle(tr("Selecionar Pacotes GRF"));
    btnConfirmar = AdicionaBotao(QStringLiteral("btnConfirmar"), tr("&Arquivos"),
                                 tr("Envia .GRF para a Impressora"));
    btnPorta = AdicionaBotao(QStringLiteral("btnPorta"), tr("&Porta"), tr("Porta Impressora"));
    MoveSairParaFim(this);

    modeloPacotes_ = TModeloMarcacao::Sobre(
        pacotes,
        {{tr("Código Pacote"), [this](int r) { return NumeroParaTexto(pacotes[r].idPacoteGrf); },
          kDireita},
         {tr("Descrição Pacote"), [this](int r) { return pacotes[r].descricao; }}},
        this);
    PreparaGradeMarcacao(ui_->grdPacotes, modeloPacotes_);

    modeloLayouts_ = new QStandardItemModel(0, 2, this);
    modeloLayouts_->setHorizontalHeaderLabels({tr("Código"), tr("Descrição")});
    ui_->grdLayouts->setModel(modeloLayouts_);
    ui_->grdLayouts->horizontalHeader()->setStretchLastSection(true);
    ui_->grdLayouts->verticalHeader()->hide();

    Conecta(btnConfirmar, &QToolButton::clicked, this,
            &TF_ImpressaoEtiquetaInternaGRF::btnConfirmarClick);
    Conecta(btnPorta, &QToolButton::clicked, this, &TF_ImpressaoEtiquetaInternaGRF::btnPortaClick);
    Conecta(ui_->btnSelecionarTodos, &QPushButton::clicked, this,
            &TF_ImpressaoEtiquetaInternaGRF::btnSelecionarTodosClick);
    Conecta(ui_->btnDesmarcarTodos, &QPushButton::clicked, this,
            &TF_ImpressaoEtiquetaInternaGRF::btnDesmarcarTodosClick);
    Conecta(ui_->btnInverterSelecao, &QPushButton::clicked, this,
            &TF_ImpressaoEtiquetaInternaGRF::btnInverterSelecaoClick);
    resize(640, 440);
}

TF_ImpressaoEtiquetaInternaGRF::~TF_ImpressaoEtiquetaInternaGRF() = default;

QTabWidget* TF_ImpressaoEtiquetaInternaGRF::pgcPacotes() const {
    return ui_->pgcPacotes;
}
QTableView* TF_ImpressaoEtiquetaInternaGRF::grdPacotes() const {
    return ui_->grdPacotes;
}
QTableView* TF_ImpressaoEtiquetaInternaGRF::grdLayouts() const {
    return ui_->grdLayouts;
}
QPushButton* TF_ImpressaoEtiquetaInternaGRF::btnSelecionarTodos() const {
    return ui_->btnSelecionarTodos;
}
QPushButton* TF_ImpressaoEtiquetaInternaGRF::btnDesmarcarTodos() const {
    return ui_->btnDesmarcarTodos;
}
QPushButton* TF_ImpressaoEtiquetaInternaGRF::btnInverterSelecao() const {
    return ui_->btnInverterSelecao;
}

void TF_ImpressaoEtiquetaInternaGRF::FormShow() {
    pacotes = BuscaPacotesGRF();
    layouts = BuscaLayoutsUtilizadosGRF();
    modeloLayouts_->setRowCount(0);
    for (const TLayoutGRF& layout : layouts) {
        auto* codigo = new QStandardItem(NumeroParaTexto(layout.idLayoutExp));
        codigo->setTextAlignment(kDireita);
        auto* descricao = new QStandardItem(layout.descricao);
        for (QStandardItem* item : {codigo, descricao}) item->setEditable(false);
        modeloLayouts_->appendRow({codigo, descricao});
    }
    btnConfirmar->setEnabled(!pacotes.empty());
    PreSelecionaPacotesGRF(pacotes, BuscaPacotesVinculadosGRF());
    modeloPacotes_->Atualiza();
    ui_->pgcPacotes->setCurrentIndex(0);
    if (!pacotes.empty()) ui_->grdPacotes->setCurrentIndex(modeloPacotes_->index(0, 1));
    ui_->grdPacotes->setFocus();
}

void TF_ImpressaoEtiquetaInternaGRF::FormKeyDown(QKeyEvent* key) {
    AlternaMarcacao(key, ui_->grdPacotes, modeloPacotes_);
}

void TF_ImpressaoEtiquetaInternaGRF::B_SairClick() {
    LimpaClausulaIn(kChaveLayoutsGRF);
    close();
}

void TF_ImpressaoEtiquetaInternaGRF::btnPortaClick() {
    TF_PortaImpressao porta(this);
    porta.exec();
}

void TF_ImpressaoEtiquetaInternaGRF::btnConfirmarClick() {
    LimpaClausulaIn(kChavePacotesGRF);
    const std::optional<QString> porta = LePortaGRF();
    if (!porta) {
        QMessageBox::critical(this, windowTitle(), tr("A porta de impressão não foi selecionada!"),
                              QMessageBox::Ok);
        return;
    }
    for (const TPacoteGRF& pacote : pacotes)
        if (pacote.selecionado) GravaClausulaIn(kChavePacotesGRF, pacote.idPacoteGrf);
    arquivos = BuscaArquivosGRF();
    if (arquivos.empty()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("É Necessário selecionar ao menos um pacote com arquivo!"),
                             QMessageBox::Ok);
        return;
    }
    TF_ImpressaoEtiquetaInternaGRF_Enviar enviar(arquivos, this);
    enviar.porta = *porta;
    enviar.exec();
}

void TF_ImpressaoEtiquetaInternaGRF::btnSelecionarTodosClick() {
    for (TPacoteGRF& pacote : pacotes) pacote.selecionado = true;
    modeloPacotes_->Atualiza();
}

void TF_ImpressaoEtiquetaInternaGRF::btnDesmarcarTodosClick() {
    for (TPacoteGRF& pacote : pacotes) pacote.selecionado = false;
    modeloPacotes_->Atualiza();
}

void TF_ImpressaoEtiquetaInternaGRF::btnInverterSelecaoClick() {
    for (TPacoteGRF& pacote : pacotes) pacote.selecionado = !pacote.selecionado;
    modeloPacotes_->Atualiza();
}
