#pragma once
// Screen bases: a toolbar on top and the screen's own controls below (Conteudo, where a
// descendant's .ui is set up), with the shop floor's Esc and Enter conventions.

#include <QDialog>

class QAction;
class QKeyEvent;
class QMenu;
class QToolBar;
class QToolButton;

namespace Ui {
class TF_Global_Form5;
}

class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
    ~TF_Global_Form5() override;

    // The area that holds the screen's own controls.
    QWidget* Conteudo() const;
    QToolBar* ToolBar1() const;

    // The screen sees keys before its controls.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }

protected:
    // Adds a toolbar button; the hint is its tool tip and status text.
    QToolButton* AdicionaBotao(const QString& nome, const QString& texto, const QString& dica);
    void AdicionaDivisor();

    // Called with every key the screen previews, before the control gets it. Accepting the
    // event consumes the key. Descendants handle their function keys here.
    virtual void FormKeyDown(QKeyEvent* key);
    // The base's Enter handling, after FormKeyDown left the key alone.
    virtual void FormKeyPress(QKeyEvent* key);
    // OnShow: runs, through the guard, each time the program shows the screen (not when a
    // minimised window comes back).
    virtual void FormShow() {}
    void showEvent(QShowEvent* event) override;

    // Commits a pending edit (its exit handler runs) by taking the focus away from it.
    void LimpaControleAtivo();
    // Enter in a grid: the current column moves right, wrapping to the first.
    static bool AvancaColunaGrade(QWidget* ativo);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter that a grid passed on ends there: it never reaches the dialog's default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::TF_Global_Form5> ui_;
    bool keyPreview_ = false;
};

// A working screen: "&Sair" on the toolbar and Esc close it; Enter moves to the next control
// (a grid moves its column, a memo keeps its line break).
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

protected:
    void FormKeyPress(QKeyEvent* key) override;
    virtual void B_SairClick();
};
