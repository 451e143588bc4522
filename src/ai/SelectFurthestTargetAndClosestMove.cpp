/*
 * Chooses in two passes, first the farthest target and then the closest move on it.
 */
#include "ai/SelectFurthestTargetAndClosestMove.h"

#include "ai/PlanParts.h"
#include "grid/TargetAction.h"

namespace Cindral::Dungeon::AI {

void SelectFurthestTargetAndClosestMove::ChooseTarget()
{
    const Plan first = ByTargetDistance(Better::Larger);
    if (!first) return;
    // Kept as the fallback when the second pass finds no move.
    targetActionSelected = first;
    if (Plan move = ClosestMoveOn(PlanParts::TargetNode(*first))) targetActionSelected = std::move(move);
}

} // namespace Cindral::Dungeon::AI
