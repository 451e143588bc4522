/*
 * Fills the line made by the base step with the stored value and malus flag.
 */
#include "timelines/StepUIDungeonEventDialogAddRewardAwakening.h"

#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogAddRewardAwakening::Fill(UI::UIReward& line)
{
    line.SetRewardAwakening(value, malus);
}

} // namespace Cindral::Dungeon::Timelines
