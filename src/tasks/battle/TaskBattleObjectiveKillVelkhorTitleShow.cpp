/*
 * Gathers the objective's remaining destroyables and has the base class frame them, mark them with
 * a selection and a translated text, show the title and take the marks off again.
 */
#include "tasks/battle/TaskBattleObjectiveKillVelkhorTitleShow.h"

#include "entities/INode.h"
#include "entities/INodeDestroyable.h"
#include "hub/ObjectiveKillVelkhor.h"
#include "platform/localization/LocalizationManager.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDINodeUnSelect.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

constexpr const char* TARGET_TERM = "Missions/Battle_Objective_Target";

} // namespace

// The base copies the pointer before the field takes it by move, so both refer to the same
// objective.
TaskBattleObjectiveKillVelkhorTitleShow::TaskBattleObjectiveKillVelkhorTitleShow(std::shared_ptr<Hub::ObjectiveKillVelkhor> objective)
    : TaskBattleObjectiveTitleShow(objective), objective(std::move(objective))
{
}

Brasswick::Engine::Routine TaskBattleObjectiveKillVelkhorTitleShow::Execute()
{
    std::vector<Entities::INode*> targets;
    // Without an objective, or with nothing left to destroy, the list stays empty and only the
    // title is queued.
    if (objective) {
        for (Entities::INodeDestroyable* lord : objective->GetRemainingDestroyables()) {
            if (lord) targets.push_back(lord);
        }
    }
    AppendTitleOnTargets(
        targets,
        [this](Entities::INode* target) {
            AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(target));
            // Only the second line is set, and the text belongs to the node's own info display
            // rather than to the label used by AppendTargetLabel. It therefore has to be removed
            // with the force-hide step below, not with AppendTargetLabelRemove.
            auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(target, -1.0f);
            text->SetLine2(Brasswick::Engine::LocalizationManager::Translate(TARGET_TERM), Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
            AppendStep(std::move(text));
        },
        [this](Entities::INode* target) {
            AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(target));
            AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(target));
        });
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
