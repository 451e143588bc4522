/*
 * Hands the stored reveal kind to the line that the base step has made.
 */
#include "timelines/StepUIDungeonEventDialogAddRewardCartography.h"

#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogAddRewardCartography::Fill(UI::UIReward& line)
{
    line.SetRewardCartography(reveal);
}

} // namespace Cindral::Dungeon::Timelines
