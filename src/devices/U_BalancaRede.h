#pragma once
// The network scale: connecting its client from the workstation's settings and checking that the
// connection came up.

#include "devices/U_LigacaoDispositivo.h"
#include "devices/U_ParametrizacaoPeriferico.h"

// Closes the client, then starts connecting to balancaIP:balancaIpPorta in the background.
// Always false: VerificaConexaoBalanca judges the connection. A missing address or port warns.
bool AbrePortaBalanca(TLigacaoRede& cliente, const TParametrizacaoPeriferico& p);
// Waits (processing events) up to 600 ms for the connection; warns when it is not up.
bool VerificaConexaoBalanca(TLigacaoRede& cliente);
