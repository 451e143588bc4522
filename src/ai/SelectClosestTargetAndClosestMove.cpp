#include "ai/SelectClosestTargetAndClosestMove.h"

#include "ai/PlanParts.h"
#include "entities/INode.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"

#include <glm/geometric.hpp>
#include <limits>

namespace Cindral::Dungeon::AI {

void SelectClosestTargetAndClosestMove::ChooseTarget()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit) return;
    const glm::vec3 centre = unit->GetCenterPosition();
    const Plan first = BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            const Entities::INode* target = PlanParts::TargetNode(plan);
            if (!target) return std::nullopt;
            return glm::distance(centre, target->GetCenterPosition());
        },
        std::numeric_limits<float>::max(), Better::Smaller, Ties::LastWins);
    if (!first) return;
    targetActionSelected = first;
    if (Plan move = ClosestMoveOn(PlanParts::TargetNode(*first))) targetActionSelected = std::move(move);
}

} // namespace Cindral::Dungeon::AI
