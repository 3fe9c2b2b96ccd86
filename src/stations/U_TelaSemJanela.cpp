#include "stations/U_TelaSemJanela.h"

#include "core/Query.h"
#include "stations/U_Estacao.h"

QStringList TTelaSemJanela::textos() const {
    QStringList lista;
    for (const Mensagem& m : mensagens) lista << m.texto;
    return lista;
}

void TTelaSemJanela::MostraPesagemAberta(bool aberta) {
    pesagemAberta = aberta;
    const QString valor = aberta ? QStringLiteral("0.000") : QString();
    bruto = taraTexto = liquido = valor;
}

void TTelaSemJanela::MostraPainelZerado() {
    bruto = taraTexto = liquido = QStringLiteral("0.000");
}

void TTelaSemJanela::MostraPesos(const QString& b, const QString& t, const QString& l) {
    bruto = b;
    taraTexto = t;
    liquido = l;
    if (aoMostrarPesos) aoMostrarPesos();
}

void TTelaSemJanela::MostraDadosEtiqueta(const TQuery* dados) {
    dadosEtiqueta = dados && dados->isOpen() && !dados->eof()
                        ? dados->field(QStringLiteral("DESCRICAO_TIPO")).asString()
                        : QString();
}

void TTelaSemJanela::CarregaEnderecos(TQuery& lista) {
    enderecos = lista.recordCount();
}

void TTelaSemJanela::ClicaConfirma() {
    if (!lampada || !estacao) return;
    ++confirmacoes;
    estacao->btnConfirmaClick();
}

void TTelaSemJanela::registra(Mensagem m) {
    mensagens.push_back(m);
    if (aoMostrarMensagem) aoMostrarMensagem(mensagens.back());
}

void TTelaSemJanela::ExibeAlerta(const QString& texto, int tamanho) {
    registra({TipoMensagem::Alerta, texto, tamanho, true});
}
void TTelaSemJanela::ExibeAlertaLinhas(const QString& texto, int tamanhoPainel, int) {
    registra({TipoMensagem::AlertaLinhas, texto, tamanhoPainel, true});
}
void TTelaSemJanela::ExibeMensagemPadrao(const QString& texto, int tamanho, bool somErro) {
    registra({TipoMensagem::Padrao, texto, tamanho, somErro});
}
void TTelaSemJanela::CaixaErro(const QString& texto) {
    registra({TipoMensagem::Erro, texto, 0, true});
}
void TTelaSemJanela::CaixaAviso(const QString& texto) {
    registra({TipoMensagem::Aviso, texto, 0, true});
}

void TTelaSemJanela::CaixaAtencao(const QString& texto) {
    registra({TipoMensagem::Atencao, texto, 0, true});
}
bool TTelaSemJanela::Pergunta(const QString& texto) {
    registra({TipoMensagem::Pergunta, texto, 0, false});
    return respostaPergunta;
}

bool TTelaSemJanela::LocalizaLinhaGrade(const QString& coluna, const QVariant& valor) {
    for (const TRegistro& linha : grade) {
        if (linha.valor(coluna) != valor) continue;
        linhaGrade = linha;
        return true;
    }
    // As on the quarter's screen: an older lot of the day than the page is read by itself.
    if (!grades_ || !estacao || coluna.compare(TGradesEstacao::kColunaLote, Qt::CaseInsensitive))
        return false;
    TRegistro linha = grades_->LinhaDoLote(*estacao, valor);
    if (linha.vazio()) return false;
    grade.push_back(linha);
    linhaGrade = std::move(linha);
    return true;
}

namespace {

std::vector<TRegistro> linhas(TQuery& q) {
    std::vector<TRegistro> r;
    if (!q.isOpen()) return r;
    for (q.first(); !q.eof(); q.next()) r.push_back(TRegistro::LinhaAtual(q));
    q.first();
    return r;
}

}  // namespace

void TTelaSemJanela::AtualizaGrade() {
    ++atualizacoesGrade;
    if (!estacao) return;
    const TTipoGrade tipo = estacao->perfil().grade;
    if (!grades_ || grades_->tipo() != tipo) grades_ = std::make_unique<TGradesEstacao>(tipo);
    grades_->Atualiza(*estacao);
    grade = linhas(grades_->Pesagens());
    pallets = linhas(grades_->Pallets());
    totais = grades_->Totais();
    // The hook rack's pallet on the scale, else the newest; its newest label. Else the newest.
    linhaPallet = pallets.empty() ? TRegistro() : pallets.front();
    const double noGancho = estacao->gancheira().Pallet();
    for (const TRegistro& p : pallets)
        if (noGancho != 0 && p.valor(QStringLiteral("ID_PALLET")).toDouble() == noGancho)
            linhaPallet = p;
    linhaGrade = {};
    for (const TRegistro& l : grade) {
        if (!linhaPallet.vazio() && l.valor(QStringLiteral("PALLET")).toDouble() !=
                                        linhaPallet.valor(QStringLiteral("ID_PALLET")).toDouble())
            continue;
        linhaGrade = l;
        break;
    }
    if (tipo != TTipoGrade::PesagensDaOrdem) grades_->AtualizaRastreabilidade(*estacao);
}

void TTelaSemJanela::MostraRastreabilidade(bool visivel, const QString& codigoProduto,
                                           const QVariant& idItemTabelaPcp) {
    rastreabilidade = visivel;
    rastreabilidadeProduto = codigoProduto;
    rastreabilidadeItem = idItemTabelaPcp;
    // The screen reads the counters it shows.
    rastreabilidadePecas =
        visivel ? RastreabilidadePecas(codigoProduto, idItemTabelaPcp) : std::nullopt;
}

void TTelaSemJanela::ErroNaoPrevisto(std::exception_ptr erro) {
    QString texto;
    try {
        std::rethrow_exception(erro);
    } catch (const std::exception& e) {
        texto = QString::fromUtf8(e.what());
    } catch (...) {
        texto = QStringLiteral("?");
    }
    registra({TipoMensagem::NaoPrevisto, texto, 0, true});
}
