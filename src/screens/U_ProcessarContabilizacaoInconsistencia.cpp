#include "screens/U_ProcessarContabilizacaoInconsistencia.h"

#include "core/U_Formatos.h"
#include "core/U_Funcoes.h"
#include "screens/FolhaRelatorio.h"
#include "screens/GradeRodape.h"
#include "screens/Guarda.h"
#include "screens/ModeloConsulta.h"
#include "ui_U_ProcessarContabilizacaoInconsistencia.h"

#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QToolButton>

namespace {

const QString kSqlInconsistencia = QStringLiteral(
    "select i.*, substr(i.descricao_erro, 1, 250) descricao "
    "from vorta_fis.inconsistencia_contabilizacao i order by i.data, i.especie");

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// Report columns: title, field, share of the width, alignment.
struct ColunaRelatorio {
    const char* titulo;
    const char* campo;
    double largura;
    Qt::Alignment alinhamento;
};
const ColunaRelatorio kColunasRelatorio[] = {
    {QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Empresa"), "CODIGO_EMPRESA",
     0.09, kDireita},
    {QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Data"), "DATA", 0.12,
     Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Chave"), "CHAVE", 0.10,
     kDireita},
    {QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Espécie"), "ESPECIE", 0.10,
     Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Documento"), "DOCUMENTO", 0.14,
     Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Descrição"), "DESCRICAO_ERRO",
     0.45, Qt::AlignLeft},
};

QString textoCampo(const TQuery& q, const QString& campo) {
    const TField f = q.field(campo);
    if (f.isNull()) return {};
    if (f.column().type == FieldType::DateTime) return DataParaTexto(f.asDateTime().date());
    if (f.column().type == FieldType::Float || f.column().type == FieldType::Integer)
        return QString::number(f.asFloat(), 'f', 0);
    return f.asString();
}

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent),
      Q_Inconsistencia(kDataBase, kSqlInconsistencia),
      ui_(std::make_unique<Ui::TF_ProcessarContabilizacaoInconsistencia>()) {
    ui_->setupUi(Conteudo());
    setWindowTitle(tr("Inconsistências Contábeis"));
    AdicionaDivisor();
    B_Imprime =
        AdicionaBotao(QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprimir o relatório"));
    modelo_ = new TModeloConsulta(
        {
            {QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), -1, false, false, kDireita},
            {QStringLiteral("DATA"), tr("Data"), -1, true},
            {QStringLiteral("CHAVE"), tr("Chave"), -1, false, false, kDireita},
            {QStringLiteral("ESPECIE"), tr("Espécie")},
            {QStringLiteral("DOCUMENTO"), tr("Documento")},
            {QStringLiteral("DESCRICAO"), tr("Descrição")},
        },
        this);
    ui_->cxGrid1->grade()->setModel(modelo_);
    ui_->cxGrid1->grade()->horizontalHeader()->setStretchLastSection(true);
    Conecta(B_Imprime, &QToolButton::clicked, this,
            &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);
    resize(900, 480);
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

TGradeRodape* TF_ProcessarContabilizacaoInconsistencia::cxGrid1() const {
    return ui_->cxGrid1;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    const QString dia = DataParaTexto(DataHoraServidor().date());
    sPeriodoContabil = dia + tr(" a ") + dia;
}

void TF_ProcessarContabilizacaoInconsistencia::Q_InconsistenciaReabre() {
    Q_Inconsistencia.close();
    Q_Inconsistencia.open();
    modelo_->Carrega(Q_Inconsistencia);
    ui_->cxGrid1->setRodape(0, tr("Total:") + FormataNumero(QuantidadeInconsistencias(), 0, true));
}

int TF_ProcessarContabilizacaoInconsistencia::QuantidadeInconsistencias() const {
    return Q_Inconsistencia.recordCount();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    QPrinter impressora(QPrinter::HighResolution);
    Imprime(impressora);
}

void TF_ProcessarContabilizacaoInconsistencia::Imprime(QPrinter& impressora) {
    // The column titles repeat under every page's header.
    std::function<void()> titulos;
    TFolhaRelatorio folha(
        impressora, QPageLayout::Portrait, tr("Relação Inconsistências Contabilização"),
        {tr("Empresa:") + u' ' + sEmpresaContabil, tr("Período:") + u' ' + sPeriodoContabil},
        [&] { titulos(); });
    QPainter& p = folha.p();
    const QRect& pagina = folha.pagina();
    const int linha = folha.linha();
    const int largura = folha.largura();
    int& y = folha.y;

    auto x = [&](int coluna) {
        double soma = 0;
        for (int i = 0; i < coluna; ++i) soma += kColunasRelatorio[i].largura;
        return pagina.left() + static_cast<int>(soma * largura);
    };
    auto celula = [&](int coluna, int topo, int altura, const QString& texto, int flags) {
        const QRect r(x(coluna) + 4, topo,
                      static_cast<int>(kColunasRelatorio[coluna].largura * largura) - 8, altura);
        p.drawText(r, flags, texto);
    };
    titulos = [&] {
        p.drawLine(pagina.left(), y, pagina.right(), y);
        p.setFont(folha.negrito);
        for (int c = 0; c < 6; ++c)
            celula(c, y + 2, linha,
                   QCoreApplication::translate("TF_ProcessarContabilizacaoInconsistencia",
                                               kColunasRelatorio[c].titulo),
                   static_cast<int>(kColunasRelatorio[c].alinhamento));
        y += linha + 4;
        p.drawLine(pagina.left(), y, pagina.right(), y);
        y += 4;
        p.setFont(folha.normal);
    };

    folha.Inicia();
    const int larguraDescricao = static_cast<int>(kColunasRelatorio[5].largura * largura) - 8;
    for (Q_Inconsistencia.first(); !Q_Inconsistencia.eof(); Q_Inconsistencia.next()) {
        // The description wraps in full; the row grows with it.
        const QString descricao = textoCampo(Q_Inconsistencia, QStringLiteral("DESCRICAO_ERRO"));
        const int altura = std::max(linha, p.fontMetrics()
                                               .boundingRect(QRect(0, 0, larguraDescricao, 100000),
                                                             Qt::TextWordWrap, descricao)
                                               .height());
        folha.Cabe(altura);
        for (int c = 0; c < 6; ++c) {
            const int flags = c == 5 ? Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap
                                     : static_cast<int>(kColunasRelatorio[c].alinhamento &
                                                        Qt::AlignHorizontal_Mask) |
                                           Qt::AlignTop;
            celula(c, y, altura,
                   c == 5 ? descricao
                          : textoCampo(Q_Inconsistencia,
                                       QString::fromLatin1(kColunasRelatorio[c].campo)),
                   flags);
        }
        y += altura + 2;
    }
    folha.Termina();
}
