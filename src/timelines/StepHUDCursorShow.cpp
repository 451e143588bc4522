/*
 * Passes the stored settings to one world cursor when the step starts. The constructor takes no
 * index, so cursor 0 is shown unless SetIndex is called before then.
 */
#include "timelines/StepHUDCursorShow.h"

#include "ui/hud/HUDCursor.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepHUDCursorShow::StepHUDCursorShow(Brasswick::Rendering::NodeRenderer3D* renderer, std::optional<glm::vec3> lookAt,
                                     bool showTile, bool forceConsolePreview, glm::vec3 position, glm::vec3 offset,
                                     float scale, Brasswick::Engine::Color color)
    : renderer(renderer), lookAt(lookAt), showTile(showTile),
      forceConsolePreview(forceConsolePreview), position(position), offset(offset), scale(scale), color(color)
{
}

void StepHUDCursorShow::Start()
{
    if (!WorldHud()) return;
    UI::HUDCursor* cursor = UI::HUDCursor::OfWorld(index);
    if (!cursor) {
        Missing("cursor " + std::to_string(index) + " of the world HUD");
        return;
    }
    // Without a look-at point the position is passed twice: a cursor at (2, 0, 3) gets (2, 0, 3)
    // as its target too.
    cursor->Show(renderer, showTile, forceConsolePreview, position, offset, lookAt.value_or(position), scale, color);
}

} // namespace Cindral::Dungeon::Timelines
