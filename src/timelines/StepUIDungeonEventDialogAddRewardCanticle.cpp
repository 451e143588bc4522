/*
 * Hands the stored canticle to the line made by the base step, without testing for null.
 */
#include "timelines/StepUIDungeonEventDialogAddRewardCanticle.h"

#include "hub/Canticle.h"
#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogAddRewardCanticle::Fill(UI::UIReward& line)
{
    line.SetRewardCanticle(canticle);
}

} // namespace Cindral::Dungeon::Timelines
