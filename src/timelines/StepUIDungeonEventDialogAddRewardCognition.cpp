/*
 * Fills the line made by the base step with the stored value and malus flag.
 */
#include "timelines/StepUIDungeonEventDialogAddRewardCognition.h"

#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogAddRewardCognition::Fill(UI::UIReward& line)
{
    line.SetRewardCognition(value, malus);
}

} // namespace Cindral::Dungeon::Timelines
