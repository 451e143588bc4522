#include "timelines/StepAreaTriggerGroundTrap.h"

#include "entities/AreaTriggerGroundTrap.h"

namespace Cindral::Dungeon::Timelines {

StepAreaTriggerGroundTrap::StepAreaTriggerGroundTrap(Entities::AreaTriggerGroundTrap* trap) : trap(trap)
{
    SetInstant();
}

} // namespace Cindral::Dungeon::Timelines
