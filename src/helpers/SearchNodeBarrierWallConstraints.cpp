/*
 * Reads the on/off state from the wall's data record, which the wall supplies.
 */
#include "helpers/SearchNodeBarrierWallConstraints.h"

#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"

namespace Cindral::Config {

bool SearchNodeBarrierWallConstraints::IsEnable(Dungeon::Entities::NodeBarrierWall* wall)
{
    const auto record = wall ? wall->GetNodeBarrierWallData() : nullptr;
    // Short-circuiting keeps the flag from being read through a missing record.
    return record && record->isEnable;
}

} // namespace Cindral::Config
