/*
 * Turns the line made by the base step into an objective line, with no further data.
 */
#include "timelines/StepUIDungeonEventDialogAddRewardObjectiveUpdate.h"

#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogAddRewardObjectiveUpdate::Fill(UI::UIReward& line)
{
    line.SetRewardObjectiveUpdate();
}

} // namespace Cindral::Dungeon::Timelines
