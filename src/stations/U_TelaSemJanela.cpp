/*
 * Stands in for a station's widgets by keeping each shown value in a plain member and each
 * operator message in one ordered list. The message methods meet in registra, which stores the
 * message before it calls the observer. A click on Confirma and the grid refresh call back into
 * the station, so both need estacao set first. The refresh also creates the grids that
 * LocalizaLinhaGrade searches before the rows a test supplied.
 */
#include "stations/U_TelaSemJanela.h"

#include "core/Query.h"
#include "stations/U_Estacao.h"

QStringList TTelaSemJanela::textos() const {
    QStringList lista;
    for (const Mensagem& m : mensagens) lista << m.texto;
    return lista;
}

// Opening puts "0.000" in the three captions and closing empties them; PesoPecaMostrado converts
// the net text, so it answers 0 in both cases.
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
    // Runs after the three texts are stored, so the callback reads one consistent weighing.
    if (aoMostrarPesos) aoMostrarPesos();
}

void TTelaSemJanela::MostraDadosEtiqueta(const TQuery* dados) {
    // The null test comes first because a null pointer is a valid way to empty the group; a closed
    // or exhausted query ends in the same empty text.
    dadosEtiqueta = dados && dados->isOpen() && !dados->eof()
                        ? dados->field(QStringLiteral("DESCRICAO_TIPO")).asString()
                        : QString();
}

void TTelaSemJanela::CarregaEnderecos(TQuery& lista) {
    enderecos = lista.recordCount();
}

void TTelaSemJanela::ClicaConfirma() {
    // The lamp plays the button's enabled state: a click while it is off does nothing and is not
    // counted in confirmacoes.
    if (!lampada || !estacao) return;
    ++confirmacoes;
    estacao->btnConfirmaClick();
}

void TTelaSemJanela::registra(Mensagem m) {
    mensagens.push_back(m);
    // The observer gets a reference into the vector, which holds only until another message is
    // recorded.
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
    // Read after the observer has run, so aoMostrarMensagem can set the answer to the very
    // question it receives.
    return respostaPergunta;
}

bool TTelaSemJanela::LocalizaLinhaGrade(const QString& coluna, const QVariant& valor) {
    if (grades_ && grades_->Pesagens().isOpen() && grades_->Pesagens().hasField(coluna)) {
        TQuery& q = grades_->Pesagens();
        for (q.first(); !q.eof(); q.next()) {
            if (q.field(coluna).value() != valor) continue;
            // The row is copied before the cursor goes back to the first one, so the current row
            // survives the move.
            linhaGrade = TRegistro::LinhaAtual(q);
            q.first();
            return true;
        }
        q.first();
    }
    for (const TRegistro& linha : grade) {
        if (linha.valor(coluna) != valor) continue;
        linhaGrade = linha;
        return true;
    }
    // As on the quarter's screen: an older lot of the day than the page is read by itself.
    if (!grades_ || !estacao || coluna.compare(TGradesEstacao::kColunaLote, Qt::CaseInsensitive))
        return false;
    // Only the lot column gets here, since compare gives 0 for a match. The row found joins grade,
    // so a later search for the same lot finds it there.
    TRegistro linha = grades_->LinhaDoLote(*estacao, valor);
    if (linha.vazio()) return false;
    grade.push_back(linha);
    linhaGrade = std::move(linha);
    return true;
}

void TTelaSemJanela::AtualizaGrade() {
    ++atualizacoesGrade;
    if (!estacao) return;
    const TTipoGrade tipo = estacao->perfil().grade;
    // The grids outlive a refresh and are rebuilt only when the profile asks for another type.
    if (!grades_ || grades_->tipo() != tipo) grades_ = std::make_unique<TGradesEstacao>(tipo);
    grades_->Atualiza(*estacao);
    totais = grades_->Totais();
    // The hook rack's pallet on the scale, else the newest, and its newest label; else the
    // newest weighing. Only the rows stood on are copied, as a screen's grid copies its rows.
    TQuery& pallets = grades_->Pallets();
    linhaPallet = {};
    if (pallets.isOpen() && !pallets.isEmpty()) {
        const double noGancho = estacao->gancheira().Pallet();
        // With pallets 12, 11, 10 and 11 on the hook the loop stops at 11; with 0 or an unknown
        // pallet it runs to the end and the first row, 12, is taken.
        for (pallets.first(); !pallets.eof(); pallets.next())
            if (noGancho != 0 && pallets.field(QStringLiteral("ID_PALLET")).asFloat() == noGancho)
                break;
        if (pallets.eof()) pallets.first();
        linhaPallet = TRegistro::LinhaAtual(pallets);
        pallets.first();
    }
    TQuery& pesagens = grades_->Pesagens();
    linhaGrade = {};
    // With a pallet chosen, the first weighing of that pallet is taken, and the current row stays
    // empty when it has none; without a pallet the first weighing is taken.
    for (pesagens.first(); !pesagens.eof(); pesagens.next()) {
        if (!linhaPallet.vazio() && pesagens.field(QStringLiteral("PALLET")).asFloat() !=
                                        linhaPallet.valor(QStringLiteral("ID_PALLET")).toDouble())
            continue;
        linhaGrade = TRegistro::LinhaAtual(pesagens);
        break;
    }
    pesagens.first();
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
    // Rethrowing is how the text is got out of an exception_ptr, so erro must hold an exception;
    // one not derived from std::exception is recorded as "?".
    try {
        std::rethrow_exception(erro);
    } catch (const std::exception& e) {
        texto = QString::fromUtf8(e.what());
    } catch (...) {
        texto = QStringLiteral("?");
    }
    registra({TipoMensagem::NaoPrevisto, texto, 0, true});
}
