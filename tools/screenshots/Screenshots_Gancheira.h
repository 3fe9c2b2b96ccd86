#pragma once

#include <QString>

// Renders the shank label second copy filled in for a carcass of the demo plant, the front
// quarter of side A chosen, to <pasta>/segunda_via_garrao.png. Needs the "Data_Base" component
// on the demo plant. Throws when the picture cannot be made.
void RenderizaSegundaViaGarrao(const QString& pasta);

// Renders the hook-rack station with a needle point hung on a new hook rack and the scale
// stable, to <pasta>/gancheira_estacao.png. Needs the demo plant.
void RenderizaEstacaoGancheira(const QString& pasta);

// Renders the smaller-cut station of the deboning line with a striploin chosen and hung on the
// weighing's hook rack, to <pasta>/corte_menor_estacao.png. Needs the demo plant.
void RenderizaEstacaoCorteMenor(const QString& pasta);

// Renders the pallet assembly screen with a pallet of the demo plant, two of its boxes read and
// the pallet street chosen, to <pasta>/montagem_pallet.png. Needs the demo plant.
void RenderizaMontagemPallet(const QString& pasta);
