/*
 * Prints a report page by page on A4, with a title, heading lines and a numbered footer. The
 * caller runs Inicia once, calls Cabe with the height of a block before drawing it at y, and ends
 * with Termina. The position y is shared: the caller moves it down as it draws, and a page break
 * sets it back below the heading.
 */
#include "screens/FolhaRelatorio.h"

#include "core/U_Formatos.h"

#include <QDate>
#include <QFontMetrics>
#include <QPrinter>

#include <stdexcept>
#include <utility>

TFolhaRelatorio::TFolhaRelatorio(QPrinter& impressora, QPageLayout::Orientation orientacao,
                                 QString nome, QStringList linhasCabecalho,
                                 std::function<void()> aoIniciarPagina)
    : normal(QStringLiteral("Sans Serif"), 8),
      titulo(QStringLiteral("Sans Serif"), 13, QFont::Bold),
      negrito(QStringLiteral("Sans Serif"), 8, QFont::Bold),
      impressora_(impressora),
      titulo_(std::move(nome)),
      linhasCabecalho_(std::move(linhasCabecalho)),
      aoIniciarPagina_(std::move(aoIniciarPagina)) {
    // The page setup has to precede begin(), because the measurements below are taken from the
    // resulting layout.
    impressora_.setPageSize(QPageSize(QPageSize::A4));
    impressora_.setPageOrientation(orientacao);
    impressora_.setDocName(titulo_);
    if (!p_.begin(&impressora_))
        throw std::runtime_error(tr("Não foi possível iniciar a impressão.").toStdString());
    // The painter's origin is the corner of the printable area, not of the sheet, so the rectangle
    // is moved to start at 0,0. Left as it was, the margins would count twice.
    const QRect pixels = impressora_.pageLayout().paintRectPixels(impressora_.resolution());
    pagina_ = pixels.translated(-pixels.topLeft());
    p_.setFont(normal);
    linha_ = QFontMetrics(normal, &impressora_).height();
    // Keeps two text lines for the footer: with a bottom of 1000 and a line of 20, the rule is
    // drawn at 960 and the text starts at 964.
    rodapeTopo_ = pagina_.bottom() - 2 * linha_;
}

void TFolhaRelatorio::Inicia() {
    cabecalho();
}

// Returns true when it started a new page. With the footer at 960 the limit is 956, so a block of
// 20 fits at y = 936 but breaks the page at 937.
bool TFolhaRelatorio::Cabe(int altura) {
    if (y + altura <= rodapeTopo_ - 4) return false;
    // The footer goes first because cabecalho() raises pagNum_, and the closing page must still
    // show its own number.
    rodape();
    impressora_.newPage();
    cabecalho();
    return true;
}

// Draws the last page's footer, which Cabe has not done, before end() closes the print job.
void TFolhaRelatorio::Termina() {
    rodape();
    p_.end();
}

void TFolhaRelatorio::cabecalho() {
    ++pagNum_;
    y = pagina_.top();
    p_.setFont(titulo);
    const int alturaTitulo = QFontMetrics(titulo, &impressora_).height();
    p_.drawText(QRect(pagina_.left(), y, largura(), alturaTitulo),
                Qt::AlignRight | Qt::AlignVCenter, titulo_);
    y += alturaTitulo + linha_ / 2;
    p_.setFont(normal);
    for (const QString& l : linhasCabecalho_) {
        p_.drawText(QRect(pagina_.left(), y, largura(), linha_), Qt::AlignLeft, l);
        y += linha_;
    }
    y += linha_ / 2;
    // Runs on every page after y has moved below the heading, so what the callback draws, such as
    // column titles, is repeated at the right height.
    if (aoIniciarPagina_) aoIniciarPagina_();
}

void TFolhaRelatorio::rodape() {
    p_.setFont(normal);
    p_.drawLine(pagina_.left(), rodapeTopo_, pagina_.right(), rodapeTopo_);
    const QRect r(pagina_.left(), rodapeTopo_ + 4, largura(), linha_);
    p_.drawText(r, Qt::AlignLeft, tr("Vorta - Sistemas Corporativos - RB"));
    p_.drawText(r, Qt::AlignHCenter, tr("Emissão:") + u' ' + DataParaTexto(QDate::currentDate()));
    p_.drawText(r, Qt::AlignRight, tr("Pag.:") + u' ' + QString::number(pagNum_));
}
