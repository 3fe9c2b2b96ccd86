#pragma once
// The error screen: every error that escapes a screen handler is shown here in the suite's own
// wording, with the technical text kept for support. Errors of the online accounting posting
// ("CTB_ONLINE") show the inconsistency list instead.

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <exception>
#include <memory>

namespace Ui {
class TF_Erro;
}
class QMenu;
class QPlainTextEdit;

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);
    ~TF_Erro() override;

    // The module's error handler (installed by DBSync). An error that arrives while the screen
    // is shown (a timer, a device) waits its turn: each is shown after the one before is closed,
    // with its own technical text. Never throws.
    void Translate(QObject* sender, std::exception_ptr erro);
    void Translate(const QString& mensagem);

    QPlainTextEdit* Memo1() const;
    QMenu* PopupMenu1() const { return popupMenu1_; }
    QString sMensagemTecnica;

    // The operator's short sentence, in the language in force, for a technical message: what
    // kind of failure it is, never the server's own text or a rule's name. `redacao` is the
    // suite's wording of it (empty when there is none).
    static QString FraseOperador(const QString& tecnica, const QString& redacao);
    // The technical text behind "&Detalhes".
    QPlainTextEdit* memoTecnico() const;

    // The text "Copiar informações técnicas" puts on the clipboard.
    QString InformacoesTecnicas() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Mostra(const QString& mensagem);
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();
    void Memo1ContextMenu(const QPoint& pos);
    void TraduzMensagem(const QString& mensagem);
    void ProcessaContabilizacao();

    std::unique_ptr<Ui::TF_Erro> ui_;
    QMenu* popupMenu1_;
    QStringList pendentes_;  // errors waiting while one is shown
    bool mostrando_ = false;
};

// The module-wide instance, from the first DBSync to LibExit.
extern QPointer<TF_Erro> F_Erro;
