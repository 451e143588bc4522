/*
 * Gathers the props the objective still counts and has the base class frame them, give each a
 * selection and the same counted label, show the title and remove the marks.
 */
#include "tasks/battle/TaskBattleObjectiveScanDestroyOthrinTitleShow.h"

#include "entities/INode.h"
#include "entities/NodeVexilProps.h"
#include "hub/ObjectiveScanDestroyOthrin.h"
#include "localization/I2LocalizationManager.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeUnSelect.h"

#include <string>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

constexpr const char* SCAN_TERM = "Missions/Battle_Objective_Scan_Destroy";

} // namespace

TaskBattleObjectiveScanDestroyOthrinTitleShow::TaskBattleObjectiveScanDestroyOthrinTitleShow(std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective)
    : TaskBattleObjectiveTitleShow(objective), objective(std::move(objective))
{
}

Brasswick::Engine::Routine TaskBattleObjectiveScanDestroyOthrinTitleShow::Execute()
{
    std::vector<Entities::INode*> targets;
    if (objective) {
        for (Entities::NodeVexilProps* prop : objective->GetRemainingProps()) {
            if (prop) targets.push_back(prop);
        }
    }
    // The term is also the objective's name and counts what is left: the label says the same.
    const std::string label = Boot::I2LocalizationManager::TranslateAndFormat(SCAN_TERM, {static_cast<int>(targets.size())});
    AppendTitleOnTargets(
        targets,
        [this, &label](Entities::INode* target) {
            AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(target));
            AppendTargetLabel(target, label);
        },
        [this](Entities::INode* target) {
            AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(target));
            AppendTargetLabelRemove(target);
        });
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
