/*
 * Brings the exploration back after a battle and then picks one of three ways on: defeat, victory
 * or continued exploration. Defeat is read from the battle data, while the other two are decided
 * by TaskExploCheckEnd, which reports back through End.
 */
#include "tasks/exploration/TaskExploStartFromBattle.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodePlayable.h"
#include "saves/TaskSaveGame.h"
#include "tasks/battle/ActionExploShow.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/TaskExploCheckEnd.h"
#include "tasks/exploration/TaskExploDefeat.h"
#include "tasks/exploration/TaskExploRefreshIdle.h"
#include "tasks/exploration/TaskExploStartAmbiance.h"
#include "tasks/exploration/TaskExploVictory.h"
#include "tasks/exploration/TaskMapEventRefresh.h"
#include "tasks/exploration/TaskMapPointerRefresh.h"
#include "timelines/StepINodeTeleport.h"

#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

TaskExploStartFromBattle::TaskExploStartFromBattle(std::shared_ptr<BattleData> battleData) : battleData(std::move(battleData)) {}

TaskExploStartFromBattle::~TaskExploStartFromBattle() = default;

Brasswick::Engine::Routine TaskExploStartFromBattle::Execute()
{
    co_yield Task::Execute(std::make_shared<TaskExploStartAmbiance>());
    // The single value fills all three coordinates, so each unit goes to the same point (10000,
    // 10000, 10000).
    const glm::vec3 away(kAwayPosition);
    for (Entities::INodePlayable* unit : DungeonManager::GetAllCindralPlayable()) {
        AppendStep(std::make_shared<Timelines::StepINodeTeleport>(unit, away));
    }
    co_yield Task::Execute(std::make_shared<TaskMapPointerRefresh>(DungeonManager::map.get()));
    AddAction(std::make_shared<Battle::Actions::ActionExploShow>(false, glm::vec3(0.0f)));
    // Lets the queued teleports and the view change finish before a result is acted on; otherwise
    // the next screens could start while they are still pending.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    // Missing battle data is not a defeat: the routine then goes on to the end check as after any
    // other battle.
    if (battleData && battleData->state == Battle::BattleManager::STATE::DEFEAT) {
        co_yield Defeat();
        // Leaving here keeps a lost battle from reaching the end check, which could otherwise
        // answer with a victory.
        co_return;
    }
    // The callback captures this task by raw pointer, so the task must stay alive until the check
    // has called End and that routine has finished.
    co_yield Task::Execute(std::make_shared<TaskExploCheckEnd>([this](bool won) { return End(won); }));
}

Brasswick::Engine::Routine TaskExploStartFromBattle::End(bool won)
{
    if (won) {
        co_yield Victory();
        co_return;
    }
    // A developer test plays on a campaign of its own making, which is never written.
    if (DungeonManager::testMod == DungeonManager::TEST_MOD::NONE) Saves::TaskSaveGame::Autosave();
    // Reached only while the mission goes on; the refreshes follow the autosave call, and the won
    // path returns before both.
    co_yield Task::Execute(std::make_shared<TaskMapEventRefresh>(DungeonManager::map.get()));
    co_yield Task::Execute(std::make_shared<TaskExploRefreshIdle>());
}

Brasswick::Engine::Routine TaskExploStartFromBattle::Defeat()
{
    co_yield Task::Execute(std::make_shared<TaskExploDefeat>());
}

Brasswick::Engine::Routine TaskExploStartFromBattle::Victory()
{
    co_yield Task::Execute(std::make_shared<TaskExploVictory>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
