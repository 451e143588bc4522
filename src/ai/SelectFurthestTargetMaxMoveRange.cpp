/*
 * Chooses in two passes: the farthest destroyable target from the unit, then the plan on that
 * target that MaxMoveRangeOn returns.
 */
#include "ai/SelectFurthestTargetMaxMoveRange.h"

#include "ai/PlanParts.h"
#include "entities/INode.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::AI {

void SelectFurthestTargetMaxMoveRange::ChooseTarget()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit) return;
    const glm::vec3 centre = unit->GetCenterPosition();
    const Plan first = BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            const Entities::INode* target = PlanParts::TargetNode(plan);
            // Plans without a destroyable target get no score, so the second pass has a real
            // target to work on.
            if (!target) return std::nullopt;
            return glm::distance(centre, target->GetCenterPosition());
        },
        0.0, Better::Larger, Ties::LastWins);
    if (!first) return;
    // Stands as the result when the second pass returns nothing.
    targetActionSelected = first;
    if (Plan move = MaxMoveRangeOn(PlanParts::TargetNode(*first))) targetActionSelected = std::move(move);
}

} // namespace Cindral::Dungeon::AI
