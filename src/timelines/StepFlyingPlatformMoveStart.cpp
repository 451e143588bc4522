/*
 * Calls StartMove on the platform if its reference still resolves when the step starts; building
 * the step has no effect on the platform.
 */
#include "timelines/StepFlyingPlatformMoveStart.h"

#include "entities/FlyingPlatform.h"

namespace Cindral::Dungeon::Timelines {

StepFlyingPlatformMoveStart::StepFlyingPlatformMoveStart(Entities::FlyingPlatform* platform) : StepItem(Brasswick::Engine::ObjectRef<Entities::FlyingPlatform>(platform)) {}

void StepFlyingPlatformMoveStart::Start()
{
    if (Entities::FlyingPlatform* platform = item.Get()) {
        platform->StartMove();
    } else {
        missing.Report(*this, "platform (FlyingPlatform)");
    }
}

bool StepFlyingPlatformMoveStart::Update(float)
{
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
