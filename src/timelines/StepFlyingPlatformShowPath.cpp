/*
 * Calls ShowPath on the platform, resolved through its reference when the step starts, so the step
 * may be queued well before it plays.
 */
#include "timelines/StepFlyingPlatformShowPath.h"

#include "entities/FlyingPlatform.h"

namespace Cindral::Dungeon::Timelines {

StepFlyingPlatformShowPath::StepFlyingPlatformShowPath(Entities::FlyingPlatform* platform) : StepItem(Brasswick::Engine::ObjectRef<Entities::FlyingPlatform>(platform)) {}

void StepFlyingPlatformShowPath::Start()
{
    if (Entities::FlyingPlatform* platform = item.Get()) {
        platform->ShowPath();
    } else {
        missing.Report(*this, "platform (FlyingPlatform)");
    }
}

bool StepFlyingPlatformShowPath::Update(float)
{
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
