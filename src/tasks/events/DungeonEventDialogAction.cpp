/*
 * Supplies the answers an action kind gives unless it overrides them: always executable, nothing
 * to run, no icon and no text. GetActions prepares a mixed list for use by opening its reward
 * bundles.
 */
#include "tasks/events/DungeonEventDialogAction.h"

#include "tasks/events/DungeonEventDialogActionRewardFactory.h"
#include "tasks/events/ITaskDialogActionTrigger.h"
#include "tasks/events/TaskEventActionCanExecuteTrue.h"

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<Tasks::ITaskDialogActionCanExecute> DungeonEventDialogAction::GetTaskCanExecute() const
{
    return std::make_shared<Tasks::TaskEventActionCanExecuteTrue>();
}

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogAction::GetTaskTrigger() const
{
    // Callers must expect null here, since a kind may have nothing to run.
    return nullptr;
}

std::string DungeonEventDialogAction::GetEventActionRewardIcon() const
{
    return {};
}

std::string DungeonEventDialogAction::GetActionDescription() const
{
    return {};
}

DungeonEventDialogAction::List DungeonEventDialogAction::GetActions(const List& actions)
{
    List flattened;
    // Only a first estimate, as a bundle can add several entries or none.
    flattened.reserve(actions.size());
    for (const auto& action : actions) {
        if (!action) continue;
        // A bundle stands for the rewards it enables; it is opened one level deep.
        if (const auto* bundle = dynamic_cast<const DungeonEventDialogActionRewardFactory*>(action.get())) {
            // The rewards take the bundle's own place: A, bundle of X and Y, B becomes A, X, Y, B.
            for (auto& reward : bundle->GetActions()) flattened.push_back(std::move(reward));
        } else {
            flattened.push_back(action);
        }
    }
    return flattened;
}

} // namespace Cindral::Dungeon::Exploration
