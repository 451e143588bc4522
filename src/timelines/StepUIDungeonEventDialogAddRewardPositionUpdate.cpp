/*
 * Turns the line made by the base step into a position line, with no further data.
 */
#include "timelines/StepUIDungeonEventDialogAddRewardPositionUpdate.h"

#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogAddRewardPositionUpdate::Fill(UI::UIReward& line)
{
    line.SetRewardPositionUpdate();
}

} // namespace Cindral::Dungeon::Timelines
