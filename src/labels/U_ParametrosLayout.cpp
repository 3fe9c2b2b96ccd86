#include "labels/U_ParametrosLayout.h"

#include "core/U_Funcoes.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/U_GeraEtiquetaProducao.h"

namespace {

using L = TLeituraJob;

bool campos(const L& l) {
    return l.tipo == TTipoLayout::Campos;
}

// The company of the job's production line, else (line 0) the job's own; field layouts also fall
// back to the job's company when the line gives none.
QVariant empresaDaLinha(const L& l) {
    const TEtiqueta& e = l.etiqueta;
    if (e.idLinhaProducao == 0) return e.codigoEmpresa;
    const QVariant daLinha =
        BuscaValor(QStringLiteral("VORTA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                   QStringLiteral("ID_LINHA_PRODUCAO"), e.idLinhaProducao, {}, l.banco);
    if (campos(l) && VarianteParaTexto(daLinha).isEmpty()) return e.codigoEmpresa;
    return daLinha;
}

QVariant maquina(const L& l) {
    const QVariant valor = BuscaValor(
        QStringLiteral("VORTA_PCP.PARAMETRO_BALANCA"), QStringLiteral("ID_PARAMETRO_BALANCA"),
        QStringLiteral("upper(ESTACAO)"), NomeEstacao().toUpper(), {}, l.banco);
    return campos(l) && !valor.isNull() ? QVariant(VarianteParaTexto(valor)) : valor;
}

QVariant emTexto(const QVariant& valor) {
    return valor.isNull() ? QVariant() : QVariant(VarianteParaTexto(valor));
}

constexpr FieldType kNumero = FieldType::Float;
constexpr FieldType kTexto = FieldType::Text;
constexpr FieldType kData = FieldType::DateTime;

// clang-format off
const TParametroLayout kParametros[] = {
    {"ID_LOTE_ENTRADA", kNumero, kAmbosLayouts, [](const L& l) { return l.etiqueta.idLoteEntrada; }},
    {"NUMERO_CAIXA", kTexto, kAmbosLayouts, [](const L& l) { return QVariant(l.etiqueta.numeroCaixa); }},
    {"ID_IDIOMA", kNumero, kAmbosLayouts, [](const L& l) { return l.etiqueta.idIdioma; }},
    {"MAQUINA", kTexto, kAmbosLayouts, maquina},
    {"DATA_IMPRESSA", kData, kAmbosLayouts, [](const L& l) { return QVariant(l.etiqueta.dataImpressa); }},
    {"DATA_PRODUCAO", kData, kAmbosLayouts, [](const L& l) { return QVariant(l.etiqueta.dataProducao); }},
    {"DATA", kData, kSoModelo, [](const L& l) { return QVariant(l.etiqueta.dataProducao); }},
    {"PESO", kNumero, kAmbosLayouts, [](const L& l) { return QVariant(l.etiqueta.pesoLiquido); }},
    {"NUMERO_LOTE", kNumero, kAmbosLayouts, [](const L& l) { return QVariant(l.etiqueta.numeroLote); }},
    // Field layouts take the date alone.
    {"DATA_VALIDADE", kData, kAmbosLayouts, [](const L& l) {
        const QDateTime& d = l.etiqueta.dataValidade;
        return QVariant(campos(l) ? QDateTime(d.date(), QTime(0, 0)) : d);
    }},
    {"QUANTIDADE", kNumero, kAmbosLayouts, [](const L& l) { return QVariant(l.etiqueta.qtdPC); }},
    {"CODIGO_PRODUTO", kTexto, kAmbosLayouts, [](const L& l) { return QVariant(l.etiqueta.codigoProduto); }},
    {"TARA_CAIXA", kNumero, kAmbosLayouts, [](const L& l) { return QVariant(l.etiqueta.taraCaixa); }},
    {"TARA_EMBALAGEM", kNumero, kAmbosLayouts, [](const L& l) { return QVariant(l.etiqueta.taraEmbalagem); }},
    {"PESO_BRUTO", kNumero, kAmbosLayouts, [](const L& l) { return QVariant(l.etiqueta.pesoBruto); }},
    {"PESO_LIQUIDO", kNumero, kAmbosLayouts, [](const L& l) { return QVariant(l.etiqueta.pesoLiquido); }},
    {"SEQUENCIAL_PRODUTO", kNumero, kAmbosLayouts, [](const L& l) { return QVariant(l.etiqueta.sequencialProduto); }},
    {"CODIGO_EMPRESA", kNumero, kAmbosLayouts, empresaDaLinha},
    {"EMPRESA", kNumero, kAmbosLayouts, empresaDaLinha},
    {"CLIENTE", kNumero, kAmbosLayouts, [](const L& l) { return l.etiqueta.codigoCliente; }},
    {"CODIGO_FABRICA", kTexto, kAmbosLayouts, [](const L& l) { return QVariant(l.etiqueta.codigoFabricaCodBar); }},
    {"PRODUTO_SIMILAR", kTexto, kAmbosLayouts, [](const L& l) { return emTexto(l.etiqueta.codigoProdutoSimilar); }},
    {"SEQUENCIAL_PRODUTO_SIMILAR", kNumero, kAmbosLayouts, [](const L& l) { return l.etiqueta.sequencialProdutoSimilar; }},
    {"ID_CARCACA_PESAGEM", kNumero, kAmbosLayouts, [](const L& l) { return l.etiqueta.idCarcacaPesagem; }},
    {"CRACHA", kTexto, kAmbosLayouts, [](const L& l) { return QVariant(l.etiqueta.cracha); }},
    {"DATA_ABATE", kData, kAmbosLayouts, [](const L& l) { return l.etiqueta.dataAbate; }},
    {"EMPRESA_CONECTADA", kNumero, kAmbosLayouts, [](const L& l) { return EmpresaAtual(l.banco); }},
    {"ID_PALLET", kNumero, kAmbosLayouts, [](const L& l) { return l.etiqueta.idPallet; }},
    {"ID_GANCHEIRA", kNumero, kAmbosLayouts, [](const L& l) { return l.etiqueta.idGancheira; }},
    {"BANDA", FieldType::Integer, kAmbosLayouts, [](const L& l) { return QVariant(l.etiqueta.banda); }},
    {"RASTREABILIDADE", kTexto, kSoModelo, [](const L& l) { return QVariant(l.etiqueta.rastreabilidade); }},
    {"ID_TABELA_PCP", kNumero, kSoModelo, [](const L& l) { return l.etiqueta.idTabelaPcp; }},
    {"ID_ITEM_TABELA_PCP", kNumero, kSoModelo, [](const L& l) { return l.etiqueta.idItemTabelaPcp; }},
};
// clang-format on

}  // namespace

std::span<const TParametroLayout> ParametrosLayout() {
    return kParametros;
}

std::unique_ptr<TParametrosEtiquetaList> ParametrosDoJob(const TEtiqueta& etiqueta,
                                                         const QStringList& declarados,
                                                         TTipoLayout tipo, const QString& banco) {
    const unsigned caminho = 1u << static_cast<unsigned>(tipo);
    const TLeituraJob leitura{etiqueta, banco, tipo};
    auto lista = std::make_unique<TParametrosEtiquetaList>();
    for (const TParametroLayout& p : kParametros) {
        const QString nome = QString::fromLatin1(p.nome);
        if (!(p.caminhos & caminho) || !declarados.contains(nome, Qt::CaseInsensitive)) continue;
        lista->Add(new TParametrosEtiqueta{nome, p.valor(leitura), p.tipo});
    }
    return lista;
}
