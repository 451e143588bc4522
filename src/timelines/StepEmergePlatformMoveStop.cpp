/*
 * Calls StopMove on the platform, resolved when the step starts and not when it is built, since
 * the platform may be gone by then.
 */
#include "timelines/StepEmergePlatformMoveStop.h"

#include "entities/EmergePlatform.h"

namespace Cindral::Dungeon::Timelines {

StepEmergePlatformMoveStop::StepEmergePlatformMoveStop(Entities::EmergePlatform* platform) : StepItem(Brasswick::Engine::ObjectRef<Entities::EmergePlatform>(platform)) {}

void StepEmergePlatformMoveStop::Start()
{
    if (Entities::EmergePlatform* platform = item.Get()) {
        platform->StopMove();
    } else {
        missing.Report(*this, "platform (EmergePlatform)");
    }
}

bool StepEmergePlatformMoveStop::Update(float)
{
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
