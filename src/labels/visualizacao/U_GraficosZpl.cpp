#include "labels/visualizacao/U_GraficosZpl.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

int digitoHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The repeat count of a compression letter: G..Y 1..19, g..z 20..400 in steps of 20.
int repeticao(char c) {
    if (c >= 'G' && c <= 'Y') return c - 'G' + 1;
    if (c >= 'g' && c <= 'z') return (c - 'g' + 1) * 20;
    return 0;
}

// The hexadecimal form with the printer's compression, as bytes.
QByteArray expandeHex(const QByteArray& dados, int bytesPorLinha) {
    const int digitosLinha = bytesPorLinha * 2;
    QByteArray digitos;  // hexadecimal digits, rows complete
    QByteArray linha;
    QByteArray anterior;
    const auto fechaLinha = [&](char preenche) {
        while (linha.size() < digitosLinha) linha.append(preenche);
        digitos.append(linha);
        anterior = linha;
        linha.clear();
    };
    int conta = 0;
    for (const char c : dados) {
        if (const int r = repeticao(c)) {
            conta += r;
            continue;
        }
        if (c == ',' || c == '!') {
            fechaLinha(c == ',' ? '0' : 'F');
        } else if (c == ':') {
            if (!linha.isEmpty()) fechaLinha('0');
            digitos.append(anterior.isEmpty() ? QByteArray(digitosLinha, '0') : anterior);
        } else if (digitoHex(c) >= 0) {
            linha.append(QByteArray(std::max(conta, 1), c));
            while (linha.size() >= digitosLinha) {
                const QByteArray resto = linha.mid(digitosLinha);
                linha.truncate(digitosLinha);
                fechaLinha('0');
                linha = resto;
            }
        }
        conta = 0;
    }
    if (!linha.isEmpty()) fechaLinha('0');
    return QByteArray::fromHex(digitos);
}

// ":B64:data:crc" and ":Z64:data:crc"; empty when neither.
std::optional<QByteArray> decodificaBase64(const QByteArray& dados) {
    const bool z64 = dados.startsWith(":Z64:");
    if (!z64 && !dados.startsWith(":B64:")) return std::nullopt;
    QByteArray corpo = dados.mid(5);
    const qsizetype fim = corpo.indexOf(':');
    if (fim >= 0) corpo.truncate(fim);
    const QByteArray bytes = QByteArray::fromBase64(corpo);
    if (!z64) return bytes;
    // qUncompress wants the expected size first; zlib checks the stream itself.
    QByteArray comTamanho(4, '\0');
    const quint32 limite = 16u * 1024u * 1024u;
    comTamanho[0] = static_cast<char>((limite >> 24) & 0xff);
    comTamanho[1] = static_cast<char>((limite >> 16) & 0xff);
    comTamanho[2] = static_cast<char>((limite >> 8) & 0xff);
    comTamanho[3] = static_cast<char>(limite & 0xff);
    return qUncompress(comTamanho + bytes);
}

}  // namespace

QImage BitmapZpl(const QByteArray& dados, int totalBytes, int bytesPorLinha, bool binario) {
    // Wider or longer than any label printer prints: a mistyped size, never a huge allocation.
    if (bytesPorLinha <= 0 || bytesPorLinha > 4096 || totalBytes <= 0 ||
        totalBytes > 64 * 1024 * 1024)
        return {};
    QByteArray bytes;
    if (binario)
        bytes = dados;
    else if (const auto base64 = decodificaBase64(dados))
        bytes = *base64;
    else
        bytes = expandeHex(dados, bytesPorLinha);
    const int linhas = (totalBytes + bytesPorLinha - 1) / bytesPorLinha;
    if (bytes.isEmpty() || linhas <= 0) return {};
    bytes.resize(static_cast<qsizetype>(linhas) * bytesPorLinha, '\0');
    QImage bitmap(bytesPorLinha * 8, linhas, QImage::Format_Mono);
    bitmap.setColorTable({qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 255)});
    for (int y = 0; y < linhas; ++y)
        std::copy_n(bytes.constData() + static_cast<qsizetype>(y) * bytesPorLinha, bytesPorLinha,
                    bitmap.scanLine(y));
    return bitmap;
}

void DesenhaCaixaZpl(QPainter& p, QPoint origem, int largura, int altura, int espessura,
                     int arredondamento, const QColor& tinta) {
    espessura = std::max(espessura, 1);
    largura = std::max(largura, espessura);
    altura = std::max(altura, espessura);
    const QRectF fora(origem, QSizeF(largura, altura));
    const QRectF dentro = fora.adjusted(espessura, espessura, -espessura, -espessura);
    const double raio = std::clamp(arredondamento, 0, 8) * std::min(largura, altura) / 16.0;
    QPainterPath caminho;
    caminho.setFillRule(Qt::OddEvenFill);
    caminho.addRoundedRect(fora, raio, raio);
    if (dentro.width() > 0 && dentro.height() > 0)
        caminho.addRoundedRect(dentro, std::max(raio - espessura, 0.0),
                               std::max(raio - espessura, 0.0));
    p.fillPath(caminho, tinta);
}

void DesenhaBitmapZpl(QPainter& p, QPoint origem, const QImage& bitmap, int ampliacaoX,
                      int ampliacaoY, const QColor& tinta) {
    QImage colorido = bitmap;
    colorido.setColorTable({qRgba(0, 0, 0, 0), tinta.rgba()});
    const QRect destino(origem, QSize(bitmap.width() * std::max(ampliacaoX, 1),
                                      bitmap.height() * std::max(ampliacaoY, 1)));
    p.drawImage(destino, colorido);
}

QByteArray TMemoriaGraficosZpl::NomeSemDispositivo(const QByteArray& nome) {
    const qsizetype doisPontos = nome.indexOf(':');
    QByteArray semDispositivo = (doisPontos >= 0 ? nome.mid(doisPontos + 1) : nome).trimmed();
    return semDispositivo.toUpper();
}

bool TMemoriaGraficosZpl::Guarda(const QByteArray& parametros) {
    const QList<QByteArray> partes = parametros.split(',');
    if (partes.size() < 4) return false;
    bool okTotal = false, okLinha = false;
    const int total = partes.at(1).trimmed().toInt(&okTotal);
    const int porLinha = partes.at(2).trimmed().toInt(&okLinha);
    if (!okTotal || !okLinha) return false;
    // The data may hold commas (the compression's row ends): everything after the third.
    const qsizetype inicio = partes.at(0).size() + partes.at(1).size() + partes.at(2).size() + 3;
    const QImage bitmap = BitmapZpl(parametros.mid(inicio), total, porLinha, false);
    if (bitmap.isNull()) return false;
    graficos_.insert(NomeSemDispositivo(partes.at(0)), bitmap);
    return true;
}

std::optional<QImage> TMemoriaGraficosZpl::Busca(const QByteArray& nome) const {
    const auto it = graficos_.constFind(NomeSemDispositivo(nome));
    if (it == graficos_.constEnd()) return std::nullopt;
    return *it;
}
