#pragma once
// The workstation's private temporary folders: PORT.INI (devices) and the print files (labels)
// live there, so they must be this user's own.

#include <QString>

// The user's temporary folder + "TORVELLA/", created; ends with a separator.
QString PastaTemporaria();
// The user's temporary folder + nome + "/", created private (0700). When that name is a link or
// another user's folder: nome + "-<uid>/" there, else "." + nome + "/" in the home folder.
QString PastaTemporariaPropria(const QString& nome);
