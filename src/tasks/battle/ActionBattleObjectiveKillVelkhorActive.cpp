/*
 * Turns the destroyables the objective still lists into highlights, which the base class queues
 * and records in the objective's marks.
 */
#include "tasks/battle/ActionBattleObjectiveKillVelkhorActive.h"

#include "entities/INode.h"
#include "entities/INodeDestroyable.h"
#include "hub/ObjectiveKillVelkhor.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Battle::Actions {

// The base is initialised before the member, so objective.get() is read before the parameter is
// moved from.
ActionBattleObjectiveKillVelkhorActive::ActionBattleObjectiveKillVelkhorActive(std::shared_ptr<Hub::ObjectiveKillVelkhor> objective)
    : ActionBattleObjectiveMarks(objective.get()), objective(std::move(objective))
{
}

void ActionBattleObjectiveKillVelkhorActive::ManageSteps()
{
    if (!objective) return;
    std::vector<Entities::INode*> targets;
    for (Entities::INodeDestroyable* target : objective->GetRemainingDestroyables()) targets.push_back(target);
    Highlight(targets);
}

} // namespace Cindral::Dungeon::Battle::Actions
