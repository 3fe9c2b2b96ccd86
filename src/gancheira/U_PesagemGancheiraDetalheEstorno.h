#pragma once
// The hook-rack stations' reversal dialog is the stations' shared one: the station's profile
// (TRegrasEstorno) keeps it to the station's origin, line and order.

#include "screens/estacao/U_QuarteioDetalheEstorno.h"

using TF_PesagemGancheiraDetalheEstorno = TF_QuarteioDetalheEstorno;
