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
    return false;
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
