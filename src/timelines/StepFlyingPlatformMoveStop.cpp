/*
 * Calls StopMove on the platform if it still exists when the step starts, and otherwise reports it
 * missing.
 */
#include "timelines/StepFlyingPlatformMoveStop.h"

#include "entities/FlyingPlatform.h"

namespace Cindral::Dungeon::Timelines {

StepFlyingPlatformMoveStop::StepFlyingPlatformMoveStop(Entities::FlyingPlatform* platform) : StepItem(Brasswick::Engine::ObjectRef<Entities::FlyingPlatform>(platform)) {}

void StepFlyingPlatformMoveStop::Start()
{
    if (Entities::FlyingPlatform* platform = item.Get()) {
        platform->StopMove();
    } else {
        missing.Report(*this, "platform (FlyingPlatform)");
    }
}

bool StepFlyingPlatformMoveStop::Update(float)
{
    // Without a report the step is done on its first update; with one, missing.Done() gives the
    // answer.
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
