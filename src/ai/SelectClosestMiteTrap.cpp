/*
 * Scores the plans by the straight-line distance from the unit to their trap and lets BestOf pick
 * the smallest.
 */
#include "ai/SelectClosestMiteTrap.h"

#include "entities/INodeSkillable.h"
#include "entities/NodeMitesTrap.h"
#include "grid/TargetAction.h"
#include "grid/TargetNodeMitesTrapInfo.h"

#include <glm/geometric.hpp>
#include <limits>

namespace Cindral::Dungeon::AI {

void SelectClosestMiteTrap::ChooseTarget()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    // Without a unit there is no point to measure from, so the selection stays untouched.
    if (!unit) return;
    const glm::vec3 centre = unit->GetCenterPosition();
    targetActionSelected = BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            const auto info = plan.TargetNodeMitesTrapInfo();
            const Entities::NodeMitesTrap* trap = info ? info->GetTarget() : nullptr;
            if (!trap) return std::nullopt;
            // Runs from the unit's centre to the trap's position, not to its centre.
            return glm::distance(centre, trap->GetPosition());
        },
        std::numeric_limits<float>::max(), Better::Smaller, Ties::LastWins);
}

} // namespace Cindral::Dungeon::AI
