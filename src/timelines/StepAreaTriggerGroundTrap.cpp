/*
 * Resolves the trap when the step starts and hands it to the derived step's Play, or reports it
 * missing; Update then ends the step according to which of the two happened.
 */
#include "timelines/StepAreaTriggerGroundTrap.h"

#include "entities/AreaTriggerGroundTrap.h"

namespace Cindral::Dungeon::Timelines {

StepAreaTriggerGroundTrap::StepAreaTriggerGroundTrap(Entities::AreaTriggerGroundTrap* trap) : trap(trap) {}

void StepAreaTriggerGroundTrap::Start()
{
    if (Entities::AreaTriggerGroundTrap* live = trap.Get()) {
        Play(*live);
    } else {
        missing.Report(*this, "ground trap (AreaTriggerGroundTrap)");
    }
}

bool StepAreaTriggerGroundTrap::Update(float)
{
    // With a live trap nothing was reported, so this is true on the first call; after a report,
    // the end is left to missing.Done().
    return !missing.IsReported() || missing.Done();
}

} // namespace Cindral::Dungeon::Timelines
