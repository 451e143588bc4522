/*
 * Fills a damage line with the amount and the unit hit.
 */
#include "timelines/StepUIDungeonEventDialogAddRewardDamage.h"

#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogAddRewardDamage::Fill(UI::UIReward& line)
{
    // The cast gives null when the unit is null or not an INodeControllable.
    line.SetRewardDamage(value, dynamic_cast<Entities::INodeControllable*>(nodeDestroyable));
}

} // namespace Cindral::Dungeon::Timelines
