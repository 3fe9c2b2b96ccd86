#pragma once
// The codes a station reads: the 16-character carcass traceability label, a product code from
// the reader, the bare needle-point entry "PA" and short codes typed by hand. Pure functions.

#include <QString>

#include <optional>

#include <cstdint>

inline constexpr int kTamanhoEtiqueta = 16;

// "R" + record id (13 digits) + side ('1'/'A', '2'/'B') + piece type ('1', '2', '3').
struct TEtiquetaRastreabilidade {
    int64_t idRegistroAbate = 0;  // positions 2-14
    int banda = 0;                // position 15 with A->1, B->2
    int tipoPeca = 0;             // position 16
    QString campo;                // positions 15-16: the slaughter record's flag column
};

// Positions 2-16 of a 16-character code; throws std::invalid_argument (the number conversion
// fails) when the record, side or type is not a number after the letter mapping.
TEtiquetaRastreabilidade DecompoeEtiqueta(const QString& codigo);
// The same, or nothing where it would throw: for reads sent ahead of the check that tells it.
std::optional<TEtiquetaRastreabilidade> DecompoeSeValida(const QString& codigo);
// A side character as the number: '1'/'A' 1, '2'/'B' 2, any other digit itself; -1 otherwise.
int BandaDoCaracter(QChar lado);
// Trimmed, starts with "P" and its second character is not "A".
bool EhCodigoProduto(const QString& codigo);
// Positions 3-12 of a product code read as an integer, without leading zeros; throws
// std::invalid_argument when they are not digits.
QString CodigoProdutoLido(const QString& codigo);
// A short manual code completed to 16 characters; 16 or longer comes back unchanged.
QString CompletaCodigoManual(const QString& codigo);
// The ID field's text after the side notation parameter: 'N' writes the side as a digit, 'A' as
// a letter. Codes shorter than 16 characters come back unchanged.
QString AplicaPadraoBanda(const QString& codigo, bool validar, const QString& padrao);
// The product piece types (PRODUTO.TIPO_PECA) a carcass piece type may become: "1, 4, 6"...
QString TiposPecaPermitidos(int tipoPeca);
