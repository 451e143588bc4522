/*
 * Tracks a fixed list of targets by filtering it afresh on each question, with no counter to keep
 * in step. The same filtered list feeds both the displayed count and the success test, so the two
 * agree. The marker actions and the title task are built new on each call and bound to this
 * objective.
 */
#include "hub/ObjectiveDestroyOthrin.h"

#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "helpers/SearchAllConstraints.h"
#include "platform/localization/LocalizationManager.h"
#include "tasks/battle/ActionBattleObjectiveDestroyOthrinActive.h"
#include "tasks/battle/ActionBattleObjectiveDestroyOthrinDeactive.h"
#include "tasks/battle/TaskBattleObjectiveDestroyOthrinTitleShow.h"

namespace Cindral::Hub {

std::vector<Dungeon::Entities::INodeDestroyable*> ObjectiveDestroyOthrin::GetRemainingDestroyables() const
{
    std::vector<Dungeon::Entities::INodeDestroyable*> remaining;
    for (Dungeon::Entities::INodeDestroyable* target : destroyables) {
        // The order matters: the null test guards the call to Get(), and the death check runs only
        // for a target that still has a node. With three entries, one null and one dead, a single
        // target is left.
        if (target && target->Get() && !Config::SearchAllConstraints::Dead(target)) remaining.push_back(target);
    }
    return remaining;
}

std::string ObjectiveDestroyOthrin::GetName() { return NameWithCount(static_cast<int>(GetRemainingDestroyables().size())); }

std::string ObjectiveDestroyOthrin::GetDefaultTranslatedName() const
{
    return Brasswick::Engine::LocalizationManager::Translate("Missions/Battle_Objective_Kill_Destroy_Targets");
}

Dungeon::Exploration::Objective::STATE ObjectiveDestroyOthrin::GetState()
{
    // Success reported by the base is final: the targets are then not looked at.
    if (ObjectiveBattle::GetState() == STATE::SUCCESS) return STATE::SUCCESS;
    // An empty target list also gives SUCCESS, since nothing remains.
    return GetRemainingDestroyables().empty() ? STATE::SUCCESS : STATE::IN_PROGRESS;
}

std::shared_ptr<ObjectiveBattle::Action> ObjectiveDestroyOthrin::GetActiveAction()
{
    return std::make_shared<Dungeon::Battle::Actions::ActionBattleObjectiveDestroyOthrinActive>(Self<ObjectiveDestroyOthrin>());
}

std::shared_ptr<ObjectiveBattle::Action> ObjectiveDestroyOthrin::GetDeactiveAction()
{
    return std::make_shared<Dungeon::Battle::Actions::ActionBattleObjectiveDestroyOthrinDeactive>(Self<ObjectiveDestroyOthrin>());
}

std::shared_ptr<ObjectiveBattle::ITask> ObjectiveDestroyOthrin::GetTaskShowTitle()
{
    return std::make_shared<Dungeon::Battle::Tasks::TaskBattleObjectiveDestroyOthrinTitleShow>(Self<ObjectiveDestroyOthrin>());
}

std::string ObjectiveDestroyOthrin::GetVictoryBannerText() const { return "UI/BannerVictoryTargetEliminated"; }

} // namespace Cindral::Hub
