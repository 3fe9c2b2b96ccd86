#pragma once
// The page's texts in the language asked for (1 Portuguese, 2 Spanish, 3 English), from the
// module's translations.

#include <QJsonObject>

QJsonObject PainelTextos(int idioma);
