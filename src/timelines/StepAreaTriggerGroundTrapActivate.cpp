#include "timelines/StepAreaTriggerGroundTrapActivate.h"

#include "entities/AreaTriggerGroundTrap.h"

namespace Cindral::Dungeon::Timelines {

void StepAreaTriggerGroundTrapActivate::Start()
{
    if (Entities::AreaTriggerGroundTrap* live = trap.Get()) live->Activate();
}

} // namespace Cindral::Dungeon::Timelines
