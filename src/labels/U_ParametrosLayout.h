#pragma once
// The named parameters a layout statement may declare and how each is read from the label job:
// one row per parameter for template and field layouts alike, so a name cannot be added to one
// path and silently bind null on the other.

#include "core/Database.h"

#include <QStringList>
#include <QVariant>

#include <memory>
#include <span>

struct TEtiqueta;
class TParametrosEtiquetaList;

enum class TTipoLayout { Modelo, Campos };

// Which layouts bind a parameter.
enum TCaminhosParametro : unsigned {
    kSoModelo = 1u << static_cast<unsigned>(TTipoLayout::Modelo),
    kSoCampos = 1u << static_cast<unsigned>(TTipoLayout::Campos),
    kAmbosLayouts = kSoModelo | kSoCampos,
};

// What a reading sees: the job, the generator's database and the layout being printed (a few
// parameters are read differently for field layouts).
struct TLeituraJob {
    const TEtiqueta& etiqueta;
    const QString& banco;
    TTipoLayout tipo;
};

struct TParametroLayout {
    const char* nome;
    FieldType tipo;
    unsigned caminhos;  // TCaminhosParametro
    QVariant (*valor)(const TLeituraJob& leitura);
};

// Every parameter, in the order they are bound.
std::span<const TParametroLayout> ParametrosLayout();

// One record per parameter of the table that the statement declares (names compared without
// regard to case) and that the layout binds, in the table's order, with its type and value.
std::unique_ptr<TParametrosEtiquetaList> ParametrosDoJob(const TEtiqueta& etiqueta,
                                                         const QStringList& declarados,
                                                         TTipoLayout tipo, const QString& banco);
