/*
 * Appends one timeline step for the falling asleep of the ground trap it holds.
 */
#include "tasks/interactive/TaskINodeAwakableGroundTrapDeactivate.h"

#include "entities/AreaTriggerGroundTrap.h"
#include "timelines/StepAreaTriggerGroundTrapDeactivate.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeAwakableGroundTrapDeactivate::Execute()
{
    // The pointer is null when the object handed over was no ground trap; no step is queued then.
    if (nodeAwakable) AppendStep(std::make_shared<Timelines::StepAreaTriggerGroundTrapDeactivate>(nodeAwakable));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
