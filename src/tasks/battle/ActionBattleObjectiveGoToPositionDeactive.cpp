/*
 * Has the base class remove the outlines of the zones still to reach.
 */
#include "tasks/battle/ActionBattleObjectiveGoToPositionDeactive.h"

#include "hub/ObjectiveGoToPosition.h"

#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleObjectiveGoToPositionDeactive::ActionBattleObjectiveGoToPositionDeactive(std::shared_ptr<Hub::ObjectiveGoToPosition> objective)
    : ActionBattleObjectiveMarks(objective.get()), objective(std::move(objective))
{
}

void ActionBattleObjectiveGoToPositionDeactive::ManageSteps()
{
    // A zone reached since the outlines went up is no longer in this list.
    if (objective) Unoutline(objective->GetRemainingAreaTriggers());
}

} // namespace Cindral::Dungeon::Battle::Actions
