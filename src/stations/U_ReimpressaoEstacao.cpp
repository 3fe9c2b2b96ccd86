#include "stations/U_ReimpressaoEstacao.h"

#include "core/U_Funcoes.h"
#include "stations/U_ConsultasEstacao.h"
#include "stations/U_ContextoEstacao.h"
#include "stations/U_Estacao.h"
#include "stations/U_EstornoEstacao.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

struct U_ReimpressaoEstacao {
    Q_DECLARE_TR_FUNCTIONS(U_ReimpressaoEstacao)
};

// Q_UltimaEtiqueta: the user's latest lot whose weighing stands and was made at the station's
// origin (:origem), or, :origem empty, not at :origem_fora (the hook rack); %1 bounds it to the
// line and movement date, or to the order weighed.
const QString kSqlUltimaEtiquetaBase = QStringLiteral(
    "select l.id_lote_entrada, coalesce(l.numero_caixa, '0') ultima_etiqueta, l.id_idioma, "
    "       l.id_gancheira, lp.codigo_fabrica, l.data_producao, l.data_etiqueta, "
    "       coalesce(extract(epoch from localtimestamp - l.data_etiqueta), 0) "
    "       limite_segundos_etiqueta "
    "  from vorta_pcp.lote_entrada l "
    "  left join vorta_pcp.linha_producao lp on lp.id_linha_producao = l.id_linha_producao "
    " where l.id_lote_entrada = ( "
    "   select max(u.id_lote_entrada) from vorta_pcp.lote_entrada u "
    "     join vorta_pcp.quarteio q on q.id_lote_entrada = u.id_lote_entrada "
    "     join vorta_ven.produto p on p.sequencial_produto = u.sequencial_produto "
    "    where u.producao = 1 and upper(u.usuario_criacao) = upper(:username) "
    "      and q.data_estorno is null "
    "      and (case when coalesce(:origem, '') = '' then q.origem <> :origem_fora "
    "                else q.origem = :origem end) "
    "      and (:imprime_etiqueta = 0 or p.imprime_etiqueta_quarteio = 1)%1)");
const QString kSqlUltimaEtiqueta = kSqlUltimaEtiquetaBase.arg(
    QStringLiteral(" and q.data_movimentacao >= :data_movimentacao::date "
                   "      and q.data_movimentacao < :data_movimentacao::date + 1 "
                   "      and q.id_linha_producao = :id_linha_producao"));
const QString kSqlUltimaEtiquetaDaOrdem =
    kSqlUltimaEtiquetaBase.arg(QStringLiteral(" and u.id_tabela_pcp = :id_tabela_pcp"));

// Q_Etiqueta of the second copy.
const QString kSqlEtiquetaEstoque = QStringLiteral(
    "select l.numero_caixa, l.data_producao, pl.numero_lote, l.quantidade, "
    "       lpad(p.codigo_produto, 5, '0') codigo_produto, p.descricao, "
    "       l.peso + l.tara_total peso_bruto, l.tara_total, l.peso peso_liquido, "
    "       l.usuario_criacao, l.id_lote_entrada, l.id_idioma, "
    "       coalesce(l.segunda_via, 0) segunda_via "
    "  from vorta_pcp.lote_entrada l "
    "  join vorta_ven.produto p on p.sequencial_produto = l.sequencial_produto "
    "  left join vorta_pcp.parametro_lote pl on pl.id_parametro_lote = l.id_parametro_lote "
    " where l.numero_caixa = :numero_caixa and l.expedido = 0 "
    "   and l.id_gancheira is null and l.id_item_pedido_lote is null");

// Q_Etiqueta of the pallet label: a pallet's pieces and net weight over its standing weighings
// of the station's origin.
const QString kSqlEtiquetaPallet = QStringLiteral(
    "select p.id_pallet, p.data_abertura, p.usuario_abertura, "
    "       sum(coalesce(le.quantidade, 0)) qtd_pecas, sum(coalesce(q.peso, 0)) peso_liquido "
    "  from vorta_pcp.quarteio q "
    "  join vorta_mat.almoxarifado a on a.codigo_almoxarifado = q.codigo_almoxarifado "
    "  left join vorta_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada "
    "  join vorta_pcp.pallet p on p.id_pallet = le.id_pallet "
    " where q.data_estorno is null and q.origem = :origem and le.id_pallet = :id_pallet "
    " group by p.id_pallet, p.data_abertura, p.usuario_abertura");

// Q_UltimoPallet: the station's newest pallet of the day (any order), as its grid shows
// pallets: allocated that day, or not allocated and weighed that day. Two branches, so each
// reads only its day: pallets by their allocation, weighings by their line and date.
const QString kSqlUltimoPalletRamo = QStringLiteral(
    "select coalesce(le.id_pallet, q.id_pallet) id_pallet "
    "  from vorta_pcp.quarteio q "
    "  join vorta_mat.almoxarifado a on a.codigo_almoxarifado = q.codigo_almoxarifado "
    "  left join vorta_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada "
    "  left join vorta_pcp.pallet p on p.id_pallet = q.id_pallet "
    " where q.data_estorno is null and a.codigo_empresa = :codigo_empresa "
    "   and q.id_linha_producao = :linha_producao and q.origem = :origem "
    "   and coalesce(q.nome_terminal, :nome_terminal) = :nome_terminal and %1");
const QString kSqlUltimoPallet =
    QStringLiteral("select max(u.id_pallet) from (") +
    SqlRamosDoDia(kSqlUltimoPalletRamo, QStringLiteral("p"), QStringLiteral("q")) +
    QStringLiteral(") u");

const QString kSqlMotivo = QStringLiteral(
    "select descricao from vorta_pcp.motivo_segunda_via "
    " where id_motivo_segunda_via = :id_motivo_segunda_via");

// The lookup's statement, as its columns are captioned.
const QString kSqlPesquisaMotivo = QStringLiteral(
    "SELECT M.ID_MOTIVO_SEGUNDA_VIA \"Código\", M.DESCRICAO \"Descrição\" "
    "FROM VORTA_PCP.MOTIVO_SEGUNDA_VIA M ");

const QString kColunaLote = QStringLiteral("ID_LOTE_ENTRADA");

}  // namespace

TMotivoSegundaVia MotivoSegundaVia(const QString& codigo) {
    const QString texto = codigo.trimmed();
    if (texto.isEmpty() || texto == QStringLiteral("0")) return {};
    bool numero = false;
    const double id = texto.toDouble(&numero);
    // A code that is no number names no reason (and never reaches the statement).
    if (!numero) return {.situacao = TSituacaoMotivo::Desconhecido, .id = 0, .descricao = {}};
    TQuery q(kDataBase, kSqlMotivo);
    q.bind(QStringLiteral("id_motivo_segunda_via"), FieldType::Float, id);
    q.open();
    if (q.isEmpty()) return {.situacao = TSituacaoMotivo::Desconhecido, .id = id, .descricao = {}};
    return {.situacao = TSituacaoMotivo::Valido,
            .id = id,
            .descricao = q.field(QStringLiteral("DESCRICAO")).asString()};
}

QString SqlPesquisaMotivo() {
    return kSqlPesquisaMotivo;
}

QString TextoSegundaVia(TResultadoSegundaVia resultado) {
    switch (resultado) {
        case TResultadoSegundaVia::SemMotivo:
            return U_ReimpressaoEstacao::tr("Motivo Impressão 2ª Via não informado!");
        case TResultadoSegundaVia::MotivoDesconhecido:
            return U_ReimpressaoEstacao::tr("Motivo Impressão 2ª Via não Localizado!");
        case TResultadoSegundaVia::ForaDaGrade:
            return U_ReimpressaoEstacao::tr(
                "Operação não Permitida! \rEssa etiqueta não foi gerada neste quarteio!");
        case TResultadoSegundaVia::Erro:
            return U_ReimpressaoEstacao::tr("Erro ao imprimir Segunda Via da Etiqueta!");
        case TResultadoSegundaVia::Recusada:
        case TResultadoSegundaVia::Impressa:
            break;
    }
    return {};
}

TReimpressaoEstacao::TReimpressaoEstacao(TEstacao& estacao) : estacao_(estacao) {}

bool TReimpressaoEstacao::UltimaEtiqueta() {
    TContextoEstacao& c = estacao_.contexto();
    TTelaEstacao& tela = estacao_.tela();
    const int empresa = c.CodigoEmpresa();
    c.direitosEstorno = LeDireitosEstorno(empresa);
    if (DireitoEstorno(c) == TDireitoEstorno::Nenhum) {
        tela.CaixaAtencao(U_ReimpressaoEstacao::tr(
            "ATENÇÃO: Usuário sem Permissão para Estornar Última Etiqueta! Verificar Permissões "
            "no cadastro de Parâmetros Módulo Produção -> Aba Permissões -> Aba Estorno "
            "Produção."));
        return false;
    }
    const TPerfilEstacao& perfil = estacao_.perfil();
    const bool daOrdem = perfil.estorno.ultimaEtiquetaDaOrdem;
    TQuery q(kDataBase, daOrdem ? kSqlUltimaEtiquetaDaOrdem : kSqlUltimaEtiqueta);
    if (daOrdem)
        q.bind(QStringLiteral("id_tabela_pcp"), FieldType::Integer, estacao_.OrdemProducao());
    else
        q.bind(QStringLiteral("data_movimentacao"), FieldType::Unknown,
               c.dataMovimento.isValid() ? QVariant(c.dataMovimento) : QVariant())
            .bind(QStringLiteral("id_linha_producao"), FieldType::Integer, c.IdLinha());
    q.bind(QStringLiteral("imprime_etiqueta"), FieldType::Integer,
           estacao_.ProcessoEtiquetaProduto() ? 1 : 0)
        .bind(
            QStringLiteral("origem"), FieldType::Text,
            perfil.estorno.ultimaEtiquetaDaOrigem ? QString(perfil.confirmacao.origem) : QString())
        .bind(QStringLiteral("origem_fora"), FieldType::Text,
              TextoOrigem(perfil.estorno.origemForaUltimaEtiqueta))
        .bind(QStringLiteral("username"), FieldType::Text, UsuarioBanco());
    q.open();
    c.ReleParametros(empresa);
    if (q.isEmpty()) {
        tela.ExibeAlerta(U_ReimpressaoEstacao::tr("Etiqueta Inexistente !"), 24);
        return false;
    }
    const TEstornoEstacao limite(estacao_);
    if (q.field(QStringLiteral("LIMITE_SEGUNDOS_ETIQUETA")).asFloat() > limite.LimiteSegundos()) {
        tela.CaixaAtencao(
            limite.TextoForaDoTempo(q.field(QStringLiteral("DATA_ETIQUETA")).value()));
        return false;
    }
    const QString numeroCaixa = q.field(QStringLiteral("ULTIMA_ETIQUETA")).asString();
    try {
        return estacao_.Imprime_Etiquetas(q.field(kColunaLote).asFloat(),
                                          q.field(QStringLiteral("ID_IDIOMA")).asFloat(), 0, 0,
                                          numeroCaixa);
    } catch (const std::exception&) {
        tela.ExibeAlerta(U_ReimpressaoEstacao::tr("Erro ao Imprimir a Última Etiqueta : ") +
                             numeroCaixa + U_ReimpressaoEstacao::tr(". Tente Novamente!"),
                         20);
        estacao_.LimpaLeitura(true);
        return false;
    }
}

TCodigoEstoque TReimpressaoEstacao::NumeroCaixaDoCodigo(const QString& codigo) {
    const QString texto = codigo.trimmed();
    const int tamanho = static_cast<int>(texto.size());
    const TQuery& itens = estacao_.ParametrosCodigoBarras();
    estacao_.LocalizaParametros(tamanho, QString());
    if (itens.isEmpty()) return {};
    estacao_.LocalizaParametros(tamanho, QStringLiteral("NUMERO_CAIXA"));
    if (itens.isEmpty()) return {.situacao = TLeituraEstoque::Invalido, .numeroCaixa = {}};
    qlonglong digitos = itens.field(QStringLiteral("QTD_DIGITOS")).asInteger();
    const qlonglong inicio = itens.field(QStringLiteral("POSICAO")).asInteger();
    // The plant code follows the number when the company prints it.
    estacao_.LocalizaParametros(tamanho, QStringLiteral("CODIGO_FABRICA"));
    if (!itens.isEmpty() && ImprimeEmpresa(EmpresaAtual().toInt()))
        digitos += itens.field(QStringLiteral("QTD_DIGITOS")).asInteger();
    if (inicio < 1 || digitos < 1)
        return {.situacao = TLeituraEstoque::Invalido, .numeroCaixa = {}};
    const QString numero = texto.mid(inicio - 1, digitos);
    if (numero.size() != digitos)
        return {.situacao = TLeituraEstoque::Incompleto, .numeroCaixa = {}};
    return {.situacao = TLeituraEstoque::Lido, .numeroCaixa = numero};
}

TRegistro TReimpressaoEstacao::EtiquetaEstoque(const QString& numeroCaixa) {
    TQuery q(kDataBase, kSqlEtiquetaEstoque);
    q.bind(QStringLiteral("numero_caixa"), FieldType::Text, numeroCaixa.trimmed());
    q.open();
    return TRegistro::LinhaAtual(q);
}

TResultadoSegundaVia TReimpressaoEstacao::SegundaVia(const TRegistro& etiqueta,
                                                     const QString& motivo) {
    const TMotivoSegundaVia m = MotivoSegundaVia(motivo);
    if (m.situacao == TSituacaoMotivo::Vazio) return TResultadoSegundaVia::SemMotivo;
    if (m.situacao == TSituacaoMotivo::Desconhecido)
        return TResultadoSegundaVia::MotivoDesconhecido;
    const QVariant lote = etiqueta.valor(kColunaLote);
    // Only the grid's labels are reprinted here.
    if (lote.isNull() || !estacao_.tela().LocalizaLinhaGrade(kColunaLote, lote))
        return TResultadoSegundaVia::ForaDaGrade;
    try {
        return estacao_.Imprime_Etiquetas(
                   lote.toDouble(), etiqueta.valor(QStringLiteral("ID_IDIOMA")).toDouble(), 1, m.id,
                   etiqueta.valor(QStringLiteral("NUMERO_CAIXA")).toString())
                   ? TResultadoSegundaVia::Impressa
                   : TResultadoSegundaVia::Recusada;
    } catch (const std::exception&) {
        return TResultadoSegundaVia::Erro;
    }
}

QVariant TReimpressaoEstacao::UltimoPallet() {
    const TContextoEstacao& c = estacao_.contexto();
    TQuery q(kDataBase, kSqlUltimoPallet);
    q.bind(QStringLiteral("codigo_empresa"), FieldType::Integer, c.CodigoEmpresa())
        .bind(QStringLiteral("linha_producao"), FieldType::Integer, c.IdLinha())
        .bind(QStringLiteral("origem"), FieldType::Text,
              QString(estacao_.perfil().confirmacao.origem))
        .bind(QStringLiteral("nome_terminal"), FieldType::Text, estacao_.NomeTerminal())
        .bind(QStringLiteral("data_movimentacao"), FieldType::Unknown,
              c.dataMovimento.isValid() ? QVariant(c.dataMovimento) : QVariant());
    q.open();
    return q.isEmpty() ? QVariant() : q.field(0).value();
}

std::optional<double> TReimpressaoEstacao::NumeroPallet(const QString& texto) {
    QString numero = texto.trimmed();
    // The pallet label's barcode starts with its letter.
    if (numero.startsWith(u'P', Qt::CaseInsensitive)) numero = numero.mid(1).trimmed();
    bool ok = false;
    const qlonglong id = numero.toLongLong(&ok);
    if (!ok || id <= 0) return std::nullopt;
    return static_cast<double>(id);
}

TRegistro TReimpressaoEstacao::EtiquetaPallet(double idPallet) {
    TQuery q(kDataBase, kSqlEtiquetaPallet);
    q.bind(QStringLiteral("origem"), FieldType::Text, QString(estacao_.perfil().confirmacao.origem))
        .bind(QStringLiteral("id_pallet"), FieldType::Float, idPallet);
    q.open();
    return TRegistro::LinhaAtual(q);
}

bool TReimpressaoEstacao::ImprimePallet(const QString& numero) {
    bool impresso = false;
    try {
        const std::optional<double> id = NumeroPallet(numero);
        if (!id) throw std::invalid_argument("not a pallet number");
        impresso = estacao_.ImprimeEtiquetaPallet(*id);
    } catch (const std::exception&) {
        estacao_.tela().CaixaAviso(U_ReimpressaoEstacao::tr(
            "Erro ao Imprimir a Etiqueta de Pallet, Verifique o layout! "));
    }
    return impresso;
}
