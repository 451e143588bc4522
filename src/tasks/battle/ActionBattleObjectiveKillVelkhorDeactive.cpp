/*
 * Passes the targets still remaining to the base class, which takes down the noted highlights and
 * hides the text over both groups.
 */
#include "tasks/battle/ActionBattleObjectiveKillVelkhorDeactive.h"

#include "entities/INode.h"
#include "entities/INodeDestroyable.h"
#include "hub/ObjectiveKillVelkhor.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleObjectiveKillVelkhorDeactive::ActionBattleObjectiveKillVelkhorDeactive(std::shared_ptr<Hub::ObjectiveKillVelkhor> objective)
    : ActionBattleObjectiveMarks(objective.get()), objective(std::move(objective))
{
}

void ActionBattleObjectiveKillVelkhorDeactive::ManageSteps()
{
    if (!objective) return;
    // Targets no longer remaining are missing here; the base class still reaches their highlights
    // through the noted marks.
    std::vector<Entities::INode*> targets;
    for (Entities::INodeDestroyable* target : objective->GetRemainingDestroyables()) targets.push_back(target);
    Unhighlight(targets);
}

} // namespace Cindral::Dungeon::Battle::Actions
