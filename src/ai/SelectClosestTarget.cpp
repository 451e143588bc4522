/*
 * Scores the plans by the straight-line distance between the unit and their target and lets BestOf
 * pick the smallest.
 */
#include "ai/SelectClosestTarget.h"

#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"

#include <glm/geometric.hpp>
#include <limits>

namespace Cindral::Dungeon::AI {

void SelectClosestTarget::ChooseTarget()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit) return;
    const glm::vec3 centre = unit->GetCenterPosition();
    targetActionSelected = BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            // The plan's own GetTarget is asked, not PlanParts, whose target is a destroyable
            // only.
            const Entities::INode* target = plan.GetTarget();
            if (!target) return std::nullopt;
            return glm::distance(centre, target->GetCenterPosition());
        },
        std::numeric_limits<float>::max(), Better::Smaller, Ties::LastWins);
}

} // namespace Cindral::Dungeon::AI
