/*
 * Uses the shared target-distance ranking and asks for the larger value.
 */
#include "ai/SelectFurthestTarget.h"

namespace Cindral::Dungeon::AI {

void SelectFurthestTarget::ChooseTarget()
{
    targetActionSelected = ByTargetDistance(Better::Larger);
}

} // namespace Cindral::Dungeon::AI
