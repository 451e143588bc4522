/*
 * Gathers the enemies left in the battle and has the base class frame and mark them around the
 * title, with a name line added for those that are destroyable.
 */
#include "tasks/battle/TaskBattleObjectiveKillAllTitleShow.h"

#include "entities/ColorConstant.h"
#include "entities/INode.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "helpers/SearchBattleConstraints.h"
#include "hub/ObjectiveKillAllEnemies.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDINodeUnSelect.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

TaskBattleObjectiveKillAllTitleShow::TaskBattleObjectiveKillAllTitleShow(std::shared_ptr<Hub::ObjectiveKillAllEnemies> objective)
    : TaskBattleObjectiveTitleShow(objective), objective(std::move(objective))
{
}

Brasswick::Engine::Routine TaskBattleObjectiveKillAllTitleShow::Execute()
{
    std::vector<Entities::INode*> targets;
    // The enemies come from the battle search, not from the objective, so they are marked even
    // when the objective is null. Null entries are dropped because the base dereferences each
    // target.
    for (Entities::INodeControllable* enemy : Config::SearchBattleConstraints::GetRemainingEnemies()) {
        if (enemy) targets.push_back(enemy);
    }
    // Destroyables carry their name; every enemy gets the selection marker.
    AppendTitleOnTargets(
        targets,
        [this](Entities::INode* target) {
            // The list holds plain nodes, so the cast picks out the destroyables at run time. Of
            // three enemies with one destroyable, three get the selection and one gets the text.
            if (auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(target)) {
                auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(target, -1.0f);
                text->SetLine1(destroyable->GetName(), Entities::ColorConstant::msgActionStandard);
                AppendStep(std::move(text));
            }
            AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(target));
        },
        [this](Entities::INode* target) {
            // This test must match the one used for marking, so that a text is hidden for exactly
            // the targets that were given one.
            if (dynamic_cast<Entities::INodeDestroyable*>(target)) {
                AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(target));
            }
            AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(target));
        });
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
