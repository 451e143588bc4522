/*
 * Queues the step that lights the generator and ends without waiting for it to play; without a
 * generator it queues nothing.
 */
#include "tasks/interactive/TaskINodeInteractiveGeneratorEnable.h"

#include "timelines/StepNodeGeneratorEnable.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveGeneratorEnable::Execute()
{
    if (!nodeInteractive) co_return;
    AppendStep(std::make_shared<Timelines::StepNodeGeneratorEnable>(nodeInteractive));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
