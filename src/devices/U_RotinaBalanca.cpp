#include "U_RotinaBalanca.h"

#include "U_AvisoDispositivo.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <exception>

namespace {

constexpr bool ehDigito(char16_t c) {
    return c >= u'0' && c <= u'9';
}

double potenciaDez(int expoente) {
    static constexpr double tabela[] = {1e0, 1e1, 1e2, 1e3,  1e4,  1e5, 1e6,
                                        1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    if (expoente >= 0 && expoente < static_cast<int>(std::size(tabela))) return tabela[expoente];
    return std::pow(10.0, expoente);
}

}  // namespace

QString SomenteDigitos(QStringView texto) {
    QString digitos;
    digitos.reserve(texto.size());
    for (const QChar c : texto)
        if (ehDigito(c.unicode())) digitos.append(c);
    return digitos;
}

double TBalanca::ExtraiPeso(QStringView m) const {
    // The weight field: TamanhoPeso characters from PosicaoInicioPeso (1-based) of the message
    // without its carriage returns and line feeds; fewer when the message is shorter.
    QVarLengthArray<char16_t, 64> campo;
    const qsizetype inicio = qMax<qsizetype>(FPosicaoInicioPeso, 1) - 1;
    const qsizetype fim = inicio + qMax<qsizetype>(FTamanhoPeso, 0);
    qsizetype posicao = 0;
    for (const QChar c : m) {
        if (posicao >= fim) break;
        if (c == u'\r' || c == u'\n') continue;
        if (posicao >= inicio) campo.append(c.unicode());
        ++posicao;
    }
    // The first comma is a thousands separator and goes; only the first, so "01.234" stays 1.234.
    for (qsizetype i = 0; i < campo.size(); ++i)
        if (campo[i] == u',') {
            campo.remove(i);
            break;
        }
    // Valid: digits, blanks and at most one point (the decimal point). No sign, no letter.
    int pontos = 0;
    for (const char16_t c : campo) {
        if (c == u'.')
            ++pontos;
        else if (!ehDigito(c) && c != u' ')
            return FPesoAnterior;
    }
    if (pontos > 1) return FPesoAnterior;
    // Blanks around the number are allowed, blanks inside it are not.
    qsizetype a = 0;
    qsizetype b = campo.size();
    while (a < b && campo[a] == u' ') ++a;
    while (b > a && campo[b - 1] == u' ') --b;
    if (a == b) return FPesoAnterior;
    char texto[64];
    const qsizetype tamanho = b - a;
    if (tamanho >= static_cast<qsizetype>(sizeof texto)) return FPesoAnterior;
    for (qsizetype i = 0; i < tamanho; ++i) {
        if (campo[a + i] == u' ') return FPesoAnterior;
        texto[i] = static_cast<char>(campo[a + i]);
    }
    double valor = 0;
    const auto [fimLido, erro] = std::from_chars(texto, texto + tamanho, valor);
    if (erro != std::errc() || fimLido != texto + tamanho) return FPesoAnterior;
    return valor / potenciaDez(FCasasDecimaisPeso);
}

void TBalanca::processarString(QStringView m) {
    FStringProcessada = false;
    FPeso = ExtraiPeso(m);
    if (FPeso == FPesoAnterior)
        ++QuantidadeVezesPesoVerificado;
    else
        QuantidadeVezesPesoVerificado = 0;
    bool estavel = false;
    if (FUtilizaEstabilizacaoBalanca == 1) {
        // The position counts in the message as received, carriage returns included.
        const qsizetype posicao = FPosicaoCaracterEstabilizacao;
        estavel = posicao >= 1 && posicao <= m.size() && FCaracterPesoEstavel.size() == 1 &&
                  m[posicao - 1] == FCaracterPesoEstavel[0];
    } else if (FUtilizaEstabilizacaoBalanca == 0) {
        estavel = FQuantidadeVerificacoesPeso > 0 &&
                  QuantidadeVezesPesoVerificado >= FQuantidadeVerificacoesPeso;
    }
    FPesoEstavel = estavel;
    FPesoAnterior = FPeso;
    FPesoEstavelAnterior = estavel;
    FStringProcessada = true;
}

void ConfiguraBalanca(TBalanca& balanca, const TParametrizacaoPeriferico& p) {
    balanca.setPosicaoCaracterEstabilizacao(static_cast<int16_t>(p.PosicoesInicioEstab));
    balanca.setCaracterPesoEstavel(p.CaracterEstab);
    balanca.setPosicaoInicioPeso(static_cast<int16_t>(p.PosicoesInicioPeso));
    balanca.setTamanhoPeso(static_cast<int16_t>(p.TamanhoString));
    balanca.setCasasDecimaisPeso(static_cast<int16_t>(p.NumeroDecimais));
    balanca.setUtilizaEstabilizacaoBalanca(static_cast<int16_t>(p.UtilizaEstabilizacaoBalanca));
    balanca.setQuantidadeVerificacoesPeso(static_cast<int16_t>(p.QuantidadeVerificacaoPeso));
}

QString TextoCaracter(int32_t codigo) {
    if (codigo <= 0 || codigo > 255) return {};
    return QString(QChar(static_cast<char16_t>(codigo)));
}

const TVarianteLeitura& VarianteQuarteio() {
    static const TVarianteLeitura variante{};
    return variante;
}

const TVarianteLeitura& VarianteGancheira() {
    static const TVarianteLeitura variante{true, true, true, false, {}};
    return variante;
}

const TVarianteLeitura& VarianteCorteMenor() {
    static const TVarianteLeitura variante{
        true, false, false, true,
        QCoreApplication::translate("U_RotinaBalanca", "Aguardando Pesagem")};
    return variante;
}

QString FormataPeso(double peso) {
    QString texto = QString::number(peso, 'f', 3);
    if (texto == QLatin1String("-0.000")) texto.remove(0, 1);
    return texto;
}

TLeituraGenerica::TLeituraGenerica(TEstacaoPesagem& estacao, TBalanca& balanca,
                                   const TVarianteLeitura& variante, QObject* parent)
    : QObject(parent), estacao_(estacao), balanca_(balanca), variante_(variante) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TLeituraGenerica::drena);
    relogio_.start();
}

void TLeituraGenerica::LeituraGenerica(const QString& vString) {
    if (!estacao_.EstadoPesagem().Pesando) return;
    fila_.push_back({vString, relogio_.nsecsElapsed()});
    drena();
}

void TLeituraGenerica::drena() {
    // One message at a time: one that arrives while another is handled (a dialog of the
    // confirmation runs its own event loop) waits for it, in order.
    if (processando_) return;
    processando_ = true;
    const QPointer<TLeituraGenerica> vivo(this);
    const qint64 espera = static_cast<qint64>(tempoEspera_) * 1'000'000;
    while (!fila_.empty()) {
        const qint64 falta = fila_.front().chegada + espera - relogio_.nsecsElapsed();
        if (falta > 0) {
            timer_.start(static_cast<int>((falta + 999'999) / 1'000'000));
            break;
        }
        const QString mensagem = std::move(fila_.front().texto);
        fila_.pop_front();
        if (estacao_.EstadoPesagem().Pesando) processa(mensagem);
        if (!vivo) return;
    }
    processando_ = false;
}

void TLeituraGenerica::processa(const QString& vString) {
    QString erro;
    try {
        balanca_.processarString(vString);
        if (variante_.incremento)
            processaGancheira(balanca_.Peso(), balanca_.PesoEstavel());
        else
            processaBase(balanca_.Peso(), balanca_.PesoEstavel());
        return;
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    } catch (...) {
        erro = QCoreApplication::translate("U_RotinaBalanca", "erro desconhecido");
    }
    if (variante_.incremento) estacao_.EstadoPesagem().Estorno = false;
    AvisaDispositivo(TTipoAviso::Erro,
                     QCoreApplication::translate("U_RotinaBalanca",
                                                 "Erro na Rotina de Pesagem Genérica. Erro:") +
                         erro);
}

void TLeituraGenerica::processaBase(double g, bool estavel) {
    TEstadoPesagem& s = estacao_.EstadoPesagem();
    const std::optional<double> tara = estacao_.ValorTara();
    const double n = tara ? g - *tara : g;
    s.pesoLiquido = n;
    const auto mostra = [&] {
        estacao_.MostraPesos(FormataPeso(g), QLatin1Char('-') + FormataPeso(tara.value_or(0)),
                             FormataPeso(n));
    };
    mostra();
    const double minimo = s.PesoMinimoNovaPesagem;
    if (estavel) {
        if (!s.Nova_Pesagem && (g == 0 || g <= minimo)) {
            s.Nova_Pesagem = true;  // the piece was taken off: armed for the next one
            estacao_.LiberaConfirmacao(false);
        }
        if (g > 0) {
            if (s.Nova_Pesagem && g >= minimo) {
                estacao_.LiberaConfirmacao(true);
                if (estacao_.PesagemAutomatica()) estacao_.ClicaConfirma();
            } else {
                estacao_.LiberaConfirmacao(false);
            }
        } else {
            mostra();
        }
    } else {
        if (!s.Nova_Pesagem && g <= minimo) s.Nova_Pesagem = true;
        estacao_.LiberaConfirmacao(false);
    }
}

void TLeituraGenerica::processaGancheira(double g, bool estavel) {
    TEstadoPesagem& s = estacao_.EstadoPesagem();
    const std::optional<double> tara = estacao_.ValorTara();
    s.pesoLiquido = s.pesoGancheiraOLD != 0 ? g - s.pesoGancheiraOLD : (tara ? g - *tara : g);
    const double pesoPeca = s.pesoLiquido;
    const auto mostra = [&] {
        estacao_.MostraPesos(FormataPeso(g), QLatin1Char('-') + FormataPeso(tara.value_or(0)),
                             FormataPeso(pesoPeca));
    };
    mostra();
    if (s.Estorno)
        estacao_.MostraMensagem(QCoreApplication::translate(
            "U_RotinaBalanca", "Modo de Estorno, retire a peça da Balança...."));
    else if (variante_.mensagemForaEstorno)
        estacao_.MostraMensagem(variante_.textoForaEstorno);
    const double minimo = s.PesoMinimoNovaPesagem;
    if (estavel) {
        // The hook rack became lighter by the minimum: reversal or new rack done, new reference.
        if (s.Estorno && g <= s.pesoGancheiraOLD - minimo) {
            s.Estorno = false;
            s.pesoGancheiraOLD = g;
        }
        if (s.pesandoNovoPallet && g <= s.pesoGancheiraOLD - minimo) {
            s.pesandoNovoPallet = false;
            s.pesoGancheiraOLD = g;
        }
        const double d = g - s.pesoGancheiraOLD;
        const bool chave = estacao_.CampoChavePreenchido();
        if (!chave || (!s.Nova_Pesagem && (d == 0 || d <= minimo))) {
            s.Nova_Pesagem = true;
            estacao_.LiberaConfirmacao(false);
        }
        if (d > 0) {
            const bool pronto =
                s.Nova_Pesagem && d >= minimo && chave &&
                (!variante_.exigeDadosEtiqueta || estacao_.DadosEtiquetaAbertos()) && !s.erro;
            if (pronto) {
                estacao_.LiberaConfirmacao(true);
                if (estacao_.PesagemAutomatica() &&
                    (!variante_.automaticaExigeProduto ||
                     (estacao_.ProdutoAberto() && estacao_.DadosEtiquetaAbertos())))
                    estacao_.ClicaConfirma();
            } else {
                estacao_.LiberaConfirmacao(false);
            }
        } else {
            mostra();
        }
    } else {
        if (!s.Nova_Pesagem && g - s.pesoGancheiraOLD < minimo) s.Nova_Pesagem = true;
        estacao_.LiberaConfirmacao(false);
    }
}
