/*
 * Asks the lord to drop its effect for one pillar. The pillar pointer is handed on without being
 * read here, so only the lord is checked for being alive.
 */
#include "timelines/StepNodeVexilLordAshbaradRemovePillar.h"

#include "entities/NodeVexilLordAshbarad.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilLordAshbaradRemovePillar::StepNodeVexilLordAshbaradRemovePillar(Entities::NodeVexilLordAshbarad* lord,
                                                                             Entities::NodeAshbaradPillar* pillar)
    : lord(lord), pillar(pillar)
{
    SetInstant();
}

void StepNodeVexilLordAshbaradRemovePillar::Start()
{
    if (Entities::NodeVexilLordAshbarad* target = lord.Get()) target->RemoveVfxPillar(pillar);
}

} // namespace Cindral::Dungeon::Timelines
