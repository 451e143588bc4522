#pragma once

// Only the two most-impact select nodes include this: it pulls in the plan and search types.

#include "ai/PlanParts.h"
#include "grid/GridNode.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Dungeon::AI {

// The walk of the most-impact selectors: one search, reused, from each plan's destination
// (aimed at the plan's target point when it has one); the plan whose search finds more targets
// replaces the kept one, and on an equal count `keepOnTie` decides from the spreads (new, kept).
// Plans without a destination are skipped. Null when no plan beat the start values.
template <class Search, class Spread, class KeepOnTie>
std::shared_ptr<Grids::TargetAction> MostImpact(const std::vector<std::shared_ptr<Grids::TargetAction>>& plans,
                                               Search& search, float startSpread, Spread spreadOf,
                                               KeepOnTie keepOnTie)
{
    std::shared_ptr<Grids::TargetAction> kept;
    std::size_t keptCount = 0;
    float keptSpread = startSpread;
    for (const auto& plan : plans) {
        Grids::GridNode* destination = plan ? PlanParts::Destination(*plan) : nullptr;
        if (!destination) continue;
        const glm::vec3 position = destination->GetPosition();
        search.SetOrigin(destination);
        if (const auto aimed = plan->TargetDestroyableInfo()) search.SetLookAt(aimed->GetTargetPoint());
        search.SearchTarget(false);
        const std::size_t count = search.GetTargets().size();
        const float spread = spreadOf(position, search);
        if (count > keptCount || (count == keptCount && keepOnTie(spread, keptSpread))) {
            keptCount = count;
            keptSpread = spread;
            kept = plan;
        }
    }
    return kept;
}

} // namespace Cindral::Dungeon::AI
