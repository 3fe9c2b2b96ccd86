// The station's storage address: the addresses offered, the line's address at the opening, the
// block check as the combo is left, and the confirmation's checks (active, not blocked, room
// for the piece as the profile counts it). The chosen address and its storeroom are kept for
// the write.

#include "stations/U_EnderecoEstacao.h"

#include "stations/U_ContextoEstacao.h"
#include "stations/U_PerfilEstacao.h"
#include "stations/U_TelaEstacao.h"

#include <QCoreApplication>

namespace {

// Carries no data. It gives tr() the context name U_Estacao, under which the texts of the opening
// and the block refusal are looked up, so renaming it would detach them from their translations.
struct U_Estacao {
    Q_DECLARE_TR_FUNCTIONS(U_Estacao)
};

// The context of the confirmation's texts. The same name is written out as a literal in traduz and
// in the QT_TRANSLATE_NOOP marks below, so all of them have to change together.
struct U_ConfirmaEstacao {
    Q_DECLARE_TR_FUNCTIONS(U_ConfirmaEstacao)
};

// The inner join on camara drops an address whose ID_CAMARA is null or whose cold room is not of
// type 'P'. ID_CAMARA is selected because Camara later reads it back from these same rows.
const QString kSqlEnderecamento = QStringLiteral(
    "select ea.id_endereco_almoxarifado, ea.descricao, ea.codigo_almoxarifado, ea.id_camara "
    "  from vorta_mat.endereco_almoxarifado ea "
    "  join vorta_mat.camara c on c.id_camara = ea.id_camara "
    " where ea.codigo_almoxarifado = :codigo_almoxarifado and c.tipo_camara = 'P' "
    "   and ea.ativo = 1 "
    " order by ea.busca");

// The same in any cold room (an address's ID_CAMARA is then its own cold room, or none).
const QString kSqlEnderecamentoQualquerCamara = QStringLiteral(
    "select ea.id_endereco_almoxarifado, ea.descricao, ea.codigo_almoxarifado, ea.id_camara "
    "  from vorta_mat.endereco_almoxarifado ea "
    " where ea.codigo_almoxarifado = :codigo_almoxarifado and ea.ativo = 1 "
    " order by ea.busca");

// The storeroom of an active address.
const QString kSqlAlmoxarifadoEndereco = QStringLiteral(
    "select e.codigo_almoxarifado from vorta_mat.endereco_almoxarifado e "
    "  join vorta_mat.almoxarifado a on a.codigo_almoxarifado = e.codigo_almoxarifado "
    " where e.id_endereco_almoxarifado = :id_endereco_almoxarifado and e.ativo = 1");

// The most recent block of a blocked address.
const QString kSqlEnderecoBloqueado = QStringLiteral(
    "select mb.descricao, h.observacao motivo_bloqueio, h.data, h.tipo "
    "  from vorta_mat.endereco_almoxarifado e "
    "  join vorta_mat.historico_bloqueio_endereco h "
    "    on h.id_endereco_almoxarifado = e.id_endereco_almoxarifado "
    "  join vorta_mat.motivo_bloqueio_endereco mb "
    "    on mb.id_motivo_bloqueio_endereco = h.id_motivo_bloqueio_endereco "
    " where h.tipo = 'B' and e.situacao = 'B' "
    "   and e.id_endereco_almoxarifado = :id_endereco_almoxarifado "
    " order by h.data desc "
    " limit 1");

// The address's storeroom (no row: not an active address) and its most recent block, in one.
const QString kSqlEnderecoEBloqueio = QStringLiteral(
    "select e.codigo_almoxarifado, b.descricao, b.tipo "
    "  from vorta_mat.endereco_almoxarifado e "
    "  join vorta_mat.almoxarifado a on a.codigo_almoxarifado = e.codigo_almoxarifado "
    "  left join lateral ( "
    "    select mb.descricao, h.tipo from vorta_mat.historico_bloqueio_endereco h "
    "      join vorta_mat.motivo_bloqueio_endereco mb "
    "        on mb.id_motivo_bloqueio_endereco = h.id_motivo_bloqueio_endereco "
    "     where h.tipo = 'B' and e.situacao = 'B' "
    "       and h.id_endereco_almoxarifado = e.id_endereco_almoxarifado "
    "     order by h.data desc limit 1) b on true "
    " where e.id_endereco_almoxarifado = :id_endereco_almoxarifado and e.ativo = 1");

// The loose-piece count: QUANTIDADE_ENDERECADA sums the address's kept totals, and coalesce makes
// it 0 when the address has none. A null storage mode reads as 'C' and a null mixing flag as 1, so
// an address without these settings is accepted for pieces and may mix products. An inactive
// address gives no row, which Comporta refuses.
const QString kSqlEndereco = QStringLiteral(
    "select e.id_camara, e.descricao, e.busca || ' - ' || e.descricao endereco, e.alocado, "
    "       e.tipo_endereco, e.codigo_almoxarifado, e.numero_posicoes, "
    "       (select coalesce(sum(t.pecas_soltas), 0)::bigint "
    "          from vorta_pcp.total_endereco_produto t "
    "         where t.id_endereco_almoxarifado = e.id_endereco_almoxarifado) "
    "quantidade_enderecada, "
    "       coalesce(e.modo_armazenagem, 'C') modo_armazenagem, "
    "       coalesce(e.permite_misturar_produtos, 1) permite_misturar_produtos "
    "  from vorta_mat.endereco_almoxarifado e "
    "  join vorta_mat.almoxarifado a on a.codigo_almoxarifado = e.codigo_almoxarifado "
    " where e.id_endereco_almoxarifado = :id_endereco_almoxarifado and e.ativo = 1");

// The hook-rack stations' address: pallets other than the rack's count against its positions
// (%1: their count). Its storage mode is not checked ('C').
const QString kSqlEnderecoPalletBase = QStringLiteral(
    "select e.id_camara, e.descricao, e.busca || ' - ' || e.descricao endereco, e.alocado, "
    "       e.tipo_endereco, e.codigo_almoxarifado, e.numero_posicoes, "
    "       %1 quantidade_enderecada, "
    "       'C' modo_armazenagem, "
    "       coalesce(e.permite_misturar_produtos, 1) permite_misturar_produtos "
    "  from vorta_mat.endereco_almoxarifado e "
    "  join vorta_mat.almoxarifado a on a.codigo_almoxarifado = e.codigo_almoxarifado "
    " where e.id_endereco_almoxarifado = :id_endereco_almoxarifado and e.ativo = 1");

// Hook rack: allocated pallets holding weighings of the hook rack, the address's kept total
// less the rack's own pallet when it is one of them.
const QString kSqlEnderecoPallet = kSqlEnderecoPalletBase.arg(QStringLiteral(
    "((select coalesce(sum(t.pallets), 0) from vorta_pcp.total_endereco_pallet t "
    "   where t.id_endereco_almoxarifado = e.id_endereco_almoxarifado) "
    " - (select count(*) from vorta_pcp.pallet p "
    "      join vorta_pcp.total_pallet_gancheira g on g.id_pallet = p.id_pallet "
    "     where p.id_pallet = :id_pallet and g.pecas > 0 and p.data_alocacao is not null "
    "       and p.id_endereco_almoxarifado = e.id_endereco_almoxarifado))::bigint"));

// Smaller cuts: pallets not allocated yet, unless a reversed weighing detached from its lot
// lies on the pallet at that address (the suite's own count; kept as it stands).
const QString kSqlEnderecoPalletNaoAlocado = kSqlEnderecoPalletBase.arg(QStringLiteral(
    "(select count(*) from vorta_pcp.pallet p "
    "  where p.id_endereco_almoxarifado = e.id_endereco_almoxarifado "
    "    and p.id_pallet <> :id_pallet and p.data_alocacao is null "
    "    and not exists (select 1 from vorta_pcp.quarteio q "
    "                     where q.id_pallet = p.id_pallet "
    "                       and q.id_endereco_almoxarifado = p.id_endereco_almoxarifado "
    "                       and q.data_estorno is not null and q.id_lote_entrada is null "
    "                       and q.forma_pesagem = 'Q'))"));

// The grouping nets the pieces per product, and "having" drops products whose total is not above
// 0. Only the first product by code is returned, with its own quantity: with 3 pieces of product
// 100 and 5 of product 200 at the address, the refusal names product 100 and 3 pieces, not 8.
const QString kSqlOutroProdutoNoEndereco = QStringLiteral(
    "select sum(t.pecas)::bigint quantidade, p.codigo_produto, p.descricao "
    "  from vorta_pcp.total_endereco_produto t "
    "  join vorta_ven.produto p on p.sequencial_produto = t.sequencial_produto "
    " where t.id_endereco_almoxarifado = :id_endereco_almoxarifado "
    "   and t.sequencial_produto <> :sequencial_produto "
    " group by p.codigo_produto, p.descricao having sum(t.pecas) > 0 "
    " order by p.codigo_produto limit 1");

// Pallets at the address holding stock of another product (counted per product: the count is
// the operator's figure).
// The lots in stock on pallets are read first (their own index): the pallets an address ever
// held grow with history, its stock does not.
const QString kSqlOutroProdutoNoEnderecoPallet = QStringLiteral(
    "with estoque as materialized ("
    "  select le.id_pallet, le.id_lote_entrada, le.sequencial_produto "
    "    from vorta_pcp.lote_entrada le "
    "   where le.cancelado = 0 and coalesce(le.liberado_saida, 0) = 0 and le.expedido = 0 "
    "     and le.id_pallet is not null and le.sequencial_produto <> :sequencial_produto) "
    "select count(distinct pa.id_pallet) quantidade, p.codigo_produto, p.descricao "
    "  from estoque le "
    "  join vorta_pcp.pallet pa on pa.id_pallet = le.id_pallet "
    "  join vorta_pcp.quarteio q on q.id_lote_entrada = le.id_lote_entrada "
    "  join vorta_ven.produto p on p.sequencial_produto = le.sequencial_produto "
    " where pa.id_endereco_almoxarifado = :id_endereco_almoxarifado "
    "   and q.forma_pesagem = 'Q' and q.data_estorno is null "
    " group by p.codigo_produto, p.descricao order by p.codigo_produto limit 1");

// What an address holds, as its refusals name it: loose pieces at the quarter station, pallets
// at the hook-rack stations.
struct TEnderecoPorConteudo {
    // Both statements are held by reference to the constants above, not copied, so an entry must
    // be built from strings that live as long as the program, never from a temporary.
    const QString& sql;
    const QString& sqlOutroProduto;
    // The three texts are kept untranslated and pass through traduz when shown. In this one %1 is
    // the address.
    const char* unico;
    // %1 is the address, %2 its number of positions and %3 what it already holds; Comporta fills
    // them in that order.
    const char* coletivo;
    // %1 is the quantity, %2 the product's code and %3 its description, filled by outroProduto
    // from the row of sqlOutroProduto.
    const char* misturado;
};
// The values follow the member order of the struct. QT_TRANSLATE_NOOP only marks a text for the
// translation tools and leaves the literal as it is.
const TEnderecoPorConteudo kEnderecoPecas{
    kSqlEndereco,
    kSqlOutroProdutoNoEndereco,
    QT_TRANSLATE_NOOP("U_ConfirmaEstacao",
                      "Operação não permitida! O Endereço \"%1\" é do tipo Único e já existe um "
                      "Peças endereçado!"),
    QT_TRANSLATE_NOOP("U_ConfirmaEstacao",
                      "Operação não permitida! O Endereço \"%1\" é do tipo Coletivo com "
                      "Capacidade para %2 Peças, e já existem %3 Peças endereçadas!"),
    QT_TRANSLATE_NOOP("U_ConfirmaEstacao",
                      "Já existem %1 Peças do Produto %2 - %3 endereçadas neste endereço, e não é "
                      "permitido misturar Produtos! Por favor, verifique!"),
};
// The placeholders have the same numbers and meanings as in the loose-piece texts, because the
// same code fills both sets.
const TEnderecoPorConteudo kEnderecoPallets{
    kSqlEnderecoPallet,
    kSqlOutroProdutoNoEnderecoPallet,
    QT_TRANSLATE_NOOP("U_ConfirmaEstacao",
                      "Operação não permitida! O Endereço \"%1\" é do tipo Único e já existe um "
                      "Pallet endereçado!"),
    QT_TRANSLATE_NOOP("U_ConfirmaEstacao",
                      "Operação não permitida! O Endereço \"%1\" é do tipo Coletivo com "
                      "Capacidade para %2 Pallets, e já existem %3 Pallets endereçadas!"),
    QT_TRANSLATE_NOOP("U_ConfirmaEstacao",
                      "Já existem %1 Pallets do Produto %2 - %3 endereçadas neste endereço, e não "
                      "é permitido misturar Produtos! Por favor, verifique!"),
};

// Differs from kEnderecoPallets in the counting statement alone. It takes its texts from that
// object, so it has to stay declared after it.
const TEnderecoPorConteudo kEnderecoPalletsNaoAlocados{
    kSqlEnderecoPalletNaoAlocado, kSqlOutroProdutoNoEnderecoPallet, kEnderecoPallets.unico,
    kEnderecoPallets.coletivo,    kEnderecoPallets.misturado,
};

// The one place where the profile's way of counting selects the statements and texts.
// consultaConteudo and Comporta both ask here, so the count that is run and the refusal that is
// worded always belong to the same kind of content. Loose pieces are also the result for a value
// outside the listed cases.
const TEnderecoPorConteudo& ConteudoEndereco(const TPerfilEstacao& perfil) {
    switch (perfil.confirmacao.contagemEndereco) {
        case TContagemEndereco::PalletsAlocados:
            return kEnderecoPallets;
        case TContagemEndereco::PalletsNaoAlocados:
            return kEnderecoPalletsNaoAlocados;
        case TContagemEndereco::Pecas:
            break;
    }
    return kEnderecoPecas;
}

// Looks up a text marked with QT_TRANSLATE_NOOP at the moment it is shown, so it follows the
// translation installed then. The context literal must equal the one in the marks, or the lookup
// falls back to the source text.
QString traduz(const char* texto) {
    return QCoreApplication::translate("U_ConfirmaEstacao", texto);
}

// The refusal of an address whose most recent block row (TIPO 'B', DESCRICAO) was read.
std::optional<QString> textoBloqueio(const TQuery& q) {
    // A row alone does not mean a block: kSqlEnderecoEBloqueio returns one for each active address
    // and leaves TIPO null when the lateral join finds no block. The emptiness test comes first,
    // so that no field is read without a row.
    if (q.isEmpty() || q.field(QStringLiteral("TIPO")).asString() != QStringLiteral("B"))
        return std::nullopt;
    // The reason is joined on rather than put in with arg(), so a percent sign typed in the
    // description stays plain text.
    return U_Estacao::tr(
               "Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: \"") +
           q.field(QStringLiteral("DESCRICAO")).asString() + QStringLiteral("\" !");
}

// Another product already at an address that forbids mixing them: its refusal, else empty.
QString outroProduto(const TEnderecoPorConteudo& conteudo, double sequencialProduto,
                     double idEndereco) {
    TQuery q(kDataBase, conteudo.sqlOutroProduto);
    // The loose-piece and the pallet statement use the same two parameter names, so this binding
    // serves whichever one the content brings.
    q.bind(QStringLiteral("id_endereco_almoxarifado"), FieldType::Float, idEndereco)
        .bind(QStringLiteral("sequencial_produto"), FieldType::Float, sequencialProduto);
    q.open();
    // No other product was found. The empty text is what Comporta reads as approval.
    if (q.isEmpty()) return {};
    // The quantity is filled first, then code and description in one arg() call, which replaces %2
    // and %3 in a single pass, so a "%3" inside a product code would not be replaced in turn. With
    // 4 pieces of product 1020, the text starts "Já existem 4 Peças do Produto 1020 - ".
    return traduz(conteudo.misturado)
        .arg(q.field(QStringLiteral("QUANTIDADE")).asInteger())
        .arg(q.field(QStringLiteral("CODIGO_PRODUTO")).asString(),
             q.field(QStringLiteral("DESCRICAO")).asString());
}

}  // namespace

// The profile, context and screen are kept as references and must outlive this object. The
// statement for the offered addresses is settled here once, from the profile; it is bound and
// opened in Abre.
TEnderecoEstacao::TEnderecoEstacao(const TPerfilEstacao& perfil, TContextoEstacao& contexto,
                                   TTelaEstacao& tela)
    : perfil_(perfil),
      contexto_(contexto),
      tela_(tela),
      Q_Enderecamento_(kDataBase, perfil.abertura.enderecosDeQualquerCamara
                                      ? kSqlEnderecamentoQualquerCamara
                                      : kSqlEnderecamento) {}

// VerificaNaConfirmacao writes the same field from the address's own storeroom, so a storeroom set
// here lasts only if it is set after that check.
void TEnderecoEstacao::DefineAlmoxarifado(double codigoAlmoxarifado) {
    codigoAlmoxarifado_ = codigoAlmoxarifado;
}

// Loading the combo and choosing the line's address are independent steps: a line without a
// production storeroom is told so, and its address is still handled. A line that lacks both
// settings gets both messages.
void TEnderecoEstacao::Abre() {
    const QVariant almoxarifado = contexto_.Linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO"));
    if (almoxarifado.isNull()) {
        tela_.CaixaErro(
            U_Estacao::tr("É necessário informar o Almoxarifado de Produção no "
                          "Cadastro de Linha de Produção! "));
    } else {
        Q_Enderecamento_.bind(QStringLiteral("codigo_almoxarifado"), FieldType::Integer,
                              almoxarifado);
        // The rows are not only for the combo: the query is left open because Camara searches it
        // later for the chosen address.
        Q_Enderecamento_.open();
        tela_.CarregaEnderecos(Q_Enderecamento_);
    }
    const QVariant endereco = contexto_.Linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));
    if (endereco.isNull()) {
        tela_.CaixaErro(
            U_Estacao::tr("É necessário informar o Endereço do Almoxarifado no "
                          "Cadastro de Linha de Produção! "));
        // Without a line address nothing is chosen, and the kept address and storeroom stay as
        // they were, 0 on a new object.
        return;
    }
    // The address is kept and shown before its storeroom is looked up. If the lookup gives null,
    // the error is shown and the kept storeroom does not change; VerificaNaConfirmacao reads both
    // again.
    idEndereco_ = endereco.toDouble();
    tela_.DefineEndereco(endereco);
    const QVariant almox = AlmoxarifadoDoEndereco(endereco);
    if (almox.isNull())
        tela_.CaixaErro(U_Estacao::tr("Endereço do Almoxarifado Inválido"));
    else
        codigoAlmoxarifado_ = almox.toDouble();
}

// The statement joins the storeroom and asks for an active address, so an inactive address, an
// unknown one and one whose storeroom has no record all come back as null.
QVariant TEnderecoEstacao::AlmoxarifadoDoEndereco(const QVariant& id_endereco_almoxarifado) {
    TQuery q(kDataBase, kSqlAlmoxarifadoEndereco);
    q.bind(QStringLiteral("id_endereco_almoxarifado"), FieldType::Integer,
           id_endereco_almoxarifado);
    q.open();
    return q.isEmpty() ? QVariant() : q.field(0).value();
}

// Tests the block and nothing else: true does not mean that the address is active or has room, and
// the kept address is not changed. Those questions belong to VerificaNaConfirmacao and Comporta.
bool TEnderecoEstacao::Livre(const QVariant& id_endereco_almoxarifado) {
    return semBloqueio(Bloqueio(id_endereco_almoxarifado));
}

// Touches neither the screen nor the object's state, so it can be asked without a station address
// object. The statement wants the address itself in situation 'B' as well as a 'B' history row, so
// old blocks of an address since released do not refuse it.
std::optional<QString> TEnderecoEstacao::Bloqueio(const QVariant& id_endereco_almoxarifado) {
    TQuery q(kDataBase, kSqlEnderecoBloqueado);
    q.bind(QStringLiteral("id_endereco_almoxarifado"), FieldType::Integer,
           id_endereco_almoxarifado);
    q.open();
    return textoBloqueio(q);
}

// Livre and VerificaNaConfirmacao both end here, so a blocked address is refused in the same way
// when the combo is left and at the confirmation.
bool TEnderecoEstacao::semBloqueio(const std::optional<QString>& bloqueio) {
    if (bloqueio) tela_.ExibeMensagemPadrao(*bloqueio, 20, true);
    return !bloqueio;
}

// Has to run before Comporta, which works on the address kept here. It reads the screen again
// because the operator may have changed the combo since Abre, and it asks for storeroom and block
// in one statement, so the confirmation needs one query for the two answers.
bool TEnderecoEstacao::VerificaNaConfirmacao() {
    const QVariant endereco = tela_.EnderecoEscolhido();
    if (endereco.isNull()) {
        tela_.ExibeAlerta(U_ConfirmaEstacao::tr("É necessário informar o Endereço do "
                                                "Almoxarifado!!"),
                          12);
        return false;
    }
    // Kept before the checks, so after a refusal IdEndereco already gives the refused address.
    // Callers must go by the returned value.
    idEndereco_ = endereco.toDouble();
    const auto consulta = consultaEndereco(endereco);
    TQuery& q = *consulta;
    q.open();
    // Field 0 is the storeroom's code. No row means that the address is not active or has no
    // storeroom record.
    if (q.isEmpty() || q.field(0).isNull()) {
        tela_.ExibeAlerta(U_ConfirmaEstacao::tr("Endereço do Almoxarifado Inválido!!"), 12);
        return false;
    }
    // Replaces a storeroom set earlier through DefineAlmoxarifado.
    codigoAlmoxarifado_ = q.field(0).asFloat();
    return semBloqueio(textoBloqueio(q));
}

// Returns the query bound but not opened. VerificaNaConfirmacao and ConsultasDaConfirmacao both
// build it here, so what is sent ahead has the same text and binding as what the confirmation
// opens.
std::unique_ptr<TQuery> TEnderecoEstacao::consultaEndereco(const QVariant& idEndereco) {
    auto q = std::make_unique<TQuery>(kDataBase, kSqlEnderecoEBloqueio);
    q->bind(QStringLiteral("id_endereco_almoxarifado"), FieldType::Integer, idEndereco);
    return q;
}

std::unique_ptr<TQuery> TEnderecoEstacao::consultaConteudo(double idEndereco,
                                                           double idPallet) const {
    auto q = std::make_unique<TQuery>(kDataBase, ConteudoEndereco(perfil_).sql);
    q->bind(QStringLiteral("id_endereco_almoxarifado"), FieldType::Float, idEndereco);
    // The loose-piece statement has no :id_pallet. Both pallet statements use it to leave the
    // piece's own pallet out of the count, so that a pallet already at the address does not take
    // up a position against itself.
    if (perfil_.confirmacao.contagemEndereco != TContagemEndereco::Pecas)
        q->bind(QStringLiteral("id_pallet"), FieldType::Float, idPallet);
    return q;
}

std::vector<std::unique_ptr<TQuery>> TEnderecoEstacao::ConsultasDaConfirmacao(
    double idPallet) const {
    std::vector<std::unique_ptr<TQuery>> consultas;
    const QVariant endereco = tela_.EnderecoEscolhido();
    // With no address chosen there is nothing to send ahead, and the confirmation will refuse for
    // the same reason.
    if (endereco.isNull()) return consultas;
    // Taken from the screen and not from idEndereco_, which may still hold the previous address
    // until VerificaNaConfirmacao runs. The two statements are in the order in which the
    // confirmation opens them.
    consultas.push_back(consultaEndereco(endereco));
    consultas.push_back(consultaConteudo(endereco.toDouble(), idPallet));
    return consultas;
}

// The rules form one chain and the first that refuses supplies the text, so the operator sees a
// single reason. It uses the address kept by VerificaNaConfirmacao, not the screen's.
bool TEnderecoEstacao::Comporta(double sequencialProduto, double idPallet) {
    const double idEndereco = idEndereco_;
    const TEnderecoPorConteudo& conteudo = ConteudoEndereco(perfil_);
    const auto consulta = consultaConteudo(idEndereco, idPallet);
    TQuery& q = *consulta;
    q.open();
    QString texto;
    const auto campo = [&](const char* nome) { return q.field(QString::fromLatin1(nome)); };
    if (q.isEmpty()) {
        // The statement returns active addresses only, so this also covers an address deactivated
        // after VerificaNaConfirmacao accepted it.
        texto = U_ConfirmaEstacao::tr(
            "Operação não permitida! Endereço não localizado ou não "
            "disponível!");
    } else if (campo("MODO_ARMAZENAGEM").asString() != QStringLiteral("C")) {
        // Only the loose-piece count can end here, since the pallet statements return a constant
        // 'C' as the storage mode.
        texto = U_ConfirmaEstacao::tr(
            "Não é permitido endereçar Caixas/Peças em Endereços "
            "configurados para Armazenar Pallets! Por favor, verifique!");
    } else {
        const QString tipo = campo("TIPO_ENDERECO").asString();
        // Loose pieces or pallets, depending on the profile's statement; it is compared with the
        // positions in the same unit.
        const qlonglong enderecadas = campo("QUANTIDADE_ENDERECADA").asInteger();
        const qlonglong posicoes = campo("NUMERO_POSICOES").asInteger();
        const QString endereco = campo("ENDERECO").asString();
        // Type 'U' takes one item: a count of 1 refuses, and so does ALOCADO = 1 with a count of
        // 0. Type 'C' needs a free position: with 10 positions, 9 held leaves 1 and passes, while
        // 10 held leaves 0 and refuses. Other types have no capacity test. Mixing comes last, so
        // the search for another product runs only when the earlier tests pass and the address
        // forbids mixing.
        if (tipo == QStringLiteral("U") && enderecadas >= 1)
            texto = traduz(conteudo.unico).arg(endereco);
        else if (tipo == QStringLiteral("U") && campo("ALOCADO").asInteger() == 1)
            texto = U_ConfirmaEstacao::tr("Operação não permitida! Endereço já alocado!");
        else if (tipo == QStringLiteral("C") && posicoes - enderecadas < 1)
            texto = traduz(conteudo.coletivo).arg(endereco).arg(posicoes).arg(enderecadas);
        else if (campo("PERMITE_MISTURAR_PRODUTOS").asInteger() == 0)
            texto = outroProduto(conteudo, sequencialProduto, idEndereco);
    }
    // An empty text is the only sign of approval, so a new rule must set a text in order to
    // refuse.
    if (texto.isEmpty()) return true;
    tela_.ExibeMensagemPadrao(texto, 15, true);
    return false;
}

// Searches the rows Abre loaded instead of asking the database, and moves that query's cursor as
// it goes. The answer follows idEndereco_, so it changes once VerificaNaConfirmacao keeps another
// address. The ids are compared as doubles, which hold whole numbers exactly up to 2^53.
QVariant TEnderecoEstacao::Camara() {
    for (Q_Enderecamento_.first(); !Q_Enderecamento_.eof(); Q_Enderecamento_.next())
        if (Q_Enderecamento_.field(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).asFloat() ==
            idEndereco_)
            return Q_Enderecamento_.field(QStringLiteral("ID_CAMARA")).value();
    // The kept address is not among those offered, for example when the line's address lies in a
    // storeroom other than the production one. A null can also come from the row itself when an
    // offered address has no cold room.
    return {};
}
