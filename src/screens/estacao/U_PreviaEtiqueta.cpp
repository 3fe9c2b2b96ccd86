#include "screens/estacao/U_PreviaEtiqueta.h"

#include "labels/visualizacao/U_VisualizacaoJob.h"
#include "screens/U_VisualizacaoEtiqueta.h"

#include <QCoreApplication>

#include <exception>

namespace {

struct U_PreviaEtiqueta {
    Q_DECLARE_TR_FUNCTIONS(U_PreviaEtiqueta)
};

}  // namespace

void MostraEtiquetaDoJob(TVisualizacaoEtiqueta& imagem,
                         const std::function<std::optional<TEtiqueta>()>& monta,
                         const std::function<QString()>& semJob) {
    try {
        const std::optional<TEtiqueta> job = monta();
        if (!job) {
            imagem.MostraTexto(semJob());
            return;
        }
        const TEtiquetaVisualizada v = VisualizaEtiquetaJob(*job);
        if (v.imagem.isNull())
            imagem.MostraTexto(v.avisos.join(u'\n'));
        else
            imagem.Mostra(v.imagem, v.desconhecidos + v.avisos);
    } catch (const std::exception& erro) {
        imagem.MostraTexto(U_PreviaEtiqueta::tr("A etiqueta não pôde ser desenhada: %1")
                               .arg(QString::fromUtf8(erro.what())));
    }
}
