#include "labels/visualizacao/U_VisualizacaoJob.h"

#include "labels/U_EtiquetaZPL.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "labels/U_ParametrosLayout.h"

#include <QCoreApplication>

namespace {

struct U_VisualizacaoJob {
    Q_DECLARE_TR_FUNCTIONS(U_VisualizacaoJob)
};

// The names the statement may declare: those of the job's fixed statement when it has one, else
// every name the layouts bind (the layout's own statement is read by the labels code later).
QStringList nomesDeclarados(const TEtiqueta& job) {
    if (!job.sqlFixaImpressao.trimmed().isEmpty()) return ParseSql(job.sqlFixaImpressao).names;
    QStringList nomes;
    for (const TParametroLayout& p : ParametrosLayout()) nomes << QString::fromLatin1(p.nome);
    return nomes;
}

}  // namespace

TEtiquetaVisualizada VisualizaEtiquetaJob(const TEtiqueta& job, const QString& databaseName) {
    const auto lista =
        ParametrosDoJob(job, nomesDeclarados(job), TTipoLayout::Modelo, databaseName);
    const TEtiquetasZPL etiquetas = MontaEtiquetasZPL(
        *lista, job.sqlFixaImpressao, job.idLayoutImpressao, QString(), databaseName);
    if (etiquetas.etiquetas.isEmpty()) {
        TEtiquetaVisualizada vazia;
        vazia.avisos << U_VisualizacaoJob::tr("O comando do layout não retornou linhas.");
        return vazia;
    }
    TVisualizadorZpl visualizador(TVisualizadorZpl::DpiDaResolucao(etiquetas.resolucao));
    return visualizador.RenderizaEtiqueta(etiquetas.etiquetas.first().toUtf8());
}
