#include "tasks/battle/TaskBattleTurnEntityTimelineBuff.h"

#include "data/Buff.h"
#include "platform/core/Log.h"
#include "tasks/battle/ActionTurnEntityRemoveTurnEntity.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleTurnEntityNext.h"
#include "tasks/battle/TurnEntityTimelineBuff.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

bool TaskBattleTurnEntityTimelineBuff::LeaveOrderAndRestart(Blackbox::Tasks::Task& caller, const ITurnEntity* entry,
                                                            const char* name)
{
    TurnManager* turns = BattleManager::turnManager;
    if (!turns) {
        Brasswick::Engine::Log::Error(std::string("[") + name +
                                      "] no turn manager: the expired entry stays and the turn loop is not restarted");
        return false;
    }
    const auto& entries = turns->GetTurnEntities();
    const auto found =
        std::find_if(entries.begin(), entries.end(), [entry](const auto& listed) { return listed.get() == entry; });
    // An entry already out of the order has nothing left to remove.
    if (found != entries.end()) {
        caller.AddAction(std::make_shared<Actions::ActionTurnEntityRemoveTurnEntity>(turns, *found));
    }
    TaskBattleTurnEntityNext::Restart();
    return true;
}

Brasswick::Engine::Routine TaskBattleTurnEntityTimelineBuff::Execute()
{
    if (!turnEntity || !turnEntity->CanExecute(0)) co_return;
    Entities::INodeBuffable* unit = turnEntity->NodeBuffable();
    const std::shared_ptr<Data::Buff>& buff = turnEntity->GetBuff();
    // A unit gone after loading never loses the buff; its entry stays and is passed every full turn.
    if (!unit || !buff) co_return;
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableRemove>(unit, buff, buff->instanceNumber));
    // Off the stack now: wait rather than end, so the new loop's top is not taken for this task.
    if (LeaveOrderAndRestart(*this, turnEntity, "TaskBattleTurnEntityTimelineBuff")) co_yield nullptr;
}

} // namespace Cindral::Dungeon::Battle::Tasks
