#include "devices/U_Enquadrador.h"

#include <QStringDecoder>

#include <utility>

void TEnquadrador::setInicio(const QString& inicio) {
    inicio_ = inicio;
    inicioBytes_ = inicio.toLatin1();
    Limpa();
}

void TEnquadrador::setFim(const QString& fim) {
    fim_ = fim;
    fimBytes_ = fim.toLatin1();
    setCodigosDeLeitor(leitor_);
    Limpa();
}

void TEnquadrador::setCodigosDeLeitor(bool leitor) {
    leitor_ = leitor;
    fimDeLinha_ = leitor_ && (fimBytes_ == "\r" || fimBytes_ == "\n" || fimBytes_ == "\r\n");
}

void TEnquadrador::Limpa() {
    buffer_.clear();
    inicioAchado_ = false;
    aposCR_ = false;
}

std::pair<qsizetype, qsizetype> TEnquadrador::procuraFim(qsizetype de) const {
    if (!fimDeLinha_) return {buffer_.indexOf(fimBytes_, de), fimBytes_.size()};
    for (qsizetype i = de; i < buffer_.size(); ++i) {
        if (buffer_[i] == '\n') return {i, 1};
        if (buffer_[i] == '\r')
            return {i, i + 1 < buffer_.size() && buffer_[i + 1] == '\n' ? 2 : 1};
    }
    return {-1, 0};
}

QString TEnquadrador::decodifica(QByteArrayView bytes) const {
    if (leitor_) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString texto = utf8.decode(bytes);
        if (!utf8.hasError()) return texto;
    }
    return QString::fromLatin1(bytes);
}

QStringList TEnquadrador::Alimenta(QByteArrayView pedaco) {
    QStringList mensagens;
    if (pedaco.isEmpty()) return mensagens;
    if (fimBytes_.isEmpty()) {
        mensagens.append(decodifica(pedaco));
        return mensagens;
    }
    // The LF of a CR LF whose CR ended the last line in an earlier chunk.
    if (aposCR_ && fimDeLinha_) {
        aposCR_ = false;
        if (buffer_.isEmpty() && pedaco.front() == '\n') pedaco = pedaco.sliced(1);
    }
    buffer_.append(pedaco);
    for (;;) {
        if (!inicioBytes_.isEmpty() && !inicioAchado_) {
            const qsizetype i = buffer_.indexOf(inicioBytes_);
            if (i < 0) {
                // Keep what may be the first part of a start text split over chunks.
                buffer_.remove(0, qMax<qsizetype>(0, buffer_.size() - (inicioBytes_.size() - 1)));
                break;
            }
            buffer_.remove(0, i);
            inicioAchado_ = true;
        }
        const qsizetype corpo = inicioBytes_.size();
        const auto [j, tamanhoFim] = procuraFim(corpo);
        if (j < 0) break;
        // A lone CR at the end of what arrived may still get its LF in the next chunk.
        aposCR_ = fimDeLinha_ && buffer_[j] == '\r' && tamanhoFim == 1 && j + 1 == buffer_.size();
        const QByteArrayView bytes(buffer_);
        const QString mensagem = incluiDelimitadores_ ? decodifica(bytes.first(j + tamanhoFim))
                                                      : decodifica(bytes.sliced(corpo, j - corpo));
        // A line end right after another (an LF after a CR, a blank line) carries no code.
        if (!(fimDeLinha_ && j == corpo && inicioBytes_.isEmpty())) mensagens.append(mensagem);
        buffer_.remove(0, j + tamanhoFim);
        inicioAchado_ = false;
    }
    if (buffer_.size() >= kLimite) Limpa();
    return mensagens;
}
