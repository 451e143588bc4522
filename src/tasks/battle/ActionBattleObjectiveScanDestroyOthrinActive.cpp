/*
 * Labels every prop the objective still lists with one shared text, built from a localised term
 * and the number of those props.
 */
#include "tasks/battle/ActionBattleObjectiveScanDestroyOthrinActive.h"

#include "entities/INode.h"
#include "entities/NodeVexilProps.h"
#include "hub/ObjectiveScanDestroyOthrin.h"
#include "localization/I2LocalizationManager.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Battle::Actions {

namespace {

constexpr const char* SCAN_TERM = "Missions/Battle_Objective_Scan_Destroy";

} // namespace

ActionBattleObjectiveScanDestroyOthrinActive::ActionBattleObjectiveScanDestroyOthrinActive(std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective)
    : ActionBattleObjectiveMarks(objective.get()), objective(std::move(objective))
{
}

void ActionBattleObjectiveScanDestroyOthrinActive::ManageSteps()
{
    if (!objective) return;
    std::vector<Entities::INode*> props;
    for (Entities::NodeVexilProps* prop : objective->GetRemainingProps()) props.push_back(prop);
    // The count is taken once for the whole list, so with three props left each label is formatted
    // with 3. An empty list is still formatted, with 0, but puts up no label.
    Label(props, Boot::I2LocalizationManager::TranslateAndFormat(SCAN_TERM, {static_cast<int>(props.size())}));
}

} // namespace Cindral::Dungeon::Battle::Actions
