/*
 * Calls Refresh on the gauge that Gauge() finds, without showing or hiding it.
 */
#include "timelines/StepUIDungeonAwakeSlotsRefresh.h"

#include "ui/battle/UIAwakeLevel.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonAwakeSlotsRefresh::Start()
{
    if (UI::UIAwakeLevel* gauge = Gauge()) gauge->Refresh();
}

} // namespace Cindral::Dungeon::Timelines
