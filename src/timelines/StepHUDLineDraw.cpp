#include "timelines/StepHUDLineDraw.h"

#include "entities/NodeHUD.h"
#include "ui/hud/HUDLine.h"
#include "ui/hud/HUDManager.h"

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
    Entities::NodeHUD* world = UI::HUDManager::HUDWorld();
    UI::HUDLine* lines = world ? world->GetHud<UI::HUDLine>() : nullptr;
    if (!lines) return;
    lines->ShowLine(id, points, color, width, material, offset);
    if (follow) lines->TrackLine(id, follow);
}

} // namespace Cindral::Dungeon::Timelines
