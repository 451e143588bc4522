/*
 * Counts the commanders still outside the exit area by comparing the cells they occupy with the
 * cells of all its triggers. Nothing is cached: positions are read on each call, so a commander
 * who steps back out is counted again. That count drives the name and, together with a check that
 * some controllable unit is alive, the state. The triggers serve only as a source of cells here;
 * whether they have fired is not asked.
 */
#include "hub/ObjectiveGoToPositionAllUnits.h"

#include "entities/IAreaTrigger.h"
#include "entities/NodeForgewright.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "platform/localization/LocalizationManager.h"
#include "tasks/battle/ActionBattleObjectiveGoToPositionAllUnitsActive.h"
#include "tasks/battle/ActionBattleObjectiveGoToPositionAllUnitsDeactive.h"
#include "tasks/battle/TaskBattleObjectiveGoToPositionAllUnitsLoad.h"
#include "tasks/battle/TaskBattleObjectiveGoToPositionAllUnitsStart.h"
#include "tasks/battle/TaskBattleObjectiveGoToPositionAllUnitsTitleShow.h"

#include <set>

namespace Cindral::Hub {

int ObjectiveGoToPositionAllUnits::GetRemainingUnits() const
{
    // The triggers' cells are merged into one set, so zones that overlap add a shared cell once
    // and standing in any one zone is enough.
    std::set<Dungeon::Grids::GridNode*> area;
    for (Dungeon::Entities::IAreaTrigger* trigger : areaTriggers) {
        if (!trigger) continue;
        for (Dungeon::Grids::GridNode* cell : trigger->GetGridNodes()) area.insert(cell);
    }
    const auto commanders = Config::SearchINodeControllableFactory::GetAllForgewrightsActiveAlive();
    // Starts from every commander and takes off those found inside. With no usable trigger the
    // area is empty and the full number remains.
    int remaining = static_cast<int>(commanders.size());
    for (Dungeon::Entities::NodeForgewright* commander : commanders) {
        for (Dungeon::Grids::GridNode* cell : commander->GetGridNodes()) {
            // The null test keeps an empty cell from matching an empty cell gathered from a
            // trigger.
            if (cell && area.contains(cell)) {
                --remaining;
                // Stops at the first match so that a commander covering several area cells is
                // taken off once: with three commanders, one of them on two area cells, the result
                // is 2, not 1.
                break;
            }
        }
    }
    return remaining;
}

std::string ObjectiveGoToPositionAllUnits::GetName() { return NameWithCount(GetRemainingUnits()); }

std::string ObjectiveGoToPositionAllUnits::GetDefaultTranslatedName() const
{
    return Brasswick::Engine::LocalizationManager::Translate("Missions/Battle_Objective_Go_To_Position_All_Units");
}

Dungeon::Exploration::Objective::STATE ObjectiveGoToPositionAllUnits::GetState()
{
    if (ObjectiveBattle::GetState() == STATE::SUCCESS) return STATE::SUCCESS;
    // Without the first test, a battle with no live units would succeed, because zero commanders
    // leave zero remaining. The test covers controllable units in general, so if some are alive
    // but no commander is, the count is 0 and the objective succeeds.
    return !Config::SearchINodeControllableFactory::GetAllActiveAlive().empty() && GetRemainingUnits() < 1 ? STATE::SUCCESS : STATE::IN_PROGRESS;
}

std::shared_ptr<ObjectiveBattle::Action> ObjectiveGoToPositionAllUnits::GetActiveAction()
{
    return std::make_shared<Dungeon::Battle::Actions::ActionBattleObjectiveGoToPositionAllUnitsActive>(Self<ObjectiveGoToPositionAllUnits>());
}

std::shared_ptr<ObjectiveBattle::Action> ObjectiveGoToPositionAllUnits::GetDeactiveAction()
{
    return std::make_shared<Dungeon::Battle::Actions::ActionBattleObjectiveGoToPositionAllUnitsDeactive>(Self<ObjectiveGoToPositionAllUnits>());
}

std::shared_ptr<ObjectiveBattle::ITask> ObjectiveGoToPositionAllUnits::GetTaskShowTitle()
{
    return std::make_shared<Dungeon::Battle::Tasks::TaskBattleObjectiveGoToPositionAllUnitsTitleShow>(Self<ObjectiveGoToPositionAllUnits>());
}

std::shared_ptr<ObjectiveBattle::ITask> ObjectiveGoToPositionAllUnits::GetTaskLoad()
{
    return std::make_shared<Dungeon::Battle::Tasks::TaskBattleObjectiveGoToPositionAllUnitsLoad>(Self<ObjectiveGoToPositionAllUnits>());
}

std::shared_ptr<ObjectiveBattle::ITask> ObjectiveGoToPositionAllUnits::GetTaskStart()
{
    return std::make_shared<Dungeon::Battle::Tasks::TaskBattleObjectiveGoToPositionAllUnitsStart>(Self<ObjectiveGoToPositionAllUnits>());
}

std::string ObjectiveGoToPositionAllUnits::GetVictoryBannerText() const { return "UI/BannerVictoryEscape"; }

} // namespace Cindral::Hub
