#pragma once
// Writing a confirmed weighing: the reads just before it (the box number's sequence, the side's
// stored pieces, the owner's storeroom), the one statement that writes the weighing with its stock
// lot and (a hook rack's first piece) its pallet, and the check of a commit whose outcome is
// unknown. It owns these statements; the station's confirmation gathers the values.

#include "core/Query.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <memory>

// Every value of the weighing's row, its lot's and its pallet's, as the confirmation decided them;
// a null value is written as null.
struct TValoresPesagem {
    QString origem;
    bool inserePallet = false;  // a hook rack's first piece: its pallet is written too
    QVariant idPallet;
    QString situacaoPallet;
    QVariant desmontarAutomatico;
    bool gravaLote = false;
    double codigoAlmoxarifado = 0;
    double idEndereco = 0;
    QVariant camara;
    QVariant camaraPallet;
    double sequencialProduto = 0;
    QVariant idCarcacaPesagem;
    QVariant data;  // null: the server's clock
    int deslocamentoUtc = 0;
    double peso = 0;
    double tara = 0;
    double idLinhaProducao = 0;
    QVariant tipoPeca;
    QVariant idRegistroAbate;
    QVariant banda;
    QVariant historicoEstoque;
    QString nomeTerminal;
    QVariant idTabelaPcp;
    QVariant idTabelaPcpPesagem;
    QString numeroCaixa;
    double tipoMovimento = 0;
    QString especieMovimento;
    QDate dataValidade;
    double taraTotal = 0, taraEmbalagem = 0, taraCaixa = 0;
    QVariant idIdioma;
    QVariant dataAbate;
    QVariant codigoSif;
    QVariant idParametroLote;
    QVariant idItemTabelaPcp;
    QVariant usuarioLiberacao;
};

struct TPesagemGravada {
    double idQuarteio = 0;
    double idLote = 0;
    double idIdioma = 0;  // of the station's layout
};

class TGravacaoEstacao {
public:
    // Before the write, in one round trip: the box number's sequence when `numera`, the side's
    // hind quarters and needle points stored (TRASEIROS, PONTAS) and the cattle owner's storeroom.
    static TRegistro AntesDaGravacao(bool numera, const QVariant& idRegistroAbate, int banda);
    // The weighing, in the caller's transaction; its ids.
    static TPesagemGravada Escreve(const TValoresPesagem& v);
    // After a commit whose outcome is unknown: whether the weighing is stored (throws when it
    // cannot be told).
    static bool Gravada(double idQuarteio);
    // A layout's language, and its statement for sending ahead.
    static double IdiomaLayout(double idLayout);
    static std::unique_ptr<TQuery> ConsultaIdioma(double idLayout);
};

// A value written as null where it is zero.
QVariant NuloSeZero(double valor);
