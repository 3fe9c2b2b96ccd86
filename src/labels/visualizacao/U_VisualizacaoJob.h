#pragma once
// The picture of the label a job would print: its template layout's labels made as the label
// generator makes them (the layout and its statement read by the labels code, the job's values
// bound), the first row's label drawn at the layout's resolution.

#include "core/Database.h"
#include "labels/visualizacao/U_VisualizacaoZpl.h"

struct TEtiqueta;

// Throws ErroEtiqueta (a layout that is not a template one, an empty template, a parameter the
// job does not bind) and the database's errors. A statement that returns no row gives an empty
// picture with a notice.
TEtiquetaVisualizada VisualizaEtiquetaJob(const TEtiqueta& job,
                                          const QString& databaseName = kDataBase);
