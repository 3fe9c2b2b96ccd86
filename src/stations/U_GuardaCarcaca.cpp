/*
 * Judges a piece's weight against the hot weight of its side of the carcass. ConsultaBanda builds
 * the statement, LeBanda runs it and fills a TVerificacaoCarcaca, and Decide adds the new piece
 * and sets the decision and message; Verifica chains them when the guard is on. The steps are
 * static, so a side can be read before its piece is weighed and without a guard object. The sum of
 * the pieces changes meaning on the way: LeBanda leaves the stored pieces in it, Decide adds the
 * one on the scale.
 */
#include "stations/U_GuardaCarcaca.h"

#include "core/Query.h"
#include "core/U_Formatos.h"

#include <QCoreApplication>

namespace {

struct U_GuardaCarcaca {
    Q_DECLARE_TR_FUNCTIONS(U_GuardaCarcaca)
};

// The inner limit stops at the first row, so the count is 0 or 1, and a count returns a row even
// for a company without ranges.
const QString kSqlGuardaAtiva = QStringLiteral(
    "select count(*) n from (select 1 from vorta_pcp.parametro_faixa_peca_carcaca "
    "                         where codigo_empresa = :codigo_empresa limit 1) f");

// One row per stored piece of the side (at most three: one active weighing per piece), or one
// row without a piece. The range is the record's species and the piece type's.
const QString kSqlGuarda = QStringLiteral(
    "select case :banda when 1 then cp.peso1 when 2 then cp.peso2 end peso_quente, "
    "       f.percentual_minimo, f.percentual_maximo, "
    "       coalesce(pa.tolerancia_peso_quente_banda, 0) tolerancia, q.tipo_peca, q.peso "
    "  from vorta_pec.registro_abate r "
    "  join vorta_pec.carcaca_pesagem cp on cp.id_carcaca_pesagem = r.id_carcaca_pesagem "
    "  left join vorta_pcp.parametro_faixa_peca_carcaca f "
    "         on f.codigo_empresa = :codigo_empresa and f.id_especie_gado = r.id_especie "
    "        and f.tipo_peca = :tipo_peca "
    "  left join vorta_pcp.parametros pa on pa.codigo_empresa = :codigo_empresa "
    "  left join vorta_pcp.quarteio q "
    "         on q.id_registro_abate = r.id_registro_abate and q.banda = :banda "
    "        and q.data_estorno is null "
    " where r.id_registro_abate = :id_registro_abate "
    " order by q.tipo_peca");

const QString kSqlPodeLiberar = QStringLiteral(
    "select count(*) n from vorta_pcp.parametro_usuario_estorno "
    " where codigo_empresa = :codigo_empresa and upper(usuario) = upper(trim(:usuario)) "
    "   and permite_liberar_fora_faixa = 1");

QString Kg(double valor) {
    return FormataNumero(valor, 3, false);
}
QString Percentual(double valor) {
    return FormataNumero(valor, 1, false);
}

}  // namespace

// The answer is kept for the object's life: ranges added later count once a new guard is built.
TGuardaCarcaca::TGuardaCarcaca(int codigoEmpresa) : codigoEmpresa_(codigoEmpresa) {
    TQuery q(kDataBase, kSqlGuardaAtiva);
    q.bind(QStringLiteral("codigo_empresa"), FieldType::Integer, codigoEmpresa);
    q.open();
    ativa_ = q.field(0).asInteger() > 0;
}

// An empty result tells a piece that is not stored from one stored with weight zero.
std::optional<double> TVerificacaoCarcaca::PesoPeca(int tipoPeca) const {
    for (const TPecaBanda& p : pecas)
        if (p.tipoPeca == tipoPeca) return p.peso;
    return std::nullopt;
}

TVerificacaoCarcaca TGuardaCarcaca::Verifica(qint64 idRegistroAbate, int banda, int tipoPeca,
                                             double peso) const {
    // The default result passes with a zero hot weight, which a caller can test to see that
    // nothing was read.
    if (!ativa_) return {};
    TVerificacaoCarcaca v = LeBanda(codigoEmpresa_, idRegistroAbate, banda, tipoPeca);
    Decide(v, peso);
    return v;
}

std::unique_ptr<TQuery> TGuardaCarcaca::ConsultaBanda(int codigoEmpresa, qint64 idRegistroAbate,
                                                      int banda, int tipoPeca) {
    // The statement picks peso1 or peso2 by side 1 or 2; another side would give a null hot
    // weight, so no query is built. The piece type is not checked: an unknown one merely finds no
    // range.
    if (idRegistroAbate <= 0 || (banda != 1 && banda != 2)) return nullptr;
    auto q = std::make_unique<TQuery>(kDataBase, kSqlGuarda);
    q->bind(QStringLiteral("id_registro_abate"), FieldType::Integer, idRegistroAbate)
        .bind(QStringLiteral("banda"), FieldType::Integer, banda)
        .bind(QStringLiteral("tipo_peca"), FieldType::Integer, tipoPeca)
        .bind(QStringLiteral("codigo_empresa"), FieldType::Integer, codigoEmpresa);
    return q;
}

TVerificacaoCarcaca TGuardaCarcaca::LeBanda(int codigoEmpresa, qint64 idRegistroAbate, int banda,
                                            int tipoPeca) {
    TVerificacaoCarcaca v;
    const auto consulta = ConsultaBanda(codigoEmpresa, idRegistroAbate, banda, tipoPeca);
    if (!consulta) return v;
    TQuery& q = *consulta;
    q.open();
    // No row means the record or its carcass weighing was not found; the left joins cannot remove
    // the row.
    if (q.isEmpty() || q.field(QStringLiteral("peso_quente")).isNull()) return v;
    const double pesoQuente = q.field(QStringLiteral("peso_quente")).asFloat();
    if (pesoQuente <= 0) return v;

    v.pesoQuente = pesoQuente;
    // Both limits are needed: with either one null, Decide skips the range test.
    v.temFaixa = !q.field(QStringLiteral("percentual_minimo")).isNull() &&
                 !q.field(QStringLiteral("percentual_maximo")).isNull();
    v.minimo = q.field(QStringLiteral("percentual_minimo")).asFloat();
    v.maximo = q.field(QStringLiteral("percentual_maximo")).asFloat();
    v.tolerancia = q.field(QStringLiteral("tolerancia")).asFloat();
    // Hot weight, range and tolerance repeat on each row, so they were taken from the first; the
    // loop starts on that same row.
    for (; !q.eof(); q.next()) {
        // A side without stored pieces still returns one row, with a null type from the left join;
        // it must not count as a piece.
        if (q.field(QStringLiteral("tipo_peca")).isNull()) continue;
        const TPecaBanda p{
            .tipoPeca = static_cast<int>(q.field(QStringLiteral("tipo_peca")).asInteger()),
            .peso = q.field(QStringLiteral("peso")).asFloat()};
        v.pecas.push_back(p);
        v.somaPecas += p.peso;
    }
    return v;
}

// Call it once per side read, since it adds the piece to somaPecas and a second call would count
// it twice. With a hot weight of 100 kg, 60 kg stored and 2% tolerance, a 43 kg piece makes 103,
// above 102, and is refused; a 40 kg piece makes 100 and goes on to the range test as 40%.
void TGuardaCarcaca::Decide(TVerificacaoCarcaca& v, double peso) {
    v.decisao = TDecisaoCarcaca::Passa;
    v.mensagem.clear();
    // Without a hot weight there is nothing to compare with, and the division below would be by
    // zero.
    if (v.pesoQuente <= 0) return;
    const double pesoQuente = v.pesoQuente;
    v.somaPecas += peso;
    v.percentual = peso * 100.0 / pesoQuente;

    // Cold pieces cannot outweigh the hot side: above it, beyond the scale's tolerance, the
    // label belongs to another carcass or a piece is counted twice.
    if (v.somaPecas > pesoQuente * (1.0 + v.tolerancia / 100.0)) {
        v.decisao = TDecisaoCarcaca::AcimaDoPesoQuente;
        v.mensagem = U_GuardaCarcaca::tr(
                         "Atenção! Com esta peça (%1 kg) as peças da banda somam %2 kg, "
                         "acima do peso quente da banda (%3 kg) mais a tolerância de %4%. "
                         "Etiqueta trocada ou peça já pesada!")
                         .arg(Kg(peso), Kg(v.somaPecas), Kg(pesoQuente), Percentual(v.tolerancia));
        // Leaving here keeps the stricter refusal for a piece that fails both tests.
        return;
    }
    // The limits themselves pass: with a range of 35 to 45, 45% is accepted and 46% is not.
    if (v.temFaixa && (v.percentual < v.minimo || v.percentual > v.maximo)) {
        v.decisao = TDecisaoCarcaca::ForaDaFaixa;
        v.mensagem = U_GuardaCarcaca::tr(
                         "Atenção! A peça pesa %1 kg, %2% do peso quente da "
                         "banda (%3 kg), fora da faixa esperada de %4% a %5%. "
                         "Verifique se a etiqueta é desta carcaça!")
                         .arg(Kg(peso), Percentual(v.percentual), Kg(pesoQuente),
                              Percentual(v.minimo), Percentual(v.maximo));
    }
}

// A blank user is refused without a statement; otherwise the name is matched without regard to
// case.
bool TGuardaCarcaca::PodeLiberar(int codigoEmpresa, const QString& usuario) {
    if (usuario.trimmed().isEmpty()) return false;
    TQuery q(kDataBase, kSqlPodeLiberar);
    q.bind(QStringLiteral("codigo_empresa"), FieldType::Integer, codigoEmpresa)
        .bind(QStringLiteral("usuario"), FieldType::Text, usuario);
    q.open();
    return q.field(0).asInteger() > 0;
}
