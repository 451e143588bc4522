/*
 * Calls UpdatePath on the platform when the step starts, not when it is built, so the call acts on
 * the platform's state at that moment.
 */
#include "timelines/StepFlyingPlatformUpdatePath.h"

#include "entities/FlyingPlatform.h"

namespace Cindral::Dungeon::Timelines {

StepFlyingPlatformUpdatePath::StepFlyingPlatformUpdatePath(Entities::FlyingPlatform* platform) : StepItem(Brasswick::Engine::ObjectRef<Entities::FlyingPlatform>(platform)) {}

void StepFlyingPlatformUpdatePath::Start()
{
    if (Entities::FlyingPlatform* platform = item.Get()) {
        platform->UpdatePath();
    } else {
        missing.Report(*this, "platform (FlyingPlatform)");
    }
}

bool StepFlyingPlatformUpdatePath::Update(float)
{
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
