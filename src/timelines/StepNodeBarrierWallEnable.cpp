/*
 * Switches a barrier wall on through a reference that reads null once the wall is destroyed, so a
 * late start is logged instead of calling into a dead object.
 */
#include "timelines/StepNodeBarrierWallEnable.h"

#include "entities/NodeBarrierWall.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeBarrierWallEnable::StepNodeBarrierWallEnable(Entities::NodeBarrierWall* node) : node(node)
{
    SetInstant();
}

void StepNodeBarrierWallEnable::Start()
{
    Entities::NodeBarrierWall* live = node.Get();
    if (!live) {
        Brasswick::Engine::Log::Error("StepNodeBarrierWallEnable: the NodeBarrierWall is gone; nothing is shown");
        return;
    }
    live->Enable();
}

} // namespace Cindral::Dungeon::Timelines
