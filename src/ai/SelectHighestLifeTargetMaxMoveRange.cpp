#include "ai/SelectHighestLifeTargetMaxMoveRange.h"

#include "ai/PlanParts.h"
#include "grid/TargetAction.h"

namespace Cindral::Dungeon::AI {

void SelectHighestLifeTargetMaxMoveRange::ChooseTarget()
{
    // Only the target is remembered: the plan comes from the second pass.
    const Plan first = ByTargetHealth(Better::Larger);
    if (!first) return;
    if (Plan move = MaxMoveRangeOn(PlanParts::TargetNode(*first))) targetActionSelected = std::move(move);
}

} // namespace Cindral::Dungeon::AI
