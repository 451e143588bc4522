/*
 * Fills the new line with one heal value and passes no unit with it.
 */
#include "timelines/StepUIDungeonEventDialogAddRewardHealAll.h"

#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogAddRewardHealAll::Fill(UI::UIReward& line)
{
    line.SetRewardHealAll(value);
}

} // namespace Cindral::Dungeon::Timelines
