#include "labels/visualizacao/U_VisualizacaoZpl.h"

#include "labels/visualizacao/U_CodigoBarrasZpl.h"
#include "labels/visualizacao/U_ComandosZpl.h"
#include "labels/visualizacao/U_TextoZpl.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <functional>
#include <optional>

namespace {

// The texts of this unit, in its own translation context.
struct U_VisualizacaoZpl {
    Q_DECLARE_TR_FUNCTIONS(U_VisualizacaoZpl)
};

// Printer settings that leave the picture as it is (media, darkness, speed, saving settings),
// and the comment.
bool semEfeitoNaImagem(const TComandoZpl& c) {
    static const QList<QByteArray> formato = {"MM", "MN", "MT", "MD", "PR", "JU", "FX"};
    return c.prefixo == '^' ? formato.contains(c.codigo) : c.codigo == "SD";
}

int angulo(char orientacao) {
    switch (orientacao) {
        case 'R':
            return 90;
        case 'I':
            return 180;
        case 'B':
            return 270;
        default:
            return 0;
    }
}

// What is being built between ^FO/^FT and ^FS.
struct TCampo {
    QPoint origem;
    bool origemBase = false;  // ^FT: the point is the baseline (the bottom of a graphic)
    std::optional<TFonteZpl> fonte;
    char orientacao = 'N';
    std::optional<TBlocoZpl> bloco;
    bool reverso = false;
    std::optional<char> indicadorHex;
    std::optional<TCodigoBarrasZpl> codigo;
    std::optional<QByteArray> dados;
};

class TFormatoZpl {
public:
    TFormatoZpl(int dpi, TMemoriaGraficosZpl& graficos) : dpi_(dpi), graficos_(graficos) {}

    TEtiquetaVisualizada Renderiza(const std::vector<TComandoZpl>& comandos) {
        TEtiquetaVisualizada etiqueta;
        resultado_ = &etiqueta;
        etiqueta.imagem = QImage(tamanho(comandos), QImage::Format_RGB32);
        etiqueta.imagem.fill(Qt::white);
        QPainter painter(&etiqueta.imagem);
        p_ = &painter;
        for (const TComandoZpl& c : comandos) Executa(c);
        p_ = nullptr;
        resultado_ = nullptr;
        return etiqueta;
    }

private:
    // ^PW and ^LL, else 4 x 6 inches; at most 8 x 12 inches, so a mistyped size never asks for
    // a picture of gigabytes (what lies beyond is told).
    QSize tamanho(const std::vector<TComandoZpl>& comandos) const {
        int largura = dpi_ * 4, comprimento = dpi_ * 6;
        for (const TComandoZpl& c : comandos) {
            if (c.prefixo != '^') continue;
            const TParametrosZpl par(c.parametros);
            if (c.codigo == "PW") largura = std::max(par.inteiro(0, largura), 2);
            if (c.codigo == "LL") comprimento = std::max(par.inteiro(0, comprimento), 1);
        }
        const QSize limite(dpi_ * 8, dpi_ * 12);
        if (largura > limite.width() || comprimento > limite.height())
            resultado_->avisos << U_VisualizacaoZpl::tr(
                                      "etiqueta de %1 x %2 pontos cortada em %3 x %4")
                                      .arg(largura)
                                      .arg(comprimento)
                                      .arg(std::min(largura, limite.width()))
                                      .arg(std::min(comprimento, limite.height()));
        return {std::min(largura, limite.width()), std::min(comprimento, limite.height())};
    }

    void Executa(const TComandoZpl& c) {
        const TParametrosZpl par(c.parametros);
        const QByteArray& k = c.codigo;
        if (c.prefixo == '~') {
            if (k == "DG") {
                if (!graficos_.Guarda(c.parametros))
                    resultado_->avisos << U_VisualizacaoZpl::tr("~DG %1: gráfico ilegível")
                                              .arg(QString::fromLatin1(c.parametros.left(20)));
            } else if (!semEfeitoNaImagem(c)) {
                desconhecido(c);
            }
            return;
        }
        if (k == "XA" || k == "XZ" || k == "PW" || k == "LL" || semEfeitoNaImagem(c)) return;
        if (k == "LH")
            home_ = QPoint(par.inteiro(0, 0), par.inteiro(1, 0));
        else if (k == "FO" || k == "FT")
            origem(par, k == "FT");
        else if (k == "A")
            fonte(c.parametros);
        else if (k == "CF")
            fontePadrao(par);
        else if (k == "FB")
            bloco(par);
        else if (k == "FR")
            campo_.reverso = true;
        else if (k == "FH")
            campo_.indicadorHex = c.parametros.isEmpty() ? '_' : c.parametros.at(0);
        else if (k == "CI")
            utf8_ = par.inteiro(0, 0) == 28;
        else if (k == "BY")
            modulo(par);
        else if (k == "BC" || k == "B3" || k == "BE" || k == "BQ")
            codigoBarras(k, par);
        else if (k == "FD")
            campo_.dados = c.parametros;
        else if (k == "FS")
            fechaCampo();
        else if (k == "GB")
            caixa(par);
        else if (k == "GF")
            grafico(c.parametros);
        else if (k == "XG")
            graficoGuardado(par);
        else if (k == "PQ")
            resultado_->copias = std::max(par.inteiro(0, 1), 1);
        else
            desconhecido(c);
    }

    void origem(const TParametrosZpl& par, bool base) {
        campo_.origem = home_ + QPoint(par.inteiro(0, 0), par.inteiro(1, 0));
        campo_.origemBase = base;
    }

    void fonte(const QByteArray& parametros) {
        // "0N,30,30" or "@N,30,30,E:NAME.TTF": the font, then orientation, height, width.
        const char nome = parametros.isEmpty() ? '0' : parametros.at(0);
        const TParametrosZpl par(parametros.mid(1));
        const int altura = par.inteiro(1, padrao_.altura);
        campo_.fonte = TFonteZpl{nome, altura,
                                 par.inteiro(2, par.quantidade() > 1 ? altura : padrao_.largura)};
        campo_.orientacao = par.letra(0, 'N');
    }

    void fontePadrao(const TParametrosZpl& par) {
        padrao_.nome = par.texto(0).isEmpty() ? padrao_.nome : par.texto(0).at(0);
        padrao_.altura = par.inteiro(1, padrao_.altura);
        padrao_.largura = par.inteiro(2, padrao_.altura);
    }

    void bloco(const TParametrosZpl& par) {
        campo_.bloco = TBlocoZpl{par.inteiro(0, 0), par.inteiro(1, 1), par.inteiro(2, 0),
                                 par.letra(3, 'L'), par.inteiro(4, 0)};
    }

    void modulo(const TParametrosZpl& par) {
        modulo_ = std::clamp(par.inteiro(0, modulo_), 1, 10);
        alturaBarras_ = par.inteiro(2, alturaBarras_);
    }

    void codigoBarras(const QByteArray& k, const TParametrosZpl& par) {
        TCodigoBarrasZpl codigo;
        codigo.modulo = modulo_;
        campo_.orientacao = par.letra(0, 'N');
        if (k == "BQ") {
            codigo.tipo = TCodigoBarrasZpl::Tipo::QrCode;
            codigo.ampliacao = std::clamp(par.inteiro(2, dpi_ >= 300 ? 3 : 2), 1, 10);
            codigo.correcao = par.letra(3, 'Q');
        } else {
            codigo.tipo = k == "BC"   ? TCodigoBarrasZpl::Tipo::Code128
                          : k == "B3" ? TCodigoBarrasZpl::Tipo::Code39
                                      : TCodigoBarrasZpl::Tipo::Ean13;
            // Code 39 carries its check-digit switch before the height.
            const int h = k == "B3" ? 2 : 1;
            if (k == "B3") codigo.digitoVerificador = par.letra(1, 'N') == 'Y';
            codigo.altura = std::max(par.inteiro(h, alturaBarras_), 1);
            codigo.linhaTexto = par.letra(h + 1, 'Y') == 'Y';
            codigo.textoAcima = par.letra(h + 2, 'N') == 'Y';
        }
        campo_.codigo = codigo;
    }

    QColor tinta() {
        // A reversed field turns what is under it over: white on black, black on white.
        p_->setCompositionMode(campo_.reverso ? QPainter::RasterOp_SourceXorDestination
                                              : QPainter::CompositionMode_SourceOver);
        return campo_.reverso ? QColor(Qt::white) : QColor(Qt::black);
    }

    // Draws `desenho` (content of `tamanho`, before rotation) at the field's origin; with ^FT
    // the local point `base` lands on the origin.
    void naOrigem(QSize tamanho, QPoint base, const std::function<void()>& desenho) {
        p_->save();
        const QPoint o = campo_.origem;
        const int a = angulo(campo_.orientacao);
        if (campo_.origemBase) {
            p_->translate(o);
            p_->rotate(a);
            p_->translate(-base);
        } else {
            const int w = tamanho.width(), h = tamanho.height();
            const QPoint canto = a == 90    ? QPoint(o.x() + h, o.y())
                                 : a == 180 ? QPoint(o.x() + w, o.y() + h)
                                 : a == 270 ? QPoint(o.x(), o.y() + w)
                                            : o;
            p_->translate(canto);
            p_->rotate(a);
        }
        desenho();
        p_->restore();
    }

    void fechaCampo() {
        if (campo_.dados) {
            const QString texto = TextoDoCampoZpl(*campo_.dados, campo_.indicadorHex, utf8_);
            if (campo_.codigo)
                desenhaCodigo(texto);
            else
                desenhaTexto(texto);
        }
        campo_ = TCampo{};
    }

    void desenhaTexto(const QString& texto) {
        TFonteZpl fonte = campo_.fonte.value_or(padrao_);
        if (fonte.altura <= 0) fonte.altura = padrao_.altura;
        const TTextoZpl campo(texto, fonte, campo_.bloco ? &*campo_.bloco : nullptr);
        const QColor cor = tinta();
        naOrigem(campo.tamanho(), QPoint(0, campo.linhaBase()), [&] { campo.Desenha(*p_, cor); });
        resultado_->campos << texto;
    }

    void desenhaCodigo(const QString& texto) {
        const TSimboloZpl simbolo = TSimboloZpl::Codifica(*campo_.codigo, texto);
        resultado_->campos << texto;
        if (!simbolo.valido()) {
            resultado_->avisos
                << QStringLiteral("%1 \"%2\": %3").arg(nomeCodigo(), texto, simbolo.erro);
            marcador(nomeCodigo());
            return;
        }
        const QFont fonte = FonteInterpretacaoZpl(campo_.codigo->modulo);
        const QSize tamanho = simbolo.tamanho(fonte);
        const QColor cor = tinta();
        naOrigem(tamanho, QPoint(0, tamanho.height()), [&] { simbolo.Desenha(*p_, fonte, cor); });
    }

    QString nomeCodigo() const {
        switch (campo_.codigo->tipo) {
            case TCodigoBarrasZpl::Tipo::Code39:
                return QStringLiteral("^B3");
            case TCodigoBarrasZpl::Tipo::Ean13:
                return QStringLiteral("^BE");
            case TCodigoBarrasZpl::Tipo::QrCode:
                return QStringLiteral("^BQ");
            case TCodigoBarrasZpl::Tipo::Code128:
                break;
        }
        return QStringLiteral("^BC");
    }

    void caixa(const TParametrosZpl& par) {
        const int espessura = std::max(par.inteiro(2, 1), 1);
        const int largura = std::max(par.inteiro(0, espessura), espessura);
        const int altura = std::max(par.inteiro(1, espessura), espessura);
        QColor cor = tinta();
        if (par.letra(3, 'B') == 'W' && !campo_.reverso) cor = Qt::white;
        naOrigem({largura, altura}, QPoint(0, altura), [&] {
            DesenhaCaixaZpl(*p_, {}, largura, altura, espessura, par.inteiro(4, 0), cor);
        });
    }

    void desenhaBitmap(const QImage& bitmap, int ampliacaoX, int ampliacaoY) {
        const QSize tamanho(bitmap.width() * ampliacaoX, bitmap.height() * ampliacaoY);
        const QColor cor = tinta();
        naOrigem(tamanho, QPoint(0, tamanho.height()),
                 [&] { DesenhaBitmapZpl(*p_, {}, bitmap, ampliacaoX, ampliacaoY, cor); });
    }

    void grafico(const QByteArray& parametros) {
        // "A,total,total,bytes a row,data": the data may hold commas of its own.
        const TParametrosZpl par(parametros);
        qsizetype inicio = 0;
        for (int i = 0; i < 4 && inicio >= 0; ++i) {
            inicio = parametros.indexOf(',', inicio);
            if (inicio >= 0) ++inicio;
        }
        const char tipo = par.letra(0, 'A');
        const QImage bitmap = inicio < 0 ? QImage()
                                         : BitmapZpl(parametros.mid(inicio), par.inteiro(2, 0),
                                                     par.inteiro(3, 0), tipo == 'B');
        if (bitmap.isNull() || tipo == 'C') {
            resultado_->avisos << U_VisualizacaoZpl::tr("^GF: gráfico ilegível");
            marcador(QStringLiteral("^GF"));
            return;
        }
        desenhaBitmap(bitmap, 1, 1);
    }

    void graficoGuardado(const TParametrosZpl& par) {
        const QByteArray nome = par.texto(0);
        const std::optional<QImage> bitmap = graficos_.Busca(nome);
        if (!bitmap) {
            resultado_->avisos << U_VisualizacaoZpl::tr(
                                      "^XG %1: gráfico não carregado na impressora")
                                      .arg(QString::fromLatin1(nome));
            marcador(QStringLiteral("^XG"));
            return;
        }
        desenhaBitmap(*bitmap, std::clamp(par.inteiro(1, 1), 1, 10),
                      std::clamp(par.inteiro(2, 1), 1, 10));
    }

    void desconhecido(const TComandoZpl& c) {
        if (!resultado_->desconhecidos.contains(c.nome())) resultado_->desconhecidos << c.nome();
        marcador(c.nome());
    }

    // A framed, crossed box with the command's name where the field stands.
    void marcador(const QString& nome) {
        p_->save();
        p_->setCompositionMode(QPainter::CompositionMode_SourceOver);
        QFont fonte(QStringLiteral("DejaVu Sans Mono"));
        fonte.setPixelSize(std::max(dpi_ / 10, 12));
        fonte.setBold(true);
        const QFontMetrics medida(fonte);
        const QRect caixa(campo_.origem,
                          QSize(medida.horizontalAdvance(nome) + 12, medida.height() + 8));
        p_->fillRect(caixa, Qt::white);
        p_->setPen(QPen(Qt::black, 3));
        p_->drawRect(caixa.adjusted(1, 1, -2, -2));
        p_->setPen(QPen(Qt::black, 1, Qt::DashLine));
        p_->drawLine(caixa.topLeft(), caixa.bottomRight());
        p_->drawLine(caixa.bottomLeft(), caixa.topRight());
        p_->setFont(fonte);
        p_->setPen(Qt::black);
        p_->drawText(caixa, Qt::AlignCenter, nome);
        p_->restore();
    }

    const int dpi_;
    TMemoriaGraficosZpl& graficos_;
    TEtiquetaVisualizada* resultado_ = nullptr;
    QPainter* p_ = nullptr;
    QPoint home_;
    TFonteZpl padrao_{'A', 9, 5};
    int modulo_ = 2;
    int alturaBarras_ = 10;
    bool utf8_ = false;
    TCampo campo_;
};

}  // namespace

TVisualizadorZpl::TVisualizadorZpl(int dpi) : dpi_(std::clamp(dpi, 100, 600)) {}

int TVisualizadorZpl::DpiDaResolucao(const QString& codigo) {
    const QString c = codigo.trimmed();
    return c == QLatin1String("2") ? 300 : c == QLatin1String("3") ? 600 : 203;
}

std::vector<TEtiquetaVisualizada> TVisualizadorZpl::Renderiza(const QByteArray& zpl) {
    const std::vector<TComandoZpl> comandos = SeparaComandosZpl(zpl);
    std::vector<TEtiquetaVisualizada> etiquetas;
    for (size_t i = 0; i < comandos.size(); ++i) {
        const TComandoZpl& c = comandos[i];
        if (c.prefixo == '~' && c.codigo == "DG") {
            graficos_.Guarda(c.parametros);
            continue;
        }
        if (c.prefixo != '^' || c.codigo != "XA") continue;
        size_t fim = i + 1;
        while (fim < comandos.size() &&
               !(comandos[fim].prefixo == '^' && comandos[fim].codigo == "XZ"))
            ++fim;
        const std::vector<TComandoZpl> formato(comandos.begin() + static_cast<qsizetype>(i) + 1,
                                               comandos.begin() + static_cast<qsizetype>(fim));
        etiquetas.push_back(TFormatoZpl(dpi_, graficos_).Renderiza(formato));
        i = fim;
    }
    return etiquetas;
}

TEtiquetaVisualizada TVisualizadorZpl::RenderizaEtiqueta(const QByteArray& zpl) {
    std::vector<TEtiquetaVisualizada> etiquetas = Renderiza(zpl);
    if (!etiquetas.empty()) return std::move(etiquetas.front());
    TEtiquetaVisualizada vazia;
    vazia.avisos << U_VisualizacaoZpl::tr("nenhuma etiqueta (^XA ... ^XZ) nos dados");
    return vazia;
}
