/*
 * Turns the scale's messages into weights on the screen and decides when a weighing may be
 * confirmed. Messages wait in a queue until their delay has passed, then drena hands them in order
 * to processa, which parses each and passes the weight to processaBase or, for the incremental
 * variant, to processaGancheira. Both work on the station's shared weighing state: Nova_Pesagem
 * arms the next weighing once the load has dropped, and a stable, sufficient weight then enables
 * confirmation. Confirming can run an event loop, so new messages may arrive while one is being
 * handled.
 */
#include "stations/U_LeituraGenerica.h"

#include "devices/U_AvisoDispositivo.h"

#include <QCoreApplication>
#include <QPointer>

#include <exception>

QString FormataPeso(double peso) {
    QString texto = QString::number(peso, 'f', 3);
    // A tiny negative such as -0.0004 rounds to "-0.000" and is shown as "0.000"; -0.0006 stays
    // "-0.001".
    if (texto == QLatin1String("-0.000")) texto.remove(0, 1);
    return texto;
}

TLeituraGenerica::TLeituraGenerica(TEstacaoPesagem& estacao, TBalanca& balanca,
                                   const TVarianteLeitura& variante, QObject* parent)
    : QObject(parent), estacao_(estacao), balanca_(balanca), variante_(variante) {
    // Fires once per wait; drena starts it again when the next message is not due yet.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TLeituraGenerica::drena);
    relogio_.start();
}

void TLeituraGenerica::LeituraGenerica(const QString& vString) {
    if (!estacao_.EstadoPesagem().Pesando) return;
    // The arrival time is stored so that the delay counts from arrival, not from when the queue is
    // looked at.
    fila_.push_back({vString, relogio_.nsecsElapsed()});
    drena();
}

void TLeituraGenerica::drena() {
    // One message at a time: one that arrives while another is handled (a dialog of the
    // confirmation runs its own event loop) waits for it, in order.
    if (processando_) return;
    processando_ = true;
    // Handling a message may destroy this object; the guarded pointer then turns null.
    const QPointer<TLeituraGenerica> vivo(this);
    // Milliseconds to nanoseconds, widened to 64 bits before the multiplication.
    const qint64 espera = static_cast<qint64>(tempoEspera_) * 1'000'000;
    while (!fila_.empty()) {
        const qint64 falta = fila_.front().chegada + espera - relogio_.nsecsElapsed();
        if (falta > 0) {
            // Rounded up, so the timer does not fire before the message is due: 2,300,000 ns left
            // gives 3 ms. Later messages share the delay, so none is due before the first.
            timer_.start(static_cast<int>((falta + 999'999) / 1'000'000));
            break;
        }
        const QString mensagem = std::move(fila_.front().texto);
        // Taken off the queue before it is handled, because handling it can add messages to the
        // same queue.
        fila_.pop_front();
        // Weighing may have stopped while the message waited; it is then dropped.
        if (estacao_.EstadoPesagem().Pesando) processa(mensagem);
        // No member may be touched once the object is gone, not even processando_.
        if (!vivo) return;
    }
    processando_ = false;
}

void TLeituraGenerica::processa(const QString& vString) {
    QString erro;
    // Errors from parsing or weighing become a notice here; if they escaped through drena,
    // processando_ would stay true and later messages would never be handled.
    try {
        balanca_.processarString(vString);
        if (variante_.incremento)
            processaGancheira(balanca_.Peso(), balanca_.PesoEstavel(), balanca_.PesoValido());
        else
            processaBase(balanca_.Peso(), balanca_.PesoEstavel(), balanca_.PesoValido());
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

// Reports once that a piece seen above the minimum left the scale unconfirmed. With a minimum of
// 2, the readings 10, 1, 0 give false, true, false: 10 sets pecaDaLeitura, 1 clears it and
// reports, 0 finds it cleared.
bool TLeituraGenerica::pecaSaiu(double peso) {
    TEstadoPesagem& s = estacao_.EstadoPesagem();
    // A confirmation clears Nova_Pesagem: the piece on the scale is no longer the reading's.
    // Reversal takes weight off on purpose.
    if (!s.Nova_Pesagem || s.Estorno || !estacao_.LeituraPendente()) {
        s.pecaDaLeitura = false;
        return false;
    }
    if (peso > s.PesoMinimoNovaPesagem) {
        s.pecaDaLeitura = true;
        return false;
    }
    if (!s.pecaDaLeitura) return false;
    s.pecaDaLeitura = false;
    return true;
}

// True tells the caller to stop with this message. Stopping after a removal loses no arming, since
// pecaSaiu reports one only while Nova_Pesagem is already set.
bool TLeituraGenerica::encerraLeitura(bool valida, double peso) {
    // An unreadable message keeps the last weight on the panel and nothing more.
    if (!valida) {
        estacao_.LiberaConfirmacao(false);
        return true;
    }
    if (!pecaSaiu(peso)) return false;
    estacao_.LiberaConfirmacao(false);
    estacao_.PecaSaiuSemConfirmacao();
    return true;
}

void TLeituraGenerica::processaBase(double g, bool estavel, bool valida) {
    TEstadoPesagem& s = estacao_.EstadoPesagem();
    const std::optional<double> tara = estacao_.ValorTara();
    const double n = tara ? g - *tara : g;
    s.pesoLiquido = n;
    const auto mostra = [&] {
        estacao_.MostraPesos(FormataPeso(g), QLatin1Char('-') + FormataPeso(tara.value_or(0)),
                             FormataPeso(n));
    };
    mostra();
    if (encerraLeitura(valida, g)) return;
    const double minimo = s.PesoMinimoNovaPesagem;
    if (estavel) {
        if (!s.Nova_Pesagem && (g == 0 || g <= minimo)) {
            s.Nova_Pesagem = true;  // the piece was taken off: armed for the next one
            estacao_.LiberaConfirmacao(false);
        }
        if (g > 0) {
            // With a minimum of 2, a stable 10 enables confirmation; once the confirmation has
            // cleared Nova_Pesagem, the same 10 disables it until the load drops.
            if (s.Nova_Pesagem && g >= minimo) {
                estacao_.LiberaConfirmacao(true);
                // Kept as the last step: the object may be gone when it returns, and drena checks
                // for that before using a member.
                if (estacao_.PesagemAutomatica()) estacao_.ClicaConfirma();
            } else {
                estacao_.LiberaConfirmacao(false);
            }
        } else {
            mostra();
        }
    } else {
        // A piece may be lifted without a stable reading in between, so an unstable one arms too,
        // but it does not enable confirmation.
        if (!s.Nova_Pesagem && g <= minimo) s.Nova_Pesagem = true;
        estacao_.LiberaConfirmacao(false);
    }
}

void TLeituraGenerica::processaGancheira(double g, bool estavel, bool valida) {
    TEstadoPesagem& s = estacao_.EstadoPesagem();
    const std::optional<double> tara = estacao_.ValorTara();
    // The rack stays on the scale, so a piece is the increase over the reference: 150 on a
    // reference of 120 gives 30. With a zero reference the tare is subtracted instead.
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
        estacao_.MostraMensagem(
            QCoreApplication::translate("U_RotinaBalanca", variante_.textoForaEstorno));
    // The piece's own weight: on the rack's reference, or on the tare for a new rack.
    if (encerraLeitura(valida, pesoPeca)) return;
    const double minimo = s.PesoMinimoNovaPesagem;
    if (estavel) {
        // The hook rack became lighter by the minimum: reversal or new rack done, new reference.
        if (s.Estorno && g <= s.pesoGancheiraOLD - minimo) {
            s.Estorno = false;
            s.pesoGancheiraOLD = g;
        }
        // If both modes are on, the reference was just lowered to g, so with a positive minimum
        // this one waits for a further drop.
        if (s.pesandoNovoPallet && g <= s.pesoGancheiraOLD - minimo) {
            s.pesandoNovoPallet = false;
            s.pesoGancheiraOLD = g;
        }
        // Taken after the reference may have moved: right after a change it is 0, so the next
        // weighing is armed and confirmation stays off.
        const double d = g - s.pesoGancheiraOLD;
        const bool chave = estacao_.CampoChavePreenchido();
        // Without the key field filled the weighing stays armed, but confirmation is blocked
        // whatever the weight.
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
                // Automatic confirmation can ask for more than the button does: a variant may also
                // need the product and the label data open.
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
        // As in processaBase, an unstable reading can arm the next weighing, here by the increase
        // over the reference.
        if (!s.Nova_Pesagem && g - s.pesoGancheiraOLD < minimo) s.Nova_Pesagem = true;
        estacao_.LiberaConfirmacao(false);
    }
}
