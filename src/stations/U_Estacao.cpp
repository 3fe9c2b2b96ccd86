#include "stations/U_Estacao.h"

#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "labels/U_EtiquetaZPL.h"

#include <QCoreApplication>

namespace {

struct U_Estacao {
    Q_DECLARE_TR_FUNCTIONS(U_Estacao)
};

const QString kSerial = QStringLiteral("S");

}  // namespace

TEstacao::TEstacao(const TPerfilEstacao& perfil, TContextoEstacao& contexto, TTelaEstacao& tela,
                   QObject* parent)
    : QObject(parent),
      Q_ParametroNumeroEtiqueta(kDataBase, SqlParametroNumeroEtiqueta()),
      perfil_(perfil),
      contexto_(contexto),
      tela_(tela),
      leituraGenerica_(*this, objBalanca, perfil.leitura) {
    connect(&dispositivos_, &TDispositivosEstacao::LeituraBalanca, this, [this](const QString& m) {
        AjustaSeparadores();
        LeituraGenerica(m);
    });
    // A code the station cannot take (a product code that is no number) is the screen's error,
    // never an exception into the event loop.
    connect(&dispositivos_, &TDispositivosEstacao::CodigoLido, this, [this](const QString& c) {
        try {
            ComDataPacketLeitorPacket(c);
        } catch (...) {
            tela_.ErroNaoPrevisto(std::current_exception());
        }
    });
}

TEstacao::~TEstacao() = default;

bool TEstacao::leitorSerial() const {
    return dispositivos_.parametroPeriferico().TipoLeitor == kSerial;
}

void TEstacao::FormCreate() {
    AjustaSeparadores();
}

void TEstacao::FormShow() {
    const double imprime =
        contexto_.Parametro(QStringLiteral("IMPRIME_ETIQ_ESTOQUE_QUARTOS")).toDouble();
    processoEtiqueta_ = imprime == 1 || perfil_.confirmacao.etiquetaSempre;
    processoEtiquetaProduto_ = imprime == 2;
    Q_ParametroNumeroEtiqueta.bind(QStringLiteral("codigo_empresa"), FieldType::Integer,
                                   contexto_.CodigoEmpresa());
    Q_ParametroNumeroEtiqueta.open();
    endereco_.Abre();
    guarda_.Abre();
    leituraAtual_.idLinhaProducao = contexto_.IdLinha();
    leituraAtual_.dataAbertura = DataHoraServidor();
    DataMovimentoAbertura = contexto_.dataMovimento;
    // Weighings dated on the list's day count their expiry from it too.
    if (perfil_.confirmacao.dataDoMovimento)
        leituraAtual_.dataAbertura = DataMovimentoAbertura.startOfDay();
    verificaParametros();
    tela_.DefineOrdemProducao(QString::number(contexto_.id_tabela_pcp));
    if (perfil_.ganchos.palletPorGancheira) tela_.MostraPallet({}, QStringLiteral("0"));
    nomeTerminal = NomeEstacao();
    tela_.DefineTerminal(nomeTerminal);
    carregaDispositivos();
    tela_.MostraBotoesEtiqueta((processoEtiqueta_ || processoEtiquetaProduto_) && contexto_.ativa);

    tela_.DefineMensagem({});
    tela_.LiberaConfirmacao(false);
    estado_.Estorno = false;
    estado_.PesoMinimoNovaPesagem = 0;
    estado_.Nova_Pesagem = true;
    tela_.DefineDescricaoProduto({});
    tela_.BloqueiaPesagem();
    pesagemAberta_ = false;
    tela_.MostraPesagemAberta(false);
    tela_.Foco(campoDaPeca());
    leituraAtual_.etiquetaLida = false;
    estado_.Pesando = false;

    dispositivos_.AbreBalanca(perfil_.abertura.detectaBalanca);
    if (perfil_.etiqueta.leEtiqueta) {
        tela_.DefineManualID(dispositivos_.parametroPeriferico().TipoLeitor == QStringLiteral("L"));
        chkManualClick();
    } else if (leitorSerial()) {
        dispositivos_.AbreLeitor();  // no manual switch: the reader only moves the focus on
    }
    LimpaLeitura(true);
}

// The field a piece starts from: its label, or the product where no label is read.
TCampoEstacao TEstacao::campoDaPeca() const {
    return perfil_.etiqueta.leEtiqueta ? TCampoEstacao::ID : TCampoEstacao::Produto;
}

void TEstacao::verificaParametros() {
    const double minimo =
        contexto_.Parametro(QStringLiteral("LIMITE_PESO_MINIMO_QUARTEIO")).toDouble();
    if (minimo <= 0)
        tela_.ExibeAlertaLinhas(
            U_Estacao::tr("Limite de Peso Mínimo muito baixo (") + FormataNumero(minimo, 2, false) +
                U_Estacao::tr(" %) informado nos Parâmetros de Produção(Pesagem Quarteio)!") +
                QLatin1Char('\r') +
                U_Estacao::tr(
                    "A abertura de Novas Pesagens pode demorar mais tempo com valores baixos."),
            18, 18);
    if (minimo <= 0 && perfil_.abertura.minimoBaixoInterrompe) {
        estado_.erro = true;
        estado_.Pesando = false;
    }
    const QVariant entrada = contexto_.Parametro(QStringLiteral("TIPO_MOV_QUARTEIO_ENTRADA"));
    if (entrada.isNull()) {
        tela_.CaixaErro(
            U_Estacao::tr("É necessário informar o Tipo de Movimento de Entrada do "
                          "Quarteio no Cadastro de Parâmetros de Produção! "));
    } else {
        tipo_movimento_entrada = entrada.toDouble();
        especie_movimento = contexto_.Parametro(QStringLiteral("ESPECIE_MOV_ENTRADA")).toString();
    }
    const QVariant saida = contexto_.Parametro(QStringLiteral("TIPO_MOV_QUARTEIO_SAIDA"));
    if (saida.isNull())
        tela_.CaixaErro(
            U_Estacao::tr("É necessário informar o Tipos de Movimento de Saída do "
                          "Quarteio no Cadastro de Parâmetros de Produção! "));
    else
        tipo_movimento_saida = saida.toDouble();
    const TRegrasAbertura& abertura = perfil_.abertura;
    const QVariant layout = contexto_.Parametro(abertura.colunaLayout);
    const double ativo = layout.isNull() ? 0 : layoutAtivoDaEstacao(layout.toDouble());
    if (layout.isNull())
        tela_.CaixaErro(QCoreApplication::translate("U_Estacao", abertura.textoSemLayout));
    else if (ativo != 0)
        id_layout = ativo;
    else
        tela_.CaixaErro(U_Estacao::tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ")
                            .arg(NumeroParaTexto(layout.toDouble())));
}

// The station's layout when it is active (by its own flag, or by the parameters' flag the
// profile names), else 0.
double TEstacao::layoutAtivoDaEstacao(double layout) const {
    const QString& coluna = perfil_.abertura.colunaAtivo;
    // LayoutAtivo answers the layout's active flag, not the layout: the station keeps the id.
    if (coluna.isEmpty()) return LayoutAtivo(layout) != 0 ? layout : 0;
    return contexto_.Parametro(coluna).toDouble() != 0 ? layout : 0;
}

void TEstacao::carregaDispositivos() {
    const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(
        contexto_.CodigoEmpresa(), nomeTerminal, contexto_.IdParametroBalancaItem());
    ConfiguraBalanca(objBalanca, p);
    dispositivos_.Configura(p);
    leituraGenerica_.setTempoEspera(p.TempoEspera);
}

void TEstacao::FormClose() {
    estado_.Pesando = false;
    leituraGenerica_.Descarta();
    dispositivos_.FechaBalanca();
    dispositivos_.FechaLeitor();
}

void TEstacao::btnAbrirPesagemClick() {
    tela_.DefineTextoID({});
    pesagemAberta_ = !pesagemAberta_;
    estado_.Nova_Pesagem = pesagemAberta_;
    estado_.Pesando = false;
    tela_.MostraPesagemAberta(pesagemAberta_);
    if (perfil_.etiqueta.leEtiqueta) {
        tela_.Foco(TCampoEstacao::ID);
        chkManualClick();
        return;
    }
    // Without labels the piece starts from the product; opening a weighing starts a pallet.
    tela_.DefineTextoProduto({});
    tela_.Foco(TCampoEstacao::Produto);
    if (!pesagemAberta_) {
        tela_.LiberaProduto(false);
        return;
    }
    IniciaNovoPallet();  // unlocks the product with the other inputs
    VerificaControlePecas();
}

void TEstacao::chkManualClick() {
    if (tela_.ManualID()) {
        tela_.IDEditavel(pesagemAberta_);
        tela_.DefineTextoID({});
        dispositivos_.FechaLeitor();
    } else {
        tela_.IDEditavel(false);
        if (leitorSerial() && !dispositivos_.ComPortLeitor.Aberta()) dispositivos_.AbreLeitor();
    }
    tela_.Foco(TCampoEstacao::ID);
    tela_.DefineMensagem({});
}

void TEstacao::LimpaLeitura(bool limpaProduto) {
    // The hook rack keeps the product, the label field and the panel: the next piece hangs
    // beside the last one. Its flag asks only for the grids' refresh.
    if (!perfil_.ganchos.limpezaMantemPesagem || limpaProduto) tela_.AtualizaGrade();
    leituraAtual_.idCarcacaPesagem = 0;
    leituraAtual_.idRegistroAbate = 0;
    leituraAtual_.banda = 0;
    leituraAtual_.tipoPeca = 0;
    leituraAtual_.historicoEstoque.clear();
    leituraAtual_.dataAbate = QVariant();
    // The barcode items the reading and its confirmation shared are read afresh for the next.
    dadosEtiqueta_.FechaParametros();
    AjustaSeparadores();
    if (!perfil_.etiqueta.leEtiqueta)
        tela_.Foco(TCampoEstacao::Produto);
    else if (tela_.IDAceitaFoco() &&
             dispositivos_.parametroPeriferico().TipoLeitor == QStringLiteral("L"))
        tela_.Foco(TCampoEstacao::ID);
    dadosEtiqueta_.Fecha();
    tela_.MostraDadosEtiqueta(nullptr);
    estado_.erro = false;
    tela_.LiberaConfirmacao(false);
    if (perfil_.ganchos.limpezaMantemPesagem) return;
    if (limpaProduto) {
        tela_.DefineTextoProduto({});
        tela_.LiberaProduto(false);
        tela_.DefineDescricaoProduto({});
    }
    estado_.Pesando = false;
    estado_.Nova_Pesagem = false;
    tela_.MostraPainelZerado();
    tela_.DefineMensagem({});
    tela_.DefineTextoID({});
}

void TEstacao::LeituraGenerica(const QString& vString) {
    leituraGenerica_.LeituraGenerica(vString);
}

bool TEstacao::CampoChavePreenchido() const {
    return !tela_.TextoID().trimmed().isEmpty() || !tela_.TextoProduto().trimmed().isEmpty();
}

bool TEstacao::DadosEtiquetaAbertos() const {
    return dadosEtiqueta_.Abertos();
}

bool TEstacao::ProdutoAberto() const {
    return produto_.Aberto();
}

bool TEstacao::LeituraPendente() const {
    return perfil_.etiqueta.leEtiqueta && estado_.Pesando && !tela_.TextoID().trimmed().isEmpty();
}

void TEstacao::PecaSaiuSemConfirmacao() {
    // Whatever comes onto the scale next is another piece: its label is read afresh.
    LimpaLeitura(true);
    tela_.DefineTextoID({});
    estado_.Pesando = false;
    estado_.Nova_Pesagem = true;  // the scale is down: armed for the next piece
    tela_.DefineMensagem(
        U_Estacao::tr("A peça saiu da balança antes da confirmação. Leia a etiqueta novamente."));
}

bool TEstacao::cbxEnderecamentoExit() {
    return endereco_.Livre(tela_.EnderecoEscolhido());
}
