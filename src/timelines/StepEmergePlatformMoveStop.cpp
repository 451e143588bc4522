#include "timelines/StepEmergePlatformMoveStop.h"

#include "entities/EmergePlatform.h"

namespace Cindral::Dungeon::Timelines {

StepEmergePlatformMoveStop::StepEmergePlatformMoveStop(Entities::EmergePlatform* platform) : StepItem(Brasswick::Engine::ObjectRef<Entities::EmergePlatform>(platform)) {}

void StepEmergePlatformMoveStop::Start()
{
    if (Entities::EmergePlatform* platform = item.Get()) platform->StopMove();
}

} // namespace Cindral::Dungeon::Timelines
