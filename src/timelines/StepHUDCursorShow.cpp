#include "timelines/StepHUDCursorShow.h"

#include "ui/hud/HUDCursor.h"

namespace Cindral::Dungeon::Timelines {

StepHUDCursorShow::StepHUDCursorShow(Brasswick::Rendering::NodeRenderer3D* renderer, std::optional<glm::vec3> lookAt,
                                     bool showTile, bool forceConsolePreview, glm::vec3 position, glm::vec3 offset,
                                     float scale, Brasswick::Engine::Color color)
    : StepHUDSlotNoted("StepHUDCursorShow"), renderer(renderer), lookAt(lookAt), showTile(showTile),
      forceConsolePreview(forceConsolePreview), position(position), offset(offset), scale(scale), color(color)
{
}

void StepHUDCursorShow::Start()
{
    StepHUDSlotNoted::Start();
    if (UI::HUDCursor* cursor = UI::HUDCursor::OfWorld(GetIndex())) {
        cursor->Show(renderer, showTile, forceConsolePreview, position, offset, lookAt.value_or(position), scale, color);
    }
}

} // namespace Cindral::Dungeon::Timelines
