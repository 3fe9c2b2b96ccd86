// The confirmation-time label check: the slaughter record, its line, species, age, composition,
// anomalies, and whether the piece was read or weighed already.

#include "core/U_Funcoes.h"
#include "stations/U_CodigoEtiqueta.h"
#include "stations/U_Estacao.h"

#include <QCoreApplication>

namespace {

// Gives tr() the context "U_ValidaEtiqueta" for the texts that the TEstacao methods below show.
struct U_ValidaEtiqueta {
    Q_DECLARE_TR_FUNCTIONS(U_ValidaEtiqueta)
};

// The slaughter record's species and its side's line (side B falls back on side A's), and
// whether the product limits the lines or species and allows these, and the server's clock, in
// one round trip. One row even without the record: its species then counts as 0.
const QString kSqlRegistroDaEtiqueta = QStringLiteral(
    "with r as (select r.id_especie, r.data_abate, "
    "                  case when :banda = 1 then r.id_linha_abate "
    "                       else coalesce(r.id_linha_abate_b, r.id_linha_abate) end linha, "
    "                  case when :banda = 1 then l.descricao "
    "                       else coalesce(lb.descricao, l.descricao) end descricao_linha "
    "             from (select 1) um "
    "             left join vorta_pec.registro_abate r "
    "               on r.id_registro_abate = :id_registro_abate "
    "             left join vorta_pec.linha_abate l on l.id_linha_abate = r.id_linha_abate "
    "             left join vorta_pec.linha_abate lb on lb.id_linha_abate = r.id_linha_abate_b) "
    "select r.id_especie, r.data_abate, r.linha id_linha_abate, r.descricao_linha, "
    "       statement_timestamp() agora, "
    "       (select e.id_especie_gado || ' - ' || e.descricao from vorta_pec.especie_gado e "
    "         where e.id_especie_gado = coalesce(r.id_especie, 0)) descricao_especie, "
    "       (select count(*) from vorta_pcp.parametro_quarteio_linha "
    "         where sequencial_produto = :sequencial_produto) linhas_limitadas, "
    "       (select count(*) from vorta_pcp.parametro_quarteio_linha "
    "         where sequencial_produto = :sequencial_produto and id_linha_abate = r.linha) "
    "       linhas_permitidas, "
    "       (select count(*) from vorta_pcp.parametro_quarteio_especie "
    "         where sequencial_produto = :sequencial_produto) especies_limitadas, "
    "       (select count(*) from vorta_pcp.parametro_quarteio_especie "
    "         where sequencial_produto = :sequencial_produto "
    "           and id_especie_gado = coalesce(r.id_especie, 0)) especies_permitidas "
    "  from r");

// The inner join on carcaca_pesagem gives no row when the record has no weighed carcass, which
// carcacaEMotivos reports as an error. The left join gives one row per anomaly, repeating the
// carcass columns: two anomalies make two rows with the same id_carcaca_pesagem, and none makes a
// single row with a null reason.
const QString kSqlCarcacaAnomalias = QStringLiteral(
    "select p.id_carcaca_pesagem, r.sexo, r.data_abate, h.motivo_desclassificacao "
    "  from vorta_pec.registro_abate r "
    "  join vorta_pec.carcaca_pesagem p on p.id_carcaca_pesagem = r.id_carcaca_pesagem "
    "  left join vorta_pec.historico_anomalia h on h.id_registro_abate = r.id_registro_abate "
    " where r.id_registro_abate = :id_registro_abate "
    " order by h.id_historico_anomalia");

}  // namespace

// Runs the checks in a fixed order and returns nothing, so the outcome is read from estado_.erro;
// an empty field leaves it false. registroDaEtiqueta must come before abatidaHaMuito, which
// compares the two dates it stores, and carcacaEMotivos comes last because it marks the label as
// read.
void TEstacao::LerEtiqueta() {
    estado_.erro = false;
    if (tela_.TextoID().trimmed().isEmpty()) return;
    CodBarra = tela_.TextoID().trimmed();
    // A typed code may be short: it is completed and written back, so the field and CodBarra hold
    // the same text when the checks start.
    if (tela_.ManualID() && CodBarra.size() < kTamanhoEtiqueta) {
        CodBarra = CompletaCodigoManual(CodBarra);
        tela_.DefineTextoID(CodBarra);
    }
    if (!codigoValido()) {
        tela_.ExibeAlerta(U_ValidaEtiqueta::tr("Código de Barras Inválido!"), 24);
        tela_.DefineTextoID({});
        tela_.Foco(TCampoEstacao::ID);
        estado_.erro = true;
        return;
    }
    const TEtiquetaRastreabilidade e = DecompoeEtiqueta(CodBarra);
    leituraAtual_.idRegistroAbate = static_cast<int32_t>(e.idRegistroAbate);
    leituraAtual_.banda = e.banda;
    if (!registroDaEtiqueta()) return;
    const bool encerra = perfil_.etiqueta.jaLidaEncerra;
    const bool lida = jaLida(e.campo);
    if (lida && encerra) return;
    // Age and composition are checked only for a label not flagged as read. composicaoLida stands
    // before encerra because it must raise its alerts and set erro in both cases; swapping the two
    // would skip it for profiles that go on after a label already read.
    if (!lida && (abatidaHaMuito() || (composicaoLida() && encerra))) return;
    // The record query takes a side other than 1 as side B, so a label with side 0, for example,
    // can get this far and is refused here. The product field is kept.
    if (leituraAtual_.banda != 1 && leituraAtual_.banda != 2) {
        recusaCodigo(U_ValidaEtiqueta::tr("Código de Barras Inválido!"), false);
        return;
    }
    leituraAtual_.tipoPeca = e.tipoPeca;
    carcacaEMotivos();
}

bool TEstacao::codigoValido() {
    // The tests below index into the code and rely on this length check. With validadeCompleta a
    // code passes if it starts with R in either case or if its 16th character is 1, 2 or 3;
    // failing both, its item digits must equal the full label length.
    if (CodBarra.size() != kTamanhoEtiqueta) return false;
    if (!perfil_.etiqueta.validadeCompleta) return true;
    if (CodBarra[0].toUpper() == u'R' || QStringLiteral("123").contains(CodBarra[15])) return true;
    return dadosEtiqueta_.DigitosDoItem() == kTamanhoEtiqueta;
}

// Steps on the slaughter record: its species, date and line; false stops the check.
bool TEstacao::registroDaEtiqueta() {
    const auto consulta =
        consultaRegistroDaEtiqueta(leituraAtual_.idRegistroAbate, leituraAtual_.banda);
    TQuery& r = *consulta;
    r.open();
    const auto campo = [&](const char* nome) { return r.field(QString::fromLatin1(nome)); };
    id_especie = campo("ID_ESPECIE").asFloat();
    leituraAtual_.dataAbate =
        campo("DATA_ABATE").isNull() ? QVariant() : campo("DATA_ABATE").value();
    id_linha_abate = campo("ID_LINHA_ABATE").asFloat();
    descricao_linha = campo("DESCRICAO_LINHA").asString();
    descricao_especie = campo("DESCRICAO_ESPECIE").asString();
    // The database's date, not the station's: abatidaHaMuito counts the days from slaughter up to
    // it, so a wrong clock on the station does not change the result.
    diaDoRegistro_ = campo("AGORA").asDateTime().date();
    // A product that limits the values must allow this one.
    const auto permitido = [&](const char* limitadas, const char* permitidas) {
        // A product without limiting rows accepts every value. Counts of 0 and 0 pass, 3 and 1
        // pass, 3 and 0 refuse.
        return campo(limitadas).asInteger() == 0 || campo(permitidas).asInteger() > 0;
    };

    const auto recusa = [this](const QString& texto) {
        tela_.ExibeAlertaLinhas(texto, perfil_.etiqueta.tamanhoPainelLerEtiqueta, 0);
        tela_.Foco(TCampoEstacao::ID);
        estado_.erro = true;
        return false;
    };
    // A line id of 0 skips the check, even for a product that limits its lines; the species check
    // below has no such exemption.
    if (id_linha_abate != 0 && !permitido("LINHAS_LIMITADAS", "LINHAS_PERMITIDAS"))
        return recusa(U_ValidaEtiqueta::tr("\rOperação não permitida! \rA carcaça lida pertence a "
                                           "linha  \"%1\",  que não é permitida para esse "
                                           "produto.")
                          .arg(descricao_linha));
    // recusa is called inside the condition for its alert and, as it returns false, the negation
    // is true whenever it is reached. The profile then decides: especieRecusadaEncerra stops the
    // check, otherwise it goes on with erro already set.
    if (!permitido("ESPECIES_LIMITADAS", "ESPECIES_PERMITIDAS") &&
        !recusa(U_ValidaEtiqueta::tr("\rOperação não permitida! \rA carcaça lida é da "
                                     "espécie \"%1\" que não é permitida para esse produto.")
                    .arg(descricao_especie)))
        return !perfil_.etiqueta.especieRecusadaEncerra;
    return true;
}

// Returns the query bound but not opened; the caller opens it.
std::unique_ptr<TQuery> TEstacao::consultaRegistroDaEtiqueta(qint64 idRegistroAbate,
                                                             int banda) const {
    const double produto = SequencialProduto(tela_.TextoProduto().trimmed());
    auto r = std::make_unique<TQuery>(kDataBase, kSqlRegistroDaEtiqueta);
    r->bind(QStringLiteral("id_registro_abate"), FieldType::Integer, idRegistroAbate)
        .bind(QStringLiteral("banda"), FieldType::Integer, banda)
        .bind(QStringLiteral("sequencial_produto"), FieldType::Float, produto);
    return r;
}

// The piece's flag column on the slaughter record is set: read elsewhere.
bool TEstacao::jaLida(const QString& campo) {
    if (!dadosEtiqueta_.PecaMarcadaNoRegistro(leituraAtual_.idRegistroAbate, campo)) return false;
    recusaCodigo(U_ValidaEtiqueta::tr("Esta Etiqueta já foi lida!"), true);
    return true;
}

bool TEstacao::abatidaHaMuito() {
    if (leituraAtual_.dataAbate.isNull()) return false;
    const qint64 dias = leituraAtual_.dataAbate.toDate().daysTo(diaDoRegistro_);
    const QVariant limite = contexto_.Linha(QStringLiteral("DIAS_LIMITE_DATA_ABATE"));
    // The limit itself is still allowed: with 10, a carcass of 10 days passes and one of 11 is
    // refused. A null parameter counts as 0, so a carcass from the day before is refused, and the
    // message shows a blank limit.
    if (dias <= limite.toLongLong()) return false;
    tela_.ExibeMensagemPadrao(
        U_ValidaEtiqueta::tr("Essa carcaça foi abatida a (%1) dias! Não é permitido quartear "
                             "carcaças com mais de (%2 ) dias de abate!")
            .arg(dias)
            .arg(limite.isNull() ? QString() : limite.toString()),
        18, false);
    tela_.DefineTextoProduto({});
    tela_.DefineTextoID({});
    erro_codigo_barras = true;
    // Scale readings are ignored while Pesando is false; carcacaEMotivos turns it on again when a
    // later label gets through with the weighing open.
    estado_.Pesando = false;
    estado_.erro = true;
    return true;
}

// A child product of the product's composition was read from this side already.
bool TEstacao::composicaoLida() {
    bool lida = false;
    // Fetched before the loop because a hit in jaLida empties the product field the list is built
    // from. Below, the label's 15th character followed by the reference names the flag column: "T"
    // and "05" give "T05".
    const QStringList referencias =
        dadosEtiqueta_.ReferenciasDaComposicao(tela_.TextoProduto().trimmed(), CodBarra.mid(15, 1));
    for (const QString& referencia : referencias) {
        if (jaLida(CodBarra.mid(14, 1) + referencia)) {
            lida = true;
            // Without jaLidaEncerra the loop goes on, and each child already read raises its own
            // alert.
            if (perfil_.etiqueta.jaLidaEncerra) break;
        }
    }
    return lida;
}

void TEstacao::recusaCodigo(const QString& texto, bool limpaProduto) {
    tela_.ExibeAlerta(texto, 28);
    if (limpaProduto) tela_.DefineTextoProduto({});
    tela_.DefineTextoID({});
    erro_codigo_barras = true;
    estado_.erro = true;
}

std::unique_ptr<TQuery> TEstacao::consultaCarcaca(qint64 idRegistroAbate) {
    auto q = std::make_unique<TQuery>(kDataBase, kSqlCarcacaAnomalias);
    q->bind(QStringLiteral("id_registro_abate"), FieldType::Integer, idRegistroAbate);
    return q;
}

void TEstacao::carcacaEMotivos() {
    const auto consulta = consultaCarcaca(leituraAtual_.idRegistroAbate);
    TQuery& q = *consulta;
    q.open();
    if (q.isEmpty()) {
        leituraAtual_.historicoEstoque = QStringLiteral("( X )");
        tela_.ExibeAlerta(U_ValidaEtiqueta::tr("Não foi encontrada a pesagem da carcaça para esta "
                                               "etiqueta lida!"),
                          18);
        tela_.DefineTextoID({});
        erro_codigo_barras = true;
        estado_.erro = true;
        return;
    }
    // recusaMotivos returns nothing: a refusal shows in estado_.erro, and the steps below run
    // either way.
    recusaMotivos(q);
    if (dadosEtiqueta_.PecaJaPesada(leituraAtual_.idRegistroAbate, leituraAtual_.tipoPeca,
                                    leituraAtual_.banda)) {
        recusaCodigo(U_ValidaEtiqueta::tr("Esta Etiqueta já foi lida!"), true);
        return;
    }
    // recusaMotivos may have left the cursor on a later row or past the end. The carcass columns
    // repeat on each row, so the first one serves.
    q.first();
    leituraAtual_.idCarcacaPesagem =
        static_cast<int32_t>(q.field(QStringLiteral("ID_CARCACA_PESAGEM")).asInteger());
    leituraAtual_.sexoCarcaca = q.field(QStringLiteral("SEXO")).asString();
    leituraAtual_.dataAbate = q.field(QStringLiteral("DATA_ABATE")).value();
    leituraAtual_.etiquetaLida = true;
    if (pesagemAberta_) estado_.Pesando = true;
}

// The carcass's disqualification reasons against those the product accepts.
void TEstacao::recusaMotivos(TQuery& anomalias) {
    // Rule 0 demands that the product's parameter accept every reason found; the other branch is
    // content with one accepted reason. With reasons A and B and a product accepting only B, rule
    // 0 refuses on A, while rule 1 passes on reaching B. Rule 0 checks nothing for a product
    // without reasons in the parameter, and rules other than 0 and 1 count only with
    // motivosPorQualquerRegra.
    const int regra = contexto_.Parametro(QStringLiteral("UTILIZA_BLOQ_MOT_DESCLAS_QUART")).toInt();
    const auto recusa = [&](const QString& texto, int tamanho) {
        tela_.ExibeMensagemPadrao(texto, tamanho, true);
        tela_.DefineTextoID({});
        erro_codigo_barras = true;
        estado_.erro = true;
    };
    if (regra == 0 && produto_.TemMotivosDoParametro()) {
        for (anomalias.first(); !anomalias.eof(); anomalias.next()) {
            const QString motivo =
                anomalias.field(QStringLiteral("MOTIVO_DESCLASSIFICACAO")).asString();
            if (motivo.isEmpty() || produto_.MotivoDoParametro(motivo)) continue;
            recusa(U_ValidaEtiqueta::tr("Operação não Permitida! Etiqueta lida Desclassificada com "
                                        "o Motivo %1, Motivo Desclassificação não permitido para "
                                        "este Produto, verifique os Parâmetros do Quarteio.")
                       .arg(motivo),
                   24);
            return;
        }
    } else if (regra == 1 || (regra != 0 && perfil_.etiqueta.motivosPorQualquerRegra)) {
        anomalias.first();
        // A carcass without anomalies has its single row with a null reason, so there is nothing
        // to refuse.
        if (anomalias.field(QStringLiteral("MOTIVO_DESCLASSIFICACAO")).isNull()) return;
        QStringList vistos;
        for (; !anomalias.eof(); anomalias.next()) {
            const QString motivo =
                anomalias.field(QStringLiteral("MOTIVO_DESCLASSIFICACAO")).asString();
            vistos << motivo;
            if (produto_.MotivoDesclassificacao(motivo)) return;
        }
        recusa(U_ValidaEtiqueta::tr("Operação não Permitida! Etiqueta lida Desclassificada com o "
                                    "Motivo: %1. Verifique o Cadastro de Motivo Desclassificação")
                   .arg(vistos.join(QStringLiteral(", "))),
               16);
    }
}
