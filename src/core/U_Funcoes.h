#pragma once
// Small shared queries and routines every screen and the label generator use. Each makes its own
// query on the named database component, runs it and frees it; database errors reach the caller.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class TDatabase;
class TQuery;

QString NomeEmpresa(double empresa);
QString UsuarioBanco();
// Table, column, key column and condition come from the module's own code, never from input;
// the key is always bound.
QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave,
                    const QVariant& chave, const QString& condicao = {},
                    const QString& databaseName = QStringLiteral("Data_Base"));
QVariant LeConfiguracao(const QString& coluna);
QVariant EmpresaAtual(const QString& databaseName = QStringLiteral("Data_Base"));
double ProximoSequencial(const QString& sequencia,
                         const QString& databaseName = QStringLiteral("Data_Base"));
QDateTime DataHoraServidor();
void LimpaClausulaIn(int chave);
void GravaClausulaIn(int chave, const QVariant& valor);
QString NomeEstacao();
double LayoutAtivo(double idLayout);
// LayoutAtivo's statement, bound, for a step that sends it ahead (TAntecipacao).
std::unique_ptr<TQuery> ConsultaLayoutAtivo(double idLayout);
void RegistraUsoLayout(const QString& databaseName, double idLayout);
// The company's stock-label numbering (:codigo_empresa) with its SIF: the stations' and the
// label generator's.
const QString& SqlParametroNumeroEtiqueta();
QString MensagemPacote(const QString& mensagem);
// Takes over the host's connection settings left in the session table, consuming the rows.
QString SincronizaSessao(TDatabase& db);
QString HexParaTexto(const QByteArray& hex);

// The workstation name from a remote-desktop client name (if any) and the computer name.
QString EscolheNomeEstacao(const std::optional<QString>& clientName, const QString& computador);
// Upper-cases the letters a-z only, as the suite's names are compared.
QString MaiusculasAscii(QString texto);
