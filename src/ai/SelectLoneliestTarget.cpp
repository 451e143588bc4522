/*
 * Averages the centres of the plans' targets, then picks the plan whose target lies farthest from
 * that average.
 */
#include "ai/SelectLoneliestTarget.h"

#include "ai/PlanParts.h"
#include "entities/INode.h"
#include "grid/TargetAction.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::AI {

void SelectLoneliestTarget::ChooseTarget()
{
    // The centroid counts a target once per plan on it.
    glm::vec3 sum{0.0f};
    int count = 0;
    for (const Plan& plan : GetPlans()) {
        if (const Entities::INode* target = plan ? PlanParts::TargetNode(*plan) : nullptr) {
            sum += target->GetCenterPosition();
            ++count;
        }
    }
    // Without a target there is no average, and the division below would be by zero.
    if (count == 0) return;
    const glm::vec3 centroid = sum / static_cast<float>(count);
    targetActionSelected = BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            const Entities::INode* target = PlanParts::TargetNode(plan);
            if (!target) return std::nullopt;
            // Targets at x 0, 0 and 9 on one line average to 3, so the last scores 6 and the
            // others 3.
            return glm::distance(centroid, target->GetCenterPosition());
        },
        0.0, Better::Larger, Ties::LastWins);
}

} // namespace Cindral::Dungeon::AI
