#pragma once
// The workstation's private temporary folders: PORT.INI (devices) and the print files (labels)
// live there, so they must be this user's own.

#include <QString>

// The user's temporary folder + "TORVELLA/", created; ends with a separator.
QString PastaTemporaria();
// The user's temporary folder + nome + "/", created private (0700) and checked after creating:
// a real folder (not a link), owned by this user, closed to everyone else. When that name is a
// link, not a folder or another user's folder: nome + "-<uid>/" there, else "." + nome + "/" in
// the home folder. Throws std::runtime_error with a message for the operator when this user's
// own folder is open to others (what sits in it may have been planted: it is not tightened
// silently) or when no candidate can be made.
QString PastaTemporariaPropria(const QString& nome);
