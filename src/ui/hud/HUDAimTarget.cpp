/*
 * Draws the aim line as one line object kept between calls. Show settles the material, makes the
 * object if none is live, and then rewrites width, points and colours, so a repeated call moves
 * the same line. Hide destroys the object and forgets the material, and the element's own end goes
 * through Hide too.
 */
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

std::vector<glm::vec3> HUDAimTarget::Points(glm::vec3 start, glm::vec3 destination, float yOffset)
{
    const glm::vec3 raise(0.0f, yOffset, 0.0f);
    const int b = static_cast<int>(std::lround(glm::distance(start, destination)));
    std::vector<glm::vec3> points;
    points.reserve(static_cast<std::size_t>(std::max(b, 0)) + 2);
    points.push_back(destination + raise);
    // From x = 0 to x = 3 without offset, b is 3 and the points are 3, 2, 1, 0 and 0 again. When
    // the distance rounds to 0 the loop does not run, so nothing is divided by b and just the two
    // ends remain.
    for (int i = b - 1; i >= 0; --i) {
        const float t = static_cast<float>(i) / static_cast<float>(b);
        points.push_back(start + (destination - start) * t + raise);
    }
    points.push_back(start + raise);
    return points;
}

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
        drawn = HUDLine::MakeLine(nullptr, std::string());
        if (!drawn) return;
        drawn->GetGameObject()->SetName("AimLine");
        // Drawn where the points say.
        drawn->GetGameObject()->GetTransform().SetPosition(glm::vec3(0.0f));
        line = drawn;
        // The remembered name belonged to an earlier line; cleared, it makes a non-empty choice
        // count as a change below, so the new line gets its material.
        material.clear();
    }
    if (chosen != material) {
        material = chosen;
        Application* app = Application::Current();
        drawn->SetSharedMaterial(app && !material.empty() ? app->Render().Content().LoadMaterial(material) : nullptr);
    }
    drawn->startWidth = drawn->endWidth = HUDLine::WorldWidth(WIDTH);
    std::vector<glm::vec3> points = Points(start, destination, yOffset);
    // The colours are sized to the points before the points are moved away.
    drawn->pointColors.assign(points.size(), drawn->startColor);
    drawn->SetPositions(std::move(points));
    drawn->GetGameObject()->SetActive(true);
}

void HUDAimTarget::Hide()
{
    if (LineRenderer* drawn = line.Get()) GameObject::Destroy(drawn->GetGameObject());
    line.Reset();
    material.clear();
}

void HUDAimTarget::OnDestroy() { Hide(); }

} // namespace Cindral::Dungeon::UI
