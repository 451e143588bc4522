/*
 * Reads the target of the plan held in the shared selection and picks the first listed plan on the
 * same node; with no held plan, target or match, nothing is chosen and the node fails.
 */
#include "ai/SelectUnitTarget.h"

#include "ai/PlanParts.h"
#include "entities/INode.h"
#include "grid/TargetAction.h"

namespace Cindral::Dungeon::AI {

void SelectUnitTarget::ChooseTarget()
{
    const Grids::TargetAction* held = HeldPlan();
    const Entities::INode* target = held ? PlanParts::TargetNode(*held) : nullptr;
    if (!target) return;
    for (const Plan& plan : GetPlans()) {
        if (plan && PlanParts::TargetNode(*plan) == target) {
            targetActionSelected = plan;
            return;
        }
    }
}

} // namespace Cindral::Dungeon::AI
