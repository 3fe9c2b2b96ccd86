#pragma once
// The devices core shows no windows: its warnings go through this hook, which the screens
// connect to the module's message dialogs (and tests to a recorder).

#include <QString>

#include <functional>

enum class TTipoAviso {
    Advertencia,  // warning box titled ".:: Advertência ::." (ports that cannot be opened)
    Atencao,      // warning dialog with an OK button (scale not found)
    Erro,         // error dialog with an OK button (failure inside the scale reading)
};

struct TAviso {
    TTipoAviso tipo;
    QString titulo;
    QString texto;  // "\r" marks a line break, as in the module's other messages
};

using TTratadorAviso = std::function<void(const TAviso&)>;

// Installs the handler (an empty one restores the fallback, which only logs the text).
void InstalaTratadorAviso(TTratadorAviso tratador);

// Shows a warning through the installed handler; returns when the operator has answered it.
void AvisaDispositivo(TTipoAviso tipo, const QString& texto);
