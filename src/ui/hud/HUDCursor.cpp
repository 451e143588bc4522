#include "ui/hud/HUDCursor.h"

#include "entities/NodeHUD.h"
#include "ui/hud/HUDManager.h"

#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/hud/HUDLine.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace Cindral::Dungeon::UI {

namespace {

// The mark: a ring this wide around where the unit would stand, its pointer this long.
constexpr float kMarkRadius = 0.3f;
constexpr float kPointerLength = 0.45f;
constexpr int kRingPoints = 12;
// Widths in screen points, as the HUD lines take them.
constexpr float kTileWidth = 3.0f;
constexpr float kMarkWidth = 4.0f;

void Draw(Brasswick::Engine::LineRenderer& line, const std::vector<glm::vec3>& points, Brasswick::Engine::Color color, float width)
{
    line.startWidth = line.endWidth = HUDLine::WorldWidth(width);
    line.startColor = line.endColor = color;
    line.pointColors.assign(points.size(), color);
    line.SetPositions(points);
    line.GetGameObject()->SetActive(true);
}

} // namespace

Brasswick::Engine::LineRenderer* HUDCursor::Line(LineRef& held)
{
    if (!held) {
        held = HUDLine::MakeLine(nullptr, std::string());
        // Drawn where the points say: the line object stays at the origin.
        if (held) held->GetGameObject()->GetTransform().SetPosition(glm::vec3(0.0f));
    }
    return held.Get();
}

void HUDCursor::Show(Brasswick::Rendering::NodeRenderer3D*, bool showTile, bool, glm::vec3 position, glm::vec3 offset,
                     glm::vec3 lookAt, float scale, Brasswick::Engine::Color color)
{
    if (showTile) {
        if (Brasswick::Engine::LineRenderer* line = Line(tile)) {
            const float half = 0.5f * scale;
            const glm::vec3 at = position + glm::vec3(0.0f, 0.05f, 0.0f);
            Draw(*line,
                 {at + glm::vec3(-half, 0.0f, -half), at + glm::vec3(half, 0.0f, -half), at + glm::vec3(half, 0.0f, half),
                  at + glm::vec3(-half, 0.0f, half), at + glm::vec3(-half, 0.0f, -half)},
                 color, kTileWidth);
        }
    } else if (Brasswick::Engine::LineRenderer* line = tile.Get()) {
        line->GetGameObject()->SetActive(false);
    }

    Brasswick::Engine::LineRenderer* line = Line(mark);
    if (!line) return;
    const glm::vec3 centre = position + offset;
    // Turned only about the vertical: the ring starts and ends at its rim point towards the
    // look-at point, and the pointer leaves it there.
    glm::vec3 towards(lookAt.x - centre.x, 0.0f, lookAt.z - centre.z);
    const bool pointing = glm::length(towards) > 1e-4f;
    towards = pointing ? glm::normalize(towards) : glm::vec3(1.0f, 0.0f, 0.0f);
    const float start = std::atan2(towards.z, towards.x);
    std::vector<glm::vec3> points;
    for (int i = 0; i <= kRingPoints; ++i) {
        const float angle = start + 6.2831853f * static_cast<float>(i) / static_cast<float>(kRingPoints);
        points.push_back(centre + kMarkRadius * glm::vec3(std::cos(angle), 0.0f, std::sin(angle)));
    }
    if (pointing) points.push_back(centre + (kMarkRadius + kPointerLength) * towards);
    Draw(*line, points, color, kMarkWidth);
}

HUDCursor* HUDCursor::OfWorld(int index)
{
    Entities::NodeHUD* world = HUDManager::HUDWorld();
    const std::vector<HUDCursor*> cursors = world ? world->GetHuds<HUDCursor>() : std::vector<HUDCursor*>{};
    return index >= 0 && static_cast<std::size_t>(index) < cursors.size() ? cursors[static_cast<std::size_t>(index)] : nullptr;
}

void HUDCursor::Hide()
{
    for (LineRef* held : {&tile, &mark}) {
        if (Brasswick::Engine::LineRenderer* line = held->Get()) line->GetGameObject()->SetActive(false);
    }
}

} // namespace Cindral::Dungeon::UI
