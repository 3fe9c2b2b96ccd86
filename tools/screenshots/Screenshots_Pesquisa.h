#pragma once

#include <QString>

// Renders the lookup dialog in both styles, with rows, to PNG files in pasta
// ("pesquisa_palavra.png", "pesquisa_lista.png"). Needs a QApplication and the "Data_Base"
// component attached to any database (the rows come from a VALUES list); throws when a picture
// cannot be made.
void RenderizaPesquisa(const QString& pasta);
