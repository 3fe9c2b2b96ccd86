#include "labels/visualizacao/U_TextoZpl.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The scalable font's glyphs fill about this share of the cell above the baseline.
constexpr double kBaseDaCelula = 0.8;

// The words of a paragraph wrapped to `largura` dots.
QStringList quebra(const QString& paragrafo, const QFontMetrics& medida, int largura) {
    QStringList linhas;
    QString linha;
    for (const QString& palavra : paragrafo.split(u' ', Qt::KeepEmptyParts)) {
        const QString tentativa = linha.isEmpty() ? palavra : linha + u' ' + palavra;
        if (medida.horizontalAdvance(tentativa) <= largura || linha.isEmpty()) {
            linha = tentativa;
        } else {
            linhas << linha;
            linha = palavra;
        }
        // A word wider than the block is cut where it no longer fits.
        while (linha.size() > 1 && medida.horizontalAdvance(linha) > largura) {
            qsizetype corte = linha.size() - 1;
            while (corte > 1 && medida.horizontalAdvance(linha.left(corte)) > largura) --corte;
            linhas << linha.left(corte);
            linha = linha.mid(corte);
        }
    }
    linhas << linha;
    return linhas;
}

}  // namespace

QFont FonteQtZpl(const TFonteZpl& fonte) {
    const bool escalavel = fonte.nome == '0' || fonte.nome == '@';
    QFont qt(escalavel ? QStringLiteral("Nimbus Sans Narrow") : QStringLiteral("DejaVu Sans Mono"));
    qt.setBold(escalavel);
    const int altura = std::max(fonte.altura, 1);
    qt.setPixelSize(altura);
    const int largura = fonte.largura > 0 ? fonte.largura : altura;
    // The bitmap fonts are about half as wide as tall; the scalable one as wide as its width.
    const double proporcao = escalavel ? 1.0 : 0.55;
    const int esticar = static_cast<int>(std::lround(100.0 * largura / (altura * proporcao)));
    qt.setStretch(std::clamp(esticar, 1, 4000));
    qt.setStyleStrategy(QFont::NoAntialias);
    qt.setHintingPreference(QFont::PreferNoHinting);
    return qt;
}

TTextoZpl::TTextoZpl(const QString& texto, const TFonteZpl& fonte, const TBlocoZpl* bloco)
    : fonte_(FonteQtZpl(fonte)), tamanhoFonte_(fonte) {
    if (!bloco) {
        linhas_ << texto;
        return;
    }
    bloco_ = *bloco;
    const QFontMetrics medida(fonte_);
    for (const QString& paragrafo : texto.split(QStringLiteral("\\&")))
        linhas_ << (bloco->largura > 0 ? quebra(paragrafo, medida, bloco->largura)
                                       : QStringList{paragrafo});
}

int TTextoZpl::alturaLinha() const {
    return std::max(tamanhoFonte_.altura, 1) + (bloco_ ? bloco_->espacamento : 0);
}

int TTextoZpl::linhasOcupadas() const {
    const int maximo = bloco_ ? std::max(bloco_->linhas, 1) : 1;
    return std::min(static_cast<int>(linhas_.size()), maximo);
}

int TTextoZpl::linhaBase() const {
    return static_cast<int>(std::lround(std::max(tamanhoFonte_.altura, 1) * kBaseDaCelula));
}

QSize TTextoZpl::tamanho() const {
    const QFontMetrics medida(fonte_);
    int largura = bloco_ && bloco_->largura > 0 ? bloco_->largura : 0;
    for (const QString& linha : linhas_)
        largura = std::max(largura, medida.horizontalAdvance(linha));
    const int linhas = bloco_ ? std::max(bloco_->linhas, 1) : 1;
    return {largura, linhas * alturaLinha()};
}

void TTextoZpl::Desenha(QPainter& p, const QColor& tinta) const {
    p.setFont(fonte_);
    p.setPen(tinta);
    const QFontMetrics medida(fonte_);
    const int largura = bloco_ && bloco_->largura > 0 ? bloco_->largura : 0;
    const int ultima = linhasOcupadas() - 1;
    for (qsizetype i = 0; i < linhas_.size(); ++i) {
        const int indice = std::min(static_cast<int>(i), ultima);
        const int base = indice * alturaLinha() + linhaBase();
        const QString& linha = linhas_.at(i);
        int x = 0;
        if (bloco_) {
            const int sobra = largura - medida.horizontalAdvance(linha);
            if (bloco_->justificacao == 'C') x = sobra / 2;
            if (bloco_->justificacao == 'R') x = sobra;
            if (bloco_->justificacao == 'L' && i > 0) x = bloco_->recuo;
        }
        p.drawText(QPoint(std::max(x, 0), base), linha);
    }
}
