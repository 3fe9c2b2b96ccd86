/*
 * Loads a line's chilling shrink figures for a span of days, shows them in three grids and a bar
 * chart, and prints the same content. Carrega reads everything into relatorio_ once; the screen
 * and Imprime both work from that copy, so the paper matches what was loaded. The builder
 * functions turn each part of the report into a Secao, plain titles and text rows, which Preenche
 * puts in a grid and Imprime lays out on the page. The chart is drawn by one static method for
 * both outputs.
 */
#include "screens/estacao/U_RelatorioQuebra.h"

#include "core/U_Formatos.h"
#include "screens/FolhaRelatorio.h"
#include "screens/Guarda.h"
#include "ui_U_RelatorioQuebra.h"

#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The number of columns comes from titulos alone, on screen and on paper. A row with fewer cells
// shows blanks at the end and extra cells are dropped, so cells must be added in the same place as
// their title.
struct Secao {
    QStringList titulos;
    std::vector<QStringList> linhas;
};

QString Kg(double v) {
    return FormataNumero(v, 3, true);
}
QString Pct(double v) {
    return FormataNumero(v, 2, false);
}
// Every code other than 1 and 2 takes the default name, 0 included.
QString Peca(int tipo) {
    switch (tipo) {
        case 1:
            return TF_RelatorioQuebra::tr("Traseiro");
        case 2:
            return TF_RelatorioQuebra::tr("Ponta de Agulha");
        default:
            return TF_RelatorioQuebra::tr("Dianteiro");
    }
}

// One row per entry of resumo; the ten cells follow the order of the ten titles.
Secao Resumo(const TRelatorioQuebra& r) {
    Secao s{
        .titulos = {TF_RelatorioQuebra::tr("Dia"), TF_RelatorioQuebra::tr("Carcaças"),
                    TF_RelatorioQuebra::tr("Carcaças completas"), TF_RelatorioQuebra::tr("Bandas"),
                    TF_RelatorioQuebra::tr("Bandas completas"),
                    TF_RelatorioQuebra::tr("Bandas incompletas"),
                    TF_RelatorioQuebra::tr("Peso quente"), TF_RelatorioQuebra::tr("Peso peças"),
                    TF_RelatorioQuebra::tr("Quebra média %"), TF_RelatorioQuebra::tr("Desvio %")},
        .linhas = {}};
    for (const TResumoQuebra& d : r.resumo)
        s.linhas.push_back({DataParaTexto(d.dia), QString::number(d.carcacas),
                            QString::number(d.carcacasCompletas), QString::number(d.bandas),
                            QString::number(d.bandasCompletas),
                            QString::number(d.bandasIncompletas), Kg(d.pesoQuente), Kg(d.pesoPecas),
                            Pct(d.quebraMedia), Pct(d.quebraDesvio)});
    return s;
}

// The list may also hold pieces inside their range: only those with fora set get the " *" after
// the percentage. The last column joins the lowest and highest expected percentages.
Secao ForaDaFaixa(const TRelatorioQuebra& r) {
    Secao s{.titulos = {TF_RelatorioQuebra::tr("Dia"), TF_RelatorioQuebra::tr("Seq. Abate"),
                        TF_RelatorioQuebra::tr("Registro"), TF_RelatorioQuebra::tr("Banda"),
                        TF_RelatorioQuebra::tr("Peso quente"), TF_RelatorioQuebra::tr("Peça"),
                        TF_RelatorioQuebra::tr("Peso"), TF_RelatorioQuebra::tr("% do peso quente"),
                        TF_RelatorioQuebra::tr("Faixa esperada %")},
            .linhas = {}};
    for (const TPecaForaDaFaixa& p : r.foraDaFaixa)
        s.linhas.push_back({DataParaTexto(p.dia), QString::number(p.sequenciaAbate),
                            QString::number(p.idRegistroAbate), QString::number(p.banda),
                            Kg(p.pesoQuente), Peca(p.tipoPeca), Kg(p.peso),
                            Pct(p.percentual) + (p.fora ? QStringLiteral(" *") : QString()),
                            Pct(p.minimo) + QStringLiteral(" - ") + Pct(p.maximo)});
    return s;
}

Secao Incompletas(const TRelatorioQuebra& r) {
    Secao s{.titulos = {TF_RelatorioQuebra::tr("Dia"), TF_RelatorioQuebra::tr("Seq. Abate"),
                        TF_RelatorioQuebra::tr("Registro"), TF_RelatorioQuebra::tr("Data Abate"),
                        TF_RelatorioQuebra::tr("Banda"), TF_RelatorioQuebra::tr("Peso quente"),
                        TF_RelatorioQuebra::tr("Peças pesadas"),
                        TF_RelatorioQuebra::tr("Peças faltando")},
            .linhas = {}};
    // Turns a comma-separated list of piece codes into names: "1,2" becomes "Traseiro, Ponta de
    // Agulha". Empty parts are skipped, so an empty list gives an empty cell.
    const auto nomes = [](const QString& tipos) {
        QStringList n;
        for (const QString& t : tipos.split(u',', Qt::SkipEmptyParts)) n << Peca(t.toInt());
        return n.join(QStringLiteral(", "));
    };
    for (const TBandaIncompleta& b : r.incompletas)
        s.linhas.push_back({DataParaTexto(b.dia), QString::number(b.sequenciaAbate),
                            QString::number(b.idRegistroAbate), DataParaTexto(b.dataAbate),
                            QString::number(b.banda), Kg(b.pesoQuente), nomes(b.pesadas),
                            nomes(b.faltam)});
    return s;
}

// Can be called again on a filled grid: clear drops the old items and titles before the new size
// is set.
void Preenche(QTableWidget* grade, const Secao& s) {
    grade->clear();
    grade->setColumnCount(static_cast<int>(s.titulos.size()));
    grade->setHorizontalHeaderLabels(s.titulos);
    grade->setRowCount(static_cast<int>(s.linhas.size()));
    for (int l = 0; l < grade->rowCount(); ++l)
        for (int c = 0; c < grade->columnCount(); ++c) {
            // value(c) gives an empty string past the end of a short row, where an index would be
            // out of bounds. The grid takes ownership of the item in setItem.
            auto* item = new QTableWidgetItem(s.linhas[static_cast<size_t>(l)].value(c));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            grade->setItem(l, c, item);
        }
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every title readable; the last column takes what is left.
    grade->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grade->horizontalHeader()->setStretchLastSection(true);
}

}  // namespace

// The list is taken by value and moved in, so the widget keeps its own copy. update only schedules
// the repaint, which then reads horas_.
void TGraficoQuebra::Define(std::vector<TQuebraHora> horas) {
    horas_ = std::move(horas);
    update();
}

void TGraficoQuebra::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    Desenha(p, rect().adjusted(4, 4, -4, -4), horas_);
}

// Uses nothing but its arguments, so the printed page can call it without a widget. Bar heights
// are in proportion to the largest and smallest mean, and text sizes come from the painter's
// current font, which the caller must set first.
void TGraficoQuebra::Desenha(QPainter& p, const QRect& area,
                             const std::vector<TQuebraHora>& horas) {
    p.drawRect(area);
    if (horas.empty()) return;
    // Shrink may be negative (pieces above the hot weight): the axis sits at zero.
    double maior = 0.5;
    // Starting from 0.5 and 0 keeps the difference at 0.5 or more, so the scale never divides by
    // zero, even when every mean is 0. It also keeps zero inside the drawn range.
    double menor = 0;
    for (const TQuebraHora& h : horas) {
        maior = std::max(maior, h.quebraMedia);
        menor = std::min(menor, h.quebraMedia);
    }
    const int legenda = p.fontMetrics().height();
    // One text line is kept free above the bars for the percentages and one below for the day and
    // hour.
    const QRect barras = area.adjusted(2, legenda + 2, -2, -legenda - 2);
    const double escala = barras.height() / (maior - menor);
    // With 100 units of height and means from -0.5 to 2, the scale is 40 and the axis lies 80
    // below the top: the 2 rises 80 and the -0.5 drops 20. Without negative means the axis is at
    // the bottom.
    const int zero = barras.top() + static_cast<int>(maior * escala);
    p.drawLine(barras.left(), zero, barras.right(), zero);
    // Whole units per hour; the remainder stays empty at the right. A width of 100 with 8 hours
    // gives 12 each and leaves 4.
    const int largura = barras.width() / static_cast<int>(horas.size());
    for (size_t i = 0; i < horas.size(); ++i) {
        const TQuebraHora& h = horas[i];
        const int x = barras.left() + static_cast<int>(i) * largura;
        const int altura = static_cast<int>(std::lround(h.quebraMedia * escala));
        // Two thirds of the slot, with a sixth free on each side: a slot of 60 has a bar of 40
        // starting at 10. A negative height starts at the axis and goes down.
        const QRect barra = QRect(x + largura / 6, altura >= 0 ? zero - altura : zero,
                                  largura * 2 / 3, std::abs(altura))
                                .normalized();
        p.fillRect(barra, h.quebraMedia >= 0 ? QColor(70, 110, 170) : QColor(190, 60, 50));
        p.drawText(QRect(x, area.top(), largura, legenda), Qt::AlignCenter, Pct(h.quebraMedia));
        // The hour is padded to two digits, so 7 shows as "07h" after the day and month.
        p.drawText(QRect(x, area.bottom() - legenda, largura, legenda), Qt::AlignCenter,
                   h.dia.toString(QStringLiteral("dd/MM")) + u' ' +
                       QStringLiteral("%1h").arg(h.hora, 2, 10, QLatin1Char('0')));
    }
}

TF_RelatorioQuebra::TF_RelatorioQuebra(int idLinhaProducao, const QString& descricaoLinha,
                                       const QDate& inicio, const QDate& fim, QWidget* parent)
    : TF_Single_Form5(parent),
      idLinha_(idLinhaProducao),
      descricaoLinha_(descricaoLinha),
      inicio_(inicio),
      fim_(fim),
      ui_(std::make_unique<Ui::TF_RelatorioQuebra>()) {
    ui_->setupUi(Conteudo());
    setWindowTitle(tr("Quebra de Resfriamento"));
    AdicionaDivisor();
    B_Imprime =
        AdicionaBotao(QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprimir o relatório"));
    Conecta(B_Imprime, &QToolButton::clicked, this, &TF_RelatorioQuebra::B_ImprimeClick);
    resize(1000, 720);
    // Comes last because Carrega writes to the grids, the label and the chart that setupUi has
    // made.
    Guarda([this] { Carrega(); });
}

// Defined here, where the generated Ui class is complete; unique_ptr needs that to delete it.
TF_RelatorioQuebra::~TF_RelatorioQuebra() = default;

QTableWidget* TF_RelatorioQuebra::grdResumo() const {
    return ui_->grdResumo;
}
QTableWidget* TF_RelatorioQuebra::grdForaDaFaixa() const {
    return ui_->grdForaDaFaixa;
}
QTableWidget* TF_RelatorioQuebra::grdIncompletas() const {
    return ui_->grdIncompletas;
}
TGraficoQuebra* TF_RelatorioQuebra::grfHora() const {
    return ui_->grfHora;
}

// The widgets change only after the read has returned, so a read that throws leaves the former
// report in place.
void TF_RelatorioQuebra::Carrega() {
    relatorio_ = LeRelatorioQuebra(idLinha_, inicio_, fim_);
    ui_->lblCabecalho->setText(tr("Linha:") + u' ' + descricaoLinha_ + QStringLiteral("    ") +
                               tr("Período:") + u' ' + DataParaTexto(inicio_) + tr(" a ") +
                               DataParaTexto(fim_));
    Preenche(ui_->grdResumo, Resumo(relatorio_));
    Preenche(ui_->grdForaDaFaixa, ForaDaFaixa(relatorio_));
    Preenche(ui_->grdIncompletas, Incompletas(relatorio_));
    ui_->grfHora->Define(relatorio_.porHora);
}

// Prints straight to the default printer, with no dialog in between.
void TF_RelatorioQuebra::B_ImprimeClick() {
    QPrinter impressora(QPrinter::HighResolution);
    Imprime(impressora);
}

// The caller chooses the printer. Nothing is read again: the rows are built anew from relatorio_.
void TF_RelatorioQuebra::Imprime(QPrinter& impressora) {
    TFolhaRelatorio folha(
        impressora, QPageLayout::Landscape, tr("Quebra de Resfriamento"),
        {tr("Linha:") + u' ' + descricaoLinha_,
         tr("Período:") + u' ' + DataParaTexto(inicio_) + tr(" a ") + DataParaTexto(fim_)});
    QPainter& p = folha.p();
    const QRect& pagina = folha.pagina();
    const int linha = folha.linha();
    const int largura = folha.largura();
    // A reference, so each advance of y below also moves the sheet's own position, which Cabe
    // works with.
    int& y = folha.y;

    // Prints one titled table at the current position and leaves a blank line after it.
    auto secao = [&](const QString& nome, const Secao& s) {
        const int colunas = static_cast<int>(s.titulos.size());
        // Equal columns across the page: a width of 1000 with 10 columns gives 100 each, of which
        // 92 hold text. The max avoids dividing by zero when there are no titles.
        const int col = largura / std::max(1, colunas);
        auto celulas = [&](const QStringList& textos) {
            for (int c = 0; c < colunas; ++c)
                p.drawText(QRect(pagina.left() + c * col + 4, y, col - 8, linha),
                           Qt::AlignLeft | Qt::AlignVCenter, textos.value(c));
            y += linha;
        };
        // Ends with the normal font set, so the rows after a repeated title line are not bold.
        auto titulos = [&] {
            p.setFont(folha.negrito);
            p.drawLine(pagina.left(), y, pagina.right(), y);
            y += 2;
            celulas(s.titulos);
            p.drawLine(pagina.left(), y, pagina.right(), y);
            y += 4;
            p.setFont(folha.normal);
        };
        // Asks for room for the name, the title row with its rules and the first data row
        // together, so that a heading is not left alone at the foot of a page.
        folha.Cabe(4 * linha);
        p.setFont(folha.negrito);
        p.drawText(QRect(pagina.left(), y, largura, linha), Qt::AlignLeft, nome);
        y += linha;
        titulos();
        for (const QStringList& l : s.linhas) {
            // When Cabe returns true the titles are drawn again before the row, so each page of a
            // long table has its headings.
            if (folha.Cabe(linha)) titulos();
            celulas(l);
        }
        y += linha;
    };

    folha.Inicia();
    secao(tr("Resumo do dia"), Resumo(relatorio_));
    const int alturaGrafico = 10 * linha;
    // The heading, the ten lines of chart and the blank line after it make twelve lines, asked for
    // at once because the chart cannot be split between pages.
    folha.Cabe(alturaGrafico + 2 * linha);
    p.setFont(folha.negrito);
    p.drawText(QRect(pagina.left(), y, largura, linha), Qt::AlignLeft, tr("Quebra por hora"));
    y += linha;
    // The chart measures its legends with the painter's font, so the bold of the heading has to be
    // undone first.
    p.setFont(folha.normal);
    TGraficoQuebra::Desenha(p, QRect(pagina.left(), y, largura, alturaGrafico), relatorio_.porHora);
    y += alturaGrafico + linha;
    secao(tr("Bandas fora da faixa esperada"), ForaDaFaixa(relatorio_));
    secao(tr("Bandas incompletas"), Incompletas(relatorio_));
    folha.Termina();
}
