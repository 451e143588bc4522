/*
 * Fills a heal line with the amount and the unit healed.
 */
#include "timelines/StepUIDungeonEventDialogAddRewardHeal.h"

#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogAddRewardHeal::Fill(UI::UIReward& line)
{
    // The cast gives null when the unit is null or not an INodeControllable.
    line.SetRewardHeal(value, dynamic_cast<Entities::INodeControllable*>(nodeDestroyable));
}

} // namespace Cindral::Dungeon::Timelines
