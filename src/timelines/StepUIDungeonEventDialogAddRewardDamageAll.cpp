/*
 * Fills the new line with one damage value and passes no unit with it.
 */
#include "timelines/StepUIDungeonEventDialogAddRewardDamageAll.h"

#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogAddRewardDamageAll::Fill(UI::UIReward& line)
{
    line.SetRewardDamageAll(value);
}

} // namespace Cindral::Dungeon::Timelines
