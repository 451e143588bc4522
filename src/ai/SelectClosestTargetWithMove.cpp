/*
 * Ranks plans by the walking distance stored with their destination, wherever the target stands.
 */
#include "ai/SelectClosestTargetWithMove.h"

#include "grid/BFSData.h"
#include "grid/TargetAction.h"

#include <limits>

namespace Cindral::Dungeon::AI {

void SelectClosestTargetWithMove::ChooseTarget()
{
    targetActionSelected = BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            const auto& destination = plan.Destination();
            // A plan without a move gets no score, rather than counting as a walk of 0.
            if (!destination) return std::nullopt;
            return destination->totalDistance;
        },
        std::numeric_limits<float>::max(), Better::Smaller, Ties::LastWins);
}

} // namespace Cindral::Dungeon::AI
