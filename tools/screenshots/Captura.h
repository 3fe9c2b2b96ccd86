#pragma once
// Pictures of screens as operators see them.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Saves a visible widget as <pasta>/<nome>.png; throws when it cannot.
void SalvaImagem(QWidget* janela, const QString& pasta, const QString& nome);
// Runs `abre`, which shows a modal window; the window is pictured as soon as it has painted and
// then closed, so the real opening code runs unchanged.
void CapturaModal(const QString& pasta, const QString& nome, const std::function<void()>& abre);
// The same for the modal windows `abre` shows one after the other, one name each.
void CapturaModais(const QString& pasta, const QStringList& nomes,
                   const std::function<void()>& abre);
