#pragma once
// A printed report's text: the report printed to a PDF by `imprime`, read back with pdftotext
// (-layout keeps each line's columns together). Empty when pdftotext failed.

#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>

inline QString TextoPdf(const std::function<void(QPrinter&)>& imprime) {
    QTemporaryDir dir;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(dir.filePath(QStringLiteral("relatorio.pdf")));
    imprime(pdf);
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), pdf.outputFileName(), QStringLiteral("-")});
    if (!texto.waitForFinished(20000) || texto.exitCode() != 0) return {};
    return QString::fromUtf8(texto.readAllStandardOutput());
}
