#include "timelines/StepUIDungeonEventDialogCleanReward.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventDialogCleanReward::Start()
{
    Blackbox::StandInCalls::Note("StepUIDungeonEventDialogCleanReward");
}

} // namespace Cindral::Dungeon::Timelines
