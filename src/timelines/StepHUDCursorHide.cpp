#include "timelines/StepHUDCursorHide.h"

#include "ui/hud/HUDCursor.h"

namespace Cindral::Dungeon::Timelines {

void StepHUDCursorHide::Start()
{
    StepHUDSlotNoted::Start();
    if (UI::HUDCursor* cursor = UI::HUDCursor::OfWorld(GetIndex())) cursor->Hide();
}

} // namespace Cindral::Dungeon::Timelines
