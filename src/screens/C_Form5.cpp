/*
 * Provides the common frame of the screens: a toolbar, a content area and keyboard handling that
 * comes before the controls. An event filter on the application catches key presses meant for this
 * window and offers them to FormKeyDown, then to FormKeyPress if still unaccepted. An accepted key
 * stops there; any other goes on to the control. TF_Single_Form5 builds on this with an exit
 * button, an Esc shortcut and Enter as a move to the next control. Preview is off until
 * SetKeyPreview(true), so without that call neither hook sees a key.
 */
#include "screens/C_Form5.h"

#include "screens/Guarda.h"
#include "ui_C_Form5.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

TF_Global_Form5::TF_Global_Form5(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TF_Global_Form5>()) {
    ui_->setupUi(this);
    // Let the calling screen repaint before this one builds itself.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The filter sits on the application because key events go to the focused child, not to the
    // dialog. It therefore sees the events of other windows too, and eventFilter has to sort them
    // out. Qt drops the filter when this object is destroyed.
    qApp->installEventFilter(this);
}

TF_Global_Form5::~TF_Global_Form5() = default;

QWidget* TF_Global_Form5::Conteudo() const {
    return ui_->Conteudo;
}

QToolBar* TF_Global_Form5::ToolBar1() const {
    return ui_->ToolBar1;
}

QToolButton* TF_Global_Form5::AdicionaBotao(const QString& nome, const QString& texto,
                                            const QString& dica) {
    auto* botao = new QToolButton(ui_->ToolBar1);
    botao->setObjectName(nome);
    botao->setText(texto);
    botao->setToolTip(dica);
    botao->setStatusTip(dica);
    botao->setCursor(Qt::PointingHandCursor);
    // A click leaves the focus in the field being edited, so handlers that need its value
    // committed call LimpaControleAtivo first.
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ui_->ToolBar1->addWidget(botao);
    return botao;
}

void TF_Global_Form5::AdicionaDivisor() {
    ui_->ToolBar1->addSeparator();
}

void TF_Global_Form5::FormKeyDown(QKeyEvent*) {}

void TF_Global_Form5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) Guarda([this] { FormShow(); });
}

void TF_Global_Form5::FormKeyPress(QKeyEvent*) {}

void TF_Global_Form5::LimpaControleAtivo() {
    if (QWidget* ativo = focusWidget()) ativo->clearFocus();
}

// Returns true when the widget is a grid with a model, even if nothing could move. In a grid of 4
// columns, column 3 goes to (3 + 1) % 4 = 0 on the same row; without a current cell it starts at
// row 0, column 0. The test for zero columns also prevents a modulo by zero.
bool TF_Global_Form5::AvancaColunaGrade(QWidget* ativo) {
    auto* grade = qobject_cast<QAbstractItemView*>(ativo);
    if (!grade || !grade->model()) return false;
    const QModelIndex atual = grade->currentIndex();
    const int colunas = grade->model()->columnCount(atual.parent());
    if (colunas == 0) return true;
    const int coluna = atual.isValid() ? (atual.column() + 1) % colunas : 0;
    const int linha = atual.isValid() ? atual.row() : 0;
    grade->setCurrentIndex(grade->model()->index(linha, coluna, atual.parent()));
    return true;
}

void TF_Global_Form5::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (keyPreview_ && enter && qobject_cast<QAbstractItemView*>(focusWidget())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TF_Global_Form5::eventFilter(QObject* watched, QEvent* event) {
    if (!keyPreview_ || event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Leaves alone keys for another window, such as a dialog opened on top of this one, which has
    // its own filter.
    if (widget->window() != this || !isActiveWindow()) return false;
    // Qt delivers a key to the focus widget and then to its parents: preview it only once.
    if (QWidget* foco = QApplication::focusWidget(); foco && widget != foco) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool aceita = key->isAccepted();
    bool consumida = false;
    // The key is set to ignored first, so that being accepted afterwards can only mean a handler
    // took it. If a handler throws, consumida is still false and the key goes on to the control.
    Guarda([&] {
        key->ignore();
        FormKeyDown(key);
        if (!key->isAccepted()) FormKeyPress(key);
        consumida = key->isAccepted();
    });
    // A key the screen left alone goes on as it came: left ignored, a Tab the control handled
    // would travel on to its parents and move the focus once more.
    if (!consumida) key->setAccepted(aceita);
    return consumida;
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    // Without this the event filter returns early and Enter would not move the focus.
    SetKeyPreview(true);
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a tela"));
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(tr("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(Qt::Key_Escape);
    Sair1->setShortcutContext(Qt::WindowShortcut);
    addAction(Sair1);  // the shortcut works without the menu being shown
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // Esc and the menu go through the button's click(), which does nothing while the button is
    // disabled. Disabling B_Sair therefore blocks these ways of closing as well.
    connect(Sair1, &QAction::triggered, B_Sair, &QAbstractButton::click);
    Conecta(B_Sair, &QToolButton::clicked, this, &TF_Single_Form5::B_SairClick);
}

void TF_Single_Form5::B_SairClick() {
    close();
}

// With no focused widget both casts and AvancaColunaGrade fail harmlessly, and focusNextChild()
// picks a control.
void TF_Single_Form5::FormKeyPress(QKeyEvent* key) {
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return;
    QWidget* ativo = focusWidget();
    if (qobject_cast<QTextEdit*>(ativo) || qobject_cast<QPlainTextEdit*>(ativo))
        return;                            // the memo's line break
    if (AvancaColunaGrade(ativo)) return;  // the grid still gets the key
    key->accept();
    focusNextChild();
}
