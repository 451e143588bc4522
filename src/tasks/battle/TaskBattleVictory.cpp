/*
 * Strings the end of a won battle into one routine, with a wait for the empty timeline before and
 * after the battle's end, so that steps queued by one stage play out before the next begins.
 */
#include "tasks/battle/TaskBattleVictory.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "framework/Utils/CustomWaitForSeconds.h"
#include "tasks/battle/ActionBattleVictory.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleEnd.h"
#include "tasks/battle/TaskBattleLeave.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/TaskCinematicCheck.h"
#include "tasks/interactive/Cinematic.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleVictory::Execute()
{
    // Without a current room the check is given a null cinematic.
    Interactive::Cinematic* cinematic = BattleManager::room ? BattleManager::room->cinematic.Get() : nullptr;
    co_yield Task::Execute(
        std::make_shared<Exploration::Tasks::TaskCinematicCheck>(cinematic, Interactive::Cinematic::TRIGGERS::BATTLE_WIN));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    co_yield Task::Execute(std::make_shared<TaskBattleEnd>(true));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    co_yield std::make_shared<Brasswick::Utils::CustomWaitForSeconds>(1.0f);
    AddAction(std::make_shared<Actions::ActionBattleVictory>());
    // The victory action has already been added here, so the room test mode drops just the leave.
    if (Exploration::DungeonManager::TestMod() == Exploration::DungeonManager::TEST_MOD::ROOM) co_return;
    co_yield Task::Execute(std::make_shared<TaskBattleLeave>());
}

} // namespace Cindral::Dungeon::Battle::Tasks
