// The station's reader dispatch and its two label checks: at reading time
// (ValidaEtiquetaProduto) and at confirmation time (LerEtiqueta).

#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "stations/U_CodigoEtiqueta.h"
#include "stations/U_Estacao.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {

// Gives tr() its translation context. traduz names the same context by hand, so the texts written
// here and those coming from the profile are looked up in one place.
struct U_ValidaEtiqueta {
    Q_DECLARE_TR_FUNCTIONS(U_ValidaEtiqueta)
};

// The text size of the alerts below; the refusals for a label that is not of traceability and for
// the raw material use it as the panel size too.
constexpr int kTamanhoAlerta = 18;

// The latest conference weighing of the side, and whether any of them was released.
const QString kSqlConferencia = QStringLiteral(
    "select c.peso_conferencia peso_frio, "
    "       case c.banda when 1 then cp.peso1 else cp.peso2 end peso_quente, "
    "       coalesce((select max(l.id_carcaca_pesagem_conferencia) "
    "                   from vorta_pec.carcaca_pesagem_conferencia l "
    "                  where l.id_registro_abate = c.id_registro_abate and l.banda = c.banda "
    "                    and l.situacao = 'L'), 0) existe_pesagem_liberada "
    "  from vorta_pec.carcaca_pesagem_conferencia c "
    "  join vorta_pec.carcaca_pesagem cp on cp.id_carcaca_pesagem = c.id_carcaca_pesagem "
    " where c.id_registro_abate = :id_registro_abate and c.banda = :banda "
    " order by c.id_carcaca_pesagem_conferencia desc "
    " limit 1");

// Carcasses of the chamber opening that last held the side, waiting for a released conference;
// %1 keeps them to the company where the station says so.
const QString kSqlConferenciaCamaraBase = QStringLiteral(
    "select substr(string_agg(r.sequencia_abate::text, ',' order by r.sequencia_abate), 1, 100) "
    "sequencias_sem_conferir "
    "  from vorta_pec.historico_abertura_camara_item i "
    "  join vorta_pec.registro_abate r on r.id_registro_abate = i.id_registro_abate "
    " where i.id_historico_abertura_camara = "
    "       (select max(a.id_historico_abertura_camara) "
    "          from vorta_pec.historico_abertura_camara_item a "
    "         where a.id_registro_abate = :id_registro_abate and a.banda = :banda) "
    "   and i.conferir_pesagem = 1%1 "
    "   and not exists (select 1 from vorta_pec.carcaca_pesagem_conferencia c "
    "                    where c.id_registro_abate = i.id_registro_abate "
    "                      and c.banda = i.banda and c.situacao = 'L')");
// Built from the base text when the program starts. Objects of one source file are initialised in
// the order they are written, so the base must stay above these two.
const QString kSqlConferenciaCamara = kSqlConferenciaCamaraBase.arg(QString());
const QString kSqlConferenciaCamaraEmpresa =
    kSqlConferenciaCamaraBase.arg(QStringLiteral(" and r.codigo_empresa = :codigo_empresa"));

// No row means that the order does not take this raw material; a row with a null date means that
// it takes it from any slaughter date.
const QString kSqlOrdemMateriaPrima = QStringLiteral(
    "select op.data_abate from vorta_pcp.ordem_producao op "
    " where op.sequencial_produto = :sequencial_produto and op.id_tabela_pcp = :id_tabela_pcp");

// Products of the family's groups made from the carcass's classified product ('T' = any).
const QString kSqlGrupoCarcaca = QStringLiteral(
    "select distinct pr.codigo_produto "
    "  from vorta_pcp.grupo g "
    "  join vorta_ven.produto pr on pr.id_grupo = g.id_grupo "
    " where g.id_familia = :id_familia "
    "   and exists (select 1 from vorta_pcp.grupo_materia_prima gm "
    "                 join vorta_ven.produto mp on mp.sequencial_produto = gm.sequencial_produto "
    "                 join vorta_pcp.familia_materia_prima fmp "
    "                   on fmp.codigo_material = mp.codigo_material "
    "                where gm.id_grupo = g.id_grupo "
    "                  and gm.sequencial_produto = :sequencial_produto_carcaca "
    "                  and fmp.id_familia = :id_familia) "
    "   and (:codigo_produto = 'T' or pr.codigo_produto = :codigo_produto) "
    "   and exists (select 1 from vorta_pcp.item_tabela_pcp ip "
    "                where ip.id_tabela_pcp = :id_tabela_pcp "
    "                  and ip.sequencial_produto = pr.sequencial_produto "
    "                  and (:tipos = '' "
    "                       or pr.tipo_peca = any (string_to_array(:tipos, ', ')::integer[])))");

// The order's products for a piece type and species.
const QString kSqlCandidatos = QStringLiteral(
    "select distinct pr.codigo_produto "
    "  from vorta_pcp.parametro_quarteio_especie p "
    "  join vorta_pcp.item_tabela_pcp i on i.sequencial_produto = p.sequencial_produto "
    "  join vorta_ven.produto pr on pr.sequencial_produto = p.sequencial_produto "
    " where pr.tipo_peca = :tipo_peca and p.id_especie_gado = :id_especie_gado "
    "   and i.id_tabela_pcp = :id_tabela_pcp");

// The product's rules against the label's species, in one round trip: whether the species is
// allowed, and the sexes compared (unless the product ignores them).
const QString kSqlRegrasDoProduto = QStringLiteral(
    "select case when exists (select 1 from vorta_pcp.parametro_quarteio_especie p "
    "                          where p.sequencial_produto = :sequencial_produto "
    "                            and p.id_especie_gado = :id_especie_gado) "
    "            then 1 else 0 end especie_permitida, "
    "       (select pr.ignorar_sexo from vorta_ven.produto pr "
    "         where pr.codigo_produto = :codigo_produto limit 1) ignorar_sexo, "
    "       (select pr.sexo from vorta_ven.produto pr "
    "         where pr.codigo_produto = :codigo_produto limit 1) sexo_produto, "
    "       (select e.sexo from vorta_pec.especie_gado e "
    "         where e.id_especie_gado = :id_especie_gado limit 1) sexo_especie");

// For texts the profile holds untranslated: they are translated at the moment they are shown.
QString traduz(const char* texto) {
    return QCoreApplication::translate("U_ValidaEtiqueta", texto);
}

// Writes the fewest digits that read back as the same number, so 120.5 is shown as "120.5" without
// padding zeros.
QString textoPeso(double peso) {
    return QString::number(peso, 'g', QLocale::FloatingPointShortest);
}

}  // namespace

// Takes one read from start to end: the code is kept in CodBarra, handled as a product or a label,
// and the focus moves on. A blank packet returns before the port, the focus or the message is
// touched.
void TEstacao::ComDataPacketLeitorPacket(const QString& pacote) {
    CodBarra = pacote.trimmed();
    if (CodBarra.isEmpty()) return;
    TComPort& porta = dispositivos_.ComPortLeitor.Porta();
    if (leitorSerial()) porta.DiscardNull = true;
    // A station that reads no labels puts the code nowhere: the read only moves the focus on.
    if (perfil_.etiqueta.leEtiqueta) TrataCodigoLido();
    tela_.FocoProximo();
    if (leitorSerial()) {
        // Done after the handling and the focus move, whose messages wait for the operator, so
        // what reached the port meanwhile is cleared and not taken as the next code. Discarding
        // nulls goes off last, as it went on first.
        porta.LimpaBuffers();
        porta.DiscardNull = false;
    }
    // The message is kept in one case only: a station that reads no labels while Estorno is on. In
    // the other cases the finished read clears it.
    if (perfil_.etiqueta.leEtiqueta || !estado_.Estorno) tela_.DefineMensagem({});
}

void TEstacao::TrataCodigoLido() {
    if (CodBarra.isEmpty()) return;
    // Tested before the label path, because a product code only fills the product field, while any
    // other text is put in the ID field and checked at once.
    if (EhCodigoProduto(CodBarra)) {
        tela_.DefineTextoProduto(CodigoProdutoLido(CodBarra));
        return;
    }
    tela_.DefineTextoID(CodBarra.trimmed());
    // The handler reads the code back from the screen, so the field must be filled before this
    // call.
    edtManualIDExit();
}

// Handles the ID field both after a read and after typing. A short manual code is completed first,
// then ValidaEtiquetaProduto decides; its true means refused. An empty field changes nothing.
void TEstacao::edtManualIDExit() {
    const QString texto = tela_.TextoID().trimmed();
    if (texto.isEmpty()) return;
    CodBarra = texto;
    if (perfil_.etiqueta.etiquetaArmaLeituras) {
        // A label on the hook rack arms the readings; the product is checked again.
        estado_.erro = false;
        estado_.Pesando = true;
        leituraAtual_.produtoAoEntrar.clear();
    }
    // This code stands for a piece of type 9 without a carcass label. It returns before the label
    // check, so no carcass data are opened and the guard is not told of a reading.
    if (CodBarra == QStringLiteral("PA")) {
        leituraAtual_.tipoPeca = 9;
        leituraAtual_.etiquetaLida = true;
        return;
    }
    // Only with manual entry ticked and fewer characters than a full label. The parameters are
    // located by the typed length: when the item's digits equal it, the code stays as typed with
    // piece type 0; otherwise it is completed to a label.
    if (tela_.ManualID() && CodBarra.size() < kTamanhoEtiqueta) {
        const auto tamanho = static_cast<int>(CodBarra.size());
        LocalizaParametros(tamanho, QStringLiteral("NUMERO_CAIXA"));
        const qlonglong digitos = dadosEtiqueta_.DigitosDoItem();
        if (digitos != tamanho) {
            // The number of characters still missing: with 5 typed, kTamanhoEtiqueta - 5.
            qtd_dig = kTamanhoEtiqueta - tamanho;
            tela_.DefineTextoID(CompletaCodigoManual(CodBarra));
        } else {
            leituraAtual_.tipoPeca = 0;
            leituraAtual_.etiquetaLida = true;
        }
    }
    // The field is read again instead of using CodBarra, because the completion above may have
    // replaced its text.
    if (ValidaEtiquetaProduto(TCampoEstacao::ID, tela_.TextoID())) {
        LimpaLeitura(true);
    } else {
        tela_.LiberaProduto(true);
    }
}

void TEstacao::LocalizaParametros(int campo_chave, const QString& coluna_relacionada) {
    dadosEtiqueta_.LocalizaParametros(campo_chave, coluna_relacionada);
}

// Answers true when the label is refused and false when it is accepted; an empty code also gives
// false and leaves the state as it was. The label's own characters are checked first and their
// first failure ends the check. Later rules add to erro, and some still run after a refusal so
// that the carcass is shown.
bool TEstacao::ValidaEtiquetaProduto(TCampoEstacao origem, const QString& etiqueta) {
    const QString codigo = etiqueta.trimmed();
    if (codigo.isEmpty()) return false;
    // Told before the first check, so the guard also learns of a reading that ends refused.
    guarda_.LeituraIniciada();
    leituraAtual_.produtoAoEntrar.clear();
    bool erro = false;
    const TRegrasEtiqueta& regras = perfil_.etiqueta;
    // These refusals also stop the readings (the hook rack's label armed them).
    const auto alerta = [&](const QString& texto, int painel) {
        tela_.ExibeAlertaLinhas(texto, painel, kTamanhoAlerta);
        erro = true;
        estado_.Pesando = false;
    };
    // The first letter is accepted in either case, so "r" passes here, while the side letter below
    // must be upper case.
    if (codigo[0].toUpper() != u'R')
        alerta(traduz(regras.textoNaoRastreabilidade).arg(codigo), kTamanhoAlerta);
    // The side is the 15th character. A code of 14 characters has none, so the null character
    // stands for it and the label is refused instead of being read past its end.
    const QChar lado = codigo.size() > 14 ? codigo[14] : QChar();
    if (!erro && (lado.isNull() || !QStringLiteral("12AB").contains(lado)))
        alerta(U_ValidaEtiqueta::tr("\rOperação não permitida! O código da Banda da carcaça "
                                    "informada está errado! São aceitos somente os valores: 1 ou "
                                    "2 ou A ou B"),
               regras.tamanhoPainelRecusas);
    // The 16th character is the piece type, and which ones pass depends on the station's profile.
    // Past these checks the code has at least 16 characters, which the steps below count on.
    const QChar tipo = codigo.size() > 15 ? codigo[15] : QChar();
    if (!erro && (tipo.isNull() || !perfil_.etiqueta.tiposPecaAceitos.contains(tipo)))
        alerta(traduz(regras.textoTipoRecusado), regras.tamanhoPainelRecusas);
    // Lives until the check returns, so it spans both batches of queries and the rules that ask
    // for the same data later.
    TAntecipacao antecipacao;
    if (!erro) antecipaEtiqueta(antecipacao, codigo);
    // Read again for each label, so a changed parameter counts from the next one. The conference
    // rule builds its query after this line and follows the new values, even if the early batch
    // was built with the old ones.
    contexto_.ReleParametros(contexto_.CodigoEmpresa());
    if (erro) {
        estado_.erro = true;
        return true;
    }
    // Only the screen gets the rewritten side notation; the rules below go on with the code as it
    // was read.
    const QString notado = AplicaPadraoBanda(
        codigo, contexto_.Parametro(QStringLiteral("VALIDAR_PADRAO_ETQ_RASTREAB")).toInt() == 1,
        contexto_.Parametro(QStringLiteral("PADRAO_ETQ_RASTREABILIDADE")).toString());
    if (notado != codigo) tela_.DefineTextoID(notado);

    // From here the order matters: the carcass data must be open before the early queries, the
    // guard and the raw material rule, which all depend on them. A refusal by the conference does
    // not stop the opening, so the operator still sees which carcass was refused.
    const TEtiquetaRastreabilidade e = DecompoeEtiqueta(codigo);
    if (!regraConferencia(e)) erro = true;
    abreDadosEtiqueta(e);
    antecipaDadosEtiqueta(antecipacao, codigo);
    // Without carcass data for the label the guard gets no side to work with.
    if (DadosEtiquetaAbertos()) guarda_.EtiquetaLida(e.idRegistroAbate, e.banda, e.tipoPeca);
    if (!ordemDaMateriaPrima()) erro = true;
    // Read only now, because opening the data of another carcass may have emptied the field.
    const QString produto = tela_.TextoProduto().trimmed();
    if (!erro && !produto.isEmpty() && !produto_.NaOrdem(produto, OrdemProducao()))
        alerta(U_ValidaEtiqueta::tr("\rOperação não permitida! O produto %1 não está cadastrado "
                                    "na \rOP %2!")
                   .arg(BuscaValor(QStringLiteral("VORTA_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                                   QStringLiteral("CODIGO_PRODUTO"), produto)
                            .toString(),
                        QString::number(contexto_.id_tabela_pcp)),
               regras.tamanhoPainelRecusas);
    // A product proposed here has been through the product's exit handler already; running it
    // again at the end would only repeat its messages.
    bool proposto = false;
    if (!erro) proposto = regraGrupo(codigo, erro);
    // Reached with an empty field when the group rule proposed nothing. The call stands before the
    // || so that it runs whatever proposto already holds.
    if (regras.propoeCandidato && tela_.TextoProduto().trimmed().isEmpty())
        proposto = propoeCandidato(origem) || proposto;
    // Giving Produto as the origin makes the rules return before their own call of the exit
    // handler.
    regrasDoProduto(proposto ? TCampoEstacao::Produto : origem, erro);
    // Written last, over anything the product's exit handler may have left in the state meanwhile.
    estado_.erro = erro;
    return erro;
}

// What the label alone decides: the parameters read again, its carcass data, its side for the
// panel and, where the parameters ask, its conference weighing.
void TEstacao::antecipaEtiqueta(TAntecipacao& antecipacao, const QString& codigo) const {
    const std::optional<TEtiquetaRastreabilidade> lida = DecompoeSeValida(codigo);
    if (!lida) return;  // the check itself tells it
    const TEtiquetaRastreabilidade& e = *lida;
    const auto parametros =
        ConsultaParametrosProducao(contexto_.CodigoEmpresa(), contexto_.gancheira);
    const auto dados = TDadosEtiquetaEstacao::ConsultaDados(e.idRegistroAbate, e.banda, e.tipoPeca);
    const auto banda = guarda_.ConsultaEtiquetaLida(e.idRegistroAbate, e.banda, e.tipoPeca);
    // Null when the parameters ask for no conference, so the list sent may hold a null entry. The
    // query objects end with this method; only antecipacao lives on.
    const auto conferencia = consultaConferencia(e);
    antecipacao.envia({parametros.get(), dados.get(), banda.get(), conferencia.get()});
}

// What the carcass data decide: the order's raw material, the family's groups and, for a product
// kept from the last label, whether the order has it and the product's own reads.
void TEstacao::antecipaDadosEtiqueta(TAntecipacao& antecipacao, const QString& codigo) const {
    // The queries below bind values of the carcass data, so there is nothing to send without them.
    if (!DadosEtiquetaAbertos()) return;
    const QString produto = tela_.TextoProduto().trimmed();
    // The text alone is not enough: the open product record must be the one shown, since its
    // sequential number is used for the early reads.
    const bool mantido = !produto.isEmpty() && produto_.Aberto() &&
                         produto_.Campo(QStringLiteral("CODIGO_PRODUTO")).asString() == produto;
    std::vector<std::unique_ptr<TQuery>> consultas;
    if (mantido) {
        consultas = consultasDoProduto(
            produto, produto_.Campo(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat());
        consultas.push_back(produto_.ConsultaNaOrdem(produto, OrdemProducao()));
    }
    consultas.push_back(consultaOrdemMateriaPrima());
    consultas.push_back(consultaGrupo(codigo));
    antecipacao.envia(consultas);
}

// Chooses the query by the parameter: 1 looks at the side's own conference, 2 at the whole chamber
// opening that last held it, and any other value gives null, meaning no rule. The early batch and
// regraConferencia both build it here, so they ask the same thing.
std::unique_ptr<TQuery> TEstacao::consultaConferencia(const TEtiquetaRastreabilidade& e) const {
    const int regra = contexto_.Parametro(QStringLiteral("BLOQUEIA_QUARTEIO_PESAGEM_CONF")).toInt();
    if (regra != 1 && regra != 2) return nullptr;
    const bool daEmpresa = perfil_.etiqueta.conferenciaDaEmpresa;
    auto q = std::make_unique<TQuery>(kDataBase, regra == 1  ? kSqlConferencia
                                                 : daEmpresa ? kSqlConferenciaCamaraEmpresa
                                                             : kSqlConferenciaCamara);
    q->bind(QStringLiteral("id_registro_abate"), FieldType::Integer,
            QVariant::fromValue(e.idRegistroAbate))
        .bind(QStringLiteral("banda"), FieldType::Integer, e.banda);
    // Only the company's text of rule 2 has this parameter; the other two do not name it, so it is
    // not bound for them.
    if (regra == 2 && daEmpresa)
        q->bind(QStringLiteral("codigo_empresa"), FieldType::Integer, contexto_.CodigoEmpresa());
    return q;
}

// Answers true when the side may be processed, which includes the case of no rule. Otherwise it
// shows one refusal and answers false, leaving it to the caller to mark the error.
bool TEstacao::regraConferencia(const TEtiquetaRastreabilidade& e) {
    const auto consulta = consultaConferencia(e);
    if (!consulta) return true;
    const int regra = contexto_.Parametro(QStringLiteral("BLOQUEIA_QUARTEIO_PESAGEM_CONF")).toInt();
    TQuery& q = *consulta;
    q.open();
    QString texto;
    // Under rule 1 no row means that the side was never weighed in conference. This is tested
    // first because the next condition reads a field of the row.
    if (regra == 1 && q.isEmpty()) {
        texto = U_ValidaEtiqueta::tr(
            "\rAtenção! Esta carcaça não pode ser quarteada pois não "
            "existe Pesagem de Conferência para a mesma!");
    } else if (regra == 1 && q.field(QStringLiteral("EXISTE_PESAGEM_LIBERADA")).asFloat() == 0) {
        // One released conference is enough, even if a later one was not released. The refusal
        // quotes the latest weighing: 121.5 against 120 is shown as "Frio(121.5)" and
        // "Quente(120)".
        texto = U_ValidaEtiqueta::tr(
                    "\rAtenção! Carcaça não pode ser quarteada pois esta com Peso "
                    "Frio(%1) maior que o Peso Quente(%2)!")
                    .arg(textoPeso(q.field(QStringLiteral("PESO_FRIO")).asFloat()),
                         textoPeso(q.field(QStringLiteral("PESO_QUENTE")).asFloat()));
    } else if (regra == 2 && !q.field(0).asString().isEmpty()) {
        // Rule 2 aggregates, so it brings one row even when nothing is waiting; the empty text is
        // what lets the side pass. With carcasses 12 and 15 waiting the message lists "12,15", and
        // the query cuts the list at 100 characters.
        texto = U_ValidaEtiqueta::tr(
                    "\rAs carcaças de sequência (%1), não estão liberadas na "
                    "pesagem de conferência! Não permitido o quarteio das "
                    "carcaças dessa câmara!Verifique!")
                    .arg(q.field(0).asString());
    }
    if (texto.isEmpty()) return true;
    tela_.ExibeAlertaLinhas(texto, perfil_.etiqueta.tamanhoPainelRecusas, kTamanhoAlerta);
    return false;
}

void TEstacao::abreDadosEtiqueta(const TEtiquetaRastreabilidade& e) {
    // Opened before the screen is given the data and before OutraCarcaca is asked, since both look
    // at the label just read.
    dadosEtiqueta_.Abre(e.idRegistroAbate, e.banda, e.tipoPeca);
    tela_.MostraDadosEtiqueta(&dadosEtiqueta_.Dados());
    // Same piece type and species as the last label: the chosen product stays.
    if (!perfil_.etiqueta.propoeCandidato || !dadosEtiqueta_.OutraCarcaca()) return;
    // Emptying the field is what lets propoeCandidato look for a product for the new carcass, as
    // it runs only while the field is empty.
    tela_.DefineTextoProduto({});
    tela_.DefineDescricaoProduto({});
}

QVariant TEstacao::DadoEtiqueta(const QString& coluna) const {
    return dadosEtiqueta_.Dado(coluna);
}

// Used both for the early send and by the rule itself, so the two carry the same text and values.
std::unique_ptr<TQuery> TEstacao::consultaOrdemMateriaPrima() const {
    auto q = std::make_unique<TQuery>(kDataBase, kSqlOrdemMateriaPrima);
    q->bind(QStringLiteral("sequencial_produto"), FieldType::Integer,
            DadoEtiqueta(QStringLiteral("SEQUENCIAL_PRODUTO")))
        .bind(QStringLiteral("id_tabela_pcp"), FieldType::Integer, contexto_.id_tabela_pcp);
    return q;
}

// Three outcomes: no row refuses the raw material, a row with another slaughter date refuses the
// date, and a row with the same or a null date passes. A refusal also stops the readings.
bool TEstacao::ordemDaMateriaPrima() {
    const auto consulta = consultaOrdemMateriaPrima();
    TQuery& q = *consulta;
    q.open();
    const QString materia = DadoEtiqueta(QStringLiteral("DESCRICAO_PRODUTO")).toString();
    const QString ordem = QString::number(contexto_.id_tabela_pcp);
    QString texto;
    if (q.isEmpty()) {
        texto = traduz(perfil_.etiqueta.textoMateriaPrimaForaDaOrdem).arg(materia, ordem);
    } else if (!q.field(0).isNull()) {
        const QDate abate = DadoEtiqueta(QStringLiteral("DATA_ABATE")).toDate();
        // Only the day is compared, so a time of 14:30 stored in the order still matches the
        // carcass of that day.
        if (q.field(0).asDateTime().date() != abate)
            texto = traduz(perfil_.etiqueta.textoAbateForaDaOrdem)
                        .arg(DataParaTexto(abate), ordem, materia);
    }
    if (texto.isEmpty()) return true;
    tela_.ExibeAlertaLinhas(texto, kTamanhoAlerta, kTamanhoAlerta);
    estado_.Pesando = false;
    return false;
}

// Null when the carcass was not classified into a product.
std::unique_ptr<TQuery> TEstacao::consultaGrupo(const QString& codigo) const {
    const QVariant carcaca = DadoEtiqueta(QStringLiteral("SEQUENCIAL_PRODUTO_CARCACA"));
    // A null value converts to 0 as well, so both ways of having no classified product end here.
    if (carcaca.toLongLong() == 0) return nullptr;
    const QString produto = tela_.TextoProduto().trimmed();
    auto q = std::make_unique<TQuery>(kDataBase, kSqlGrupoCarcaca);
    // One query serves two questions. With a product in the field it tells whether that product is
    // allowed for the carcass; with the field empty, "T" lets every allowed product through so
    // that a single one can be proposed.
    q->bind(QStringLiteral("id_familia"), FieldType::Integer, contexto_.id_familia)
        .bind(QStringLiteral("sequencial_produto_carcaca"), FieldType::Integer, carcaca)
        .bind(QStringLiteral("codigo_produto"), FieldType::Text,
              produto.isEmpty() ? QStringLiteral("T") : produto)
        .bind(QStringLiteral("id_tabela_pcp"), FieldType::Integer, contexto_.id_tabela_pcp)
        .bind(QStringLiteral("tipos"), FieldType::Text,
              codigo.size() > 15 ? TiposPecaPermitidos(BandaDoCaracter(codigo[15])) : QString());
    return q;
}

// The result tells whether a product was proposed, not whether the rule passed; a refusal goes out
// through erro. With a product in the field, no row refuses it and one or more accept it. With the
// field empty, exactly one row is proposed, while none or several leave the field as it is.
bool TEstacao::regraGrupo(const QString& codigo, bool& erro) {
    const auto consulta = consultaGrupo(codigo);
    if (!consulta) return false;
    const QString produto = tela_.TextoProduto().trimmed();
    TQuery& q = *consulta;
    q.open();
    if (q.isEmpty() && !produto.isEmpty()) {
        tela_.ExibeAlertaLinhas(
            U_ValidaEtiqueta::tr("\rAtenção!O Produto %1 não esta parametrizado como matéria-prima "
                                 "da família  %2 - %3 da carcaça lida")
                .arg(DadoEtiqueta(QStringLiteral("DESCRICAO_PRODUTO_ESTOQUE")).toString(),
                     contexto_.codigo_familia, contexto_.descricao_familia),
            perfil_.etiqueta.tamanhoPainelRecusas, kTamanhoAlerta);
        erro = true;
        // The product is what must change here, not the label, so its field is opened and gets the
        // focus.
        tela_.LiberaProduto(true);
        tela_.Foco(TCampoEstacao::Produto);
    } else if (q.recordCount() == 1 && produto.isEmpty()) {
        propoeProduto(q.field(0).asString());
        return true;
    }
    return false;
}

bool TEstacao::propoeCandidato(TCampoEstacao origem) {
    TQuery q(kDataBase, kSqlCandidatos);
    q.bind(QStringLiteral("tipo_peca"), FieldType::Integer, DadoEtiqueta(QStringLiteral("TIPO")))
        .bind(QStringLiteral("id_especie_gado"), FieldType::Integer,
              DadoEtiqueta(QStringLiteral("ID_ESPECIE")))
        .bind(QStringLiteral("id_tabela_pcp"), FieldType::Integer, contexto_.id_tabela_pcp);
    q.open();
    // Proposes only when there is no choice to make: with two candidates the operator decides. A
    // check that did not start at the ID field proposes nothing either.
    if (q.recordCount() != 1 || origem != TCampoEstacao::ID) return false;
    propoeProduto(q.field(0).asString());
    return true;
}

// The product proposed comes from the order's items for this very label, and the label check
// under way goes on with the product's own rules: its exit handler takes it up without checking
// the label a second time.
void TEstacao::propoeProduto(const QString& codigo) {
    tela_.DefineTextoProduto(codigo);
    TAntecipacao antecipacao;
    // The sequential number is passed as 0 because the proposed product's record has not been
    // opened yet. The batch stays alive while the exit handler below runs.
    antecipacao.envia(consultasDoProduto(codigo, 0));
    propondoProduto_ = true;
    // The flag must fall on both ways out. Left on after an exception, it would make the exit
    // handler of the next product skip its label check.
    try {
        edtProdutoExit();
    } catch (...) {
        propondoProduto_ = false;
        throw;
    }
    propondoProduto_ = false;
}

std::unique_ptr<TQuery> TEstacao::consultaRegrasDoProduto(const QString& produto,
                                                          double sequencial) const {
    auto q = std::make_unique<TQuery>(kDataBase, kSqlRegrasDoProduto);
    // Bound as a floating value because the sequential number travels as a double here.
    q->bind(QStringLiteral("sequencial_produto"), FieldType::Float, sequencial)
        .bind(QStringLiteral("id_especie_gado"), FieldType::Integer,
              DadoEtiqueta(QStringLiteral("ID_ESPECIE")))
        .bind(QStringLiteral("codigo_produto"), FieldType::Text, produto);
    return q;
}

// Checks the species first and then the sex, and the first failure ends it with the readings
// stopped. erro is only ever raised here, and an empty product or an earlier error skips the
// rules.
void TEstacao::regrasDoProduto(TCampoEstacao origem, bool& erro) {
    const QString produto = tela_.TextoProduto().trimmed();
    if (produto.isEmpty() || erro) return;
    const auto consulta = consultaRegrasDoProduto(produto, SequencialProduto(produto));
    TQuery& q = *consulta;
    q.open();
    // The query has no FROM at its outer level, so it brings exactly one row and needs no test for
    // an empty result.
    if (q.field(QStringLiteral("ESPECIE_PERMITIDA")).asInteger() != 1) {
        tela_.ExibeAlertaLinhas(
            U_ValidaEtiqueta::tr("\rOperação não permitida! A espécie da matéria prima não "
                                 "esta cadastrada como espécie de gado permitida nos "
                                 "Parâmetros do Quarteio do Produto."),
            perfil_.etiqueta.tamanhoPainelRecusas, kTamanhoAlerta);
        erro = true;
        estado_.Pesando = false;
        return;
    }
    // With a product of sex "M" and a species of sex "F" the label is refused, unless the product
    // has IGNORAR_SEXO at 1, which skips the comparison.
    if (q.field(QStringLiteral("IGNORAR_SEXO")).asInteger() != 1 &&
        q.field(QStringLiteral("SEXO_ESPECIE")).asString() !=
            q.field(QStringLiteral("SEXO_PRODUTO")).asString()) {
        tela_.ExibeAlertaLinhas(U_ValidaEtiqueta::tr("\rO sexo do produto não é o mesmo da "
                                                     "espécie de gado da matéria-prima!"),
                                perfil_.etiqueta.tamanhoPainelRecusas, kTamanhoAlerta);
        erro = true;
        estado_.Pesando = false;
        return;
    }
    // A product proposed during this check comes with Produto as its origin and ends here; only a
    // product that was already in the field when the label was read goes on.
    if (origem != TCampoEstacao::ID) return;
    // The label was just checked with this product: its exit handler takes the product up
    // without checking the label a second time.
    propondoProduto_ = true;
    // Lowers the flag on return and on an exception alike, as propoeProduto does by hand.
    const auto fim = qScopeGuard([this] { propondoProduto_ = false; });
    edtProdutoExit();
}
