/*
 * Hides the gauge that Gauge() finds; a null result ends the work.
 */
#include "timelines/StepUIDungeonAwakeHide.h"

#include "ui/battle/UIAwakeLevel.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonAwakeHide::Start()
{
    if (UI::UIAwakeLevel* gauge = Gauge()) gauge->Hide();
}

} // namespace Cindral::Dungeon::Timelines
