#pragma once
// Cuts a byte stream into messages by a start and a stop text. A plain class fed with chunks,
// separate from the port that feeds it. Each byte becomes one character of the same code.
//
// With a stop text: characters accumulate; with a start text everything before it is discarded;
// a message is complete when the stop text follows the start (case-sensitive). The start and stop
// texts are kept in the message or left out, as chosen. Characters after the stop begin the next
// message. When kLimite characters accumulate without a complete message they are discarded.
// Without a stop text every non-empty chunk is one message, as it came.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

class TEnquadrador {
public:
    static constexpr qsizetype kLimite = 1024;

    void setInicio(const QString& inicio);
    void setFim(const QString& fim);
    void setIncluiDelimitadores(bool inclui) { incluiDelimitadores_ = inclui; }
    const QString& inicio() const { return inicio_; }
    const QString& fim() const { return fim_; }
    bool incluiDelimitadores() const { return incluiDelimitadores_; }

    // Appends the chunk and returns the messages it completed, in order.
    QStringList Alimenta(QByteArrayView pedaco);
    void Limpa();
    qsizetype pendentes() const { return buffer_.size(); }

private:
    QString inicio_;
    QString fim_;
    bool incluiDelimitadores_ = false;
    bool inicioAchado_ = false;
    QString buffer_;
};
