/*
 * Queues the step that puts the generator out and ends without waiting for it to play; without a
 * generator it queues nothing.
 */
#include "tasks/interactive/TaskINodeInteractiveGeneratorDisable.h"

#include "timelines/StepNodeGeneratorDisable.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveGeneratorDisable::Execute()
{
    if (!nodeInteractive) co_return;
    AppendStep(std::make_shared<Timelines::StepNodeGeneratorDisable>(nodeInteractive));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
