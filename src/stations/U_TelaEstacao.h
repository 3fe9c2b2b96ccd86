#pragma once
// What the stations' core needs of a station's screen: its fields, what it shows and the
// operator's messages. The screen implements it over its widgets; TTelaSemJanela implements it
// without any, so tests, benchmarks and races drive the very code the screen runs.

#include <QString>
#include <QVariant>

#include <exception>
#include <optional>

class TQuery;

// The carcass side of the label read, as the side panel shows it: its hot weight, its three
// pieces (each with its stored weight) and the piece on the scale.
struct TPainelBanda {
    QString carcaca;                 // "4000407 A"; empty: no side, the panel empty
    double pesoQuente = 0;           // 0: the side has no hot weight
    std::optional<double> pecas[3];  // hind quarter, needle point, front quarter; none: not stored
    int tipoNaBalanca = 0;           // 1 to 3; 0 once it is stored
    bool vazio() const { return carcaca.isEmpty(); }
    double Total() const {
        double t = 0;
        for (const std::optional<double>& p : pecas) t += p.value_or(0);
        return t;
    }
    bool TemPecas() const { return pecas[0] || pecas[1] || pecas[2]; }
    bool Completa() const { return pecas[0] && pecas[1] && pecas[2]; }
    // The shrink of the stored pieces against the hot weight, in percent; none without both.
    std::optional<double> Quebra() const {
        if (pesoQuente <= 0 || !TemPecas()) return std::nullopt;
        return (pesoQuente - Total()) * 100.0 / pesoQuente;
    }
};

// The controls the core moves the focus to.
enum class TCampoEstacao { ID, Produto, Endereco, Tara, Ordem };

class TTelaEstacao {
public:
    virtual ~TTelaEstacao() = default;

    // Fields.
    virtual QString TextoID() const = 0;  // edtManualID
    virtual void DefineTextoID(const QString& texto) = 0;
    virtual QString TextoProduto() const = 0;  // edtProduto
    virtual void DefineTextoProduto(const QString& texto) = 0;
    virtual void DefineDescricaoProduto(const QString& texto) = 0;  // txtProduto
    virtual std::optional<double> ValorTara() const = 0;  // edtTara; empty when unreadable
    virtual void DefineTara(double tara) = 0;
    virtual QVariant EnderecoEscolhido() const = 0;  // key of cbxEnderecamento; null = none
    virtual QString TextoEndereco() const = 0;
    virtual void DefineEndereco(const QVariant& chave) = 0;
    virtual bool ManualID() const = 0;  // chkManual ticked
    virtual void DefineManualID(bool marcado) = 0;
    virtual bool PesagemAutomatica() const = 0;                  // chkPesagemAuto ticked
    virtual void DefineOrdemProducao(const QString& texto) = 0;  // txtOrdemProducao
    // txtTerminal: the workstation's name, where the screen shows it.
    virtual void DefineTerminal(const QString& texto) { (void)texto; }
    virtual void DefineMensagem(const QString& texto) = 0;  // lblMensagem
    // The port the station's labels go to (cmbPortaImpressora of its printer screen).
    virtual QString PortaImpressora() const = 0;
    // A column of the weighing grid's current row; null without a row.
    virtual QVariant ValorLinhaGrade(const QString& coluna) const = 0;
    // Makes the grid's first row whose column holds the value the current row; false (the row
    // unchanged) when there is none.
    virtual bool LocalizaLinhaGrade(const QString& coluna, const QVariant& valor) = 0;

    // What the screen shows.
    // F1's caption and colour, the weight panel's captions and "Pesagem Desativada"; open also
    // enables "Pesagem Automática" and the tare.
    virtual void MostraPesagemAberta(bool aberta) = 0;
    // The weight panel at rest: captions and "0.000", "Pesagem Desativada" hidden.
    virtual void MostraPainelZerado() = 0;
    virtual void MostraPesos(const QString& bruto, const QString& tara, const QString& liquido) = 0;
    // true: lamp on and btnConfirma enabled; false: both off.
    virtual void LiberaConfirmacao(bool liberar) = 0;
    virtual bool ConfirmacaoLiberada() const = 0;
    // btnConfirma, chkPesagemAuto and edtTara disabled, as the station opens.
    virtual void BloqueiaPesagem() = 0;
    virtual void LiberaProduto(bool liberar) = 0;  // btnProduto enabled, edtProduto writable
    virtual bool ProdutoEditavel() const = 0;      // edtProduto writable
    virtual void IDEditavel(bool editavel) = 0;    // edtManualID writable
    virtual bool IDAceitaFoco() const = 0;         // edtManualID visible, enabled and writable
    // The carcass group over Q_DadosEtiqueta; null (or a closed query) empties it.
    virtual void MostraDadosEtiqueta(const TQuery* dados) = 0;
    // "Última Etiqueta", "2ª Via Etiq.Estoque" and "Impressora".
    virtual void MostraBotoesEtiqueta(bool visiveis) = 0;
    virtual void CarregaEnderecos(TQuery& enderecos) = 0;  // fills cbxEnderecamento
    virtual void Foco(TCampoEstacao campo) = 0;
    // The focus goes to the next control (a field it leaves runs its exit handler).
    virtual void FocoProximo() = 0;
    virtual void ClicaConfirma() = 0;  // clicks btnConfirma
    virtual void AtualizaGrade() = 0;  // Atualiza_Grids
    virtual void SomOK() = 0;

    // Hook-rack stations only.
    // The piece weight the panel shows (txtPesoLiquido), 0 when it shows none.
    virtual double PesoPecaMostrado() const { return 0; }
    // A column of the pallet grid's current row (Q_Pallet); null without a row.
    virtual QVariant ValorLinhaPallet(const QString& coluna) const {
        Q_UNUSED(coluna);
        return {};
    }
    // lblPallet and lblContador.
    virtual void MostraPallet(const QString& pallet, const QString& contador) {
        Q_UNUSED(pallet);
        Q_UNUSED(contador);
    }
    // cbxEnderecamento and edtTara enabled (and coloured as writable) or not.
    virtual void LiberaEnderecoETara(bool liberar) { Q_UNUSED(liberar); }
    // (Re)starts the 5-second timer after a confirmation (tmMensagem).
    virtual void IniciaTemporizadorMensagem() {}
    // The group "Rastreabilidade Peças": shown or hidden, and when shown its counters for the
    // product and order item.
    virtual void MostraRastreabilidade(bool visivel, const QString& codigoProduto,
                                       const QVariant& idItemTabelaPcp) {
        Q_UNUSED(visivel);
        Q_UNUSED(codigoProduto);
        Q_UNUSED(idItemTabelaPcp);
    }
    // The order field (edtOrdemProducao) of a station that chooses its order.
    virtual QString TextoOrdem() const { return {}; }

    // Stations with the carcass guard: the side panel (an empty one hides the side).
    virtual void MostraBanda(const TPainelBanda& banda) { Q_UNUSED(banda); }
    // The approval login of another person (the one the second copies ask for): the approver's
    // user once the server accepted the login; empty when it was cancelled.
    virtual QString LoginAprovacao() { return {}; }

    // The operator's messages (each waits for its answer).
    virtual void ExibeAlerta(const QString& texto, int tamanho) = 0;
    // tamanhoTexto 0: the dialog's design size.
    virtual void ExibeAlertaLinhas(const QString& texto, int tamanhoPainel, int tamanhoTexto) = 0;
    virtual void ExibeMensagemPadrao(const QString& texto, int tamanho, bool somErro) = 0;
    virtual void CaixaErro(const QString& texto) = 0;     // error box with OK
    virtual void CaixaAviso(const QString& texto) = 0;    // warning box with OK
    virtual void CaixaAtencao(const QString& texto) = 0;  // warning box "Atenção" with OK
    // Question box with Yes and No; true for Yes.
    virtual bool Pergunta(const QString& texto) = 0;
    // A failure nobody foresaw in what a device brought (the screen's error screen).
    virtual void ErroNaoPrevisto(std::exception_ptr erro) = 0;
};
