/*
 * Hands the stored blueprint to the line made by the base step, without testing for null.
 */
#include "timelines/StepUIDungeonEventDialogAddRewardBlueprint.h"

#include "hub/Blueprint.h"
#include "ui/mission/UIReward.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogAddRewardBlueprint::Fill(UI::UIReward& line)
{
    line.SetRewardBlueprint(blueprint);
}

} // namespace Cindral::Dungeon::Timelines
