#include "ai/SelectLowestLifeTargetMaxMoveRange.h"

#include "ai/PlanParts.h"
#include "grid/TargetAction.h"

namespace Cindral::Dungeon::AI {

void SelectLowestLifeTargetMaxMoveRange::ChooseTarget()
{
    // Only the target is remembered: the plan comes from the second pass.
    const Plan first = ByTargetHealth(Better::Smaller);
    if (!first) return;
    if (Plan move = MaxMoveRangeOn(PlanParts::TargetNode(*first))) targetActionSelected = std::move(move);
}

} // namespace Cindral::Dungeon::AI
