/*
 * Refines an earlier choice: keeps the held plan's target and looks for the destination on it that
 * is nearest the unit.
 */
#include "ai/SelectClosestToTarget.h"

#include "ai/PlanParts.h"
#include "entities/INode.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"

#include <glm/geometric.hpp>
#include <limits>

namespace Cindral::Dungeon::AI {

void SelectClosestToTarget::ChooseTarget()
{
    const Grids::TargetAction* held = HeldPlan();
    const Entities::INode* target = held ? PlanParts::TargetNode(*held) : nullptr;
    // Without this return, plans that lack a target would match a null one below.
    if (!target) return;
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit) return;
    const glm::vec3 centre = unit->GetCenterPosition();
    targetActionSelected = BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            const auto position = PlanParts::DestinationPosition(plan);
            // Targets are compared by address, so only plans on the very same unit are scored.
            if (!position || PlanParts::TargetNode(plan) != target) return std::nullopt;
            return glm::distance(*position, centre);
        },
        std::numeric_limits<float>::max(), Better::Smaller, Ties::LastWins);
}

} // namespace Cindral::Dungeon::AI
