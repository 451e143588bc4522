/*
 * Fills the line made by the base step with the unit kind and kill count.
 */
#include "timelines/StepUIDungeonEventDialogAddRewardTargetKill.h"

#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogAddRewardTargetKill::Fill(UI::UIReward& line)
{
    line.SetRewardTargetKilled(targetType, number);
}

} // namespace Cindral::Dungeon::Timelines
