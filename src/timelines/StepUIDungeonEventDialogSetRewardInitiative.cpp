/*
 * Fills the line made by the base step with the stored value and malus flag.
 */
#include "timelines/StepUIDungeonEventDialogSetRewardInitiative.h"

#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogSetRewardInitiative::Fill(UI::UIReward& line)
{
    line.SetRewardInitiative(value, malus);
}

} // namespace Cindral::Dungeon::Timelines
