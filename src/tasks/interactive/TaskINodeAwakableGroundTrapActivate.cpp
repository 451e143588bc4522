/*
 * Appends one timeline step for the waking of the ground trap it holds.
 */
#include "tasks/interactive/TaskINodeAwakableGroundTrapActivate.h"

#include "entities/AreaTriggerGroundTrap.h"
#include "timelines/StepAreaTriggerGroundTrapActivate.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeAwakableGroundTrapActivate::Execute()
{
    if (nodeAwakable) AppendStep(std::make_shared<Timelines::StepAreaTriggerGroundTrapActivate>(nodeAwakable));
    // Nothing is yielded here, so this co_return is what makes the body a coroutine.
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
