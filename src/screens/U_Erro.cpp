#include "screens/U_Erro.h"

#include "core/Query.h"
#include "screens/Guarda.h"
#include "screens/U_Mensagens.h"
#include "screens/U_ProcessarContabilizacaoInconsistencia.h"
#include "ui_U_Erro.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScopeGuard>
#include <QStyle>

QPointer<TF_Erro> F_Erro;

namespace {
const QString kSqlMensagemErro = QStringLiteral("select vorta.pkg_erro_mensagem_erro(:1) mensagem");
const QString kSqlGravaInconsistencia =
    QStringLiteral("select vorta_fis.pkg_inconsistencia_contabil_grava_inconsistencia()");
// One anonymous block, as the posting package expects its reset and the emptied list together.
const QString kSqlZeraInconsistencia = QStringLiteral(
    "DO $$ BEGIN PERFORM vorta_fis.pkg_inconsistencia_contabil_zera_inconsistencia(); "
    "DELETE FROM vorta_fis.inconsistencia_contabilizacao; END $$");
const QString kMarcaContabilizacao = QStringLiteral("CTB_ONLINE");
}  // namespace

TF_Erro::TF_Erro(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui_(std::make_unique<Ui::TF_Erro>()) {
    ui_->setupUi(this);
    ui_->Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(64, 64));
    ui_->Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    popupMenu1_ = new QMenu(this);
    popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    popupMenu1_->addAction(ui_->Copiarinformaestcnicas1);
    popupMenu1_->addAction(ui_->Fechar1);
    addAction(ui_->Fechar1);  // Enter closes the screen wherever the focus is
    addAction(ui_->Copiarinformaestcnicas1);
    Conecta(ui_->SpeedButton1, &QToolButton::clicked, this, &TF_Erro::SpeedButton1Click);
    Conecta(ui_->Fechar1, &QAction::triggered, this, &TF_Erro::SpeedButton1Click);
    Conecta(ui_->Copiarinformaestcnicas1, &QAction::triggered, this,
            &TF_Erro::Copiarinformaestcnicas1Click);
    Conecta(ui_->Memo1, &QPlainTextEdit::customContextMenuRequested, this,
            &TF_Erro::Memo1ContextMenu);
}

TF_Erro::~TF_Erro() = default;

QPlainTextEdit* TF_Erro::Memo1() const {
    return ui_->Memo1;
}

void TF_Erro::SpeedButton1Click() {
    done(QDialog::Accepted);
}

void TF_Erro::Memo1ContextMenu(const QPoint& pos) {
    popupMenu1_->exec(ui_->Memo1->mapToGlobal(pos));
}

QString TF_Erro::InformacoesTecnicas() const {
    const QStringList linhas{QStringLiteral("****** Mensagem Exibida ******"),
                             ui_->Memo1->toPlainText(), QString(),
                             QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    return linhas.join(u'\n') + u'\n';
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    QApplication::clipboard()->setText(InformacoesTecnicas());
}

void TF_Erro::Translate(QObject*, std::exception_ptr erro) {
    Translate(TextoDoErro(erro));
}

void TF_Erro::Translate(const QString& mensagem) {
    pendentes_ << mensagem;
    // A second exec() of the screen shown would return at once: the outer call shows it next.
    if (mostrando_) return;
    mostrando_ = true;
    const auto fim = qScopeGuard([this] { mostrando_ = false; });
    while (!pendentes_.isEmpty()) {
        const QString proxima = pendentes_.takeFirst();
        try {
            Mostra(proxima);
        } catch (...) {
            // The error screen itself failed: the error is still shown, plainly.
            MostraErroSimples(proxima);
        }
    }
}

void TF_Erro::Mostra(const QString& mensagem) {
    if (mensagem.contains(kMarcaContabilizacao)) {
        ProcessaContabilizacao();
        return;
    }
    sMensagemTecnica = mensagem;
    // Built before the language was chosen: take up a language change still on its way.
    QCoreApplication::sendPostedEvents(this, QEvent::LanguageChange);
    TraduzMensagem(mensagem);
    CentralizaNaTela(this);
    exec();
}

void TF_Erro::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui_->retranslateUi(this);
    QDialog::changeEvent(event);
}

void TF_Erro::TraduzMensagem(const QString& mensagem) {
    try {
        TQuery q(kDataBase, kSqlMensagemErro);
        q.bind(QStringLiteral("1"), FieldType::Text, mensagem);
        q.open();
        ui_->Memo1->setPlainText(q.isEmpty() ? QString()
                                             : q.field(QStringLiteral("mensagem")).asString());
    } catch (const std::exception&) {
        // No wording without the database (a lost connection): the operator still sees what failed.
        ui_->Memo1->setPlainText(mensagem);
    }
}

void TF_Erro::ProcessaContabilizacao() {
    TQuery(kDataBase, kSqlGravaInconsistencia).open();
    // Whatever happens while listing, the posting's inconsistencies are cleared afterwards.
    struct Limpeza {
        ~Limpeza() {
            try {
                TQuery(kDataBase, kSqlZeraInconsistencia).exec();
            } catch (...) {
                // The error being reported matters more than a failed reset.
            }
        }
    } limpeza;
    auto tela = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
    tela->Q_InconsistenciaReabre();
    if (tela->QuantidadeInconsistencias() > 0) tela->exec();
}
