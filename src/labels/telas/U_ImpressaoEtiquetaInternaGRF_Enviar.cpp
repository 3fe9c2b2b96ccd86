#include "labels/telas/U_ImpressaoEtiquetaInternaGRF_Enviar.h"

#include "labels/U_EtiquetaZPL.h"
#include "labels/telas/TelasEtiqueta.h"
#include "screens/Guarda.h"
#include "ui_U_ImpressaoEtiquetaInternaGRF_Enviar.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

TF_ImpressaoEtiquetaInternaGRF_Enviar::TF_ImpressaoEtiquetaInternaGRF_Enviar(
    std::vector<TArquivoGRF>& arquivos, QWidget* parent)
    : TF_Single_Form5(parent),
      arquivos_(arquivos),
      ui_(std::make_unique<Ui::TF_ImpressaoEtiquetaInternaGRF_Enviar>()) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF_Enviar"));
    ui_->setupUi(Conteudo());
    setWindowTitle(tr("Selecionar Arquivos"));
    btnEnviar = AdicionaBotao(QStringLiteral("btnEnviar"), tr("&Enviar"),
                              tr("Envia .GRF para a Impressora"));
    MoveSairParaFim(this);

    modelo_ = TModeloMarcacao::Sobre(
        arquivos_,
        {{tr("Arquivo GRF"), [this](int r) { return arquivos_[r].nomeArquivo; }},
         {tr("ID"), [this](int r) { return NumeroParaTexto(arquivos_[r].idArquivosGrf); },
          Qt::AlignRight | Qt::AlignVCenter},
         {tr("Pacote"), [this](int r) { return arquivos_[r].descricaoPacote; }},
         // The status starts as a row of blanks.
         {tr("Status"), [this](int r) { return arquivos_[r].status.trimmed(); }}},
        this);
    PreparaGradeMarcacao(ui_->grdArquivos, modelo_);
    QHeaderView* cabecalho = ui_->grdArquivos->horizontalHeader();
    cabecalho->setStretchLastSection(false);
    cabecalho->resizeSection(1, 190);
    cabecalho->resizeSection(2, 70);
    cabecalho->setSectionResizeMode(3, QHeaderView::Stretch);
    cabecalho->resizeSection(4, 170);
    ui_->grdArquivos->setWordWrap(false);

    Conecta(btnEnviar, &QToolButton::clicked, this,
            &TF_ImpressaoEtiquetaInternaGRF_Enviar::btnEnviarClick);
    resize(720, 480);
}

TF_ImpressaoEtiquetaInternaGRF_Enviar::~TF_ImpressaoEtiquetaInternaGRF_Enviar() = default;

QTableView* TF_ImpressaoEtiquetaInternaGRF_Enviar::grdArquivos() const {
    return ui_->grdArquivos;
}
QPlainTextEdit* TF_ImpressaoEtiquetaInternaGRF_Enviar::mmoLog() const {
    return ui_->mmoLog;
}
QLabel* TF_ImpressaoEtiquetaInternaGRF_Enviar::lblPorta() const {
    return ui_->lblPorta;
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::FormShow() {
    // The operator sees where the files go.
    ui_->lblPorta->setText(tr("Porta de impressão: %1").arg(porta));
    modelo_->Atualiza();
    if (modelo_->rowCount() > 0) ui_->grdArquivos->setCurrentIndex(modelo_->index(0, 1));
    ui_->grdArquivos->setFocus();
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::FormKeyDown(QKeyEvent* key) {
    AlternaMarcacao(key, ui_->grdArquivos, modelo_);
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::btnEnviarClick() {
    ui_->mmoLog->clear();
    if (std::none_of(arquivos_.begin(), arquivos_.end(),
                     [](const TArquivoGRF& a) { return a.selecionado; })) {
        QMessageBox::warning(this, windowTitle(),
                             tr("É Necessário selecionar ao menos um arquivo!"), QMessageBox::Ok);
        return;
    }
    TEnvioGRF envio;
    envio.registraLog = [this](const QString& linha) { ui_->mmoLog->appendPlainText(linha); };
    envio.erro = [this](const QString& texto) {
        QMessageBox::critical(this, windowTitle(), texto, QMessageBox::Ok);
    };
    int falhas = 0;
    try {
        falhas = EnviaArquivosGRF(arquivos_, porta, envio);
    } catch (...) {
        // What was sent before the failure keeps its status.
        modelo_->Atualiza();
        throw;
    }
    modelo_->Atualiza();
    if (modelo_->rowCount() > 0) ui_->grdArquivos->setCurrentIndex(modelo_->index(0, 1));
    if (falhas > 0)
        QMessageBox::warning(
            this, windowTitle(),
            tr("Procedimento de Envio concluído com falhas, verifique e tente novamente!"),
            QMessageBox::Ok);
    else
        QMessageBox::information(this, windowTitle(), tr("Procedimento de Envio concluído!"),
                                 QMessageBox::Ok);
}
