/*
 * Queues a select action when the task executes and the matching unselect when it is deactivated,
 * so the unit stays selected for as long as the layer lasts.
 */
#include "tasks/unitturn/TaskINodeControllableControlAi.h"

#include "actions/ActionINodeControllableSelect.h"
#include "actions/ActionINodeControllableUnSelect.h"

#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskINodeControllableControlAi::Execute()
{
    AddAction(std::make_shared<Actions::ActionINodeControllableSelect>(item));
    co_return;
}

void TaskINodeControllableControlAi::Deactivate()
{
    AddAction(std::make_shared<Actions::ActionINodeControllableUnSelect>(item));
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
