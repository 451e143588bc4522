/*
 * Calls HidePath on the platform, resolved through its reference when the step starts, so a
 * platform destroyed while the step was queued is not touched.
 */
#include "timelines/StepFlyingPlatformHidePath.h"

#include "entities/FlyingPlatform.h"

namespace Cindral::Dungeon::Timelines {

StepFlyingPlatformHidePath::StepFlyingPlatformHidePath(Entities::FlyingPlatform* platform) : StepItem(Brasswick::Engine::ObjectRef<Entities::FlyingPlatform>(platform)) {}

void StepFlyingPlatformHidePath::Start()
{
    if (Entities::FlyingPlatform* platform = item.Get()) {
        platform->HidePath();
    } else {
        missing.Report(*this, "platform (FlyingPlatform)");
    }
}

bool StepFlyingPlatformHidePath::Update(float)
{
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
