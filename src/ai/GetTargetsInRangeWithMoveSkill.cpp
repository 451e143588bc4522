/*
 * Fills the candidate list from the move-range flood and ends without waiting.
 */
#include "ai/GetTargetsInRangeWithMoveSkill.h"

namespace Cindral::Dungeon::AI {

Brasswick::Engine::Routine GetTargetsInRangeWithMoveSkill::GetSearchInfos()
{
    AddMoveRangeSearchInfos();
    co_return;
}

} // namespace Cindral::Dungeon::AI
