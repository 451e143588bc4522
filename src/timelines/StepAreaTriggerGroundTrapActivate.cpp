/*
 * Forwards to the trap's Activate; the base class has already resolved the trap, so no null check
 * is needed here.
 */
#include "timelines/StepAreaTriggerGroundTrapActivate.h"

#include "entities/AreaTriggerGroundTrap.h"

namespace Cindral::Dungeon::Timelines {

void StepAreaTriggerGroundTrapActivate::Play(Entities::AreaTriggerGroundTrap& live)
{
    live.Activate();
}

} // namespace Cindral::Dungeon::Timelines
