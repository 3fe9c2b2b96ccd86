#include "tests/labels/visualizacao/ApoioVisualizacao.h"

#include <zbar.h>

#include <memory>

namespace {
bool branco(QRgb cor) {
    return (cor & 0xffffffu) == 0xffffffu;
}
}  // namespace

QRect Tinta(const QImage& imagem) {
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
    int x0 = rgb.width(), y0 = rgb.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (branco(linha[x])) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

int PixelsTinta(const QImage& imagem) {
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) n += branco(linha[x]) ? 0 : 1;
    }
    return n;
}

QStringList CodigosLidos(const QImage& imagem) {
    const QImage cinza = imagem.convertToFormat(QImage::Format_Grayscale8);
    QByteArray dados;
    dados.reserve(static_cast<qsizetype>(cinza.width()) * cinza.height());
    for (int y = 0; y < cinza.height(); ++y)
        dados.append(reinterpret_cast<const char*>(cinza.constScanLine(y)), cinza.width());
    std::unique_ptr<zbar::zbar_image_scanner_t, decltype(&zbar::zbar_image_scanner_destroy)> leitor(
        zbar::zbar_image_scanner_create(), &zbar::zbar_image_scanner_destroy);
    zbar::zbar_image_scanner_set_config(leitor.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 1);
    // A QR Code's bytes as they are (zbar would guess their character set): the labels' are UTF-8.
    zbar::zbar_image_scanner_set_config(leitor.get(), zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
    std::unique_ptr<zbar::zbar_image_t, decltype(&zbar::zbar_image_destroy)> quadro(
        zbar::zbar_image_create(), &zbar::zbar_image_destroy);
    zbar::zbar_image_set_format(quadro.get(), 0x30303859UL /* "Y800" */);
    zbar::zbar_image_set_size(quadro.get(), static_cast<unsigned>(cinza.width()),
                              static_cast<unsigned>(cinza.height()));
    zbar::zbar_image_set_data(quadro.get(), dados.constData(),
                              static_cast<unsigned long>(dados.size()), nullptr);
    QStringList lidos;
    if (zbar::zbar_scan_image(leitor.get(), quadro.get()) <= 0) return lidos;
    for (const zbar::zbar_symbol_t* s = zbar::zbar_image_first_symbol(quadro.get()); s;
         s = zbar::zbar_symbol_next(s))
        lidos << QString::fromLatin1(zbar::zbar_get_symbol_name(zbar::zbar_symbol_get_type(s))) +
                     u':' + QString::fromUtf8(zbar::zbar_symbol_get_data(s));
    return lidos;
}
