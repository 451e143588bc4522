/*
 * Gathers the targets still standing and has the base class take their highlights down.
 */
#include "tasks/battle/ActionBattleObjectiveDestroyOthrinDeactive.h"

#include "entities/INode.h"
#include "entities/INodeDestroyable.h"
#include "hub/ObjectiveDestroyOthrin.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Battle::Actions {

// Bases are initialised before members, so the raw pointer is taken while the parameter still owns
// the objective.
ActionBattleObjectiveDestroyOthrinDeactive::ActionBattleObjectiveDestroyOthrinDeactive(std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective)
    : ActionBattleObjectiveMarks(objective.get()), objective(std::move(objective))
{
}

void ActionBattleObjectiveDestroyOthrinDeactive::ManageSteps()
{
    if (!objective) return;
    std::vector<Entities::INode*> targets;
    // The list is read afresh, so a target destroyed since the highlights went up is not in it.
    for (Entities::INodeDestroyable* target : objective->GetRemainingDestroyables()) targets.push_back(target);
    Unhighlight(targets);
}

} // namespace Cindral::Dungeon::Battle::Actions
