#include "devices/U_Enquadrador.h"

void TEnquadrador::setInicio(const QString& inicio) {
    inicio_ = inicio;
    Limpa();
}

void TEnquadrador::setFim(const QString& fim) {
    fim_ = fim;
    Limpa();
}

void TEnquadrador::Limpa() {
    buffer_.clear();
    inicioAchado_ = false;
}

QStringList TEnquadrador::Alimenta(QByteArrayView pedaco) {
    QStringList mensagens;
    if (pedaco.isEmpty()) return mensagens;
    if (fim_.isEmpty()) {
        mensagens.append(QString::fromLatin1(pedaco));
        return mensagens;
    }
    buffer_.append(QString::fromLatin1(pedaco));
    for (;;) {
        if (!inicio_.isEmpty() && !inicioAchado_) {
            const qsizetype i = buffer_.indexOf(inicio_);
            if (i < 0) {
                // Keep what may be the first part of a start text split over chunks.
                buffer_.remove(0, qMax<qsizetype>(0, buffer_.size() - (inicio_.size() - 1)));
                break;
            }
            buffer_.remove(0, i);
            inicioAchado_ = true;
        }
        const qsizetype corpo = inicio_.size();
        const qsizetype j = buffer_.indexOf(fim_, corpo);
        if (j < 0) break;
        mensagens.append(incluiDelimitadores_ ? buffer_.left(j + fim_.size())
                                              : buffer_.mid(corpo, j - corpo));
        buffer_.remove(0, j + fim_.size());
        inicioAchado_ = false;
    }
    if (buffer_.size() >= kLimite) Limpa();
    return mensagens;
}
