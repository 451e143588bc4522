/*
 * Passes the stored amount to the new line, with the second argument fixed to true.
 */
#include "timelines/StepUIDungeonEventDialogAddRewardNoctrine.h"

#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogAddRewardNoctrine::Fill(UI::UIReward& line)
{
    line.SetRewardNoctrine(value, true);
}

} // namespace Cindral::Dungeon::Timelines
