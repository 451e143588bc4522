/*
 * Runs two subtasks in a fixed order, so the unit gets its focus only after the cinematic check
 * has finished.
 */
#include "tasks/battle/TaskBattleTurnPlayMe.h"

#include "entities/INodeControllable.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/TaskCinematicCheck.h"
#include "tasks/unitturn/TaskINodeControllableFocus.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTurnPlayMe::Execute()
{
    // Without a current room the check is still run, with a null cinematic.
    Exploration::Room* room = BattleManager::room;
    co_yield Task::Execute(std::make_shared<Exploration::Tasks::TaskCinematicCheck>(
        room ? room->cinematic.Get() : nullptr, Interactive::Cinematic::TRIGGERS::BATTLE_BEFORE_PLAYING));
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeControllableFocus>(nodeControllable, true));
}

} // namespace Cindral::Dungeon::Battle::Tasks
