#include "timelines/StepAreaTriggerGroundTrapTrigger.h"

#include "entities/AreaTriggerGroundTrap.h"

namespace Cindral::Dungeon::Timelines {

void StepAreaTriggerGroundTrapTrigger::Start()
{
    if (Entities::AreaTriggerGroundTrap* live = trap.Get()) live->TriggerTrap();
}

} // namespace Cindral::Dungeon::Timelines
