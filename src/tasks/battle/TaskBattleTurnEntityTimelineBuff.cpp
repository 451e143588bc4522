#include "tasks/battle/TaskBattleTurnEntityTimelineBuff.h"

#include "blackbox/BlackboxManager.h"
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

void TaskBattleTurnEntityTimelineBuff::LeaveOrderAndRestart(Blackbox::Tasks::Task& caller, const ITurnEntity* entry,
                                                            const char* name)
{
    TurnManager* turns = BattleManager::turnManager;
    if (!turns) {
        Brasswick::Engine::Log::Error(std::string("[") + name + "] no turn manager: the expired entry stays and the turn loop is not restarted");
        return;
    }
    const auto& entries = turns->GetTurnEntities();
    const auto found = std::find_if(entries.begin(), entries.end(), [entry](const auto& listed) { return listed.get() == entry; });
    // An entry already out of the order has nothing left to remove.
    if (found != entries.end()) {
        caller.AddAction(std::make_shared<Actions::ActionTurnEntityRemoveTurnEntity>(turns, *found));
    }
    Blackbox::BlackboxManager::StartCleanTask(std::make_shared<TaskBattleTurnEntityNext>());
}

Brasswick::Engine::Routine TaskBattleTurnEntityTimelineBuff::Execute()
{
    if (!turnEntity || !turnEntity->CanExecute(0)) co_return;
    Entities::INodeBuffable* unit = turnEntity->NodeBuffable();
    const std::shared_ptr<Data::Buff>& buff = turnEntity->GetBuff();
    // A unit gone after loading never loses the buff; its entry stays and is passed every full turn.
    if (!unit || !buff) co_return;
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableRemove>(unit, buff, buff->instanceNumber));
    LeaveOrderAndRestart(*this, turnEntity, "TaskBattleTurnEntityTimelineBuff");
}

} // namespace Cindral::Dungeon::Battle::Tasks
