/*
 * Runs the start of a unit's turn as a chain of sub-tasks, each yielded so that it finishes before
 * the next one is created. The last link is the end check, which calls back into OnEndChecked with
 * its verdict; the buff tick hangs on that callback. The unit is a plain pointer that the task
 * does not own, and it is read again in the callback, so it has to outlive the whole chain.
 */
#include "tasks/battle/TaskBattleTurnBegin.h"

#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "platform/core/Log.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleCheckEnd.h"
#include "tasks/battle/TaskBattleGlobalRefresh.h"
#include "tasks/buffs/TaskINodeBuffableBeginTurn.h"
#include "tasks/buffs/TaskNodeBattleTurnBegin.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/TaskCinematicCheck.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTurnBegin::Execute()
{
    Entities::INodeControllable* unit = nodeControllable;
    if (!unit) {
        Brasswick::Engine::Log::Error("[TaskBattleTurnBegin] no unit: the turn's begin is skipped");
        co_return;
    }
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeBattleTurnBegin>(static_cast<Entities::INode*>(unit)));
    // Read after the node's own begin has run; without a room the cinematic check gets a null
    // cinematic.
    Exploration::Room* room = BattleManager::room;
    co_yield Task::Execute(std::make_shared<Exploration::Tasks::TaskCinematicCheck>(room ? room->cinematic.Get() : nullptr,
                                                                                    Interactive::Cinematic::TRIGGERS::BATTLE_TURN_BEGIN));
    co_yield Task::Execute(std::make_shared<TaskBattleGlobalRefresh>(TaskBattleGlobalRefresh::STATE::TURN_BEGIN));
    // The callback captures this task, so the task must still be alive when the check reports its
    // result.
    co_yield Task::Execute(std::make_shared<TaskBattleCheckEnd>([this](bool isEnd) { return OnEndChecked(isEnd); }));
}

Brasswick::Engine::Routine TaskBattleTurnBegin::OnEndChecked(bool isEnd)
{
    // An ended battle hands over to its victory or defeat: the unit's buffs do not tick.
    if (isEnd) co_return;
    // Not every controllable unit has to carry buffs: for one that does not, the cast gives null
    // and the turn's begin ends here.
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(nodeControllable);
    if (!buffable) co_return;
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableBeginTurn>(buffable));
}

} // namespace Cindral::Dungeon::Battle::Tasks
