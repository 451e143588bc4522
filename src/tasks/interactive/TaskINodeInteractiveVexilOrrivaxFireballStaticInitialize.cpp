/*
 * Brings a fireball's enabled or disabled state in line with its active flag by yielding to one of
 * two shared tasks.
 */
#include "tasks/interactive/TaskINodeInteractiveVexilOrrivaxFireballStaticInitialize.h"

#include "tasks/interactive/TaskINodeInteractiveDisable.h"
#include "tasks/interactive/TaskINodeInteractiveEnable.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskINodeInteractiveVexilOrrivaxFireballStaticInitialize::Execute()
{
    if (!nodeInteractive) co_return;
    Entities::INodeInteractive* fireball = nodeInteractive;
    // The flag is read once, when the routine runs; exactly one of the two tasks follows.
    if (fireball->IsActive()) {
        co_yield Task::Execute(std::make_shared<TaskINodeInteractiveEnable>(fireball));
    } else {
        co_yield Task::Execute(std::make_shared<TaskINodeInteractiveDisable>(fireball));
    }
}

} // namespace Cindral::Dungeon::Interactive::Tasks
