/*
 * Gathers the cells in reach and adds move plans for them, without consulting a skill's targeting
 * rule.
 */
#include "ai/GetTargetsInMoveRange.h"

namespace Cindral::Dungeon::AI {

Brasswick::Engine::Routine GetTargetsInMoveRange::GetSearchInfos()
{
    AddMoveRangeSearchInfos();
    co_return;
}

void GetTargetsInMoveRange::GetTargetActions()
{
    AddMovePlans();
}

} // namespace Cindral::Dungeon::AI
