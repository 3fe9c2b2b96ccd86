#pragma once
// The label a station's job would print, drawn in a dialog's picture without printing it.

#include "labels/U_GeraEtiquetaProducao.h"

#include <QString>

#include <functional>
#include <optional>

class TVisualizacaoEtiqueta;

// Draws the first label of the job `monta` makes in `imagem`; without a job (a check refused
// it) the picture says `semJob()`, and a job or label that fails says why.
void MostraEtiquetaDoJob(TVisualizacaoEtiqueta& imagem,
                         const std::function<std::optional<TEtiqueta>()>& monta,
                         const std::function<QString()>& semJob);
