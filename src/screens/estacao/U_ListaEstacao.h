#pragma once
// The weighing lists the stations open from: a line and a movement date, the weighings so far
// per product, and the way into the station. While the station is open the list is its context:
// chosen line, production parameters, scale row, order and reversal rights. A list screen states
// its statements, its grid and how it opens its station.

#include "core/Query.h"
#include "screens/C_Consult_Form5.h"
#include "screens/ModeloConsulta.h"
#include "stations/U_ContextoEstacao.h"

#include <QDate>

#include <memory>
#include <vector>

namespace Ui {
class TF_ListaEstacao;
}
class QAction;
class QLineEdit;
class TComboLookup;
class TGradeRodape;

// What a list has of its own. Texts are translated by the list.
struct TDefinicaoLista {
    QString titulo;
    QString sqlLinha;        // Q_Linha: the user's lines of the list's kinds
    QString sqlLinhaPadrao;  // Q_LinhaPadrao: the company's default line
    QString sqlGrade;        // Q_Quarteio: the grid, for the company, date and line
    QString origens;         // its weighings' origins (:origens), as its stations' profiles say
    std::vector<TColunaGrade> colunas;
    QString semData;         // "Pesagem" without a date
    bool gancheira = false;  // the hook-rack list's parameters and order origins
    QStringList layoutsGrf;  // parameters' layouts "&Carregar GRF" passes under key 99
    // The show and "&Carregar GRF" read the chosen line's company's parameters (else the
    // current company's).
    bool parametrosDaLinha = false;
};

class TF_ListaEstacao : public TF_Consult_Form5 {
    Q_OBJECT
public:
    ~TF_ListaEstacao() override;

    TQuery Q_Linha;
    TQuery Q_LinhaPadrao;
    TQuery Q_Quarteio;
    QDate DataMovimento() const;  // invalid while the field is unfilled

    // What the station and its dialogs read, as of the last "Pesagem" click (the scale row and
    // the parameters as of the last search).
    TContextoEstacao& contexto() { return contexto_; }
    const TContextoEstacao& contexto() const { return contexto_; }
    // Parameters of the company with their defaults, as the stations read them.
    QVariant Parametro(const QString& coluna) const { return contexto_.Parametro(coluna); }

    QToolButton* btnPesagem;
    QToolButton* B_CarregarGRF;
    QToolButton* btnQuebra;  // the chilling shrink report of the line and date
    QLineEdit* edtDataMovimento() const;
    TComboLookup* cmbLinha() const;
    TGradeRodape* grdQuarteio() const;

    // The unfilled date as the field reads.
    static inline const QString kDataVazia = QStringLiteral("  /  /    ");

protected:
    TF_ListaEstacao(TDefinicaoLista definicao, QWidget* parent);

    void FormShow() override;
    void B_LocalizaClick() override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // The line has no running order: the list's message.
    virtual void AvisaSemOrdem() = 0;
    // Opens the station for the context (with or without an order, as the list decides).
    virtual void AbreEstacao() = 0;
    // "Pesagem" checks its date: false (the message shown, the date focused) without one.
    bool ExigeData(const QString& mensagem);
    void AbreParametros(int codigoEmpresa);
    // The company whose parameters the show and "&Carregar GRF" read.
    int EmpresaDosParametros() const;

private:
    void FormCreate();
    void cmbLinhaCloseUp();
    void btnPesagemClick();
    void B_CarregarGRFClick();
    void btnQuebraClick();
    void AtualizaRodape();

    const TDefinicaoLista definicao_;
    TContextoEstacao contexto_;
    std::unique_ptr<Ui::TF_ListaEstacao> ui_;
    TModeloConsulta* modelo_;
    QMenu* popup_;
    QAction* Localizar1;
    QAction* Pesagem1;
};
