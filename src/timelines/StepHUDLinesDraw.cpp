#include "timelines/StepHUDLinesDraw.h"

#include "entities/NodeHUD.h"
#include "ui/hud/HUDLines.h"
#include "ui/hud/HUDManager.h"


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
    Entities::NodeHUD* world = UI::HUDManager::HUDWorld();
    if (UI::HUDLines* outlines = world ? world->GetHud<UI::HUDLines>() : nullptr) {
        outlines->HideLine(id);
        outlines->ShowLine(id, lines, color, width, material, offset);
    }
}

} // namespace Cindral::Dungeon::Timelines
