/*
 * Looks up the data behind a piece's label: its carcass, the barcode items for a code length, and
 * whether the piece is marked, already weighed or at odds with its product's composition. Two
 * queries are members whose results stay open between calls: Abre fills the label data that Dado
 * and OutraCarcaca read, and LocalizaParametros fills the barcode items that DigitosDoItem reads.
 * The checks use a fresh query each time. The functions named Consulta hand out the same
 * statements bound but unopened, so a caller can run them itself.
 */
#include "stations/U_DadosEtiquetaEstacao.h"

#include "core/U_Funcoes.h"
#include "stations/U_ConsultasEstacao.h"

namespace {

// The carcass of a label: not classified, or the product its side was classified into.
const QString kSqlDadosEtiqueta = QStringLiteral(
    "select r.data_abate, r.id_especie, e.descricao descricao_especie, r.id_lote_abate, "
    "       r.sequencia_abate, :banda::integer banda, "
    "       case :tipo::integer when 1 then 'Traseiro' when 2 then 'Ponta de Agulha' "
    "            else 'Dianteiro' end descricao_tipo, "
    "       e.sequencial_produto, p.codigo_produto, p.descricao descricao_produto, "
    "       :tipo::integer tipo, e.sexo, r.id_registro_abate, "
    "       null::varchar descricao_produto_estoque, 0 sequencial_produto_carcaca, "
    "       null::varchar descricao_grupo "
    "  from vorta_pec.registro_abate r "
    "  join vorta_pec.especie_gado e on e.id_especie_gado = r.id_especie "
    "  join vorta_pec.carcaca_pesagem cp on cp.id_carcaca_pesagem = r.id_carcaca_pesagem "
    "  left join vorta_ven.produto p on p.sequencial_produto = e.sequencial_produto "
    " where r.id_registro_abate = :id_registro_abate "
    "   and cp.sequencial_produto_carcaca_1 is null and cp.sequencial_produto_carcaca_2 is null "
    "union all "
    "select r.data_abate, r.id_especie, e.descricao, r.id_lote_abate, r.sequencia_abate, "
    "       :banda::integer, "
    "       case :tipo::integer when 1 then 'Traseiro' when 2 then 'Ponta de Agulha' "
    "            else 'Dianteiro' end, "
    "       e.sequencial_produto, p.codigo_produto, p.descricao, :tipo::integer, e.sexo, "
    "       r.id_registro_abate, substr(p.codigo_produto || ' - ' || p.descricao, 1, 80), "
    "       p.sequencial_produto, g.codigo_grupo || ' - ' || g.descricao "
    "  from vorta_pec.registro_abate r "
    "  join vorta_pec.especie_gado e on e.id_especie_gado = r.id_especie "
    "  join vorta_pec.carcaca_pesagem cp on cp.id_carcaca_pesagem = r.id_carcaca_pesagem "
    "  join vorta_ven.produto p on p.sequencial_produto = "
    "       case :banda::integer when 1 then cp.sequencial_produto_carcaca_1 "
    "            when 2 then cp.sequencial_produto_carcaca_2 end "
    "  left join vorta_pcp.grupo g on g.id_grupo = p.id_grupo "
    " where r.id_registro_abate = :id_registro_abate");

// A column name cannot be a bound parameter, so each of the six flags is spelled out. With campo
// 'B2' the row comes back only if b2 is 1; a text outside the six, lower case included, finds
// nothing.
const QString kSqlRegistroAbate = QStringLiteral(
    "select r.data_abate from vorta_pec.registro_abate r "
    " where r.id_registro_abate = :id_registro_abate "
    "   and ((:campo = 'A1' and r.a1 = 1) or (:campo = 'A2' and r.a2 = 1) "
    "     or (:campo = 'A3' and r.a3 = 1) or (:campo = 'B1' and r.b1 = 1) "
    "     or (:campo = 'B2' and r.b2 = 1) or (:campo = 'B3' and r.b3 = 1))");

// Finds the child products whose family reference differs from the given one. "is distinct from"
// treats null as a value, so a family without a reference counts as different from 5, where a
// plain <> would drop it. The inner joins leave out children whose material belongs to no family.
const QString kSqlVerificaComposicao = QStringLiteral(
    "select distinct cr.sequencial_produto_filho sequencial_produto, f.referencia_rastreabilidade "
    "  from vorta_ven.composicao_rastreabilidade cr "
    "  join vorta_ven.produto pai on pai.sequencial_produto = cr.sequencial_produto "
    "  join vorta_ven.produto filho on filho.sequencial_produto = cr.sequencial_produto_filho "
    "  join vorta_mat.material m on m.codigo_material = filho.codigo_material "
    "  join vorta_pcp.familia_materia_prima fmp on fmp.codigo_material = m.codigo_material "
    "  join vorta_pcp.familia f on f.id_familia = fmp.id_familia "
    " where pai.codigo_produto = :codigo_produto "
    "   and f.referencia_rastreabilidade is distinct from :referencia::integer");

// Reversed weighings keep their row with data_estorno filled, so a piece can be weighed again
// after a reversal.
const QString kSqlVerificaRastreabilidade = QStringLiteral(
    "select * from vorta_pcp.quarteio q "
    " where q.id_registro_abate = :id_registro_abate and q.tipo_peca = :tipo_peca "
    "   and q.banda = :banda and q.data_estorno is null");

}  // namespace

TDadosEtiquetaEstacao::TDadosEtiquetaEstacao()
    : Q_DadosEtiqueta(kDataBase, kSqlDadosEtiqueta),
      Q_ParametoCodigoBarras(kDataBase, SqlParametroCodigoBarras()) {}

namespace {

// Shared by Abre and ConsultaDados, so that the query a caller runs itself carries the same values
// as the one opened here.
void bindDados(TQuery& q, qint64 idRegistroAbate, int banda, int tipoPeca) {
    q.bind(QStringLiteral("id_registro_abate"), FieldType::Integer,
           QVariant::fromValue(idRegistroAbate))
        .bind(QStringLiteral("banda"), FieldType::Integer, banda)
        .bind(QStringLiteral("tipo"), FieldType::Integer, tipoPeca);
}

}  // namespace

// The statement's halves exclude each other. A carcass with no product on either side comes from
// the first; otherwise the second needs a product on the side in banda. If only side 1 is
// classified, banda 2 gives no row at all. Type 1 reads as Traseiro, 2 as Ponta de Agulha, and
// other values as Dianteiro.
void TDadosEtiquetaEstacao::Abre(qint64 idRegistroAbate, int banda, int tipoPeca) {
    bindDados(Q_DadosEtiqueta, idRegistroAbate, banda, tipoPeca);
    Q_DadosEtiqueta.open();
}

std::unique_ptr<TQuery> TDadosEtiquetaEstacao::ConsultaDados(qint64 idRegistroAbate, int banda,
                                                             int tipoPeca) {
    auto q = std::make_unique<TQuery>(kDataBase, kSqlDadosEtiqueta);
    bindDados(*q, idRegistroAbate, banda, tipoPeca);
    return q;
}

// Closes the label data only. The barcode items stay loaded, and so do the type and species
// OutraCarcaca compares with, so the next label is still measured against the last one.
void TDadosEtiquetaEstacao::Fecha() {
    Q_DadosEtiqueta.close();
}

// While Abertos() is false the result is an invalid QVariant, which converts to 0 or an empty
// text, so callers may ask before any label is open.
QVariant TDadosEtiquetaEstacao::Dado(const QString& coluna) const {
    return Abertos() ? Q_DadosEtiqueta.field(coluna).value() : QVariant();
}

// Tells whether piece type or species changed since the last call, and remembers the new pair.
// After type 1, species 7, a label of type 2, species 7 gives true; asking again for the same
// label gives false, so call it once per label. An empty result counts as type 0, species 0.
bool TDadosEtiquetaEstacao::OutraCarcaca() {
    const double tipo =
        Q_DadosEtiqueta.isEmpty() ? 0 : Q_DadosEtiqueta.field(QStringLiteral("TIPO")).asFloat();
    const double especie = Q_DadosEtiqueta.isEmpty()
                               ? 0
                               : Q_DadosEtiqueta.field(QStringLiteral("ID_ESPECIE")).asFloat();
    if (tipo == vtipoPecaOld && especie == vidEspecieOld) return false;
    vtipoPecaOld = tipo;
    vidEspecieOld = especie;
    return true;
}

namespace {

void bindParametros(TQuery& q, int campo_chave, const QString& coluna_relacionada) {
    q.bind(QStringLiteral("campo_chave"), FieldType::Integer, campo_chave)
        .bind(QStringLiteral("coluna_relacionada"), FieldType::Text, coluna_relacionada);
}

}  // namespace

// The pair alone is not enough: LocalizaParametros records it before opening the query, so
// isOpen() is asked as well.
bool TDadosEtiquetaEstacao::parametrosCarregados(int campo_chave,
                                                 const QString& coluna_relacionada) const {
    return Q_ParametoCodigoBarras.isOpen() && parametrosCodigoBarras_.first == campo_chave &&
           parametrosCodigoBarras_.second == coluna_relacionada;
}

void TDadosEtiquetaEstacao::LocalizaParametros(int campo_chave, const QString& coluna_relacionada) {
    // The reading and its confirmation ask for the same items: read once for both.
    if (parametrosCarregados(campo_chave, coluna_relacionada)) return;
    // The pair must match exactly. Items read for 13 without a column are not reused for 13 with
    // one, although they include them. While the pair stays the same, the open rows serve even if
    // the table has changed meanwhile.
    parametrosCodigoBarras_ = {campo_chave, coluna_relacionada};
    bindParametros(Q_ParametoCodigoBarras, campo_chave, coluna_relacionada);
    Q_ParametoCodigoBarras.open();
}

// Null means the items are already loaded and there is nothing to run, so test the result before
// using it. The member query and the remembered pair are left as they are.
std::unique_ptr<TQuery> TDadosEtiquetaEstacao::ConsultaParametros(
    int campo_chave, const QString& coluna_relacionada) const {
    if (parametrosCarregados(campo_chave, coluna_relacionada)) return nullptr;
    auto q = std::make_unique<TQuery>(kDataBase, SqlParametroCodigoBarras());
    bindParametros(*q, campo_chave, coluna_relacionada);
    return q;
}

// Reads the item the cursor stands on, so LocalizaParametros must have run first. Without items
// the answer is 0.
qlonglong TDadosEtiquetaEstacao::DigitosDoItem() const {
    return Q_ParametoCodigoBarras.isEmpty()
               ? 0
               : Q_ParametoCodigoBarras.field(QStringLiteral("QTD_DIGITOS")).asInteger();
}

std::unique_ptr<TQuery> TDadosEtiquetaEstacao::ConsultaPecaMarcada(qint64 idRegistroAbate,
                                                                   const QString& campo) {
    auto q = std::make_unique<TQuery>(kDataBase, kSqlRegistroAbate);
    q->bind(QStringLiteral("id_registro_abate"), FieldType::Integer,
            QVariant::fromValue(idRegistroAbate))
        .bind(QStringLiteral("campo"), FieldType::Text, campo);
    return q;
}

// The statement casts referencia to integer, so the text has to be one PostgreSQL can read as a
// number.
std::unique_ptr<TQuery> TDadosEtiquetaEstacao::ConsultaComposicao(const QString& codigoProduto,
                                                                  const QString& referencia) {
    auto q = std::make_unique<TQuery>(kDataBase, kSqlVerificaComposicao);
    q->bind(QStringLiteral("codigo_produto"), FieldType::Text, codigoProduto)
        .bind(QStringLiteral("referencia"), FieldType::Text, referencia);
    return q;
}

// Takes the piece type before the side, the reverse of Abre and ConsultaDados. Both are plain int,
// so swapped arguments compile and silently query another piece.
std::unique_ptr<TQuery> TDadosEtiquetaEstacao::ConsultaPecaJaPesada(qint64 idRegistroAbate,
                                                                    int tipoPeca, int banda) {
    auto q = std::make_unique<TQuery>(kDataBase, kSqlVerificaRastreabilidade);
    q->bind(QStringLiteral("id_registro_abate"), FieldType::Integer,
            QVariant::fromValue(idRegistroAbate))
        .bind(QStringLiteral("tipo_peca"), FieldType::Integer, tipoPeca)
        .bind(QStringLiteral("banda"), FieldType::Integer, banda);
    return q;
}

bool TDadosEtiquetaEstacao::PecaMarcadaNoRegistro(qint64 idRegistroAbate, const QString& campo) {
    const auto q = ConsultaPecaMarcada(idRegistroAbate, campo);
    q->open();
    return !q->isEmpty();
}

// An empty list means that no child product deviates from referencia. Rows are distinct by product
// and reference together, so two children with the same deviating reference put it in the list
// twice.
QStringList TDadosEtiquetaEstacao::ReferenciasDaComposicao(const QString& codigoProduto,
                                                           const QString& referencia) {
    const auto q = ConsultaComposicao(codigoProduto, referencia);
    q->open();
    QStringList referencias;
    for (q->first(); !q->eof(); q->next())
        referencias << q->field(QStringLiteral("REFERENCIA_RASTREABILIDADE")).asString();
    return referencias;
}

// One unreversed row for this carcass, type and side is enough.
bool TDadosEtiquetaEstacao::PecaJaPesada(qint64 idRegistroAbate, int tipoPeca, int banda) {
    const auto q = ConsultaPecaJaPesada(idRegistroAbate, tipoPeca, banda);
    q->open();
    return !q->isEmpty();
}
