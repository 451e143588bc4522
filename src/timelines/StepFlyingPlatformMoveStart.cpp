#include "timelines/StepFlyingPlatformMoveStart.h"

#include "entities/FlyingPlatform.h"

namespace Cindral::Dungeon::Timelines {

StepFlyingPlatformMoveStart::StepFlyingPlatformMoveStart(Entities::FlyingPlatform* platform) : StepItem(Brasswick::Engine::ObjectRef<Entities::FlyingPlatform>(platform)) {}

void StepFlyingPlatformMoveStart::Start()
{
    if (Entities::FlyingPlatform* platform = item.Get()) platform->StartMove();
}

} // namespace Cindral::Dungeon::Timelines
