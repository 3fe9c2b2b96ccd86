#pragma once
// The label printing question: "&Sim" (6), "&Não" or Esc (7), "&OK" (1) in `resultado`.

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class TF_ImpressaoEtiquetasMensagem;
}
class QLabel;
class QToolButton;
class TPainel;

class TF_ImpressaoEtiquetasMensagem : public QDialog {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget* parent = nullptr);
    ~TF_ImpressaoEtiquetasMensagem() override;

    QLabel* Label1() const;
    TPainel* Panel1() const;
    QToolButton* SpeedButton1() const;  // "&OK"
    QToolButton* SpeedButton2() const;  // "&Sim"
    QToolButton* SpeedButton3() const;  // "&Não"

    int resultado = 0;
    QString PlayerErro;
    void SomErro();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    std::unique_ptr<Ui::TF_ImpressaoEtiquetasMensagem> ui_;
};

// The module's one shared reference. It follows the instance's life: once the dialog (or the
// screen owning it) is destroyed it reads null, so it never names a freed dialog.
extern QPointer<TF_ImpressaoEtiquetasMensagem> F_ImpressaoEtiquetasMensagem;
