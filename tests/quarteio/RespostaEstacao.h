#pragma once
// The quarter stations the quarter list opens, answered as the operator would.

#include "quarteio/U_QuarteioDetalhe.h"
#include "tests/support/RespostaEstacaoDe.h"

using RespostaEstacao = RespostaEstacaoDe<TF_QuarteioDetalhe>;
