/*
 * Settles the end of a battle in one pass: it brings the objectives up to date, reads their states
 * through CheckVictory, and runs the victory or defeat task before telling the callback. Each path
 * out of Execute reports to the callback once, if there is one.
 */
#include "tasks/battle/TaskBattleCheckEnd.h"

#include "helpers/SearchBattleConstraints.h"
#include "hub/Objective.h"
#include "hub/ObjectiveBattle.h"
#include "platform/core/Log.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleDefeat.h"
#include "tasks/battle/TaskBattleObjectivesCheck.h"
#include "tasks/battle/TaskBattleObjectivesRefresh.h"
#include "tasks/battle/TaskBattleVictory.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"

#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

bool TaskBattleCheckEnd::CheckVictory()
{
    const Exploration::Room* room = BattleManager::room;
    if (!room || !room->roomTemplate) return false;
    for (const auto& objective : room->roomTemplate->data.objectives) {
        // A null entry does not block victory: SUCCESS, null, SUCCESS still gives true.
        if (!objective) {
            Brasswick::Engine::Log::Warning("[TaskBattleCheckEnd] a null objective in the room's template is skipped");
            continue;
        }
        if (objective->GetState() != Exploration::Objective::STATE::SUCCESS) return false;
    }
    return true;
}

Brasswick::Engine::Routine TaskBattleCheckEnd::Execute()
{
    if (!BattleManager::room || !BattleManager::room->roomTemplate || !BattleManager::turnManager) {
        // Outside a battle (or in a room laid out for none) there is nothing to end.
        if (callback) co_yield callback(false);
        co_return;
    }
    // Both tasks come before CheckVictory, which would otherwise judge states from before this
    // check.
    co_yield Task::Execute(std::make_shared<TaskBattleObjectivesCheck>(true));
    co_yield Task::Execute(std::make_shared<TaskBattleObjectivesRefresh>());
    if (CheckVictory()) {
        co_yield Task::Execute(std::make_shared<TaskBattleVictory>());
        if (callback) co_yield callback(true);
        co_return;
    }
    // Reached only without a victory, so completing the last objective while losing the last
    // commander still wins.
    if (!Config::SearchBattleConstraints::HasForgewrights()) {
        co_yield Task::Execute(std::make_shared<TaskBattleDefeat>());
        if (callback) co_yield callback(true);
        co_return;
    }
    if (callback) co_yield callback(false);
}

} // namespace Cindral::Dungeon::Battle::Tasks
