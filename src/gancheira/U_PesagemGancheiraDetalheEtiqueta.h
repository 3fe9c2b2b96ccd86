#pragma once
// The hook-rack stations' stock-label second copy is the stations' shared dialog: the station's
// grid and profile say which labels it may print and how the reason field answers F3.

#include "screens/estacao/U_QuarteioDetalheEtiqueta.h"

using TF_PesagemGancheiraDetalheEtiqueta = TF_QuarteioDetalheEtiqueta;
