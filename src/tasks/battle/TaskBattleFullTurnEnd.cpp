/*
 * Closes a full turn by yielding one child task per buffable node, then one per side, and finally
 * raising a static event shared by every run of this task.
 */
#include "tasks/battle/TaskBattleFullTurnEnd.h"

#include "entities/INodeBuffable.h"
#include "entities/NodePlayer.h"
#include "helpers/SearchINodeBuffableFactory.h"
#include "tasks/buffs/TaskINodeBuffableEndFullTurn.h"
#include "tasks/buffs/TaskNodeBattleTurnEnd.h"
#include "tasks/exploration/DungeonManager.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

using Exploration::DungeonManager;

Brasswick::Engine::Routine TaskBattleFullTurnEnd::Execute()
{
    // Taken first: a tick may end a buff that takes a node out of the registry.
    const auto buffables = Config::SearchINodeBuffableFactory::GetAllActive();
    for (Entities::INodeBuffable* buffable : buffables) {
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableEndFullTurn>(buffable));
    }
    // The sides close after the node ticks, so buffs that ran out this turn have already ended by
    // then.
    for (Entities::NodePlayer* side : {DungeonManager::GetCindral(), DungeonManager::GetVexil(), DungeonManager::GetKyrathi()}) {
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeBattleTurnEnd>(static_cast<Entities::INode*>(side)));
    }
    // Raised last, so listeners see the state after all ticks and turn ends.
    if (OnExecute.Count() > 0) OnExecute.Invoke();
}

} // namespace Cindral::Dungeon::Battle::Tasks
