/*
 * Forwards to the trap's Deactivate with the live reference from the base class, which does not
 * call this for a missing trap.
 */
#include "timelines/StepAreaTriggerGroundTrapDeactivate.h"

#include "entities/AreaTriggerGroundTrap.h"

namespace Cindral::Dungeon::Timelines {

void StepAreaTriggerGroundTrapDeactivate::Play(Entities::AreaTriggerGroundTrap& live)
{
    live.Deactivate();
}

} // namespace Cindral::Dungeon::Timelines
