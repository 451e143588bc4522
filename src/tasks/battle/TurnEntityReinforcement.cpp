/*
 * Decides whether the reinforcement phase can take place and makes its task, which receives a
 * plain pointer and no ownership of the entry.
 */
#include "tasks/battle/TurnEntityReinforcement.h"

#include "tasks/battle/TaskBattleTurnEntityReinforcement.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Battle {

bool TurnEntityReinforcement::CanExecute(int offsetExecution) const
{
    // The activation test applies only when the boss is found; other battles go straight on.
    if (const Entities::NodeVexilOrrivax* boss = Config::SearchINodeDestroyableFactory::GetNodeOrrivax()) {
        const auto data = std::dynamic_pointer_cast<Entities::NodeVexilOrrivaxData>(boss->Data());
        if (!data || !data->isActivated) return false;
    }
    // With no execution yet, offset 0 is refused while offset 1 goes on to the search for waiting
    // units.
    if (nbExecuted + offsetExecution == 0) return false;
    return !Exploration::DungeonManager::GetCindralPlayableNotInBattleNotDead().empty();
}

std::shared_ptr<Blackbox::Tasks::ITask> TurnEntityReinforcement::CreateTask()
{
    return std::make_shared<Tasks::TaskBattleTurnEntityReinforcement>(this);
}

} // namespace Cindral::Dungeon::Battle
