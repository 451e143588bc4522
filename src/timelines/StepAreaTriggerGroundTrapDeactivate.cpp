#include "timelines/StepAreaTriggerGroundTrapDeactivate.h"

#include "entities/AreaTriggerGroundTrap.h"

namespace Cindral::Dungeon::Timelines {

void StepAreaTriggerGroundTrapDeactivate::Start()
{
    if (Entities::AreaTriggerGroundTrap* live = trap.Get()) live->Deactivate();
}

} // namespace Cindral::Dungeon::Timelines
