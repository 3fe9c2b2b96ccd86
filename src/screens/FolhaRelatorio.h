#pragma once
// A printed report's pages in the suite's frame, shared by the module's reports: its title on the
// right of each page with the header's lines below it, and the suite's footer (the day it was
// printed and the page number). The report draws its own rows from `y` down and asks for room
// first.

#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QRect>
#include <QStringList>

#include <functional>

class QPrinter;

class TFolhaRelatorio {
    Q_DECLARE_TR_FUNCTIONS(TFolhaRelatorio)

public:
    // Starts painting on the printer (A4 in the orientation given): throws when it cannot.
    // aoIniciarPagina draws what repeats under the header of every page (a table's titles).
    TFolhaRelatorio(QPrinter& impressora, QPageLayout::Orientation orientacao, QString nome,
                    QStringList linhasCabecalho, std::function<void()> aoIniciarPagina = {});

    QPainter& p() { return p_; }
    QPrinter& impressora() { return impressora_; }
    const QRect& pagina() const { return pagina_; }
    int largura() const { return pagina_.width(); }
    int linha() const { return linha_; }  // a line of the normal font
    const QFont normal;
    const QFont titulo;
    const QFont negrito;
    int y = 0;  // where the next row goes

    // The first page's header: once, before the first row.
    void Inicia();
    // Room for altura more below y, or the footer, a new page and its header; true when it broke.
    bool Cabe(int altura);
    // The last page's footer, and the end of the printing.
    void Termina();

private:
    void cabecalho();
    void rodape();

    QPrinter& impressora_;
    QPainter p_;
    QString titulo_;
    QStringList linhasCabecalho_;
    std::function<void()> aoIniciarPagina_;
    QRect pagina_;
    int linha_ = 0;
    int rodapeTopo_ = 0;
    int pagNum_ = 0;
};
