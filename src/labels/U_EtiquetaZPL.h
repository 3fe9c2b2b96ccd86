#pragma once
// Template label layouts: the named values bound to a layout's statement and the routine that
// fills the printer-language template once per row of that statement and prints it.

#include "core/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <stdexcept>
#include <vector>

class ResultSet;
class TQuery;

// A failure an operator reads: the text is the message to show.
class ErroEtiqueta : public std::runtime_error {
public:
    explicit ErroEtiqueta(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
    QString mensagem() const { return QString::fromStdString(what()); }
};

struct TParametrosEtiqueta {
    QString nome;    // as the statement writes it after the colon
    QVariant valor;  // null binds as null
    FieldType tipoDados = FieldType::Unknown;
};
using PParametrosEtiqueta = TParametrosEtiqueta*;

// Owns its records; keeps the order of addition; names need not be unique.
class TParametrosEtiquetaList {
public:
    int Add(PParametrosEtiqueta registro);  // takes ownership; returns its index
    PParametrosEtiqueta Get(int indice) const {
        return itens_.at(static_cast<size_t>(indice)).get();
    }
    PParametrosEtiqueta Items(int indice) const { return Get(indice); }
    // The first record whose name equals `nome` when both are upper-cased; null when none.
    PParametrosEtiqueta GetParam(const QString& nome) const;
    PParametrosEtiqueta Params(const QString& nome) const { return GetParam(nome); }
    int Count() const { return static_cast<int>(itens_.size()); }

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> itens_;
};

// The ordinal the messages give a data type: text 1, integer 3, floating-point 6, date-time 11.
int OrdinalTipoDados(FieldType tipo);

// A number as the workstation writes it by default: no decimals for a whole number, else up to
// 15 significant digits with a decimal point.
QString NumeroParaTexto(double valor);
// A value as text the same way (dates "dd/mm/yyyy", with the time when it is not midnight).
QString VarianteParaTexto(const QVariant& valor);
// A result column's value as text, as the database layer gives it to a label.
QString TextoDoCampo(const ResultSet& linhas, int linha, int coluna);

// The value converted to the type a statement parameter gets; false when it cannot be.
bool ConverteValorParametro(const QVariant& valor, FieldType tipo, QVariant& convertido);

// Binds every parameter the statement declares from the list, in order: a parameter with no
// entry raises "Parâmetro (...) ... não previsto na Rotina de Impressão", a value that cannot
// take its type "Atenção Problemas no parâmetro ...". Returns the parameters to run it with.
std::vector<Param> VinculaParametrosEtiqueta(const QString& sql,
                                             const TParametrosEtiquetaList& lista, double idLayout);

// A fresh copy of the template with the row's placeholders replaced, column by column in the
// statement's order: "<<NAME>>" (searched case-sensitively, replaced without regard to case) by
// the value, then, while the text holds "<<UNICODE ", "<<UNICODE NAME>>" by the value read as
// hexadecimal UTF-16 little-endian. Stored layouts rely on the order: a value put in is searched
// by the later columns, as is a placeholder it makes with the text around it.
QString PreencheModeloEtiqueta(const QString& modelo, const ResultSet& linhas, int linha);

// The columns a statement on VORTA_VEN.LAYOUT_EXP L adds to carry what a template layout prints
// with: its three templates and RESOLUCAO_IMPRESSORA_ZEBRA, the workstation's resolution code
// (:estacao is the workstation's name; "1" when it has no scale settings).
QString SqlColunasModeloEtiqueta();

// A template layout as read: its statement, its templates and the resolution code to print with.
struct TModeloEtiqueta {
    double idLayout = 0;
    QString sql;
    QString modelo203;
    QString modelo300;
    QString modelo600;
    QString resolucao;
};
// From the current row of a statement carrying SQL and SqlColunasModeloEtiqueta(); a non-empty
// `resolucao` stands for the workstation's.
TModeloEtiqueta ModeloDaLinha(const TQuery& linha, double idLayout, const QString& resolucao);

// The labels of the template layout `idLayout` with the list's values: the template filled once
// per row of its statement (`sqlFixa`, when not empty, replaces the layout's statement), and the
// resolution code whose template was used (an empty `resolucao` is read from the workstation's
// scale settings). Failures raise ErroEtiqueta or the database's error.
struct TEtiquetasZPL {
    QStringList etiquetas;
    QString resolucao;
};
TEtiquetasZPL MontaEtiquetasZPL(const TParametrosEtiquetaList& lista, const QString& sqlFixa,
                                double idLayout, const QString& resolucao,
                                const QString& databaseName = kDataBase);
// The same for a layout already read.
TEtiquetasZPL MontaEtiquetasZPL(const TParametrosEtiquetaList& lista, const QString& sqlFixa,
                                const TModeloEtiqueta& layout, const QString& databaseName);
// Sends each label to `porta`, recording the layout's use after each one. Returns true.
bool EnviaEtiquetasZPL(const TEtiquetasZPL& etiquetas, const QString& porta, double idLayout,
                       const QString& databaseName);

// Runs the template layout `idLayout` with the list's values and prints one label per row of
// its statement on `porta`; `sqlFixa` (when not empty) replaces the layout's statement; an
// empty `resolucao` is read from the workstation's scale settings. Failures raise ErroEtiqueta,
// ErroImpressora or the database's error. Returns true.
bool ImprimeEtiquetaZPL(const TParametrosEtiquetaList& lista, const QString& porta,
                        const QString& sqlFixa, double idLayout, const QString& resolucao,
                        const QString& databaseName = kDataBase);
// The same for a layout already read.
bool ImprimeEtiquetaZPL(const TParametrosEtiquetaList& lista, const QString& porta,
                        const QString& sqlFixa, const TModeloEtiqueta& layout,
                        const QString& databaseName);
