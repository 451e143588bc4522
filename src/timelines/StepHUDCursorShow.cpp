#include "timelines/StepHUDCursorShow.h"

namespace Cindral::Dungeon::Timelines {

StepHUDCursorShow::StepHUDCursorShow(Brasswick::Rendering::NodeRenderer3D* renderer, std::optional<glm::vec3> lookAt,
                                     bool showTile, bool forceConsolePreview, glm::vec3 position, glm::vec3 offset,
                                     float scale, Brasswick::Engine::Color color)
    : StepHUDSlotNoted("StepHUDCursorShow"), renderer(renderer), lookAt(lookAt), showTile(showTile),
      forceConsolePreview(forceConsolePreview), position(position), offset(offset), scale(scale), color(color)
{
}

} // namespace Cindral::Dungeon::Timelines
