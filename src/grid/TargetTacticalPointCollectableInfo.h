/*
 * Declares the result type that pairs a hacker source with a tactical point holder and the points
 * given for it.
 */
#pragma once

#include "entities/INodeHacker.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "grid/TargetInfo.h"

namespace Cindral::Dungeon::Grids {

// A holder of tactical points a collector takes from.
class TargetTacticalPointCollectableInfo
    : public TargetInfo<Entities::INodeHacker, Entities::INodeTacticalPointCollectable> {
public:
    // There is no grid cell parameter, unlike the four arguments TargetSearchOnlyTarget passes to
    // its results.
    TargetTacticalPointCollectableInfo(Entities::INodeHacker* source, Entities::INodeTacticalPointCollectable* target,
                                       const std::vector<glm::vec3>& relativePoints);
    ~TargetTacticalPointCollectableInfo() override;
};

} // namespace Cindral::Dungeon::Grids
