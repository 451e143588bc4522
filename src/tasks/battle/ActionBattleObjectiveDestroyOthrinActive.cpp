/*
 * Gathers the targets still standing and hands them to the base class for highlighting.
 */
#include "tasks/battle/ActionBattleObjectiveDestroyOthrinActive.h"

#include "entities/INode.h"
#include "entities/INodeDestroyable.h"
#include "hub/ObjectiveDestroyOthrin.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Battle::Actions {

// The base is built before the member, so objective.get() reads the pointer before std::move
// empties the parameter.
ActionBattleObjectiveDestroyOthrinActive::ActionBattleObjectiveDestroyOthrinActive(std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective)
    : ActionBattleObjectiveMarks(objective.get()), objective(std::move(objective))
{
}

void ActionBattleObjectiveDestroyOthrinActive::ManageSteps()
{
    if (!objective) return;
    std::vector<Entities::INode*> targets;
    // Each target is converted to its INode base, the element type of the list given to Highlight.
    for (Entities::INodeDestroyable* target : objective->GetRemainingDestroyables()) targets.push_back(target);
    Highlight(targets);
}

} // namespace Cindral::Dungeon::Battle::Actions
