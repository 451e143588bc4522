/*
 * Scores the destinations by their summed distance to the active living enemies and lets BestOf
 * pick the largest sum.
 */
#include "ai/SelectSafestTarget.h"

#include "ai/PlanParts.h"
#include "entities/INodeControllable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"
#include "helpers/SearchINodeControllableFactory.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::AI {

void SelectSafestTarget::ChooseTarget()
{
    // The held plan is only a gate; its target plays no part in the scores.
    if (!HeldPlan()) return;
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit) return;
    const auto enemies = Config::SearchINodeControllableFactory::GetAllEnemyActiveAlive(unit->GetPlayer());
    targetActionSelected = BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            const auto position = PlanParts::DestinationPosition(plan);
            if (!position) return std::nullopt;
            double sum = 0.0;
            // A sum, not the nearest distance: enemies 1 and 9 away give 10 and beat 4 and 4, so a
            // cell beside one enemy can win.
            for (const Entities::INodeControllable* enemy : enemies) sum += glm::distance(*position, enemy->GetCenterPosition());
            return sum;
        },
        0.0, Better::Larger, Ties::LastWins);
}

} // namespace Cindral::Dungeon::AI
