/*
 * Turns the line made by the base step into a reset line, which needs no value.
 */
#include "timelines/StepUIDungeonEventDialogAddRewardAwakeningReset.h"

#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogAddRewardAwakeningReset::Fill(UI::UIReward& line)
{
    line.SetRewardAwakeningReset();
}

} // namespace Cindral::Dungeon::Timelines
