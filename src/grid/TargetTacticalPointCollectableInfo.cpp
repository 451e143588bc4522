/*
 * Forwards to the shared result type, passing null as the second argument because this constructor
 * takes no grid cell from its caller.
 */
#include "grid/TargetTacticalPointCollectableInfo.h"

namespace Cindral::Dungeon::Grids {

TargetTacticalPointCollectableInfo::TargetTacticalPointCollectableInfo(
    Entities::INodeHacker* source, Entities::INodeTacticalPointCollectable* target,
    const std::vector<glm::vec3>& relativePoints)
    : TargetInfo(source, nullptr, target, relativePoints)
{
}

TargetTacticalPointCollectableInfo::~TargetTacticalPointCollectableInfo() = default;

} // namespace Cindral::Dungeon::Grids
