/*
 * Reads from the database what a weighing station works with and gathers it in one
 * TContextoEstacao. CarregaContextoEstacao starts from the line's row: its company code selects
 * the parameters, the scale row and the reversal rights, while its id and the order origin of the
 * station's profile select the running order. The single lookups can also be called alone, and
 * each runs its own query. The parameters exist in two variants of one statement, chosen by the
 * gancheira flag that the context keeps for later re-reads.
 */
#include "stations/U_ContextoEstacao.h"

#include "stations/U_PerfilEstacao.h"

namespace {

const QString kSqlLinhaProducao = QStringLiteral(
    "select l.id_linha_producao, l.codigo_empresa, l.descricao, l.codigo_fabrica, "
    "       l.codigo_almoxarifado_producao, l.id_endereco_almoxarifado, l.dias_limite_data_abate, "
    "       l.tipo_processo, l.desativar_controle_pc_produz "
    "  from vorta_pcp.linha_producao l where l.id_linha_producao = :id_linha_producao");

// %1: the layout whose active flag is ativo_gancheira (see the two statements below).
const QString kSqlParametrosBase = QStringLiteral(
    "select t.tipo_mov_quarteio_entrada, coalesce(te.especie_relacionada, 'PRD') "
    "especie_mov_entrada, "
    "       t.tipo_mov_quarteio_saida, t.endereco_almox_quarteio, t.tara_carretilha, "
    "t.tara_gancheira, "
    "       coalesce(t.limite_peso_minimo_quarteio, 50) limite_peso_minimo_quarteio, "
    "       coalesce(t.pecas_maxima_gancheira, 0) pecas_maxima_gancheira, "
    "t.ordem_producao_quarteio, "
    "       t.layout_quarteio, lq.ativo ativo_quarteio, t.layout_gancheira, lg.ativo "
    "ativo_gancheira, "
    "       t.utiliza_bloq_mot_desclas_quart, t.imprime_etiq_estoque_quartos, "
    "t.validar_padrao_etq_rastreab, "
    "       t.padrao_etq_rastreabilidade, t.bloqueia_quarteio_pesagem_conf, "
    "t.dias_bloqueio_quarteio_abate, "
    "       t.utiliza_bloq_quarteio_dt_abate, "
    "       coalesce(t.limite_tempo_estorno_etiqueta, 5) limite_tempo_estorno_etiqueta, "
    "       t.layout_pallet_homogeneo, t.desmontar_gancheira_automatic, "
    "       t.imprimir_etq_gancheira_pallet "
    "  from vorta_pcp.parametros t "
    "  left join vorta_mat.tipo_movimentacao te on te.codigo_tipo_movimentacao = "
    "t.tipo_mov_quarteio_entrada "
    "  left join vorta_ven.layout_exp lq on lq.id_layout_exp = t.layout_quarteio "
    "  left join vorta_ven.layout_exp lg on lg.id_layout_exp = t.%1 "
    " where t.codigo_empresa = :codigo_empresa");
// The quarter list joins lg on layout_quarteio, as the suite's statement has it (other screens
// read that ativo_gancheira); the hook-rack list on layout_gancheira.
const QString kSqlParametros = kSqlParametrosBase.arg(QStringLiteral("layout_quarteio"));
// Built from kSqlParametrosBase during static initialisation, which follows the order of
// definition within a file, so the base text has to stay above both variants.
const QString kSqlParametrosGancheira = kSqlParametrosBase.arg(QStringLiteral("layout_gancheira"));

// The test on padrao sits in the join and not in the where clause, so a workstation whose scale
// items are all non-default still gets its row, with id_parametro_balanca_item 0 and rotina 'F'.
// An item with a null padrao counts as default.
const QString kSqlParametroBalanca = QStringLiteral(
    "select p.*, b.nome_modelo_balanca, coalesce(b.rotina, 'F') rotina, "
    "       coalesce(pbi.id_parametro_balanca_item, 0) id_parametro_balanca_item "
    "  from vorta_pcp.parametro_balanca p "
    "  left join vorta_pcp.parametro_balanca_item pbi "
    "         on pbi.id_parametro_balanca = p.id_parametro_balanca and coalesce(pbi.padrao, 1) = 1 "
    "  left join vorta_pcp.balanca b on b.id_balanca = pbi.id_balanca "
    " where p.codigo_empresa = :codigo_empresa and p.estacao = :estacao");

// User names are compared without regard to case: the suite keeps them in upper case, as Oracle
// folds them, and PostgreSQL logins are in lower case.
const QString kSqlDireitosUsuarioEstorno = QStringLiteral(
    "select codigo_empresa, tipo_permissao_estorno, forma_leitura, usuario "
    "  from vorta_pcp.parametro_usuario_estorno "
    " where upper(usuario) = upper(trim(session_user)) and codigo_empresa = :codigo_empresa");

// Of several running orders, the one of highest priority and then the oldest is taken, so every
// workstation agrees. A cancelled or closed order, or one of another company than the line's, is
// no running order for either list: weighings and lots would be stored against it.
const QString kSqlOrdemAtiva = QStringLiteral(
    "select distinct h.id_tabela_pcp, t.id_familia, f.descricao, f.codigo_familia, t.prioridade, "
    "       substr((select string_agg(g.codigo_grupo || ' - ' || g.descricao, ',' order by "
    "g.codigo_grupo) "
    "                 from vorta_pcp.grupo g where g.id_familia = f.id_familia), 1, 100) "
    "descricao_grupos "
    "  from vorta_pcp.historico_horas_tabela_pcp h "
    "  join vorta_pcp.tabela_pcp t on t.id_tabela_pcp = h.id_tabela_pcp "
    "  join vorta_pcp.familia f on f.id_familia = t.id_familia "
    " where t.origem = :origem and h.situacao = 'A' and h.data_fim is null "
    "   and t.id_linha_producao = :id_linha_producao "
    "   and t.situacao <> 'C' and t.data_encerramento is null "
    "   and t.codigo_empresa = (select l.codigo_empresa from vorta_pcp.linha_producao l "
    "                            where l.id_linha_producao = :id_linha_producao) "
    " order by t.prioridade, h.id_tabela_pcp");

}  // namespace

// Without an order, the default TOrdemAtiva overwrites the four fields with zeros and empty texts,
// so nothing of an earlier order remains. The flag ativa is not touched here;
// CarregaContextoEstacao sets it separately.
void TContextoEstacao::DefineOrdem(const std::optional<TOrdemAtiva>& ordem) {
    const TOrdemAtiva o = ordem.value_or(TOrdemAtiva{});
    id_tabela_pcp = o.id_tabela_pcp;
    id_familia = o.id_familia;
    descricao_familia = o.descricao_familia;
    codigo_familia = o.codigo_familia;
}

// Replaces the whole row. The company is the one passed in, not the one in linha, and gancheira
// must already be set because it picks the statement.
void TContextoEstacao::ReleParametros(int codigoEmpresa) {
    parametros = LeParametrosProducao(codigoEmpresa, gancheira);
}

// The query comes back bound but not opened, and the caller owns it. LeParametrosProducao runs
// this same query, so both ways read the same columns and defaults.
std::unique_ptr<TQuery> ConsultaParametrosProducao(int codigoEmpresa, bool gancheira) {
    auto q =
        std::make_unique<TQuery>(kDataBase, gancheira ? kSqlParametrosGancheira : kSqlParametros);
    q->bind(QStringLiteral("codigo_empresa"), FieldType::Integer, codigoEmpresa);
    return q;
}

TRegistro LeParametrosProducao(int codigoEmpresa, bool gancheira) {
    const auto q = ConsultaParametrosProducao(codigoEmpresa, gancheira);
    q->open();
    return TRegistro::LinhaAtual(*q);
}

// The station name is matched with a plain equals, without the trimming and upper-casing that the
// user name gets in the reversal rights.
TRegistro LeParametroBalanca(int codigoEmpresa, const QString& estacao) {
    TQuery q(kDataBase, kSqlParametroBalanca);
    q.bind(QStringLiteral("estacao"), FieldType::Text, estacao)
        .bind(QStringLiteral("codigo_empresa"), FieldType::Integer, codigoEmpresa);
    q.open();
    return TRegistro::LinhaAtual(q);
}

// A user may have several rights rows in one company, so all are collected, in no set order as the
// statement has no order by. No rows gives an empty vector.
std::vector<TRegistro> LeDireitosEstorno(int codigoEmpresa) {
    TQuery q(kDataBase, kSqlDireitosUsuarioEstorno);
    q.bind(QStringLiteral("codigo_empresa"), FieldType::Integer, codigoEmpresa);
    q.open();
    std::vector<TRegistro> direitos;
    for (q.first(); !q.eof(); q.next()) direitos.push_back(TRegistro::LinhaAtual(q));
    return direitos;
}

// The statement sorts by ascending priority and then by order id, so reading the first row is
// enough. With orders 12 and 15 at priority 1 and order 9 at priority 2, order 12 is taken. The
// distinct folds several open history rows of one order into one, and PostgreSQL then requires
// prioridade in the select list because the sort uses it.
std::optional<TOrdemAtiva> LocalizaOrdemAtiva(int idLinha, QChar origem) {
    TQuery q(kDataBase, kSqlOrdemAtiva);
    q.bind(QStringLiteral("id_linha_producao"), FieldType::Integer, idLinha)
        .bind(QStringLiteral("origem"), FieldType::Text, QString(origem));
    q.open();
    if (q.isEmpty()) return std::nullopt;
    // Designated initialisers must follow the order in which TOrdemAtiva declares its fields.
    return TOrdemAtiva{
        .id_tabela_pcp = static_cast<int>(q.field(QStringLiteral("ID_TABELA_PCP")).asInteger()),
        .id_familia = static_cast<int>(q.field(QStringLiteral("ID_FAMILIA")).asInteger()),
        .descricao_familia = q.field(QStringLiteral("DESCRICAO")).asString(),
        .codigo_familia = q.field(QStringLiteral("CODIGO_FAMILIA")).asString(),
    };
}

TRegistro LeLinhaProducao(int idLinha) {
    TQuery q(kDataBase, kSqlLinhaProducao);
    q.bind(QStringLiteral("id_linha_producao"), FieldType::Integer, idLinha);
    q.open();
    return TRegistro::LinhaAtual(q);
}

TContextoEstacao CarregaContextoEstacao(const TRegistro& linha, const QDate& data,
                                        const QString& nomeTerminal, bool gancheira) {
    TContextoEstacao c;
    // Set before ReleParametros below, which reads this flag to choose between the two parameter
    // statements.
    c.gancheira = gancheira;
    c.linha = linha;
    // The date is only stored for the station; none of the lookups below filters by it.
    c.dataMovimento = data;
    c.nomeTerminal = nomeTerminal;
    // Taken from linha, which must be filled by now. A row without a company code gives 0, and the
    // three lookups by company then search for company 0.
    const int empresa = c.CodigoEmpresa();
    c.ReleParametros(empresa);
    c.parametroBalanca = LeParametroBalanca(empresa, nomeTerminal);
    c.direitosEstorno = LeDireitosEstorno(empresa);
    // The origin depends on the kind of station, so the same line can have a running order for one
    // station and none for another.
    const std::optional<TOrdemAtiva> ordem = LocalizaOrdemAtiva(
        c.IdLinha(), PerfilEstacao(EstacaoDaLinha(linha, gancheira)).confirmacao.origemOrdem);
    c.DefineOrdem(ordem);
    c.ativa = ordem.has_value();
    return c;
}
