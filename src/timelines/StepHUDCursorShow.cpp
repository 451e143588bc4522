#include "timelines/StepHUDCursorShow.h"

#include "blackbox/StandInCalls.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepHUDCursorShow::StepHUDCursorShow(Brasswick::Rendering::NodeRenderer3D* renderer, std::optional<glm::vec3> lookAt,
                                     bool showTile, bool forceConsolePreview, glm::vec3 position, glm::vec3 offset,
                                     float scale, Brasswick::Engine::Color color)
    : StepNoted("StepHUDCursorShow"), renderer(renderer), lookAt(lookAt), showTile(showTile),
      forceConsolePreview(forceConsolePreview), position(position), offset(offset), scale(scale), color(color)
{
}

StepHUDCursorShow& StepHUDCursorShow::SetIndex(int value)
{
    index = value;
    return *this;
}

void StepHUDCursorShow::Start()
{
    Blackbox::StandInCalls::Note("StepHUDCursorShow " + std::to_string(index));
}

} // namespace Cindral::Dungeon::Timelines
