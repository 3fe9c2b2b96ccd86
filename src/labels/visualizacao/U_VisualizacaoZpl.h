#pragma once
// A label's picture from its ZPL II, as the printer would print it: text drawn by Qt at the
// printer's dots, barcodes by zint, boxes and graphics. A command the renderer does not know is
// drawn as a visible marker where it stands and listed, never left out unseen.

#include "labels/visualizacao/U_GraficosZpl.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

struct TEtiquetaVisualizada {
    QImage imagem;              // white paper, black ink
    QStringList desconhecidos;  // commands not known, once each ("^MU"), in order
    QStringList avisos;         // fields that could not be drawn and why (drawn as markers)
    QStringList campos;         // the text of every text and barcode field, as printed
    int copias = 1;             // ^PQ
};

class TVisualizadorZpl {
public:
    explicit TVisualizadorZpl(int dpi = 203);

    // One picture per label (^XA ... ^XZ) of the data; graphics stored with ~DG stay for the
    // labels after them, also in later calls.
    std::vector<TEtiquetaVisualizada> Renderiza(const QByteArray& zpl);
    // The first label's picture (an empty picture, listed as such, when the data holds none).
    TEtiquetaVisualizada RenderizaEtiqueta(const QByteArray& zpl);

    int dpi() const { return dpi_; }
    // The printer resolution of a layout's resolution code (1, 2, 3): 203, 300 or 600 dpi.
    static int DpiDaResolucao(const QString& codigo);

private:
    int dpi_;
    TMemoriaGraficosZpl graficos_;
};
