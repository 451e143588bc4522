/*
 * Asks the base class to remove the labels noted when they were put up, together with those of the
 * props still remaining.
 */
#include "tasks/battle/ActionBattleObjectiveScanDestroyOthrinDeactive.h"

#include "entities/INode.h"
#include "entities/NodeVexilProps.h"
#include "hub/ObjectiveScanDestroyOthrin.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleObjectiveScanDestroyOthrinDeactive::ActionBattleObjectiveScanDestroyOthrinDeactive(std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective)
    : ActionBattleObjectiveMarks(objective.get()), objective(std::move(objective))
{
}

void ActionBattleObjectiveScanDestroyOthrinDeactive::ManageSteps()
{
    if (!objective) return;
    std::vector<Entities::INode*> props;
    // A prop that has left this list still loses its label through its noted key.
    for (Entities::NodeVexilProps* prop : objective->GetRemainingProps()) props.push_back(prop);
    Unlabel(props);
}

} // namespace Cindral::Dungeon::Battle::Actions
