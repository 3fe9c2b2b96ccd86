#include "labels/visualizacao/U_CodigoBarrasZpl.h"

#include <QFontMetrics>
#include <QPainter>

#include <zint.h>

#include <algorithm>
#include <memory>

namespace {

using Simbolo = std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)>;

// Code 128 in the printer's default mode: a leading invocation code picks the start subset
// (">9" A, ">:" B, ">;" C); zint chooses the subsets itself, the data is the same.
QString semInvocacao(QString dados) {
    if (dados.size() >= 2 && dados.at(0) == u'>' &&
        (dados.at(1) == u'9' || dados.at(1) == u':' || dados.at(1) == u';'))
        dados.remove(0, 2);
    return dados;
}

// "QA,data", "HM,Bnnnndata", "MM,Adata": error correction, input mode, then the data.
QString dadosQr(const QString& dados, char& correcao) {
    const qsizetype virgula = dados.indexOf(u',');
    if (virgula < 0 || virgula > 2) return dados;
    const QString prefixo = dados.left(virgula).toUpper();
    if (!prefixo.isEmpty() && QStringLiteral("HQML").contains(prefixo.at(0)))
        correcao = prefixo.at(0).toLatin1();
    QString resto = dados.mid(virgula + 1);
    if (prefixo.size() == 2 && prefixo.at(1) == u'M' && !resto.isEmpty()) {
        const QChar tipo = resto.at(0).toUpper();
        resto.remove(0, tipo == u'B' ? 5 : 1);
    }
    return resto;
}

int nivelQr(char correcao) {
    switch (correcao) {
        case 'L':
            return 1;
        case 'M':
            return 2;
        case 'H':
            return 4;
        default:
            return 3;
    }
}

int simbologia(TCodigoBarrasZpl::Tipo tipo) {
    switch (tipo) {
        case TCodigoBarrasZpl::Tipo::Code39:
            return BARCODE_CODE39;
        case TCodigoBarrasZpl::Tipo::Ean13:
            return BARCODE_EANX;
        case TCodigoBarrasZpl::Tipo::QrCode:
            return BARCODE_QRCODE;
        case TCodigoBarrasZpl::Tipo::Code128:
            break;
    }
    return BARCODE_CODE128;
}

bool moduloLigado(const zint_symbol& s, int linha, int coluna) {
    return ((s.encoded_data[linha][coluna >> 3] >> (coluna & 7)) & 1) != 0;
}

}  // namespace

QFont FonteInterpretacaoZpl(int modulo) {
    QFont fonte(QStringLiteral("DejaVu Sans Mono"));
    fonte.setPixelSize(std::clamp(8 + 6 * modulo, 12, 48));
    fonte.setStyleStrategy(QFont::NoAntialias);
    return fonte;
}

TSimboloZpl TSimboloZpl::Codifica(const TCodigoBarrasZpl& codigo, const QString& dados) {
    TSimboloZpl simbolo;
    simbolo.codigo = codigo;
    QString entrada = dados;
    switch (codigo.tipo) {
        case TCodigoBarrasZpl::Tipo::Code128:
            entrada = semInvocacao(dados);
            break;
        case TCodigoBarrasZpl::Tipo::Ean13:
            entrada = dados.left(12);  // the printer computes the check digit itself
            break;
        case TCodigoBarrasZpl::Tipo::QrCode:
            entrada = dadosQr(dados, simbolo.codigo.correcao);
            break;
        case TCodigoBarrasZpl::Tipo::Code39:
            break;
    }
    Simbolo s(ZBarcode_Create(), &ZBarcode_Delete);
    if (!s) {
        simbolo.erro = QStringLiteral("zint");
        return simbolo;
    }
    s->symbology = simbologia(codigo.tipo);
    // The field's bytes as the printer encodes them (UTF-8 under ^CI28), never converted.
    s->input_mode = DATA_MODE;
    if (codigo.tipo == TCodigoBarrasZpl::Tipo::QrCode)
        s->option_1 = nivelQr(simbolo.codigo.correcao);
    if (codigo.tipo == TCodigoBarrasZpl::Tipo::Code39 && codigo.digitoVerificador) s->option_2 = 1;
    const QByteArray utf8 = entrada.toUtf8();
    const int r = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(utf8.constData()),
                                  static_cast<int>(utf8.size()));
    if (r >= ZINT_ERROR || entrada.isEmpty()) {
        simbolo.erro =
            entrada.isEmpty() ? QStringLiteral("sem dados") : QString::fromUtf8(s->errtxt);
        return simbolo;
    }
    simbolo.linhas = s->rows;
    simbolo.colunas = s->width;
    simbolo.modulos.assign(static_cast<size_t>(s->rows),
                           std::vector<bool>(static_cast<size_t>(s->width)));
    for (int y = 0; y < s->rows; ++y)
        for (int x = 0; x < s->width; ++x)
            simbolo.modulos[static_cast<size_t>(y)][static_cast<size_t>(x)] =
                moduloLigado(*s, y, x);
    // Code 39's line shows the start and stop characters, as the printer's does.
    simbolo.texto = codigo.tipo == TCodigoBarrasZpl::Tipo::Ean13
                        ? QString::fromUtf8(reinterpret_cast<const char*>(s->text))
                    : codigo.tipo == TCodigoBarrasZpl::Tipo::Code39 ? u'*' + entrada + u'*'
                                                                    : entrada;
    return simbolo;
}

QSize TSimboloZpl::tamanho(const QFont& fonteTexto) const {
    if (codigo.tipo == TCodigoBarrasZpl::Tipo::QrCode) {
        const int lado = std::max(codigo.ampliacao, 1);
        return {colunas * lado, linhas * lado};
    }
    const int alturaTexto = codigo.linhaTexto ? QFontMetrics(fonteTexto).height() : 0;
    return {colunas * std::max(codigo.modulo, 1), std::max(codigo.altura, 1) + alturaTexto};
}

void TSimboloZpl::Desenha(QPainter& p, const QFont& fonteTexto, const QColor& tinta) const {
    const bool qr = codigo.tipo == TCodigoBarrasZpl::Tipo::QrCode;
    const int largura = qr ? std::max(codigo.ampliacao, 1) : std::max(codigo.modulo, 1);
    const int altura = qr ? largura : std::max(codigo.altura, 1);
    const int alturaTexto = !qr && codigo.linhaTexto ? QFontMetrics(fonteTexto).height() : 0;
    const int topo = codigo.textoAcima ? alturaTexto : 0;
    for (int y = 0; y < linhas; ++y) {
        // A linear code's rows are one bar: each takes the bar height shared out.
        const int y0 = qr ? y * altura : topo + altura * y / linhas;
        const int y1 = qr ? (y + 1) * altura : topo + altura * (y + 1) / linhas;
        int x = 0;
        while (x < colunas) {
            if (!modulos[static_cast<size_t>(y)][static_cast<size_t>(x)]) {
                ++x;
                continue;
            }
            int fim = x;
            while (fim < colunas && modulos[static_cast<size_t>(y)][static_cast<size_t>(fim)])
                ++fim;
            p.fillRect(QRect(x * largura, y0, (fim - x) * largura, y1 - y0), tinta);
            x = fim;
        }
    }
    if (alturaTexto == 0) return;
    p.setFont(fonteTexto);
    p.setPen(tinta);
    const QRect linha(0, codigo.textoAcima ? 0 : altura, colunas * largura, alturaTexto);
    p.drawText(linha, Qt::AlignHCenter | Qt::AlignVCenter, texto);
}
