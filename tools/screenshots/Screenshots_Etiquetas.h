#pragma once

#include <QString>

// Renders the label screens with representative content to PNG files in pasta: the stations'
// printer choice, the graphic package port, selection (both tabs) and sending screens. Needs a
// QApplication and the "Data_Base" component attached to the demo plant, with no transaction
// active; the sample packages it shows are written inside a transaction that is rolled back.
// Throws when a picture cannot be made.
void RenderizaTelasEtiqueta(const QString& pasta);
