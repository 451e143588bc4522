/*
 * Waits until the timeline is empty, adds the turn-end action for the unit, then yields to the
 * battle-level end task, so the action is in place before that task starts.
 */
#include "tasks/unitturn/TaskINodeControllableEndTurn.h"

#include "actions/ActionINodeControllableTurnEnd.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"

#include <memory>

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskINodeControllableEndTurn::Execute()
{
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AddAction(std::make_shared<Actions::ActionINodeControllableTurnEnd>(item));
    co_yield Task::Execute(std::make_shared<Battle::Tasks::TaskBattleTurnEntityExecuteEnd>());
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
