/*
 * Has the base class remove the outlines of the exit area's zones.
 */
#include "tasks/battle/ActionBattleObjectiveGoToPositionAllUnitsDeactive.h"

#include "hub/ObjectiveGoToPositionAllUnits.h"

#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleObjectiveGoToPositionAllUnitsDeactive::ActionBattleObjectiveGoToPositionAllUnitsDeactive(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective)
    : ActionBattleObjectiveMarks(objective.get()), objective(std::move(objective))
{
}

void ActionBattleObjectiveGoToPositionAllUnitsDeactive::ManageSteps()
{
    // The full zone list is passed, as in the active action, so zones reached in the meantime are
    // covered too.
    if (objective) Unoutline(objective->GetAreaTriggers());
}

} // namespace Cindral::Dungeon::Battle::Actions
