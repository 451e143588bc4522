/*
 * Gathers the objective's remaining destroyables and hands them to the base class, which queues
 * the camera move, the marks, the title and the unmarking in that order.
 */
#include "tasks/battle/TaskBattleObjectiveDestroyOthrinTitleShow.h"

#include "entities/INode.h"
#include "entities/INodeDestroyable.h"
#include "hub/ObjectiveDestroyOthrin.h"
#include "platform/localization/LocalizationManager.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeUnSelect.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

constexpr const char* TARGET_TERM = "Missions/Battle_Objective_Target";

} // namespace

// The parameter hides the field of the same name. The base is built first and takes a copy, so the
// later move into the field leaves both holding the objective.
TaskBattleObjectiveDestroyOthrinTitleShow::TaskBattleObjectiveDestroyOthrinTitleShow(std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective)
    : TaskBattleObjectiveTitleShow(objective), objective(std::move(objective))
{
}

Brasswick::Engine::Routine TaskBattleObjectiveDestroyOthrinTitleShow::Execute()
{
    std::vector<Entities::INode*> targets;
    // A missing objective leaves the list empty, and the base then queues the title alone.
    if (objective) {
        for (Entities::INodeDestroyable* destroyable : objective->GetRemainingDestroyables()) {
            if (destroyable) targets.push_back(destroyable);
        }
    }
    // Both callbacks run before this call returns and only queue steps. The second takes the label
    // off and then the selection, the reverse of the order in which they were put on.
    AppendTitleOnTargets(
        targets,
        [this](Entities::INode* target) {
            AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(target));
            AppendTargetLabel(target, Brasswick::Engine::LocalizationManager::Translate(TARGET_TERM));
        },
        [this](Entities::INode* target) {
            AppendTargetLabelRemove(target);
            AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(target));
        });
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
