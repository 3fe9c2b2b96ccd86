#pragma once
// A station's screen without widgets: its fields are values, what it would show is kept, and
// every message is recorded instead of waiting for an answer. Tests, benchmarks and races run a
// TEstacao on it exactly as the screen runs it. Moving the focus runs no exit handler here: the
// caller runs the handler it means.

#include "core/Query.h"
#include "stations/U_GradeEstacao.h"
#include "stations/U_RastreabilidadePecas.h"
#include "stations/U_TelaEstacao.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TEstacao;

class TTelaSemJanela : public TTelaEstacao {
public:
    enum class TipoMensagem {
        Alerta,
        AlertaLinhas,
        Padrao,
        Erro,
        Aviso,
        Atencao,
        Pergunta,
        NaoPrevisto
    };
    struct Mensagem {
        TipoMensagem tipo;
        QString texto;
        int tamanho = 0;
        bool somErro = true;
    };

    // The station whose btnConfirmaClick a click on "Confirma" runs.
    TEstacao* estacao = nullptr;
    std::vector<Mensagem> mensagens;
    std::function<void(const Mensagem&)> aoMostrarMensagem;
    std::function<void()> aoMostrarPesos;

    QString id, produto, descricaoProduto, ordemProducao, mensagem;
    QString portaImpressora;
    TRegistro linhaGrade;          // the weighing grid's current row
    std::vector<TRegistro> grade;  // rows a test sets; LocalizaLinhaGrade looks through them
                                   // after the refreshed grid's
    // The grid's rows as the last refresh read them (as the screen's grid holds them); none
    // before one.
    const ResultSet* linhasGrade() const { return grades_ ? &grades_->Pesagens().rows() : nullptr; }
    TGradesEstacao::TTotais totais;  // the quarter grid's footer
    bool respostaPergunta = false;   // the answer to every question
    std::optional<double> tara = 0.0;
    QVariant endereco;
    bool manual = false, automatica = false;
    bool pesagemAberta = false, lampada = false, produtoLiberado = false, idEditavel = false;
    bool botoesEtiqueta = false, pesagemBloqueada = false;
    QString bruto, taraTexto, liquido;
    TRegistro linhaPallet;  // the pallet grid's current row
    QString pallet, contador;
    bool enderecoETaraLiberados = false;
    bool rastreabilidade = false;  // "Rastreabilidade Peças" shown, for this product and item
    QString rastreabilidadeProduto;
    QVariant rastreabilidadeItem;
    std::optional<TRastreabilidadePecas> rastreabilidadePecas;  // the counters shown
    QString dadosEtiqueta;  // DESCRICAO_TIPO of the carcass shown; empty = group emptied
    TPainelBanda banda;     // the side panel
    QString aprovador;      // whom the approval login answers; empty: the login is cancelled
    int loginsAprovacao = 0;
    TCampoEstacao foco = TCampoEstacao::ID;
    int sonsOK = 0, atualizacoesGrade = 0, confirmacoes = 0, enderecos = 0;

    // The texts recorded so far, in order.
    QStringList textos() const;

    QString TextoID() const override { return id; }
    void DefineTextoID(const QString& texto) override { id = texto.toUpper(); }
    QString TextoProduto() const override { return produto; }
    void DefineTextoProduto(const QString& texto) override { produto = texto; }
    void DefineDescricaoProduto(const QString& texto) override { descricaoProduto = texto; }
    std::optional<double> ValorTara() const override { return tara; }
    void DefineTara(double valor) override { tara = valor; }
    QVariant EnderecoEscolhido() const override { return endereco; }
    QString TextoEndereco() const override {
        return endereco.isNull() ? QString() : endereco.toString();
    }
    void DefineEndereco(const QVariant& chave) override { endereco = chave; }
    bool ManualID() const override { return manual; }
    void DefineManualID(bool marcado) override { manual = marcado; }
    bool PesagemAutomatica() const override { return automatica; }
    void DefineOrdemProducao(const QString& texto) override { ordemProducao = texto; }
    void DefineMensagem(const QString& texto) override { mensagem = texto; }
    QString PortaImpressora() const override { return portaImpressora; }
    QVariant ValorLinhaGrade(const QString& coluna) const override {
        return linhaGrade.valor(coluna);
    }
    bool LocalizaLinhaGrade(const QString& coluna, const QVariant& valor) override;

    void MostraPesagemAberta(bool aberta) override;
    void MostraPainelZerado() override;
    void MostraPesos(const QString& b, const QString& t, const QString& l) override;
    void LiberaConfirmacao(bool liberar) override { lampada = liberar; }
    bool ConfirmacaoLiberada() const override { return lampada; }
    void BloqueiaPesagem() override { pesagemBloqueada = true; }
    void LiberaProduto(bool liberar) override { produtoLiberado = liberar; }
    bool ProdutoEditavel() const override { return produtoLiberado; }
    void IDEditavel(bool editavel) override { idEditavel = editavel; }
    bool IDAceitaFoco() const override { return idEditavel; }
    void MostraDadosEtiqueta(const TQuery* dados) override;
    void MostraBotoesEtiqueta(bool visiveis) override { botoesEtiqueta = visiveis; }
    void CarregaEnderecos(TQuery& lista) override;
    void Foco(TCampoEstacao campo) override { foco = campo; }
    void FocoProximo() override {}
    void ClicaConfirma() override;
    // With a station, runs the grids' refresh of the station's screen (U_GradeEstacao) and
    // stands on their rows as the screen does.
    void AtualizaGrade() override;
    void SomOK() override { ++sonsOK; }

    double PesoPecaMostrado() const override { return liquido.toDouble(); }
    QVariant ValorLinhaPallet(const QString& coluna) const override {
        return linhaPallet.valor(coluna);
    }
    void MostraPallet(const QString& p, const QString& c) override {
        pallet = p;
        contador = c;
    }
    void LiberaEnderecoETara(bool liberar) override { enderecoETaraLiberados = liberar; }
    void MostraRastreabilidade(bool visivel, const QString& codigoProduto,
                               const QVariant& idItemTabelaPcp) override;
    QString TextoOrdem() const override { return ordemProducao; }
    void MostraBanda(const TPainelBanda& b) override { banda = b; }
    QString LoginAprovacao() override {
        ++loginsAprovacao;
        return aprovador;
    }

    void ExibeAlerta(const QString& texto, int tamanho) override;
    void ExibeAlertaLinhas(const QString& texto, int tamanhoPainel, int tamanhoTexto) override;
    void ExibeMensagemPadrao(const QString& texto, int tamanho, bool somErro) override;
    void CaixaErro(const QString& texto) override;
    void CaixaAviso(const QString& texto) override;
    void CaixaAtencao(const QString& texto) override;
    bool Pergunta(const QString& texto) override;
    void ErroNaoPrevisto(std::exception_ptr erro) override;

private:
    void registra(Mensagem m);

    std::unique_ptr<TGradesEstacao> grades_;
};
