/*
 * Finds the product a station is to weigh, works out its tare and decides whether the scale
 * readings may go on. The product class holds the current product row, its tare figures and its
 * reasons, while the station's handlers drive it from the screen's product field. Leaving that
 * field checks the product against the label, opens its row and then accepts it, which sets the
 * minimum weight, the tare and the reasons. Acceptance reads the open row, so the row has to be
 * opened first. The outcome reaches the rest of the station through the failure flag and the
 * Pesando flag. Separate builders make unopened queries with the same statements and values, so
 * that they can be sent as a batch beforehand.
 */
#include "stations/U_ProdutoEstacao.h"

#include "core/U_Funcoes.h"
#include "stations/U_CodigoEtiqueta.h"
#include "stations/U_Estacao.h"

#include <QCoreApplication>

namespace {

// Only supplies the translation context "U_Estacao" to tr(). The profile's product texts are
// translated under the same context, so renaming the struct would detach these texts from their
// translations.
struct U_Estacao {
    Q_DECLARE_TR_FUNCTIONS(U_Estacao)
};

// The chosen product as a raw-material-compatible product of the order.
const QString kSqlProduto = QStringLiteral(
    "select distinct p.sequencial_produto, p.codigo_produto, p.descricao, p.sexo, "
    "       p.tipo_classificacao, p.utiliza_gancheira, p.tara_gancheira, p.tara_carretilha, "
    "       coalesce(p.dias_validade, 0) dias_validade, "
    "       coalesce(p.quantidade_embalagem, 0) quantidade_embalagem, "
    "       coalesce(vorta_ven.peso_bruto_produto(p.sequencial_produto, p.peso_liquido), 0) "
    "peso_bruto, "
    "       p.quantidade_caixa_pallet, p.forma_movimentacao, f.referencia_rastreabilidade, "
    "       p.imprime_etiqueta_quarteio, p.quarto_traseiro "
    "  from vorta_pcp.familia f, vorta_pcp.familia_materia_prima fp, vorta_ven.produto p, "
    "       vorta_pcp.item_tabela_pcp ip, vorta_pcp.parametro_quarteio_especie pq "
    " where f.referencia_rastreabilidade = :tipo "
    "   and fp.id_familia = f.id_familia and fp.codigo_material = p.codigo_material "
    "   and ip.sequencial_produto = p.sequencial_produto and ip.id_tabela_pcp = :id_tabela_pcp "
    "   and pq.sequencial_produto = p.sequencial_produto "
    "   and pq.id_especie_gado = :id_especie_gado "
    "   and p.codigo_produto = :codigo_produto");

// Any item of the order, with the order's operation and sales order.
const QString kSqlProdutoDaOrdem = QStringLiteral(
    "select p.sequencial_produto, p.codigo_produto, p.descricao, p.sexo, "
    "       p.tipo_classificacao, p.utiliza_gancheira, p.tara_gancheira, p.tara_carretilha, "
    "       coalesce(p.dias_validade, 0) dias_validade, "
    "       coalesce(p.quantidade_embalagem, 0) quantidade_embalagem, "
    "       coalesce(vorta_ven.peso_bruto_produto(p.sequencial_produto, p.peso_liquido), 0) "
    "peso_bruto, "
    "       p.quantidade_caixa_pallet, ip.id_item_tabela_pcp, t.operacao, "
    "       coalesce(t.id_ordem_venda, ip.id_ordem_venda) id_ordem_venda, "
    "       p.forma_movimentacao, p.imprime_etiqueta_quarteio, p.quarto_traseiro "
    "  from vorta_ven.produto p "
    "  join vorta_pcp.item_tabela_pcp ip on ip.sequencial_produto = p.sequencial_produto "
    "  join vorta_pcp.tabela_pcp t on t.id_tabela_pcp = ip.id_tabela_pcp "
    " where t.id_tabela_pcp = :id_tabela_pcp and p.codigo_produto = :codigo_produto");

// Appended to either statement where only products that move stock can be chosen.
const QString kSqlMovimentaEstoque =
    QStringLiteral(" and coalesce(p.forma_movimentacao, 'X') <> 'S'");

// The left join keeps a product without packaging in the result, with a packaging weight of 0, so
// an empty result means the code itself is not registered. The total comes from the gross-weight
// function called with a net weight of 0.
const QString kSqlTara = QStringLiteral(
    "select coalesce(p.embalagem_individual, 0) embalagem_individual, "
    "       coalesce(p.embalagem_coletiva, 0) embalagem_coletiva, "
    "       vorta_ven.peso_bruto_produto(p.sequencial_produto, 0, :p_qtd_pc, :p_qtd_cx) "
    "tara_total, "
    "       coalesce(e.peso, 0) peso_embalagem "
    "  from vorta_ven.produto p "
    "  left join vorta_ven.embalagem e on e.id_embalagem = p.id_embalagem "
    " where p.codigo_produto = :p_codigo_produto");

// The inner join drops a reason whose code is not in the reasons register. The parameter's
// statement below returns the same two columns, so one search routine serves both.
const QString kSqlMotivoDesclassificacaoProduto = QStringLiteral(
    "select m.sigla, m.descricao from vorta_pec.motivo_desclass_quarteio mq "
    "  join vorta_pec.motivo_desclassificacao m on m.sigla = mq.sigla_motivo_desclassificacao "
    " where mq.sequencial_produto = :sequencial_produto");

const QString kSqlParametroQuarteioProdutoMotivo = QStringLiteral(
    "select m.sigla, m.descricao from vorta_pcp.parametro_quarteio_motivo pm "
    "  join vorta_pec.motivo_desclassificacao m on m.sigla = pm.sigla "
    " where pm.sequencial_produto = :sequencial_produto");

// Only the presence of a row matters here, so a product listed twice in the order does no harm.
const QString kSqlProdutoNaOrdem = QStringLiteral(
    "select 1 from vorta_pcp.item_tabela_pcp ip "
    " where ip.sequencial_produto = :sequencial_produto and ip.id_tabela_pcp = :id_tabela_pcp");

// Searches the whole product register, with no regard to the order, the family or the stock rule.
const QString kSqlSequencialProduto = QStringLiteral(
    "select sequencial_produto from vorta_ven.produto where codigo_produto = :codigo_produto");

// The lookup's statement; only numbers the station holds are appended to it.
const QString kSqlPesquisaProduto = QStringLiteral(
    "    SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\"       FROM "
    "VORTA_PCP.ITEM_TABELA_PCP IP  LEFT JOIN VORTA_VEN.PRODUTO P ON (P.SEQUENCIAL_PRODUTO = "
    "IP.SEQUENCIAL_PRODUTO)      WHERE IP.ID_TABELA_PCP = ");

// Groups of the family that take the carcass's classified product as raw material: %1 family,
// %2 classified product.
const QString kSqlGruposDaCarcaca = QStringLiteral(
    " AND P.ID_GRUPO IN (SELECT G.ID_GRUPO FROM VORTA_PCP.GRUPO G "
    "JOIN VORTA_PCP.GRUPO_MATERIA_PRIMA GM ON GM.ID_GRUPO = G.ID_GRUPO "
    "JOIN VORTA_VEN.PRODUTO MP ON MP.SEQUENCIAL_PRODUTO = GM.SEQUENCIAL_PRODUTO "
    "JOIN VORTA_PCP.FAMILIA_MATERIA_PRIMA FMP ON FMP.CODIGO_MATERIAL = MP.CODIGO_MATERIAL "
    "AND FMP.ID_FAMILIA = G.ID_FAMILIA "
    "WHERE G.ID_FAMILIA = %1 AND GM.SEQUENCIAL_PRODUTO = %2)");

// Looks for a reason code by walking the rows, which moves the query's cursor; that is why the
// query is not const. A query that was not opened counts as having no reasons. The comparison is
// exact, including upper and lower case.
bool contemSigla(TQuery& motivos, const QString& sigla) {
    if (!motivos.isOpen()) return false;
    // The rewind is needed because an earlier search leaves the cursor on its match or at the end.
    for (motivos.first(); !motivos.eof(); motivos.next())
        if (motivos.field(QStringLiteral("SIGLA")).asString() == sigla) return true;
    return false;
}

}  // namespace

// The station's rules choose the product statement once, for the object's whole life. The stock
// condition can simply be appended because both base statements end inside their where clause; an
// order by or group by added to either would break that. No query is opened here.
TProdutoEstacao::TProdutoEstacao(const TRegrasProduto& regras, const TContextoEstacao& contexto)
    : contexto_(contexto),
      Q_Produto(kDataBase, (regras.qualquerItemDaOrdem ? kSqlProdutoDaOrdem : kSqlProduto) +
                               (regras.soMovimentaEstoque ? kSqlMovimentaEstoque : QString())),
      Q_Tara(kDataBase, kSqlTara),
      Q_MotivoDesclassificacaoProduto(kDataBase, kSqlMotivoDesclassificacaoProduto),
      Q_ParametroQuarteioProdutoMotivo(kDataBase, kSqlParametroQuarteioProdutoMotivo) {}

namespace {

// Shared by the station's own query and the copies made by ConsultaProduto, so both carry the same
// values. Only the raw-material statement has the type and species placeholders; the any-item
// statement does not use them.
void bindProduto(TQuery& q, const QString& codigo, int ordem, const QVariant& tipo,
                 const QVariant& especie) {
    q.bind(QStringLiteral("codigo_produto"), FieldType::Text, codigo)
        .bind(QStringLiteral("id_tabela_pcp"), FieldType::Integer, ordem)
        .bind(QStringLiteral("tipo"), FieldType::Integer, tipo)
        .bind(QStringLiteral("id_especie_gado"), FieldType::Integer, especie);
}

}  // namespace

// Replaces the current product row. The row may turn out empty, so callers test ProdutoAberto
// before reading its fields.
void TProdutoEstacao::Abre(const QString& codigo, int ordem, const QVariant& tipo,
                           const QVariant& especie) {
    // Cleared before the search so that a product not found, or refused later, does not inherit
    // the label setting of the one before it. Aceito sets it again.
    imprimeEtiqueta_ = false;
    bindProduto(Q_Produto, codigo, ordem, tipo, especie);
    Q_Produto.open();
}

// Returns the query bound but not opened; the caller owns it.
std::unique_ptr<TQuery> TProdutoEstacao::ConsultaProduto(const QString& codigo, int ordem,
                                                         const QVariant& tipo,
                                                         const QVariant& especie) const {
    // Takes the text from Q_Produto rather than from a constant, so the copy follows the statement
    // variant and stock condition chosen in the constructor.
    auto q = std::make_unique<TQuery>(kDataBase, Q_Produto.sql());
    bindProduto(*q, codigo, ordem, tipo, especie);
    return q;
}

// Closes the product row only; the tare figures, the reasons and the label setting stay as they
// are.
void TProdutoEstacao::Fecha() {
    Q_Produto.close();
}

// Call it after Abre and with a row found, since it reads the open row. Only the value 1 turns
// label printing on.
void TProdutoEstacao::Aceito() {
    imprimeEtiqueta_ =
        Q_Produto.field(QStringLiteral("IMPRIME_ETIQUETA_QUARTEIO")).asInteger() == 1;
}

// Answers from the open row when it belongs to the code asked for, which saves a search. The codes
// are compared because the caller may ask for another product than the open one.
double TProdutoEstacao::Sequencial(const QString& codigo) const {
    if (Aberto() && Q_Produto.field(QStringLiteral("CODIGO_PRODUTO")).asString() == codigo)
        return Q_Produto.field(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat();
    return BuscaSequencial(codigo);
}

// Gives 0 for an unknown code. consultasDoProduto reads 0 the same way, as a sequence not known
// yet.
double TProdutoEstacao::BuscaSequencial(const QString& codigo) {
    TQuery q(kDataBase, kSqlSequencialProduto);
    q.bind(QStringLiteral("codigo_produto"), FieldType::Text, codigo);
    q.open();
    return q.isEmpty() ? 0 : q.field(0).asFloat();
}

// The returned query is unopened, but building it may already run a search, because Sequencial
// goes to the database when the code is not the open product's.
std::unique_ptr<TQuery> TProdutoEstacao::ConsultaNaOrdem(const QString& codigo, int ordem) const {
    auto q = std::make_unique<TQuery>(kDataBase, kSqlProdutoNaOrdem);
    q->bind(QStringLiteral("sequencial_produto"), FieldType::Float, Sequencial(codigo))
        .bind(QStringLiteral("id_tabela_pcp"), FieldType::Integer, ordem);
    return q;
}

bool TProdutoEstacao::NaOrdem(const QString& codigo, int ordem) const {
    const auto q = ConsultaNaOrdem(codigo, ordem);
    q->open();
    return !q->isEmpty();
}

namespace {

// The tare is asked for one piece in one box. CalculaTara and ConsultaTara both bind through here,
// so the query sent ahead matches the one opened later.
void bindTara(TQuery& q, const QString& codigo) {
    q.bind(QStringLiteral("p_codigo_produto"), FieldType::Text, codigo)
        .bind(QStringLiteral("p_qtd_pc"), FieldType::Integer, 1)
        .bind(QStringLiteral("p_qtd_cx"), FieldType::Integer, 1);
}

}  // namespace

std::unique_ptr<TQuery> TProdutoEstacao::ConsultaTara(const QString& codigo) {
    auto q = std::make_unique<TQuery>(kDataBase, kSqlTara);
    bindTara(*q, codigo);
    return q;
}

// The flag must pick the same statement here as in AbreMotivos: true for the product's
// disqualification reasons, false for the quartering parameter's. Otherwise the query sent ahead
// would not be the one opened.
std::unique_ptr<TQuery> TProdutoEstacao::ConsultaMotivos(double sequencialProduto, bool porMotivo) {
    auto q = std::make_unique<TQuery>(kDataBase, porMotivo ? kSqlMotivoDesclassificacaoProduto
                                                           : kSqlParametroQuarteioProdutoMotivo);
    q->bind(QStringLiteral("sequencial_produto"), FieldType::Integer, sequencialProduto);
    return q;
}

// Works out the tare of a code and keeps its parts: the total, the packaging weight, the
// individual plus collective packaging and, for some products, the two equipment tares. It
// distinguishes a code without a record from a negative total so that the caller can warn about
// the second.
TProdutoEstacao::TTara TProdutoEstacao::CalculaTara(const QString& codigo) {
    bindTara(Q_Tara, codigo);
    Q_Tara.open();
    if (Q_Tara.isEmpty()) return TTara::SemCadastro;
    tara_ = Q_Tara.field(QStringLiteral("TARA_TOTAL")).asFloat();
    if (tara_ < 0) return TTara::Negativa;
    // The total and its parts are replaced only past the two refusals above.
    taraTotal_ = tara_;
    taraCaixa_ = Q_Tara.field(QStringLiteral("PESO_EMBALAGEM")).asFloat();
    taraEmbalagem_ = Q_Tara.field(QStringLiteral("EMBALAGEM_INDIVIDUAL")).asFloat() +
                     Q_Tara.field(QStringLiteral("EMBALAGEM_COLETIVA")).asFloat();
    // Both are zeroed first, so a product that takes no equipment tare does not keep the previous
    // product's.
    carretilha_ = 0;
    gancheira_ = 0;
    // The tare can be asked for while no product row is open, and the equipment columns exist only
    // in that row, hence the test before reading them. Only classification "CCO" takes these
    // tares.
    if (Aberto() &&
        Q_Produto.field(QStringLiteral("TIPO_CLASSIFICACAO")).asString() == QStringLiteral("CCO")) {
        // The product's own tare wins when it is above 0; otherwise the station parameter of the
        // same name is used. With a parameter of 2.5, a product value of 3 gives 3, and a product
        // value of 0 gives 2.5.
        const auto taraDe = [&](const QString& coluna) {
            const double doProduto = Q_Produto.field(coluna).asFloat();
            return doProduto > 0 ? doProduto : contexto_.Parametro(coluna).toDouble();
        };
        carretilha_ = taraDe(QStringLiteral("TARA_CARRETILHA"));
        if (Q_Produto.field(QStringLiteral("UTILIZA_GANCHEIRA")).asInteger() == 1)
            gancheira_ = taraDe(QStringLiteral("TARA_GANCHEIRA"));
    }
    return TTara::Calculada;
}

// Opens one of the two reason queries and leaves the other untouched. The searches below treat a
// query never opened as holding no reasons.
void TProdutoEstacao::AbreMotivos(double sequencialProduto, bool porMotivo) {
    TQuery& motivos =
        porMotivo ? Q_MotivoDesclassificacaoProduto : Q_ParametroQuarteioProdutoMotivo;
    motivos.bind(QStringLiteral("sequencial_produto"), FieldType::Integer, sequencialProduto);
    motivos.open();
}

bool TProdutoEstacao::TemMotivosDoParametro() const {
    return Q_ParametroQuarteioProdutoMotivo.isOpen() && !Q_ParametroQuarteioProdutoMotivo.isEmpty();
}

bool TProdutoEstacao::MotivoDoParametro(const QString& sigla) {
    return contemSigla(Q_ParametroQuarteioProdutoMotivo, sigla);
}

bool TProdutoEstacao::MotivoDesclassificacao(const QString& sigla) {
    return contemSigla(Q_MotivoDesclassificacaoProduto, sigla);
}

// The station's product handlers.

double TEstacao::SequencialProduto(const QString& codigo) const {
    return produto_.Sequencial(codigo);
}

// Goes to the product register even when the product is open, unlike SequencialProduto.
double TEstacao::BuscaSequencialProduto(const QString& codigo) {
    return TProdutoEstacao::BuscaSequencial(codigo);
}

// Remembers the text on entry; edtProdutoExit compares it with the text on leaving and does
// nothing when they are equal.
void TEstacao::edtProdutoEnter() {
    leituraAtual_.produtoAoEntrar = tela_.TextoProduto().trimmed();
}

// Builds the statement for the product search, narrowed by what the label tells. An empty string
// means the search was refused and must not be run.
QString TEstacao::IniciaPesquisaProduto() {
    if (perfil_.produto.pesquisaExigeEtiqueta && !DadosEtiquetaAbertos()) {
        tela_.ExibeMensagemPadrao(U_Estacao::tr("É Necessário Informar a Etiqueta!"), 24, true);
        tela_.DefineDescricaoProduto({});
        estado_.erro = true;
        estado_.Pesando = false;
        return {};
    }
    // Taken before a product is picked, so that leaving the field afterwards sees the picked code
    // as a change.
    leituraAtual_.produtoAoEntrar = tela_.TextoProduto().trimmed();
    tela_.Foco(TCampoEstacao::Produto);
    QString sql = kSqlPesquisaProduto + QString::number(OrdemProducao());
    // A product with no movement form counts as 'X' and stays in the search; only 'S' is left out.
    if (perfil_.produto.qualquerItemDaOrdem)
        sql += QStringLiteral(" AND COALESCE(P.FORMA_MOVIMENTACAO, 'X') <> 'S'");
    const QString id = tela_.TextoID();
    // The piece type is the 16th character, index 15, so a shorter code adds no piece-type
    // condition.
    if (id.size() > 15) {
        const int tipo = BandaDoCaracter(id[15]);
        const QString tipos = TiposPecaPermitidos(tipo);
        // A type outside 1-3 has no product: "IN ( NULL )" finds none and stays valid SQL.
        sql += QStringLiteral(" AND P.TIPO_PECA IN ( ") +
               (tipos.isEmpty() ? QStringLiteral("NULL") : tipos) + QStringLiteral(" )");
    }
    // Without a carcass value the conversion gives 0, and the search is then not limited to the
    // groups that take that carcass.
    const auto carcaca = static_cast<qlonglong>(
        DadoEtiqueta(QStringLiteral("SEQUENCIAL_PRODUTO_CARCACA")).toDouble());
    if (carcaca != 0) sql += kSqlGruposDaCarcaca.arg(contexto_.id_familia).arg(carcaca);
    return sql;
}

// Runs the whole choice of a product when the field is left. The order of the early returns
// matters: a station without labels stops its readings on an empty field even if the text did not
// change, while an unchanged text is otherwise left alone, so passing through the field does not
// repeat the checks.
void TEstacao::edtProdutoExit() {
    leituraAtual_.produtoAoSair = tela_.TextoProduto().trimmed();
    if (perfil_.produto.saidaExigeEtiqueta && !DadosEtiquetaAbertos()) return;
    // Without a label the product arms the readings: no product, no weighing; a locked field
    // keeps what it has.
    const bool semEtiqueta = !perfil_.etiqueta.leEtiqueta;
    if (semEtiqueta && leituraAtual_.produtoAoSair.isEmpty()) estado_.Pesando = false;
    if (semEtiqueta && !tela_.ProdutoEditavel()) return;
    if (leituraAtual_.produtoAoSair == leituraAtual_.produtoAoEntrar) return;
    // Lets a new product start without the failure left by the previous one, which would otherwise
    // keep MostraEspera from showing the waiting message.
    if (semEtiqueta) estado_.erro = false;
    // A true result means the product was refused: the field is emptied, takes the focus again and
    // the readings stop. The check is skipped while the station itself is proposing the product.
    if (!propondoProduto_ && ValidaEtiquetaProduto(TCampoEstacao::Produto, tela_.TextoID())) {
        tela_.DefineTextoProduto({});
        tela_.Foco(TCampoEstacao::Produto);
        estado_.Pesando = false;
        return;
    }
    const QString codigo = leituraAtual_.produtoAoSair;
    // Runs for an empty code too, so the former product's row and label setting are dropped before
    // the return for an empty field.
    produto_.Abre(codigo, OrdemProducao(), DadoEtiqueta(QStringLiteral("TIPO")),
                  DadoEtiqueta(QStringLiteral("ID_ESPECIE")));
    // Declared outside the condition so that it lives until the handler ends, while aceitaProduto
    // reads the tare and the reasons. The sequence is known from the open row, so the reasons and
    // the label's rules can go in the same batch.
    TAntecipacao antecipacao;
    if (!codigo.isEmpty() && ProdutoAberto())
        antecipacao.envia(consultasDoProduto(
            codigo, produto_.Campo(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat()));
    if (codigo.isEmpty()) {
        tela_.DefineDescricaoProduto({});
        tela_.DefineMensagem({});
        return;
    }
    if (!ProdutoAberto()) {
        const TRegrasProduto& regras = perfil_.produto;
        tela_.ExibeMensagemPadrao(
            QCoreApplication::translate("U_Estacao", regras.textoNaoEncontrado), 24, true);
        if (regras.naoEncontradoRecomeca) tela_.DefineTextoProduto({});
        if (regras.naoEncontradoRecomeca || semEtiqueta) estado_.Pesando = false;
        tela_.Foco(TCampoEstacao::Produto);
        tela_.DefineDescricaoProduto({});
        estado_.erro = true;
    } else if (produto_.Campo(QStringLiteral("PESO_BRUTO")).asFloat() == 0) {
        // The statements turn a missing gross weight into 0, so both cases end here. The minimum
        // weight is a percentage of this value and would come out as 0.
        tela_.ExibeMensagemPadrao(U_Estacao::tr("Produto sem Peso Bruto Informado no "
                                                "cadastro!\rAcesse o cadastro de Produtos e "
                                                "informe o Peso Bruto"),
                                  22, true);
        estado_.erro = true;
        if (semEtiqueta) estado_.Pesando = false;
    } else if (!aceitaProduto()) {
        return;  // the tare refused it, silently
    }
    MostraEspera();
}

// The product's own reads: the product (unless open already), its tare and, once its sequence is
// known (0: not yet), its reasons and the label's rules for it.
std::vector<std::unique_ptr<TQuery>> TEstacao::consultasDoProduto(const QString& codigo,
                                                                  double sequencial) const {
    // Used before the product is open, with sequence 0, as well as after. The product's own query
    // is left out when its row is already the current one.
    std::vector<std::unique_ptr<TQuery>> consultas;
    if (!produto_.Aberto() || produto_.Campo(QStringLiteral("CODIGO_PRODUTO")).asString() != codigo)
        consultas.push_back(produto_.ConsultaProduto(codigo, OrdemProducao(),
                                                     DadoEtiqueta(QStringLiteral("TIPO")),
                                                     DadoEtiqueta(QStringLiteral("ID_ESPECIE"))));
    consultas.push_back(TProdutoEstacao::ConsultaTara(codigo));
    // The queries that follow are bound to the sequence, so without it only the product and the
    // tare can be read ahead.
    if (sequencial == 0) return consultas;
    consultas.push_back(TProdutoEstacao::ConsultaMotivos(
        sequencial,
        contexto_.Parametro(QStringLiteral("UTILIZA_BLOQ_MOT_DESCLAS_QUART")).toDouble() != 0));
    consultas.push_back(consultaRegrasDoProduto(codigo, sequencial));
    return consultas;
}

// The waiting text needs both no failure and readings allowed; in the other cases the message is
// emptied.
void TEstacao::MostraEspera() {
    tela_.DefineMensagem(!estado_.erro && estado_.Pesando
                             ? U_Estacao::tr("Aguardando Pesagem Produto...")
                             : QString());
}

// Takes over the open product's data and returns false only when the tare fails, in which case the
// reasons are not opened. The minimum weight is set before that: a limit of 80 and a gross weight
// of 120 give 80 / 100 * 120 = 96.
bool TEstacao::aceitaProduto() {
    tela_.DefineDescricaoProduto(produto_.Campo(QStringLiteral("DESCRICAO")).asString());
    leituraAtual_.diasValidade =
        static_cast<int32_t>(produto_.Campo(QStringLiteral("DIAS_VALIDADE")).asInteger());
    // The parameter is a percentage of the product's standard gross weight.
    estado_.PesoMinimoNovaPesagem =
        contexto_.Parametro(QStringLiteral("LIMITE_PESO_MINIMO_QUARTEIO")).toDouble() / 100 *
        produto_.Campo(QStringLiteral("PESO_BRUTO")).asFloat();
    produto_.Aceito();
    if (perfil_.produto.qualquerItemDaOrdem) VerificaControlePecas();
    // By default the tare is always computed, and an open weighing arms the readings whatever the
    // failure flag says. In the other mode a locked product field keeps the tare it has, and a
    // standing failure keeps the readings from being armed; a locked field still goes on to the
    // reasons.
    if (!perfil_.produto.taraSoComProdutoEditavel) {
        if (!CalculaTara()) return false;
        if (pesagemAberta_) estado_.Pesando = true;
    } else if (tela_.ProdutoEditavel()) {
        if (!CalculaTara()) return false;
        if (pesagemAberta_ && !estado_.erro) estado_.Pesando = true;
    }
    // A non-zero parameter opens the product's disqualification reasons, zero the quartering
    // parameter's. consultasDoProduto makes the same choice from the same parameter.
    produto_.AbreMotivos(
        produto_.Campo(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat(),
        contexto_.Parametro(QStringLiteral("UTILIZA_BLOQ_MOT_DESCLAS_QUART")).toDouble() != 0);
    return true;
}

// Takes the code from the screen field, not from the open row. A code without a record fails
// without a message, a negative tare with a warning box, and the tare on the screen changes only
// on success.
bool TEstacao::CalculaTara() {
    switch (produto_.CalculaTara(tela_.TextoProduto().trimmed())) {
        case TProdutoEstacao::TTara::SemCadastro:
            return false;
        case TProdutoEstacao::TTara::Negativa:
            tela_.CaixaAviso(U_Estacao::tr(
                "ATENÇÃO! Valor da tara do produto não pode ser menor que zero! Verifique no "
                "cadastro do produto as embalagens cadastradas, embalagem individual e coletiva"));
            return false;
        case TProdutoEstacao::TTara::Calculada:
            break;
    }
    tela_.DefineTara(produto_.TaraMostrada());
    return true;
}

void TEstacao::edtTaraExit() {
    // A field that yields no number sets the tare to 0.
    produto_.DefineTara(tela_.ValorTara().value_or(0));
}
