/*
 * Plans approaches and no skill search: the base's helpers fill the candidate list, then build
 * plans from it.
 */
#include "ai/GetTargetsWithMoveNone.h"


namespace Cindral::Dungeon::AI {

Brasswick::Engine::Routine GetTargetsWithMoveNone::GetSearchInfos()
{
    AddApproachSearchInfos();
    co_return;
}

void GetTargetsWithMoveNone::GetTargetActions()
{
    AddApproachPlans();
}

} // namespace Cindral::Dungeon::AI
