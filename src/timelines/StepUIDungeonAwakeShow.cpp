/*
 * Shows the gauge that Gauge() finds; a null result ends the work.
 */
#include "timelines/StepUIDungeonAwakeShow.h"

#include "ui/battle/UIAwakeLevel.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonAwakeShow::Start()
{
    if (UI::UIAwakeLevel* gauge = Gauge()) gauge->Show();
}

} // namespace Cindral::Dungeon::Timelines
