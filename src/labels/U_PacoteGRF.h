#pragma once
// Printer graphic packages: the lists the package screens show, the pre-selection of the
// packages the list screen's layouts need, and the sending of the chosen files to a port with
// a log line, a status and a database record per file.
//
// The screens keep their lists in memory (tick marks and statuses are never written back).
// The layouts come in VORTA.CLAUSULA_IN key 99, the chosen packages in key 1.

#include <QString>

#include <functional>
#include <vector>

struct TPacoteGRF {
    bool selecionado = false;  // SELECIONADO 1 / 0
    double idPacoteGrf = 0;    // "Código Pacote"
    QString descricao;         // "Descrição Pacote"
};

struct TLayoutGRF {
    double idLayoutExp = 0;  // "Código"
    QString descricao;       // "Descrição"
};

struct TArquivoGRF {
    bool selecionado = true;
    double idArquivosGrf = 0;  // "ID"
    QString nomeArquivo;       // "Arquivo GRF"
    QString descricaoPacote;   // "Pacote"
    QString status;            // "Status": blank, "Enviado com sucesso!" or "Falhou"
};

// Key 99 and key 1 of VORTA.CLAUSULA_IN.
inline constexpr int kChaveLayoutsGRF = 99;
inline constexpr int kChavePacotesGRF = 1;

// Every package, ordered by number, none ticked.
std::vector<TPacoteGRF> BuscaPacotesGRF();
// The layouts of key 99, ordered by number.
std::vector<TLayoutGRF> BuscaLayoutsUtilizadosGRF();
// The packages linked to the layouts of key 99, ascending (a package linked twice comes twice).
std::vector<double> BuscaPacotesVinculadosGRF();
// Ticks the packages the layouts need: the package list and the linked list are walked together,
// both ascending; a package equal to the current linked number is ticked and both advance,
// otherwise only the package list advances.
void PreSelecionaPacotesGRF(std::vector<TPacoteGRF>& pacotes,
                            const std::vector<double>& vinculados);
// The files of the packages of key 1, ordered by package, all ticked, statuses blank.
std::vector<TArquivoGRF> BuscaArquivosGRF();

struct TEnvioGRF {
    std::function<void(const QString& linha)> registraLog;  // a line of the log memo
    std::function<void(const QString& texto)> erro;         // an error box
};

// Sends every ticked file to the port, in order ("GENERIC" is refused; "TSPRN" and "PRN" go to
// the default CUPS printer as text; anything else is a file, device or socket), each file's
// stored text unchanged as UTF-8. A sent file is unticked, logged, given its status and recorded
// in vorta_pcp.arquivos_grf_impressao. A failure is logged ("FALHA: ..."), given the status
// "Falhou" and counted; the other files are still sent. Returns the number of failures.
int EnviaArquivosGRF(std::vector<TArquivoGRF>& arquivos, const QString& porta,
                     const TEnvioGRF& envio);
