/*
 * Scores the plans by how many target results they hold and lets BestOf pick the largest count.
 */
#include "ai/SelectMaxTarget.h"

#include "grid/TargetAction.h"

namespace Cindral::Dungeon::AI {

void SelectMaxTarget::ChooseTarget()
{
    targetActionSelected = BestOf(
        GetPlans(),
        [&](const Grids::TargetAction& plan) -> std::optional<double> {
            const auto& infos = plan.TargetInfos();
            // A plan without a result list gets no score.
            if (!infos) return std::nullopt;
            return static_cast<double>(infos->size());
        },
        0.0, Better::Larger, Ties::FirstWins);
}

} // namespace Cindral::Dungeon::AI
