#pragma once
// What a list screen hands to the station it opens: the chosen line's row, the company's
// production parameters, the workstation's scale row, the user's reversal rights, the line's
// active order with its family, whether the station is active and the movement date. The list
// owns it; the station and its dialogs read it (and re-read the parameters into it).

#include "core/Query.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The line's running order and its family.
struct TOrdemAtiva {
    int id_tabela_pcp = 0;
    int id_familia = 0;
    QString descricao_familia;
    QString codigo_familia;
};

struct TContextoEstacao {
    TRegistro linha;                         // current row of the list's Q_Linha
    TRegistro parametros;                    // Q_Parametros, with the defaults of its statement
    TRegistro parametroBalanca;              // Q_Parametro_Balanca; empty without scale settings
    std::vector<TRegistro> direitosEstorno;  // Q_DireitosUsuarioEstorno
    int id_tabela_pcp = 0;                   // 0 = no active order
    int id_familia = 0;
    QString codigo_familia;
    QString descricao_familia;
    bool ativa = false;
    QDate dataMovimento;
    QString nomeTerminal;
    bool gancheira = false;  // handed over by the hook-rack list (its parameters' statement)

    QVariant Linha(const QString& coluna) const { return linha.valor(coluna); }
    QVariant Parametro(const QString& coluna) const { return parametros.valor(coluna); }
    int CodigoEmpresa() const { return Linha(QStringLiteral("CODIGO_EMPRESA")).toInt(); }
    int IdLinha() const { return Linha(QStringLiteral("ID_LINHA_PRODUCAO")).toInt(); }
    int IdParametroBalancaItem() const {
        return parametroBalanca.valor(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).toInt();
    }
    void DefineOrdem(const std::optional<TOrdemAtiva>& ordem);
    // Reads the company's parameters again with the statement of the list that made it.
    void ReleParametros(int codigoEmpresa);
};

// A production line's row with the columns the list screens hand over.
TRegistro LeLinhaProducao(int idLinha);
// Everything a list hands over on "Pesagem" for a line and a date: parameters, scale row,
// reversal rights, the running order; active when the line has one.
TContextoEstacao CarregaContextoEstacao(const TRegistro& linha, const QDate& data,
                                        const QString& nomeTerminal, bool gancheira = false);
// The company's production parameters (an empty row when the company has none); the hook-rack
// list's statement reads ativo_gancheira from the hook-rack layout.
TRegistro LeParametrosProducao(int codigoEmpresa, bool gancheira = false);
// Its statement, bound, for sending ahead (TAntecipacao).
std::unique_ptr<TQuery> ConsultaParametrosProducao(int codigoEmpresa, bool gancheira);
// The workstation's scale settings row of the company.
TRegistro LeParametroBalanca(int codigoEmpresa, const QString& estacao);
// The reversal rights of the logged-in user in the company.
std::vector<TRegistro> LeDireitosEstorno(int codigoEmpresa);
// The line's running order of that origin (TABELA_PCP.ORIGEM); none when the line has none.
std::optional<TOrdemAtiva> LocalizaOrdemAtiva(int idLinha, QChar origem);
