#include "timelines/StepHUDLineDraw.h"

#include "blackbox/StandInCalls.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDLineDraw::StepHUDLineDraw(std::string id, std::vector<glm::vec3> points, Brasswick::Engine::Color color,
                                 float width, glm::vec3 offset, std::string material, Entities::INode* follow)
    : id(std::move(id)), points(std::move(points)), color(color), width(width), offset(offset),
      material(std::move(material)), follow(follow)
{
    SetInstant();
}

void StepHUDLineDraw::Start()
{
    Blackbox::StandInCalls::Note("StepHUDLineDraw " + id + " " + std::to_string(points.size()));
}

} // namespace Cindral::Dungeon::Timelines
