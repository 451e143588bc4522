#include "ui/hud/HUDLines.h"

#include "grid/GridBorderLine3.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/hud/HUDLine.h"
#include "ui/hud/HUDWorldObjects.h"

namespace Cindral::Dungeon::UI {

void HUDLines::Initialize()
{
    for (const char* id : {BASE_MOVE_LINE, BASE_MOVE_ALL_LINE}) {
        if (!GetLineContainer(id)) CreateLineContainer(id);
    }
    Hide();
}

Brasswick::Engine::GameObject* HUDLines::CreateLineContainer(const std::string& id)
{
    Brasswick::Engine::GameObject* root = HUDWorldObjects::DynamicObjects();
    Brasswick::Engine::GameObject* container = (root ? root : GetGameObject())->CreateChild("LineContainer " + id);
    lineContainers[id] = container;
    return container;
}

void HUDLines::ShowLine(const std::string& id, const std::vector<Grids::GridBorderLine3>& pieces, Brasswick::Engine::Color color,
                        float width, const std::string& material, glm::vec3 offset)
{
    Brasswick::Engine::GameObject* container = GetLineContainer(id);
    if (!container) container = CreateLineContainer(id);
    for (const Grids::GridBorderLine3& piece : pieces) {
        Brasswick::Engine::LineRenderer* line = HUDLine::MakeLine(container, material);
        if (!line) continue;
        line->GetGameObject()->GetTransform().SetPosition(offset);
        line->startWidth = line->endWidth = HUDLine::WorldWidth(width);
        line->startColor = line->endColor = color;
        line->pointColors.assign(2, color);
        line->SetPositions({piece.points[0], piece.points[1]});
        line->GetGameObject()->SetActive(true);
    }
    container->SetActive(true);
}

void HUDLines::HideLine(const std::string& id)
{
    Brasswick::Engine::GameObject* container = GetLineContainer(id);
    if (!container) return;
    for (std::size_t index = container->ChildCount(); index-- > 0;) Brasswick::Engine::GameObject::Destroy(container->GetChild(index));
    container->SetActive(false);
}

void HUDLines::Hide()
{
    for (const auto& [id, held] : lineContainers) {
        if (held) HideLine(id);
    }
}

Brasswick::Engine::GameObject* HUDLines::GetLineContainer(const std::string& id)
{
    const auto found = lineContainers.find(id);
    return found == lineContainers.end() ? nullptr : found->second.Get();
}

void HUDLines::OnDestroy()
{
    lineContainers.clear();
}

} // namespace Cindral::Dungeon::UI
