/*
 * Uses the shared target-health ranking and asks for the larger value.
 */
#include "ai/SelectHighestLifeTarget.h"

namespace Cindral::Dungeon::AI {

void SelectHighestLifeTarget::ChooseTarget()
{
    targetActionSelected = ByTargetHealth(Better::Larger);
}

} // namespace Cindral::Dungeon::AI
