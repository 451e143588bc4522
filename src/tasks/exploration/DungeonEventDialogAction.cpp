/*
 * Gives dialog actions a null task trigger, and copies action lists in order without their null
 * entries: [a, null, b] becomes [a, b].
 */
#include "tasks/exploration/DungeonEventDialogAction.h"

#include "tasks/exploration/ITaskDialogActionTrigger.h"

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogAction::GetTaskTrigger() const
{
    return nullptr;
}

DungeonEventDialogAction::List DungeonEventDialogAction::GetActions(const List& actions)
{
    List flattened;
    flattened.reserve(actions.size());
    for (const auto& action : actions) {
        if (action) flattened.push_back(action);
    }
    return flattened;
}

} // namespace Cindral::Dungeon::Exploration
