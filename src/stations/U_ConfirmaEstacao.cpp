// The confirmation of a weighing: every check in its order, the box number, the weighing and
// its stock lot written in one transaction, and the stock label handed to the generator.

#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "labels/U_EtiquetaZPL.h"
#include "stations/U_Estacao.h"
#include "stations/U_GravacaoEstacao.h"

#include <QCoreApplication>

namespace {

// Lends the texts below a static tr() under its own translation context, without needing a
// QObject.
struct U_ConfirmaEstacao {
    Q_DECLARE_TR_FUNCTIONS(U_ConfirmaEstacao)
};

// The active order (an order cancelled or closed while the station is open takes no more
// weighings) and, when asked, its item's quantity to produce and produced so far (pieces
// for items counted in units, else kg): one round trip.
const QString kSqlOrdemAtiva = QStringLiteral(
    "select h.id_tabela_pcp, o.quantidade_produzir, o.produzido "
    "  from vorta_pcp.historico_horas_tabela_pcp h "
    "  join vorta_pcp.tabela_pcp t on t.id_tabela_pcp = h.id_tabela_pcp "
    "  left join lateral ( "
    "    select coalesce(i.quantidade_produzir, 0) quantidade_produzir, "
    "           (select case when i.tipo_unidade_medida = 'U' then count(*) "
    "                        else coalesce(sum(l.peso), 0) end "
    "              from vorta_pcp.lote_entrada l "
    "             where l.id_tabela_pcp = i.id_tabela_pcp "
    "               and l.sequencial_produto = i.sequencial_produto and l.quarteio = 1) produzido "
    "      from vorta_pcp.item_tabela_pcp i "
    "      join vorta_ven.produto p on p.sequencial_produto = i.sequencial_produto "
    "     where :com_quantidade::integer = 1 and i.id_tabela_pcp = h.id_tabela_pcp "
    "       and p.codigo_produto = :codigo_produto::varchar "
    "     limit 1) o on true "
    " where t.origem = :origem and h.situacao = 'A' and h.data_fim is null "
    "   and t.situacao <> 'C' and t.data_encerramento is null "
    "   and t.codigo_empresa = :codigo_empresa and h.id_tabela_pcp = :id_tabela_pcp "
    " limit 1");

// Q_ParametroRendimento (the product among the raw materials of the piece type's family) and
// whether the carcass's destination checks its sex (when it has one), in one round trip.
const QString kSqlRendimentoDaPeca = QStringLiteral(
    "select case when exists (select 1 from vorta_pcp.familia f "
    "                           join vorta_pcp.familia_materia_prima m "
    "                             on m.id_familia = f.id_familia "
    "                           join vorta_ven.produto p on p.codigo_material = m.codigo_material "
    "                          where f.referencia_rastreabilidade = :tipo "
    "                            and p.sequencial_produto = :sequencial_produto) "
    "            then 1 else 0 end da_familia, "
    "       d.id_destino_abate, d.validar_sexo_carcaca_quarteio "
    "  from (select 1) um "
    "  left join vorta_pec.registro_abate r on r.id_registro_abate = :id_registro_abate "
    "  left join vorta_pec.lote_abate la on la.id_lote_abate = r.id_lote_abate "
    "  left join vorta_pec.destino_abate d on d.id_destino_abate = "
    "       case when :pela_final = 1 then coalesce(r.procedencia_final, la.id_destino_abate) "
    "            else la.id_destino_abate end");

// The order item's lot rule and its weight limits (the item's, else the product's), in one.
const QString kSqlItemOrdem = QStringLiteral(
    "select i.id_parametro_lote, i.id_item_tabela_pcp, "
    "       i.limite_minimo_peso pcp_peso_min, i.limite_maximo_peso pcp_peso_max, "
    "       p.limite_peso_minimo prd_peso_min, p.limite_peso_maximo prd_peso_max, "
    "       p.sequencial_produto produto, l.valida_peso, "
    "       (select c.versao_controle_estoque from vorta.config_vorta c limit 1) "
    "versao_controle_estoque "
    "  from vorta_pcp.item_tabela_pcp i "
    "  left join vorta_ven.produto p on p.sequencial_produto = i.sequencial_produto "
    "  left join vorta_pcp.parametro_lote l on l.id_parametro_lote = i.id_parametro_lote "
    " where i.id_tabela_pcp = :id_tabela_pcp and i.sequencial_produto = :seq_produto");

}  // namespace

// Runs one confirmation in a fixed order: reads sent ahead, checks, carcass guard, writing, screen
// reset. The checks report by raising estado_.erro and not by stopping this method, so each later
// stage tests that flag. A refusal therefore still reaches the reset at the end.
void TEstacao::btnConfirmaClick() {
    // A reversal dialog is working: the scale may still start confirmations meanwhile. (At the
    // hook rack, reversal mode runs the checks and stores nothing.)
    if (estado_.Estorno && perfil_.estorno.bloqueiaLeituras) return;
    // Where the profile does not clear it, an error left by an earlier reading still refuses this
    // confirmation.
    if (perfil_.confirmacao.limpaErro) estado_.erro = false;
    erro_codigo_barras = false;
    // Declared here because it must outlive the checks: grava receives it too.
    TAntecipacao antecipacao;
    // Has to come before LocalizaParametros, whose read, with the same size and name, is the first
    // of the batch.
    antecipaConfirmacao(antecipacao);
    LocalizaParametros(static_cast<int>(CodBarra.size()), QStringLiteral("NUMERO_CAIXA"));
    const double sequencial = verificaConfirmacao();
    // After a refusal the hook rack's label must be read again before the readings count.
    if (perfil_.confirmacao.recusaExigeNovaEtiqueta && estado_.erro) estado_.Pesando = false;
    // Held back until the end, so the line is written after LimpaLeitura has reset the reading.
    QString sucesso;
    // The carcass guard last, before anything is written: a refusal takes the usual way out.
    if (tela_.ConfirmacaoLiberada() && !estado_.Estorno && !estado_.erro &&
        !guarda_.Permite(leituraAtual_.idRegistroAbate, leituraAtual_.banda,
                         leituraAtual_.tipoPeca == 9 ? 2 : leituraAtual_.tipoPeca,
                         estado_.pesoLiquido))
        estado_.erro = true;
    // The flag is tested again because the guard may just have raised it. During a reversal
    // nothing is written.
    if (tela_.ConfirmacaoLiberada() && !estado_.Estorno && !estado_.erro) {
        // No value and an empty text differ: the first leaves at once without the reset below, the
        // second carries on and merely shows no success line.
        const std::optional<QString> gravada = grava(sequencial, antecipacao);
        if (!gravada) return;  // the needle point and hind quarter rule ended it at once
        sucesso = *gravada;
    }
    if (perfil_.confirmacao.temporizadorMensagem) tela_.IniciaTemporizadorMensagem();
    if (tela_.ConfirmacaoLiberada() && !estado_.Estorno) {
        tela_.LiberaConfirmacao(false);
        // Only a stored piece advances the rack, otherwise a refused one would be added to its
        // gross weight. This runs before LimpaLeitura because the sum needs the piece's net weight
        // and tare.
        if (perfil_.ganchos.palletPorGancheira && !estado_.erro) avancaGancheira();
        estado_.Nova_Pesagem = false;  // the piece must leave the scale before the next one
        tela_.SomOK();
        tela_.DefineTextoID({});
        const bool leitorTeclado =
            dispositivos_.parametroPeriferico().TipoLeitor == QStringLiteral("L");
        // erro_codigo_barras wins over the reader type, so a confirmation refused for a missing
        // code takes the operator back to the empty field.
        tela_.Foco(erro_codigo_barras || (tela_.IDAceitaFoco() && leitorTeclado)
                       ? TCampoEstacao::ID
                       : TCampoEstacao::Produto);
    }
    LimpaLeitura(false);
    // Its reset kept the grids as they were.
    if (perfil_.ganchos.limpezaMantemPesagem) tela_.AtualizaGrade();
    // The success line stays until the next reading clears or replaces it.
    if (!sucesso.isEmpty()) tela_.DefineMensagem(sucesso);
}

// Shows a refusal and records it, but returns normally: the caller goes on unless it returns or
// tests estado_.erro itself.
void TEstacao::falhaConfirmacao(const QString& texto, int tamanho) {
    tela_.ExibeAlerta(texto, tamanho);
    estado_.erro = true;
}

// A piece stored on the hook rack: the inputs stay locked for the rack, and the next piece is
// weighed against the rack's gross weight with this one on it.
void TEstacao::avancaGancheira() {
    // Comes first because both ways out below, the new pallet and the running rack, need the
    // inputs locked.
    LiberaCampos(false);
    // A piece by itself was a pallet of its own: the next one starts another.
    if (!gancheira_.Modo()) {
        IniciaNovoPallet();
        return;
    }
    // The tare enters once, with the rack's first piece: 120.5 kg net and 2 kg of tare give 122.5,
    // and a second piece of 80 kg gives 202.5. Zero stands for a rack with nothing on it yet.
    estado_.pesoGancheiraOLD = estado_.pesoGancheiraOLD != 0
                                   ? estado_.pesoGancheiraOLD + estado_.pesoLiquido
                                   : estado_.pesoLiquido + produto_.Tara();
}

// The reads the checks below make, in one round trip. A step whose inputs changed on the way (a
// product chosen again) sends its own; one that is never reached leaves its answer unread.
void TEstacao::antecipaConfirmacao(TAntecipacao& antecipacao) const {
    std::vector<std::unique_ptr<TQuery>> consultas;
    const auto junta = [&consultas](std::unique_ptr<TQuery> q) {
        // A builder may have nothing to ask and answer null; only real queries join the batch.
        if (q) consultas.push_back(std::move(q));
    };
    junta(dadosEtiqueta_.ConsultaParametros(static_cast<int>(CodBarra.size()),
                                            QStringLiteral("NUMERO_CAIXA")));
    const QString produto = tela_.TextoProduto().trimmed();
    // Taken from the product as typed now. verificaConfirmacao takes it again after the label
    // check, and the item read sent here only serves if both agree.
    const double sequencial = SequencialProduto(produto);
    if (OrdemProducao() != 0) {
        // Assumes the checks before the order's will pass; verificaOrdem leaves the quantity out
        // once one has failed.
        junta(consultaOrdem(perfil_.confirmacao.verificaQuantidadeOP));
        junta(consultaItem(sequencial));
    }
    if (perfil_.abertura.colunaAtivo.isEmpty()) {
        const QVariant layout = contexto_.Parametro(perfil_.abertura.colunaLayout);
        // Without a layout number there is nothing to look up; verificaParametrosConfirmacao
        // reports the missing parameter.
        if (!layout.isNull()) junta(ConsultaLayoutAtivo(layout.toDouble()));
    }
    for (auto& q : endereco_.ConsultasDaConfirmacao(gancheira_.Pallet())) junta(std::move(q));
    const QString codigo = tela_.TextoID().trimmed();
    // The length must be exactly 16, although DecompoeEtiqueta itself accepts longer codes. A code
    // that cannot be decoded sends no label reads and raises nothing here, leaving the refusal and
    // its message to the label check.
    const std::optional<TEtiquetaRastreabilidade> lida =
        perfil_.etiqueta.leEtiqueta && codigo.size() == kTamanhoEtiqueta ? DecompoeSeValida(codigo)
                                                                         : std::nullopt;
    if (lida) {
        // As the label check decodes it (the station keeps its record's ids 32 bits wide).
        const TEtiquetaRastreabilidade& e = *lida;
        const auto id = static_cast<int32_t>(e.idRegistroAbate);
        junta(consultaRegistroDaEtiqueta(id, e.banda));
        junta(TDadosEtiquetaEstacao::ConsultaPecaMarcada(id, e.campo));
        // The composition is looked up by the 16th character as text, not by the decoded number.
        junta(TDadosEtiquetaEstacao::ConsultaComposicao(produto, codigo.mid(15, 1)));
        junta(consultaCarcaca(id));
        junta(TDadosEtiquetaEstacao::ConsultaPecaJaPesada(id, e.tipoPeca, e.banda));
        // The type goes in as read because consultaRendimento turns 9 into 2 by itself.
        junta(consultaRendimento(sequencial, id, e.tipoPeca));
        // Here 9 must be turned into 2 by hand, as btnConfirmaClick does before Permite, so that
        // both ask the guard about the same piece.
        junta(guarda_.ConsultaPermite(id, e.banda, e.tipoPeca == 9 ? 2 : e.tipoPeca));
    }
    // The layout check of this confirmation has not run yet, so this is the layout an earlier step
    // left; zero means there is none.
    if (id_layout != 0) junta(TGravacaoEstacao::ConsultaIdioma(id_layout));
    antecipacao.envia(consultas);
}

// Steps 2 to 20: every check, in order; most are skipped once one failed. Answers the
// product's sequence, which the writing uses too.
double TEstacao::verificaConfirmacao() {
    // From here to the product's presence the checks run whatever failed before, so one
    // confirmation can show several alerts. After that most of them wait for a clear flag.
    const std::optional<double> tara = tela_.ValorTara();
    // A field without a value counts as 0 and passes. Below zero is possible only when tara holds
    // a value, which is what makes reading *tara valid.
    if (tara.value_or(0) < 0)
        falhaConfirmacao(U_ConfirmaEstacao::tr("Valor Tara (%1) não pode ser menor que zero!")
                             .arg(FormataNumero(*tara, 2, true)),
                         12);
    if (perfil_.confirmacao.verificaTextoEndereco && tela_.TextoEndereco().trimmed().isEmpty())
        falhaConfirmacao(U_ConfirmaEstacao::tr("Atenção! Informe o Endereçamento"), 16);
    if (perfil_.ganchos.palletPorGancheira && gancheira_.Pallet() == 0)
        falhaConfirmacao(U_ConfirmaEstacao::tr("É Necessário Iniciar uma Nova Gancheira!"), 18);
    // Set before the yield and weight steps, and a missing tare is handed on as 0 so that the
    // previous piece's tare does not linger.
    produto_.DefineTara(tara.value_or(0));
    verificaOrdem();
    if (contexto_.Linha(QStringLiteral("CODIGO_FABRICA")).isNull())
        falhaConfirmacao(U_ConfirmaEstacao::tr("É Necessário Configurar o Código de Fábrica no "
                                               "Cadastro de Linha de Produção!"),
                         14);
    const QString produto = tela_.TextoProduto().trimmed();
    // The description is cleared with the refusal, so the screen does not show the name of a
    // product that is no longer typed.
    if (produto.isEmpty()) {
        falhaConfirmacao(U_ConfirmaEstacao::tr("É necessário informar o Produto!"), 24);
        tela_.Foco(TCampoEstacao::Produto);
        tela_.DefineDescricaoProduto({});
    }
    const bool leEtiqueta = perfil_.etiqueta.leEtiqueta;
    // Asked only while nothing has failed, so erro_codigo_barras means that the missing code was
    // the reason, and btnConfirmaClick can choose the focus by it.
    if (!estado_.erro && leEtiqueta && tela_.TextoID().trimmed().isEmpty()) {
        falhaConfirmacao(U_ConfirmaEstacao::tr("É necessário informar o Código de Barras!"), 24);
        erro_codigo_barras = true;
    }
    if (!estado_.erro) verificaParametrosConfirmacao();
    if (!estado_.erro && !endereco_.VerificaNaConfirmacao()) estado_.erro = true;
    // A negative net weight is refused with the same text as zero.
    if (!estado_.erro && estado_.pesoLiquido <= 0) {
        tela_.ExibeMensagemPadrao(U_ConfirmaEstacao::tr("Peso Zerado(0)!\rPeso Inválido!!"), 24,
                                  true);
        estado_.erro = true;
    }
    if (perfil_.confirmacao.verificaSaldoPecas) ValidaSaldoPecas();
    if (!estado_.erro) {
        // The label goes first because ValidaProdutoRendimento compares the product with the piece
        // in leituraAtual_; a refused label leaves nothing worth comparing.
        if (leEtiqueta) LerEtiqueta();
        if (!estado_.erro) ValidaProdutoRendimento();
    }
    // Looked up again and not reused from an earlier step, because the product may have been
    // chosen anew during the checks above. This value is the one the writing gets.
    const double sequencial = SequencialProduto(tela_.TextoProduto().trimmed());
    const auto consultaDoItem = consultaItem(sequencial);
    TQuery& item = *consultaDoItem;
    // Read even after a refusal, so the two ids below are set for the present product and do not
    // keep those of an earlier one.
    item.open();
    // Fields 0 and 1 follow the select list of kSqlItemOrdem, the lot rule and then the item's id,
    // so reordering that list would swap them without an error. Zero means the product is not in
    // the order.
    id_parametro_lote = item.isEmpty() ? 0 : item.field(0).asFloat();
    id_item_tabela_pcp = item.isEmpty() ? 0 : item.field(1).asFloat();
    const TRegistro limitesItem = TRegistro::LinhaAtual(item);
    // The profile puts the weight limits before or after the address check. The place decides
    // which refusal the operator sees when both would fail, since the first one silences the
    // second.
    const TLimitesPeso limites = perfil_.confirmacao.limites;
    if (!estado_.erro && limites == TLimitesPeso::AntesDoEndereco) verificaLimitesPeso(limitesItem);
    if (!estado_.erro && !endereco_.Comporta(sequencial, gancheira_.Pallet())) estado_.erro = true;
    if (!estado_.erro && limites == TLimitesPeso::DepoisDoEndereco)
        verificaLimitesPeso(limitesItem);
    return sequencial;
}

// Refuses when the station has no order, or when kSqlOrdemAtiva finds no row for it: the order may
// be cancelled or closed, its hours entry ended, or it may belong to another company or origin.
// The quantity is judged only for an order that passed.
void TEstacao::verificaOrdem() {
    // A station without labels starts again from its product: a refused order stops its
    // readings until a product is chosen.
    const bool leEtiqueta = perfil_.etiqueta.leEtiqueta;
    // Ends here because without an order number there is nothing to query; the field to fill next
    // depends on whether the station reads labels.
    if (OrdemProducao() == 0) {
        falhaConfirmacao(U_ConfirmaEstacao::tr("Não existe Ordem de Produção de Tendal ativa!"),
                         12);
        if (!leEtiqueta) estado_.Pesando = false;
        if (leEtiqueta)
            tela_.DefineTextoID({});
        else
            tela_.DefineTextoProduto({});
        tela_.Foco(campoDaPeca());
        return;
    }
    // Once an error stands the quantity is not asked for: com_quantidade 0 empties the lateral
    // part and spares the server the counting. The test before ValidaQuantidadeOP repeats this
    // condition, because its columns would then be null.
    const auto consulta = consultaOrdem(!estado_.erro && perfil_.confirmacao.verificaQuantidadeOP);
    TQuery& q = *consulta;
    q.open();
    if (!q.isEmpty()) {
        if (!estado_.erro && perfil_.confirmacao.verificaQuantidadeOP) ValidaQuantidadeOP(q);
        return;
    }
    falhaConfirmacao(U_ConfirmaEstacao::tr("Não é possível Realizar a Pesagem, pois a Ordem de "
                                           "Produção %1, não esta Ativa!")
                         .arg(OrdemProducao()),
                     12);
    if (!leEtiqueta) estado_.Pesando = false;
    tela_.Foco(TCampoEstacao::Produto);
    tela_.DefineDescricaoProduto({});
}

// Used both for the batch and for the check, so the two send the same values as long as nothing
// changed between them. The item's part is left joined: the order's row comes back even when the
// product is not in it.
std::unique_ptr<TQuery> TEstacao::consultaOrdem(bool comQuantidade) const {
    auto q = std::make_unique<TQuery>(kDataBase, kSqlOrdemAtiva);
    q->bind(QStringLiteral("origem"), FieldType::Text, QString(perfil_.confirmacao.origemOrdem))
        .bind(QStringLiteral("codigo_empresa"), FieldType::Integer, contexto_.CodigoEmpresa())
        .bind(QStringLiteral("id_tabela_pcp"), FieldType::Integer, OrdemProducao())
        .bind(QStringLiteral("com_quantidade"), FieldType::Integer, comQuantidade ? 1 : 0)
        .bind(QStringLiteral("codigo_produto"), FieldType::Text, tela_.TextoProduto().trimmed());
    return q;
}

// The item leads and the product and lot rule are left joined. An item without a lot rule thus
// still gives its row, with VALIDA_PESO null, and verificaLimitesPeso then skips the limits.
std::unique_ptr<TQuery> TEstacao::consultaItem(double sequencial) const {
    auto q = std::make_unique<TQuery>(kDataBase, kSqlItemOrdem);
    q->bind(QStringLiteral("id_tabela_pcp"), FieldType::Integer, OrdemProducao())
        .bind(QStringLiteral("seq_produto"), FieldType::Float, sequencial);
    return q;
}

// Movement types and the label layout, taken again from the parameters.
void TEstacao::verificaParametrosConfirmacao() {
    // Cleared first, so each early return below leaves no layout marked as checked; only an active
    // one sets it again.
    layoutVerificado_ = 0;
    const QVariant entrada = contexto_.Parametro(QStringLiteral("TIPO_MOV_QUARTEIO_ENTRADA"));
    // A null parameter is what counts as not configured; a stored 0 would be taken as a type.
    if (entrada.isNull()) {
        falhaConfirmacao(U_ConfirmaEstacao::tr("Informe o Tipo de Movimento de Entrada do Quarteio "
                                               "no Cadastro de Parâmetros de Produção!!"),
                         12);
        return;
    }
    tipo_movimento_entrada = entrada.toDouble();
    especie_movimento = contexto_.Parametro(QStringLiteral("ESPECIE_MOV_ENTRADA")).toString();
    const QVariant saida = contexto_.Parametro(QStringLiteral("TIPO_MOV_QUARTEIO_SAIDA"));
    if (saida.isNull()) {
        falhaConfirmacao(
            U_ConfirmaEstacao::tr("Informe o Tipo de Movimento de Saída do Quarteio no "
                                  "Cadastro de Parâmetros de Produção!!"),
            12);
        return;
    }
    tipo_movimento_saida = saida.toDouble();
    // Such a station needs no layout while neither label process is on: the method ends without an
    // error, id_layout stays as it was and layoutVerificado_ stays 0.
    if (perfil_.confirmacao.layoutSoComEtiqueta && !processoEtiqueta_ && !processoEtiquetaProduto_)
        return;
    // The column's name comes from the profile, the same one antecipaConfirmacao used to send the
    // layout read ahead.
    const QVariant layout = contexto_.Parametro(perfil_.abertura.colunaLayout);
    if (layout.isNull()) {
        falhaConfirmacao(U_ConfirmaEstacao::tr("É necessário configurar o Layout de Etiqueta do "
                                               "Quarteio no Cadastro de Parâmetros de Produção!!"),
                         12);
    } else if (const double ativo = layoutAtivoDaEstacao(layout.toDouble()); ativo != 0) {
        // The two fields keep different numbers: id_layout takes the layout that
        // layoutAtivoDaEstacao answered, while layoutVerificado_ keeps the parameter's own. An
        // answer of 0 means inactive and leads to the refusal below.
        id_layout = ativo;
        layoutVerificado_ = layout.toDouble();
    } else {
        falhaConfirmacao(
            U_ConfirmaEstacao::tr("O Layout (%1) encontra-se inativo! Por favor, verifique!")
                    .arg(NumeroParaTexto(layout.toDouble())) +
                perfil_.impressao.sufixoInativo,
            12);
    }
}

// The active order's row brings its item's quantities (null when the product is not in it).
void TEstacao::ValidaQuantidadeOP(const TQuery& q) {
    // Null means the product is not an item of the order, and this check lets it pass. An item
    // with no quantity set is another case: the statement turns it into 0, which counts as used
    // up.
    if (estado_.erro || q.field(QStringLiteral("QUANTIDADE_PRODUZIR")).isNull()) return;
    const QString produto = tela_.TextoProduto().trimmed();
    // Strictly greater: 99 produced of 100 passes, 100 of 100 is refused. The piece on the scale
    // is not counted, so with 99.5 kg of 100 produced it passes whatever it weighs.
    if (q.field(QStringLiteral("QUANTIDADE_PRODUZIR")).asFloat() >
        q.field(QStringLiteral("PRODUZIDO")).asFloat())
        return;
    tela_.ExibeAlertaLinhas(U_ConfirmaEstacao::tr("\rOperação não permitida! A quantidade a "
                                                  "produzir do produto \"%1\"\r na OP %2 foi "
                                                  "esgotada!")
                                .arg(produto)
                                .arg(OrdemProducao()),
                            14, 14);
    estado_.erro = true;
}

// Checks the product in two stages: first that it exists and is allowed at this station, then,
// when a label was read, that it fits the carcass piece. Both stages need the product's data
// loaded.
void TEstacao::ValidaProdutoRendimento() {
    const QString produto = tela_.TextoProduto().trimmed();
    // The product may have been typed without its lookup having run. The field's exit handler is
    // run here, before the sequence is asked for, so that the answers below concern this product.
    if (!produto_.Consultado() && !produto.isEmpty()) edtProdutoExit();
    const double sequencial = SequencialProduto(produto);
    const bool temProduto = ProdutoAberto();
    // A sequence below 1 covers two cases, and ProdutoAberto tells them apart: a product that was
    // found but is not permitted here, or one that was not found.
    if (sequencial < 1) {
        tela_.ExibeMensagemPadrao(
            temProduto ? U_ConfirmaEstacao::tr("Produto sem permissão nos Parâmetros de Quarteio "
                                               "para produzir na operação!")
                       : U_ConfirmaEstacao::tr("Produto não Encontrado!!"),
            temProduto ? 24 : 26, true);
        estado_.erro = true;
    }
    // False on a station that reads no labels, so the demand for a code at the end does not touch
    // it.
    const bool idVazio = perfil_.etiqueta.leEtiqueta && tela_.TextoID().trimmed().isEmpty();
    // Without a label read there is no piece to compare with, and the family and sex checks are
    // left out.
    if (!estado_.erro && !idVazio && leituraAtual_.etiquetaLida) {
        if (!temProduto) {
            falhaConfirmacao(U_ConfirmaEstacao::tr("Produto não Encontrado!"), 24);
            tela_.DefineTextoID({});
            tela_.Foco(TCampoEstacao::Produto);
            tela_.DefineDescricaoProduto({});
        } else {
            rendimentoDaPeca(sequencial);
        }
    }
    if (!estado_.erro && idVazio) {
        falhaConfirmacao(U_ConfirmaEstacao::tr("É necessário informar o Código de Barras da "
                                               "Carcaça!"),
                         20);
        tela_.DefineTextoID({});
        tela_.Foco(TCampoEstacao::ID);
    }
}

// The product belongs to the piece's family; a bull's quarter is no heifer's product.
void TEstacao::rendimentoDaPeca(double sequencial) {
    // Type 9 goes as 2, so both are looked up in the same family and named PA in the message.
    const int tipo = leituraAtual_.tipoPeca == 9 ? 2 : leituraAtual_.tipoPeca;
    const auto consulta = consultaRendimento(sequencial, leituraAtual_.idRegistroAbate, tipo);
    TQuery& q = *consulta;
    q.open();
    // The statement starts from a one-row select with everything else left joined, so there is a
    // row to read even for an unknown carcass. DA_FAMILIA is then still answered, while the
    // destination columns are null.
    if (q.field(QStringLiteral("DA_FAMILIA")).asInteger() != 1) {
        const QString familia = tipo == 1   ? U_ConfirmaEstacao::tr("Traseiro")
                                : tipo == 2 ? U_ConfirmaEstacao::tr("PA")
                                            : U_ConfirmaEstacao::tr("Dianteiro");
        falhaConfirmacao(U_ConfirmaEstacao::tr("Produto não pertence a família do %1!. Verifique "
                                               "no Parâmetros de Rendimento!!")
                             .arg(familia),
                         13);
        tela_.DefineTextoID({});
        tela_.Foco(TCampoEstacao::Produto);
        return;
    }
    // The sex is compared when the carcass has no destination or when its destination asks for it;
    // only a known destination without the flag turns the comparison off.
    const bool verifica = q.field(QStringLiteral("ID_DESTINO_ABATE")).isNull() ||
                          q.field(QStringLiteral("VALIDAR_SEXO_CARCACA_QUARTEIO")).asInteger() == 1;
    const QString sexo = produto_.Campo(QStringLiteral("SEXO")).asString();
    // A carcass of unknown sex passes. Otherwise the two texts must be identical, so a product
    // with a blank sex is refused for a carcass that has one.
    if (verifica && !leituraAtual_.sexoCarcaca.isEmpty() && leituraAtual_.sexoCarcaca != sexo) {
        falhaConfirmacao(U_ConfirmaEstacao::tr("O Sexo do produto informado não confere com o "
                                               "sexo da carcaça!"),
                         15);
        tela_.DefineTextoID({});
        tela_.Foco(TCampoEstacao::Produto);
        tela_.DefineDescricaoProduto({});
    }
}

// Turns 9 into 2 itself, so the raw type from the batch and the type already converted by
// rendimentoDaPeca end in the same bound value; converting twice does no harm. With pela_final 1
// the carcass's procedencia_final chooses the destination, and the lot's serves only when that is
// null; with 0 the lot's is used alone.
std::unique_ptr<TQuery> TEstacao::consultaRendimento(double sequencial, qint64 idRegistroAbate,
                                                     int tipoPeca) const {
    const int tipo = tipoPeca == 9 ? 2 : tipoPeca;
    auto q = std::make_unique<TQuery>(kDataBase, kSqlRendimentoDaPeca);
    q->bind(QStringLiteral("tipo"), FieldType::Integer, tipo)
        .bind(QStringLiteral("sequencial_produto"), FieldType::Float, sequencial)
        .bind(QStringLiteral("pela_final"), FieldType::Integer,
              perfil_.confirmacao.sexoPelaProcedenciaFinal ? 1 : 0)
        .bind(QStringLiteral("id_registro_abate"), FieldType::Integer, idRegistroAbate);
    return q;
}

// The counts come from the statement before the write (TRASEIROS; PONTAS only for a hind
// quarter's product, null otherwise).
bool TEstacao::ValidaQuartoTraseiro(int tipoPeca, const TRegistro& contagens) {
    // The hind quarter and the PA exclude each other: each is refused once the other is recorded
    // for the carcass. A refusal shows its message but leaves estado_.erro alone, so the caller
    // must act on the false.
    const auto conta = [&](const char* coluna) {
        // A null count converts to 0, so PONTAS left null for other products refuses nothing.
        return contagens.valor(QString::fromLatin1(coluna)).toLongLong();
    };
    QString texto;
    if (tipoPeca == 2 || tipoPeca == 9) {
        if (conta("TRASEIROS") > 0)
            texto = U_ConfirmaEstacao::tr(
                "Operação não permitida! Etiqueta de P.A. já baixada, "
                "foi produzido o quarto traseiro dessa carcaça.");
    } else if (conta("PONTAS") > 0) {
        texto = U_ConfirmaEstacao::tr(
            "Operação não permitida! Não é possivel produzir quarto "
            "traseiro dessa carcaça pois a etiqueta de P.A já foi "
            "baixada");
    }
    if (texto.isEmpty()) return true;
    tela_.ExibeMensagemPadrao(texto, 15, true);
    return false;
}

void TEstacao::verificaLimitesPeso(const TRegistro& q) {
    // The limits apply only with a known product, stock control version 2 and a lot rule that
    // validates weight. A null in either number reads as 0 and skips the check, as does a product
    // that is not in the order.
    if (q.vazio() || q.valor(QStringLiteral("PRODUTO")).isNull() ||
        q.valor(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toInt() != 2 ||
        q.valor(QStringLiteral("VALIDA_PESO")).toInt() != 1)
        return;
    const auto limite = [&](const char* ordem, const char* produto) {
        // The order's limit wins when it is above zero; null and 0 both fall back to the
        // product's. An order minimum of 0 and a product minimum of 60 give 60.
        const double daOrdem = q.valor(QString::fromLatin1(ordem)).toDouble();
        if (daOrdem > 0) return daOrdem;
        const double doProduto = q.valor(QString::fromLatin1(produto)).toDouble();
        return doProduto > 0 ? doProduto : 0.0;
    };
    const double minimo = limite("PCP_PESO_MIN", "PRD_PESO_MIN");
    const double maximo = limite("PCP_PESO_MAX", "PRD_PESO_MAX");
    // Compared in grams: the scale's kilograms with three decimals are exact there.
    const qint64 peso = qRound64(estado_.pesoLiquido * 1000);
    // Both ends are allowed: with a maximum of 80 kg, 80.000 passes as 80000 grams and 80.001 is
    // refused.
    if (peso >= qRound64(minimo * 1000) && peso <= qRound64(maximo * 1000)) return;
    tela_.ExibeMensagemPadrao(
        U_ConfirmaEstacao::tr("Peso Inválido!!\rO peso deve estar entre %1 "
                              "Kg e %2 Kg.")
            .arg(FormataNumero(minimo, 3, true), FormataNumero(maximo, 3, true)),
        24, true);
    estado_.erro = true;
}

// Answers from the product already open when it is the one asked about, and looks the column up in
// the database only for another one.
bool TEstacao::quartoTraseiro(double sequencialProduto) const {
    // The open product may differ from the one passed in, so the sequences are compared before its
    // data is trusted.
    if (ProdutoAberto() &&
        produto_.Campo(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat() == sequencialProduto)
        return produto_.Campo(QStringLiteral("QUARTO_TRASEIRO")).asInteger() == 1;
    return BuscaValor(QStringLiteral("VORTA_VEN.PRODUTO"), QStringLiteral("QUARTO_TRASEIRO"),
                      QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto)
               .toInt() == 1;
}
