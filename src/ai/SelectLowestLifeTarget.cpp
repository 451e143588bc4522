/*
 * Uses the shared target-health ranking and asks for the smaller value.
 */
#include "ai/SelectLowestLifeTarget.h"

namespace Cindral::Dungeon::AI {

void SelectLowestLifeTarget::ChooseTarget()
{
    targetActionSelected = ByTargetHealth(Better::Smaller);
}

} // namespace Cindral::Dungeon::AI
