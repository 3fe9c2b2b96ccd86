/*
 * Builds a pallet from scanned labels: a pallet label chooses the pallet, box labels are checked
 * against the stock and gathered in memory, and the confirmation writes everything in one
 * transaction. LeEtiquetaPallet must succeed before LeEtiquetaCaixa takes a box, since the box
 * needs idPallet_ and pallet_. VerificaConfirmacao must come before Confirma, because it finds the
 * idCamara_ that Confirma sends to the database. Refused labels and addresses come back as a
 * TAvisoMontagem for the screen, while a failed confirmation is thrown as a runtime_error.
 */
#include "stations/U_MontagemPallet.h"

#include "core/U_Funcoes.h"
#include "stations/U_ConsultasEstacao.h"

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

namespace {

// Gives tr() the context "U_MontagemPallet" for the messages below.
struct U_MontagemPallet {
    Q_DECLARE_TR_FUNCTIONS(U_MontagemPallet)
};

const QString kSqlParametros = QStringLiteral(
    "select /*PRG# 6312*/ informa_camara_enderecamento from vorta_pcp.parametros "
    " where codigo_empresa = :codigo_empresa");

// situacao_pallet is 1 when at least one box already carries this pallet and null when none does,
// since max over no rows is null; LeEtiquetaPallet refuses the pallet on 1.
const QString kSqlBuscaPallet = QStringLiteral(
    "select /*PRG# 6304*/ p.*, "
    "       (select max(1) from vorta_pcp.lote_entrada l where l.id_pallet = p.id_pallet) "
    "       situacao_pallet, "
    "       case when p.tipo = 'N' then 'Normal' else 'Misto' end descricao_tipo "
    "  from vorta_pcp.pallet p "
    " where p.id_pallet = :id_pallet");

// A box number can repeat: boxes in an order item (shipped) come last, as Oracle sorts nulls
// first when descending, so the first row is the box still in stock.
const QString kSqlLoteEntrada = QStringLiteral(
    "select /*PRG# 6312*/ l.numero_caixa, l.data_producao, "
    "       lpad(trim(p.codigo_produto), 8, '0') codigo_produto_formatado, "
    "       trim(p.codigo_produto) codigo_produto, p.descricao, p.sequencial_produto, "
    "       l.id_lote_entrada, l.id_pallet, t.id_ordem_venda, nvl(l.cancelado, 0) cancelado, "
    "       l.liberado, l.id_item_pedido_lote, l.expedido, ov.id_destino_abate, l.quantidade, "
    "       l.peso "
    "  from vorta_pcp.lote_entrada l "
    "  join vorta_ven.produto p on p.sequencial_produto = l.sequencial_produto "
    "  left join vorta_pcp.tabela_pcp t on t.id_tabela_pcp = l.id_tabela_pcp "
    "  left join vorta_ven.ordem_venda ov on ov.id_ordem_venda = t.id_ordem_venda "
    " where l.numero_caixa = :numero_caixa "
    " order by l.id_item_pedido_lote desc nulls first");

// Shared tail of the address queries. It ends inside the where clause, so whatever is appended
// must begin with "and" or an order by. An address that holds one pallet (unico = 1) is offered
// only while it is not allocated; the others are offered whatever their flag says.
const QString kSqlTabelasEndereco = QStringLiteral(
    "  from vorta_mat.almoxarifado a "
    "  join vorta_mat.camara c on c.codigo_almoxarifado = a.codigo_almoxarifado "
    "  join vorta_mat.endereco_almoxarifado e "
    "    on e.id_camara = c.id_camara and e.codigo_almoxarifado = a.codigo_almoxarifado "
    " where ((e.unico = 1 and e.alocado = 0) or e.unico = 0) ");

const QString kSqlEndereco = QStringLiteral(
                                 "select /*PRG# 6304*/ e.id_endereco_almoxarifado, "
                                 "e.descricao ") +
                             kSqlTabelasEndereco +
                             QStringLiteral(
                                 "   and c.codigo_camara = :codigo_camara "
                                 "   and a.codigo_empresa = :codigo_empresa "
                                 " order by e.descricao");

// A chamber code of 0 makes decode compare the column with itself, so the address is found in
// whichever chamber it lies; a code of 7 accepts chamber 7 only.
const QString kSqlEnderecoCampo =
    QStringLiteral(
        "select /*PRG# 6304*/ e.id_endereco_almoxarifado, e.descricao, c.codigo_camara ") +
    kSqlTabelasEndereco +
    QStringLiteral(
        "   and e.ativo = 1 and a.codigo_empresa = :codigo_empresa "
        "   and c.codigo_camara = decode(:codigo_camara, 0, c.codigo_camara, :codigo_camara) "
        "   and e.id_endereco_almoxarifado = :id_endereco_almoxarifado");

const QString kSqlPesquisaCamara = QStringLiteral(
    "select /*PRG# 6304*/ c.codigo_camara \"Código\", c.descricao \"Descrição\", "
    "       c.numero_camara \"Número Câmara\" "
    "  from vorta_mat.camara c");

// The %1 is filled with the company by SqlPesquisaEndereco, which may append a chamber condition
// after it.
const QString kSqlPesquisaEndereco =
    QStringLiteral(
        "select /*PRG# 6304*/ e.id_endereco_almoxarifado \"Código\", e.descricao \"Descrição\" ") +
    kSqlTabelasEndereco + QStringLiteral("   and e.ativo = 1 and a.codigo_empresa = %1 ");

// Company, alocado and unico are read and not filtered on, so that ValidaEnderecoMontagem can tell
// the user which of the conditions failed and not merely that no address was found.
const QString kSqlValidaEndereco = QStringLiteral(
    "select /*PRG# 6304*/ e.id_endereco_almoxarifado, e.codigo_almoxarifado, e.descricao, "
    "       e.alocado, e.unico, a.codigo_empresa, e.id_destino_abate "
    "  from vorta_mat.endereco_almoxarifado e "
    "  join vorta_mat.almoxarifado a on a.codigo_almoxarifado = e.codigo_almoxarifado "
    " where e.ativo = 1 and e.id_camara = :id_camara "
    "   and e.id_endereco_almoxarifado = :id_endereco_almoxarifado");

const QString kSqlEnderecoDoPallet = QStringLiteral(
    "select /*PRG# 6304*/ id_endereco_almoxarifado from vorta_pcp.pallet "
    " where id_pallet = :id_pallet");

// The function does its work as part of a select, so it is run with open(), not exec();
// kSqlAdicionaCaixa below works the same way.
const QString kSqlAlocaPallet = QStringLiteral(
    "select /*PRG# 6304*/ vorta_pcp.pkg_pallet_alocar_pallet(:p_id_pallet, "
    ":p_id_endereco_almoxarifado, :p_id_camara)");

const QString kSqlLiberaEndereco = QStringLiteral(
    "update /*PRG# 6304*/ vorta_mat.endereco_almoxarifado set alocado = 0 "
    " where id_endereco_almoxarifado = :id_endereco_almoxarifado");

const QString kSqlQuarteioDoPallet = QStringLiteral(
    "update /*PRG# 6304*/ vorta_pcp.quarteio set id_pallet = :id_pallet "
    " where id_pallet = :id_pallet");

const QString kSqlAdicionaCaixa = QStringLiteral(
    "select /*PRG# 6304*/ vorta_pcp.pkg_pallet_adiciona_caixa_pallet(:id_pallet, :id_camara, "
    ":id_lote_entrada)");

// Longest texts kept in a TCaixaPallet; LeEtiquetaCaixa cuts the database values to these sizes.
constexpr int kTamanhoTipo = 9;
constexpr int kTamanhoProduto = 33;
constexpr int kTamanhoNumeroCaixa = 16;

TAvisoMontagem rotulo(const QString& texto) {
    return {TAvisoMontagem::Rotulo, texto};
}
TAvisoMontagem painel(const QString& texto) {
    return {TAvisoMontagem::Painel, texto};
}

// Going through an integer keeps an id held as a double from being shown with a fraction or an
// exponent: 1234567 and not 1.234567e+06.
QString textoPallet(const QVariant& id) {
    return QString::number(id.toLongLong());
}

// The item's digits and position for a code length; 0 and 0 without a row.
std::pair<int, int> itemCodigoBarras(int tamanho, const QString& coluna) {
    TQuery q(kDataBase, SqlParametroCodigoBarras());
    // The layout is looked up by the length of the code, so codes of different lengths may hold
    // the same item at different positions.
    q.bind(QStringLiteral("campo_chave"), FieldType::Integer, tamanho);
    q.bind(QStringLiteral("coluna_relacionada"), FieldType::Text, coluna);
    q.open();
    if (q.isEmpty()) return {0, 0};
    return {static_cast<int>(q.field(QStringLiteral("QTD_DIGITOS")).asInteger()),
            static_cast<int>(q.field(QStringLiteral("POSICAO")).asInteger())};
}

}  // namespace

// Reads the company's setting once, when the object is created. A company without a parameter row
// counts as not asking for the chamber.
TMontagemPallet::TMontagemPallet(const QVariant& empresa) : empresa_(empresa) {
    TQuery q(kDataBase, kSqlParametros);
    q.bind(QStringLiteral("codigo_empresa"), FieldType::Integer, empresa_);
    q.open();
    informaCamara_ =
        !q.isEmpty() && q.field(QStringLiteral("INFORMA_CAMARA_ENDERECAMENTO")).asInteger() != 0;
}

std::optional<double> TMontagemPallet::PalletEscolhido() const {
    if (pallet_.vazio()) return std::nullopt;
    return pallet_.valor(QStringLiteral("ID_PALLET")).toDouble();
}

// An idPallet_ of 0 is what LeEtiquetaCaixa takes as no pallet chosen. The boxes in caixas_ are
// not touched.
void TMontagemPallet::DescartaPallet() {
    idPallet_ = 0;
    pallet_ = {};
}

// Returns nullopt both for an accepted label and for empty text, which changes nothing;
// PalletEscolhido tells whether a pallet is held. The previous pallet is dropped before the new
// label is checked, so a refused label leaves none chosen. "P123" and "E123" both give pallet 123.
std::optional<TAvisoMontagem> TMontagemPallet::LeEtiquetaPallet(const QString& dados) {
    if (dados.isEmpty()) return std::nullopt;
    DescartaPallet();
    LimpaClausulaIn(1);
    const QChar primeiro = dados.at(0);
    if (primeiro != u'P' && primeiro != u'E')
        return rotulo(U_MontagemPallet::tr("Etiqueta fora do Padrão de Pallet!\rA 1° posição "
                                           "deve ser \"P\" e foi lido \"") +
                      primeiro + u'"');
    const QString numero = dados.mid(1).trimmed();
    bool ok = false;
    const double id = numero.toDouble(&ok);
    if (!ok)
        return rotulo(U_MontagemPallet::tr("Etiqueta fora do Padrão de Pallet!\rO N° do Pallet "
                                           "lido \"") +
                      numero + U_MontagemPallet::tr("\" deve ser numérico!"));
    TQuery q(kDataBase, kSqlBuscaPallet);
    // Pallet numbers are whole: a fraction finds none.
    if (id == std::floor(id)) {
        q.bind(QStringLiteral("id_pallet"), FieldType::Float, id);
        q.open();
    }
    // For a fraction such as "P12.5" the query was never opened, so isOpen must be tested before
    // isEmpty.
    if (!q.isOpen() || q.isEmpty())
        return painel(U_MontagemPallet::tr("Pallet \"") + numero +
                      U_MontagemPallet::tr("\" não encontrado!"));
    if (q.field(QStringLiteral("SITUACAO_PALLET")).asInteger() == 1)
        return painel(U_MontagemPallet::tr("Operação não permitida! Etiqueta ") + numero +
                      U_MontagemPallet::tr(" já está montada!"));
    // Stored only after the last check, so the id and the row are set together or not at all.
    idPallet_ = id;
    pallet_ = TRegistro::LinhaAtual(q);
    return std::nullopt;
}

std::optional<QString> TMontagemPallet::NumeroCaixa(const QString& codigo) const {
    const int tamanho = static_cast<int>(codigo.size());
    // Example: for a code of 20 characters with 10 digits at position 3 and 2 plant digits, a
    // company that prints its code gets 12 characters, the 3rd to the 14th; one that does not gets
    // the 3rd to the 12th. Without a layout row for either item the result is an empty text, not
    // nullopt.
    auto [quantidade, inicio] = itemCodigoBarras(tamanho, QStringLiteral("NUMERO_CAIXA"));
    const int digitosFabrica = itemCodigoBarras(tamanho, QStringLiteral("CODIGO_FABRICA")).first;
    // The plant code follows the box number.
    if (ImprimeEmpresa(empresa_.toInt())) quantidade += digitosFabrica;
    // Positions count from 1 and mid() from 0; a position of 0 is treated as 1. The next line
    // returns nullopt when the item would run past the end of the code, where mid() would silently
    // give a shorter number.
    const int de = std::max(inicio, 1) - 1;
    if (de + quantidade > tamanho) return std::nullopt;
    return codigo.mid(de, quantidade);
}

// Empty text, or a code too short for its layout, returns a default TLeituraCaixa without a
// message. Other failures return Recusada with the reason, and only the last step adds the box.
// The database is only read here; the box joins the pallet in Confirma.
TLeituraCaixa TMontagemPallet::LeEtiquetaCaixa(const QString& dados) {
    const QString codigo = dados.trimmed();
    if (codigo.isEmpty()) return {};
    const std::optional<QString> numero = NumeroCaixa(codigo);
    if (!numero) return {};
    const auto recusa = [](const TAvisoMontagem& aviso) {
        return TLeituraCaixa{TLeituraCaixa::Recusada, aviso};
    };
    if (codigo.at(0) != u'R')
        return recusa(painel(U_MontagemPallet::tr("A etiqueta lida não é uma Etiqueta Garrão!")));
    if (idPallet_ == 0)
        return recusa(painel(U_MontagemPallet::tr(
            "É necessário primeiro indicar qual Etiqueta Pallet está sendo montada!")));
    TQuery q(kDataBase, kSqlLoteEntrada);
    q.bind(QStringLiteral("numero_caixa"), FieldType::Text, numero->trimmed());
    q.open();
    if (q.isEmpty()) return recusa(painel(U_MontagemPallet::tr("Etiqueta não localizada!")));
    // Only the first row is looked at, so the order by in kSqlLoteEntrada decides which box a
    // repeated number stands for.
    const QVariant palletDaCaixa = q.field(QStringLiteral("ID_PALLET")).value();
    if (!palletDaCaixa.isNull()) {
        const QString texto = textoPallet(palletDaCaixa);
        if (palletDaCaixa.toDouble() != idPallet_)
            return recusa(rotulo(U_MontagemPallet::tr("Esta Etiqueta pertence ao Pallet \"") +
                                 texto + U_MontagemPallet::tr("\" que já esta montado!")));
        return recusa(
            painel(U_MontagemPallet::tr("Esta Etiqueta já pertence ao Pallet ") + texto + u'!'));
    }
    if (q.field(QStringLiteral("EXPEDIDO")).asInteger() == 1)
        return recusa(painel(U_MontagemPallet::tr("Esta etiqueta está expedida no sistema !")));
    if (q.field(QStringLiteral("CANCELADO")).asInteger() == 1)
        return recusa(painel(U_MontagemPallet::tr("Esta etiqueta está cancelada no sistema !")));
    // Cut before the comparison because the numbers in caixas_ were cut to the same length;
    // comparing the full text would miss a repeated box with a longer number.
    const QString numeroCaixa =
        q.field(QStringLiteral("NUMERO_CAIXA")).asString().left(kTamanhoNumeroCaixa);
    for (const TCaixaPallet& c : caixas_)
        if (c.numeroCaixa == numeroCaixa)
            return recusa(painel(U_MontagemPallet::tr("Etiqueta já Lida neste Pallet!")));
    listaAberta_ = true;
    // Weight and quantity are copied at reading time and feed the totals; of each box Confirma
    // sends only idLoteEntrada.
    caixas_.push_back(TCaixaPallet{
        .idPallet = pallet_.valor(QStringLiteral("ID_PALLET")).toDouble(),
        .tipo = pallet_.valor(QStringLiteral("DESCRICAO_TIPO")).toString().left(kTamanhoTipo),
        .produto = q.field(QStringLiteral("DESCRICAO")).asString().left(kTamanhoProduto),
        .peso = q.field(QStringLiteral("PESO")).asFloat(),
        .quantidade = q.field(QStringLiteral("QUANTIDADE")).asFloat(),
        .numeroCaixa = numeroCaixa,
        .idLoteEntrada = q.field(QStringLiteral("ID_LOTE_ENTRADA")).asFloat(),
    });
    return {TLeituraCaixa::Aceita, {}};
}

// Adds up the quantities, not the boxes: boxes of 12 and 8 pieces give 20. An empty list gives 0.
double TMontagemPallet::TotalPecas() const {
    double total = 0;
    for (const TCaixaPallet& c : caixas_) total += c.quantidade;
    return total;
}

double TMontagemPallet::TotalPeso() const {
    double total = 0;
    for (const TCaixaPallet& c : caixas_) total += c.peso;
    return total;
}

// The code is formatted without decimals because the default format would turn a large one into an
// exponent, 1000000 into "1e+06", and the lookup receives it as text.
QString TMontagemPallet::DescricaoCamara(double codigoCamara) {
    return BuscaValor(QStringLiteral("VORTA_MAT.CAMARA"), QStringLiteral("DESCRICAO"),
                      QStringLiteral("CODIGO_CAMARA"), QString::number(codigoCamara, 'f', 0))
        .toString();
}

// The query sorts by description, so this is the first available address of the chamber in that
// order; nullopt when there is none.
std::optional<double> TMontagemPallet::PrimeiroEndereco(double codigoCamara) const {
    TQuery q(kDataBase, kSqlEndereco);
    q.bind(QStringLiteral("codigo_camara"), FieldType::Float, codigoCamara);
    q.bind(QStringLiteral("codigo_empresa"), FieldType::Integer, empresa_);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return q.field(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).asFloat();
}

// Text that is not a number gives nullopt, just like an address that is not found. The result
// carries the address's own chamber, which a caller that passed 0 as codigoCamara does not know
// yet.
std::optional<TEnderecoMontagem> TMontagemPallet::Endereco(double codigoCamara,
                                                           const QString& idEndereco) const {
    bool numero = false;
    const double id = idEndereco.trimmed().toDouble(&numero);
    if (!numero) return std::nullopt;
    TQuery q(kDataBase, kSqlEnderecoCampo);
    q.bind(QStringLiteral("codigo_empresa"), FieldType::Integer, empresa_);
    q.bind(QStringLiteral("codigo_camara"), FieldType::Float, codigoCamara);
    q.bind(QStringLiteral("id_endereco_almoxarifado"), FieldType::Float, id);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return TEnderecoMontagem{q.field(QStringLiteral("DESCRICAO")).asString(),
                             q.field(QStringLiteral("CODIGO_CAMARA")).asFloat()};
}

QString TMontagemPallet::SqlPesquisaCamara() {
    return kSqlPesquisaCamara;
}

QString TMontagemPallet::SqlPesquisaEndereco(double codigoCamara) const {
    // Both values are numbers the program holds, written as literals.
    QString sql = kSqlPesquisaEndereco.arg(empresa_.toLongLong());
    // The chamber condition gets its own arg() call before it is appended, so its %1 is not mixed
    // up with the company's. The cast to an integer keeps fractions and exponents out of the SQL.
    if (informaCamara_)
        sql += QStringLiteral("   and c.codigo_camara = %1 ")
                   .arg(static_cast<qlonglong>(codigoCamara));
    return sql;
}

// nullopt means the pallet may be confirmed. A pallet id of 0 counts as no pallet, and so does a
// list to which no box was ever added.
std::optional<TAvisoMontagem> TMontagemPallet::VerificaConfirmacao(double codigoCamara,
                                                                   double idEndereco) {
    if (!listaAberta_ || !PalletEscolhido() || *PalletEscolhido() == 0)
        return painel(U_MontagemPallet::tr("Pallet não informado!"));
    return ValidaEnderecoMontagem(codigoCamara, idEndereco);
}

std::optional<TAvisoMontagem> TMontagemPallet::ValidaEnderecoMontagem(double codigoCamara,
                                                                      double idEndereco) {
    // Cleared first so that a lookup that throws does not leave the chamber of an earlier check
    // for Confirma to use.
    idCamara_ = QVariant();
    idCamara_ = BuscaValor(QStringLiteral("vorta_mat.camara"), QStringLiteral("id_camara"),
                           QStringLiteral("codigo_camara"), QString::number(codigoCamara, 'f', 0));
    // When the station does not ask for the chamber, the user only fills in the address, so the
    // message names that field.
    if (idCamara_.isNull())
        return painel(informaCamara_ ? U_MontagemPallet::tr("Necessário informar a Câmara!")
                                     : U_MontagemPallet::tr("Necessário informar o Endereço!"));
    TQuery q(kDataBase, kSqlValidaEndereco);
    q.bind(QStringLiteral("id_camara"), FieldType::Float, idCamara_);
    q.bind(QStringLiteral("id_endereco_almoxarifado"), FieldType::Float, idEndereco);
    q.open();
    if (q.isEmpty())
        return painel(U_MontagemPallet::tr("Endereço não encontrado ou não disponível!"));
    if (q.field(QStringLiteral("CODIGO_EMPRESA")).asInteger() != empresa_.toLongLong())
        return painel(U_MontagemPallet::tr("O Endereço informado pertence a outra empresa!"));
    if (q.field(QStringLiteral("UNICO")).asInteger() == 1 &&
        q.field(QStringLiteral("ALOCADO")).asInteger() == 1)
        return painel(U_MontagemPallet::tr("Endereço informado já alocado!"));
    return std::nullopt;
}

// Expects idCamara_ from a successful VerificaConfirmacao; it does not check the address again.
// Either every step below is committed or none is, and a failure is thrown as a runtime_error with
// the text for the user.
void TMontagemPallet::Confirma(double idEndereco) {
    const double pallet = PalletEscolhido().value_or(0);
    TTransaction transacao(DatabaseByName(kDataBase));
    try {
        // Read before the allocation, since afterwards the pallet's row may already show the new
        // address and the old one could no longer be freed.
        TQuery anterior(kDataBase, kSqlEnderecoDoPallet);
        anterior.bind(QStringLiteral("id_pallet"), FieldType::Float, pallet);
        anterior.open();
        const QVariant enderecoAnterior =
            anterior.isEmpty() ? QVariant() : anterior.field(0).value();

        TQuery aloca(kDataBase, kSqlAlocaPallet);
        aloca.bind(QStringLiteral("p_id_pallet"), FieldType::Float, pallet);
        aloca.bind(QStringLiteral("p_id_endereco_almoxarifado"), FieldType::Float, idEndereco);
        aloca.bind(QStringLiteral("p_id_camara"), FieldType::Float, idCamara_);
        aloca.open();

        // The address the pallet leaves is freed; the one it stays at (a second confirmation
        // to the same place) keeps its flag.
        if (!enderecoAnterior.isNull() && enderecoAnterior.toDouble() != idEndereco) {
            // A pallet moving from address 10 to 25 frees 10.
            TQuery libera(kDataBase, kSqlLiberaEndereco);
            libera.bind(QStringLiteral("id_endereco_almoxarifado"), FieldType::Float,
                        enderecoAnterior);
            libera.exec();
        }
        TQuery quarteio(kDataBase, kSqlQuarteioDoPallet);
        quarteio.bind(QStringLiteral("id_pallet"), FieldType::Float, pallet);
        quarteio.exec();

        TQuery caixa(kDataBase, kSqlAdicionaCaixa);
        for (const TCaixaPallet& c : caixas_) {
            caixa.bind(QStringLiteral("id_pallet"), FieldType::Float, pallet);
            caixa.bind(QStringLiteral("id_camara"), FieldType::Float, idCamara_);
            caixa.bind(QStringLiteral("id_lote_entrada"), FieldType::Float, c.idLoteEntrada);
            // A single box that fails cancels the whole pallet: the error is rethrown with the box
            // message added, and the outer catch rolls back and appends the cancellation text.
            try {
                caixa.open();
            } catch (const DatabaseError& e) {
                throw std::runtime_error(
                    (e.message() + u'\r' +
                     U_MontagemPallet::tr("Problemas na inserção da Etiqueta.") + u'\r' +
                     U_MontagemPallet::tr("Processo Cancelado!"))
                        .toStdString());
            }
        }
        // Inside the try so that a commit that fails also goes through the rollback and reaches
        // the user with the same message.
        transacao.commit();
    } catch (const std::exception& e) {
        try {
            transacao.rollback();
        } catch (const DatabaseError&) {
            // A connection that broke has rolled back by itself.
        }
        // what() is read as UTF-8 because toStdString() wrote it that way; another decoding would
        // spoil the accented letters.
        throw std::runtime_error((QString::fromUtf8(e.what()) + QStringLiteral("\r\r") +
                                  U_MontagemPallet::tr("Operação cancelada!"))
                                     .toStdString());
    }
    // Reached only after the commit, so after a failure the boxes and the pallet are still held
    // and the confirmation can be tried again.
    DescartaCaixasLidas();
    DescartaPallet();
}

// Empties the boxes but leaves the chosen pallet and listaAberta_ as they are, so that flag says a
// box was accepted at some point, not that the list holds one now.
void TMontagemPallet::DescartaCaixasLidas() {
    caixas_.clear();
}
