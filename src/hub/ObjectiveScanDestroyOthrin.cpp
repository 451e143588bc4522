/*
 * Sorts out which listed props still need attention by removing the destroyed ones and those found
 * in the battle-wide scanned list. The scan record is kept outside the objective, so a prop
 * scanned while another objective was current counts here too. The name and the state both derive
 * from what is left, recomputed on each call.
 */
#include "hub/ObjectiveScanDestroyOthrin.h"

#include "entities/NodeVexilProps.h"
#include "helpers/SearchAllConstraints.h"
#include "hub/ObjectiveBattleData.h"
#include "platform/localization/LocalizationManager.h"
#include "tasks/battle/ActionBattleObjectiveScanDestroyOthrinActive.h"
#include "tasks/battle/ActionBattleObjectiveScanDestroyOthrinDeactive.h"
#include "tasks/battle/TaskBattleObjectiveScanDestroyOthrinTitleShow.h"

#include <algorithm>

namespace Cindral::Hub {

std::vector<Dungeon::Entities::NodeVexilProps*> ObjectiveScanDestroyOthrin::GetRemainingProps() const
{
    // Fetched once ahead of the loop, so every prop is compared with the same list.
    const auto scanned = ObjectiveBattleData::GetScannedOthrin();
    std::vector<Dungeon::Entities::NodeVexilProps*> remaining;
    for (Dungeon::Entities::NodeVexilProps* prop : props) {
        // Missing and destroyed props are dropped first, before the search through the scanned
        // list.
        if (!prop || Config::SearchAllConstraints::Dead(prop)) continue;
        // Matches by pointer, so it is the very same prop object that must have been scanned. With
        // four props, one null, one destroyed and one scanned, one remains. A prop listed twice
        // would be counted twice until it is done.
        if (std::find(scanned.begin(), scanned.end(), prop) != scanned.end()) continue;
        remaining.push_back(prop);
    }
    return remaining;
}

std::string ObjectiveScanDestroyOthrin::GetName() { return NameWithCount(static_cast<int>(GetRemainingProps().size())); }

std::string ObjectiveScanDestroyOthrin::GetDefaultTranslatedName() const
{
    return Brasswick::Engine::LocalizationManager::Translate("Missions/Battle_Objective_Scan_Destroy");
}

Dungeon::Exploration::Objective::STATE ObjectiveScanDestroyOthrin::GetState()
{
    // A base success takes precedence over the props, which are then not examined.
    if (ObjectiveBattle::GetState() == STATE::SUCCESS) return STATE::SUCCESS;
    // Scanning and destroying can be mixed freely: the list empties once each prop has met either
    // condition.
    return GetRemainingProps().empty() ? STATE::SUCCESS : STATE::IN_PROGRESS;
}

std::shared_ptr<ObjectiveBattle::Action> ObjectiveScanDestroyOthrin::GetActiveAction()
{
    return std::make_shared<Dungeon::Battle::Actions::ActionBattleObjectiveScanDestroyOthrinActive>(Self<ObjectiveScanDestroyOthrin>());
}

std::shared_ptr<ObjectiveBattle::Action> ObjectiveScanDestroyOthrin::GetDeactiveAction()
{
    return std::make_shared<Dungeon::Battle::Actions::ActionBattleObjectiveScanDestroyOthrinDeactive>(Self<ObjectiveScanDestroyOthrin>());
}

std::shared_ptr<ObjectiveBattle::ITask> ObjectiveScanDestroyOthrin::GetTaskShowTitle()
{
    return std::make_shared<Dungeon::Battle::Tasks::TaskBattleObjectiveScanDestroyOthrinTitleShow>(Self<ObjectiveScanDestroyOthrin>());
}

std::string ObjectiveScanDestroyOthrin::GetVictoryBannerText() const { return "UI/BannerVictory"; }

} // namespace Cindral::Hub
