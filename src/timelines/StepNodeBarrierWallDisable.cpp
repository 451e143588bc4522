/*
 * Tells a barrier wall to switch off. The wall is resolved when the step starts, not when it is
 * built, so one destroyed in between costs an error message only.
 */
#include "timelines/StepNodeBarrierWallDisable.h"

#include "entities/NodeBarrierWall.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeBarrierWallDisable::StepNodeBarrierWallDisable(Entities::NodeBarrierWall* node) : node(node)
{
    SetInstant();
}

void StepNodeBarrierWallDisable::Start()
{
    Entities::NodeBarrierWall* live = node.Get();
    if (!live) {
        Brasswick::Engine::Log::Error("StepNodeBarrierWallDisable: the NodeBarrierWall is gone; nothing is shown");
        return;
    }
    live->Disable();
}

} // namespace Cindral::Dungeon::Timelines
