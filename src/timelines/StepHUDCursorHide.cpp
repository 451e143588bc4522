/*
 * Hides one world cursor, chosen by index; the HUD check comes first, so a missing HUD is not also
 * reported as a missing cursor.
 */
#include "timelines/StepHUDCursorHide.h"

#include "ui/hud/HUDCursor.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

void StepHUDCursorHide::Start()
{
    if (!WorldHud()) return;
    UI::HUDCursor* cursor = UI::HUDCursor::OfWorld(index);
    if (!cursor) {
        Missing("cursor " + std::to_string(index) + " of the world HUD");
        return;
    }
    cursor->Hide();
}

} // namespace Cindral::Dungeon::Timelines
