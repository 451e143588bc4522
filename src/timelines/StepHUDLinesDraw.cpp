#include "timelines/StepHUDLinesDraw.h"

#include "blackbox/StandInCalls.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDLinesDraw::StepHUDLinesDraw(std::string id, std::vector<Grids::GridBorderLine3> lines,
                                   Brasswick::Engine::Color color, float width, glm::vec3 offset, std::string material)
    : id(std::move(id)), lines(std::move(lines)), color(color), width(width), offset(offset), material(std::move(material))
{
    SetInstant();
}

void StepHUDLinesDraw::Start()
{
    Blackbox::StandInCalls::Note("StepHUDLinesDraw " + id + " " + std::to_string(lines.size()));
}

} // namespace Cindral::Dungeon::Timelines
