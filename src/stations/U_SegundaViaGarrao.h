#pragma once
// The shank label second copy without its widgets: the carcass found by slaughter date and
// sequence, the classification layout of the cattle purchase parameters, the piece and side
// choice, and the print (a label job for the generator, or an older field layout written here
// directly to the printer port). The screen's handlers delegate here.

#include "core/Database.h"
#include "labels/U_GeraEtiquetaProducao.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <mutex>
#include <optional>

// The screen's component name: its section of PORT.INI.
inline const QString kSecaoSegundaViaGarrao = QStringLiteral("F_PesagemGancheiraSegundaViaGarrao");

// CLAUSULA_IN keys of the piece and side choice, which the layout statement is filtered by.
inline constexpr int kChavePecasGarrao = 1;
inline constexpr int kChaveBandasGarrao = 2;

// What the operator chose on the screen.
struct TEscolhaGarrao {
    QDate dataAbate;  // invalid: none typed
    double sequencia = 0;
    bool traseiro = true;     // piece 1
    bool pontaAgulha = true;  // piece 2
    bool dianteiro = true;    // piece 3
    bool bandaA = true;
    bool bandaB = true;
    QString porta;
};

// One slaughtered animal, as the layout statement's parameters take it.
struct TCarcacaGarrao {
    QVariant sequenciaAbate;
    QDate dataAbate;
    QString cracha;
    QVariant codigoEmpresa;
    QVariant idCarcacaPesagem;  // null until the carcass is weighed
};

// The classification label settings of a company.
struct TParametrosGarrao {
    double layout = 0;  // 0: none set
    int copias = 1;     // QUANTIDADE_ETIQUETAS, null or 0 read as 1
    bool ativo = false;
    double novoLayout = 0;  // 0: an older field layout, written by this screen
};

// How a print ended.
enum class TResultadoGarrao {
    Recusado,  // a check or a lookup refused it; the operator was told
    Gerador,   // a label job was handed to the generator
    Impresso,  // the field layout was written to the port
};

// What the screen shows for this unit; each returns when the operator closed the box.
class TAvisosGarrao {
public:
    virtual ~TAvisosGarrao() = default;
    virtual void Informacao(const QString& texto) = 0;  // the checks of "&Confirmar"
    virtual void Erro(const QString& texto) = 0;
    virtual void Aviso(const QString& texto) = 0;
};

// Where the piece and side filter takes the choice from: what goes inside each IN ( ).
struct TListasEscolhaGarrao {
    QString pecas;
    QString bandas;
};
// The choice as "&Confirmar" stored it in CLAUSULA_IN: what a print reads.
TListasEscolhaGarrao ListasClausulaIn();
// The choice written into the statement itself (the screen's own codes, never typed text), so
// that drawing the label leaves CLAUSULA_IN as the last print left it.
TListasEscolhaGarrao ListasDaEscolha(const TEscolhaGarrao& escolha);

// A carcass's print once its lookups and checks passed.
struct TImpressaoGarrao {
    TCarcacaGarrao carcaca;
    TParametrosGarrao parametros;
    ResultSet dados;  // the layout statement's rows, unfiltered
    QString comando;  // the layout statement restricted to the choice
};

class TSegundaViaGarrao {
public:
    explicit TSegundaViaGarrao(TAvisosGarrao& avisos) : avisos_(avisos) {}

    // "&Confirmar": the checks, the choice into CLAUSULA_IN, then the print.
    TResultadoGarrao B_ConfirmarClick(const TEscolhaGarrao& escolha);
    // The print of the carcass on `porta` with the pieces of `listas` (by default the choice
    // already in CLAUSULA_IN).
    TResultadoGarrao ImprimeSegundaViaGarrao(
        const QDate& dataAbate, double sequencia, const QString& porta,
        const TListasEscolhaGarrao& listas = ListasClausulaIn());
    // The checks of "&Confirmar" on the choice; false after a notice.
    bool EscolhaValida(const TEscolhaGarrao& escolha);
    // The generator's job of the choice, made as "&Confirmar" makes it but with the choice in
    // the statement: nothing written, nothing printed. None after a notice (an older field
    // layout, written by this screen, has no job).
    std::optional<TEtiqueta> JobDaEscolha(const TEscolhaGarrao& escolha);

    // The screen's fields.
    QString porta;     // the port of the current print
    QString TempSQL;   // the statement being built for a field layout
    double campo = 0;  // fields processed, never reset

private:
    std::optional<TImpressaoGarrao> PreparaImpressao(const QDate& dataAbate, double sequencia,
                                                     const TListasEscolhaGarrao& listas);
    std::optional<TCarcacaGarrao> BuscaCarcaca(const QDate& dataAbate, double sequencia);
    std::optional<TParametrosGarrao> ParametrosValidos(const QVariant& codigoEmpresa);
    void ImprimeCampos(const TParametrosGarrao& parametros, const TCarcacaGarrao& carcaca,
                       const QString& comando);
    // The select list of the field layout over the statement's columns (TempSQL).
    QString MontaColunasCampos(double layout, const ResultSet& dados);

    TAvisosGarrao& avisos_;
};

// The choice as CLAUSULA_IN keeps it: piece codes under key 1, sides under key 2. The keys are
// cleared first.
void GravaEscolhaGarrao(const TEscolhaGarrao& escolha);

// The carcass's row; none when there is no such slaughter.
std::optional<TCarcacaGarrao> CarcacaGarrao(const QDate& dataAbate, double sequencia);
// The company's classification settings; none when the company has no parameters row.
std::optional<TParametrosGarrao> ParametrosGarrao(const QVariant& codigoEmpresa);

// The layout statement restricted to the chosen pieces and sides when its first row has both
// ORIGEM and BANDA filled; otherwise the statement unchanged.
QString FiltraPecasBandas(const QString& comando, const ResultSet& dados,
                          const TListasEscolhaGarrao& listas = ListasClausulaIn());

// The label job of the generator path.
TEtiqueta JobSegundaViaGarrao(const TParametrosGarrao& parametros, const TCarcacaGarrao& carcaca,
                              const QString& comando, const QString& porta);

// One field's column expression for the field-layout path; empty when its column type gives
// none. A "V" field whose column the statement lacks throws.
QString ColunaCampoGarrao(const QString& tipo, const QString& formato, const QVariant& tamanho,
                          const QString& conteudo, const QVariant& ordemRegistro,
                          const ResultSet& dados, bool primeira);

// Takes the module's label generator lock, serving the main thread's events meanwhile (a
// running job hands its screen updates and messages to the main thread and waits for them
// while it holds the lock). User input is held back, so the screen is not used again while it
// waits. The lock is held until the returned guard goes.
std::unique_lock<std::mutex> AguardaTravaGerador();

// The employee's right to print second copies (user names compared without regard to case).
bool PermiteSegundaVia(const QString& usuario);

// The saved port of the screen (PORT.INI in the working folder, its section, key "PORT"); none
// when none is saved. Writing keeps every other line of the file (its first line is the
// graphic packages' port).
std::optional<QString> LePortaSegundaViaGarrao();
void GravaPortaSegundaViaGarrao(const QString& porta);
