#pragma once
// Cuts a byte stream into messages by a start and a stop text. A plain class fed with chunks,
// separate from the port that feeds it. Framing works on the bytes; each finished message is
// then decoded: one character per byte (codes 0-255), or for a reader's codes UTF-8 when the
// bytes are valid UTF-8 (one character per byte otherwise).
//
// With a stop text: bytes accumulate; with a start text everything before it is discarded;
// a message is complete when the stop text follows the start (case-sensitive). The start and stop
// texts are kept in the message or left out, as chosen. Bytes after the stop begin the next
// message. When kLimite bytes accumulate without a complete message they are discarded.
// With line ends (a reader whose stop text is CR, LF or CR LF), a line ends at CR, LF or CR LF,
// whichever arrives; the LF of a CR LF split over two chunks is not the start of the next code.
// Without a stop text every non-empty chunk is one message, as it came.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class TEnquadrador {
public:
    static constexpr qsizetype kLimite = 1024;

    void setInicio(const QString& inicio);
    void setFim(const QString& fim);
    void setIncluiDelimitadores(bool inclui) { incluiDelimitadores_ = inclui; }
    // A reader's codes: any line end ends a code and text is decoded as UTF-8 where it is.
    void setCodigosDeLeitor(bool leitor);
    const QString& inicio() const { return inicio_; }
    const QString& fim() const { return fim_; }
    bool incluiDelimitadores() const { return incluiDelimitadores_; }

    // Appends the chunk and returns the messages it completed, in order.
    QStringList Alimenta(QByteArrayView pedaco);
    void Limpa();
    qsizetype pendentes() const { return buffer_.size(); }

private:
    // The position and length of the first stop after `de`, or -1.
    std::pair<qsizetype, qsizetype> procuraFim(qsizetype de) const;
    QString decodifica(QByteArrayView bytes) const;

    QString inicio_;
    QString fim_;
    QByteArray inicioBytes_;
    QByteArray fimBytes_;
    bool incluiDelimitadores_ = false;
    bool leitor_ = false;
    bool fimDeLinha_ = false;  // a reader's stop at a line end: CR, LF or CR LF all end a code
    bool inicioAchado_ = false;
    bool aposCR_ = false;  // the last line ended at a CR: an LF right after it belongs to it
    QByteArray buffer_;
};
