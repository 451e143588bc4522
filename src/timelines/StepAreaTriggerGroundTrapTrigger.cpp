/*
 * Forwards to the trap's TriggerTrap; the base class calls this once it holds a live trap.
 */
#include "timelines/StepAreaTriggerGroundTrapTrigger.h"

#include "entities/AreaTriggerGroundTrap.h"

namespace Cindral::Dungeon::Timelines {

void StepAreaTriggerGroundTrapTrigger::Play(Entities::AreaTriggerGroundTrap& live)
{
    live.TriggerTrap();
}

} // namespace Cindral::Dungeon::Timelines
