/*
 * Scores the plans by the tactical points of their collectable and lets BestOf pick the largest
 * score.
 */
#include "ai/SelectBestCollectableTarget.h"

#include "entities/INodeTacticalPointCollectable.h"
#include "grid/TargetAction.h"
#include "grid/TargetTacticalPointCollectableInfo.h"

namespace Cindral::Dungeon::AI {

void SelectBestCollectableTarget::ChooseTarget()
{
    targetActionSelected = BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            const auto info = plan.TargetCollectableInfo();
            const Entities::INodeTacticalPointCollectable* target = info ? info->GetTarget() : nullptr;
            // No score at all, which differs from a collectable worth 0 points.
            if (!target) return std::nullopt;
            return target->GetTacticalPoint();
        },
        0.0, Better::Larger, Ties::FirstWins);
}

} // namespace Cindral::Dungeon::AI
