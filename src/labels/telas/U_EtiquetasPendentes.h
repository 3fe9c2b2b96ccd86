#pragma once
// The module's exit while label jobs still run: every queued job is printed and this window
// says how many labels are left. When a printer stays unreachable the operator gives up; the
// jobs then stop before their next label and the window lists the box numbers not printed
// (they can be printed again as second copies). It closes only once every job has ended.

#include <QDialog>

#include <memory>

namespace Ui {
class TF_EtiquetasPendentes;
}
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class TF_EtiquetasPendentes : public QDialog {
    Q_OBJECT
public:
    explicit TF_EtiquetasPendentes(QWidget* parent = nullptr);
    ~TF_EtiquetasPendentes() override;

    QLabel* lblSituacao() const;
    QPlainTextEdit* memCaixas() const;
    QPushButton* btnDesistir() const;

protected:
    // Esc and the window's close button do nothing while a job runs: the module must not go.
    void reject() override;

private:
    void Atualiza();
    void btnDesistirClick();
    QString textoRestantes() const;

    std::unique_ptr<Ui::TF_EtiquetasPendentes> ui_;
    QTimer* relogio_;
    bool desistiu_ = false;
    bool terminou_ = false;
};

// Returns when no label generator runs any more. With jobs still running: records the labels
// not printed and, when there is a screen, shows the window until all have ended and the
// operator has read what was not printed; without one it waits and logs them.
void AguardaEtiquetasNaSaida();
