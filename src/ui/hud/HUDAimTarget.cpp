#include "ui/hud/HUDAimTarget.h"

#include "platform/core/Application.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/HUDLibrary.h"
#include "ui/hud/HUDLine.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void HUDAimTarget::Show(glm::vec3 start, glm::vec3 destination, float yOffset, const std::string& wanted)
{
    std::string chosen = wanted;
    if (chosen.empty()) {
        if (const Brasswick::Libraries::HUDLibrary* library = Brasswick::Libraries::HUDLibrary::Instance()) {
            chosen = library->matLineAimTarget;
        }
    }
    LineRenderer* drawn = line.Get();
    if (!drawn) {
        drawn = HUDLine::MakeLine(nullptr, chosen);
        if (!drawn) return;
        drawn->GetGameObject()->SetName("AimLine");
        // Drawn where the points say.
        drawn->GetGameObject()->GetTransform().SetPosition(glm::vec3(0.0f));
        line = drawn;
        material = chosen;
    } else if (chosen != material) {
        material = chosen;
        if (Application* app = Application::Current(); app && !material.empty()) {
            drawn->SetSharedMaterial(app->Render().Content().LoadMaterial(material));
        }
    }
    const float distance = glm::distance(start, destination);
    // One point per unit of distance, and always both ends.
    const int points = std::max(2, static_cast<int>(std::ceil(distance)) + 1);
    const glm::vec3 raise(0.0f, yOffset, 0.0f);
    std::vector<glm::vec3> positions;
    positions.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(points - 1);
        positions.push_back(start + (destination - start) * t + raise);
    }
    drawn->startWidth = drawn->endWidth = HUDLine::WorldWidth(WIDTH);
    drawn->SetPositions(positions);
    drawn->GetGameObject()->SetActive(true);
}

void HUDAimTarget::Hide()
{
    if (LineRenderer* drawn = line.Get()) drawn->GetGameObject()->SetActive(false);
}

void HUDAimTarget::OnDestroy()
{
    if (LineRenderer* drawn = line.Get()) GameObject::Destroy(drawn->GetGameObject());
}

} // namespace Cindral::Dungeon::UI
