/*
 * Calls StartMove on the platform if it still exists when the step starts, and otherwise reports
 * it missing.
 */
#include "timelines/StepEmergePlatformMoveStart.h"

#include "entities/EmergePlatform.h"

namespace Cindral::Dungeon::Timelines {

StepEmergePlatformMoveStart::StepEmergePlatformMoveStart(Entities::EmergePlatform* platform) : StepItem(Brasswick::Engine::ObjectRef<Entities::EmergePlatform>(platform)) {}

void StepEmergePlatformMoveStart::Start()
{
    if (Entities::EmergePlatform* platform = item.Get()) {
        platform->StartMove();
    } else {
        missing.Report(*this, "platform (EmergePlatform)");
    }
}

bool StepEmergePlatformMoveStart::Update(float)
{
    // True on the first update after a successful start; after a report, missing.Done() decides.
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
