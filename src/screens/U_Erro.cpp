#include "screens/U_Erro.h"

#include "core/Query.h"
#include "screens/Guarda.h"
#include "screens/U_Mensagens.h"
#include "screens/U_ProcessarContabilizacaoInconsistencia.h"
#include "ui_U_Erro.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QRegularExpression>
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
    connect(ui_->btnDetalhes, &QToolButton::toggled, this, [this](bool ver) {
        ui_->memoTecnico->setVisible(ver);
        adjustSize();
    });
}

QPlainTextEdit* TF_Erro::memoTecnico() const {
    return ui_->memoTecnico;
}

QString TF_Erro::FraseOperador(const QString& tecnica, const QString& redacao) {
    // The server's first line without its severity word.
    static const QRegularExpression severidade(QStringLiteral("^\\s*(ERRO|ERROR|FATAL)\\s*:\\s*"));
    const QString primeira = tecnica.section(u'\n', 0, 0).remove(severidade).trimmed();
    const auto tem = [&](const char* padrao) {
        return QRegularExpression(QString::fromLatin1(padrao),
                                  QRegularExpression::CaseInsensitiveOption)
            .match(tecnica)
            .hasMatch();
    };
    if (tem("duplicate key value violates unique constraint"))
        return tr("Registro já existente: os dados informados repetem um registro gravado.");
    if (tem("update or delete on table .* violates foreign key constraint"))
        return tr("O registro não pode ser alterado nem excluído: ele está em uso.");
    if (tem("violates foreign key constraint"))
        return tr("Referência inválida: um valor informado não existe no cadastro relacionado.");
    if (tem("violates not-null constraint")) return tr("Um campo obrigatório não foi informado.");
    if (tem("violates check constraint"))
        return tr("Valor não permitido: os dados informados não atendem às regras do cadastro.");
    if (tem("permission denied")) return tr("Acesso negado. Procure o administrador do sistema.");
    if (tem("server closed the connection|no connection to the server|terminating connection|"
            "connection to server .* failed|could not connect to server|could not receive data "
            "from server|could not send data to server|connection not open|connection refused"))
        return tr("A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.");
    if (tem("is not a valid integer value|is not a valid"))
        return tr("O código lido ou digitado não é válido. Leia ou digite o código outra vez.");
    // The suite's own wording, when it has one; the module's own messages as they are; any other
    // server text stays behind the details.
    if (!redacao.trimmed().isEmpty() && redacao.trimmed() != tecnica.trimmed()) return redacao;
    if (primeira != tecnica.section(u'\n', 0, 0).trimmed() || tecnica.contains(u'\t'))
        return tr(
            "Não foi possível concluir a operação. Os detalhes técnicos estão em "
            "\"Detalhes\".");
    return tecnica;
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
    ui_->memoTecnico->setPlainText(mensagem);
    ui_->btnDetalhes->setChecked(false);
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
        ui_->Memo1->setPlainText(FraseOperador(
            mensagem, q.isEmpty() ? QString() : q.field(QStringLiteral("mensagem")).asString()));
    } catch (const std::exception&) {
        // No wording without the database (a lost connection): the operator still reads what
        // kind of failure it was.
        ui_->Memo1->setPlainText(FraseOperador(mensagem, QString()));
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
