#include "entities/NodeVexilLordAshbaradData.h"

#include "entities/NodeAshbaradPillar.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilLordAshbaradData::AddAshbaradPillar(NodeAshbaradPillar* pillar)
{
    if (!destroyedPillars) destroyedPillars.emplace();
    destroyedPillars->emplace_back(pillar);
}

void NodeVexilLordAshbaradData::ResetAshbaradPillar()
{
    if (!destroyedPillars) destroyedPillars.emplace();
    destroyedPillars->clear();
}

} // namespace Cindral::Dungeon::Entities
