#pragma once
// Sound cues of the dialogs and stations. The files are settings: the folder in PESAGEM_SONS,
// else the sounds shipped in share/sons.

#include <QString>

QString ArquivoSom(const QString& nome);
// Plays the file without waiting when it exists, else the system beep. A missing player or a
// broken sound device never stops the caller.
void TocaSom(const QString& arquivo);
