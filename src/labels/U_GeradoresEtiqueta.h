#pragma once
// The module-wide registry of label generators: the running jobs and their threads, the labels
// still to print, the labels not printed while the module's exit records them, and the wait for
// every job to end before the module unloads.

#include <QStringList>

#include <functional>

class TGeraEtiquetaTesteira;

// Generators still running (or waiting for the lock).
int GeradoresEtiquetaAtivos();
// Labels those generators have still to print (the copies of a job not yet tried).
int EtiquetasPendentes();
// Every job stops before its next label (the label under way ends as usual); the jobs waiting
// for the lock print nothing. The module's exit, when the operator gives up.
void DesisteEtiquetasPendentes();
// From now on (registra) every label a job does not print is recorded by its box number; the
// record starts empty. The module's exit shows them: they can be printed again as second copies.
void RegistraEtiquetasNaoImpressas(bool registra);
QStringList EtiquetasNaoImpressas();
// Waits up to `limiteMs` for every generator to end, serving the main thread's events meanwhile
// (a generator may be waiting for a dialog). With `interrompe` each is asked to stop after its
// current label. True when none is left. The module calls it before it unloads.
bool AguardaGeradoresEtiqueta(int limiteMs, bool interrompe = false);

// For the generator itself.
namespace geradores {
// Registers the generator and runs `corpo` on a thread of its own; when `corpo` returns the
// generator leaves the registry and is freed. Its thread is joined by a later call.
void Inicia(TGeraEtiquetaTesteira* gerador, std::function<void()> corpo);
// Joins the threads of generators that ended.
void JuntaTerminadas();
// The module's exit records the labels not printed.
bool RegistrandoNaoImpressas();
void AcrescentaNaoImpressas(const QStringList& caixas);
}  // namespace geradores
