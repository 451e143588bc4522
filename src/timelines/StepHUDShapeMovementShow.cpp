/*
 * Draws the shape through the base step, then fetches it back by id to grow it from nothing and
 * give its material an offset worked out from the grid nodes.
 */
#include "timelines/StepHUDShapeMovementShow.h"

#include "grid/IShapeGrid.h"
#include "grid/IShapeRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tween.h"
#include "ui/hud/HUDShape.h"
#include "ui/hud/HUDTween.h"

#include <glm/vec4.hpp>

#include <cmath>
#include <limits>

namespace Cindral::Dungeon::Timelines {

// Gives the centre of the nodes' x and y bounds divided by their extent, per axis; z is ignored.
// With x from 2 to 6 the size is 4 and the result (2 + 2) / 4 = 1. No nodes leave infinite bounds,
// which give 0.
glm::vec2 StepHUDShapeMovementShow::CircleOffset(const std::vector<glm::vec3>& nodes)
{
    glm::vec2 low(std::numeric_limits<float>::infinity());
    glm::vec2 high(-std::numeric_limits<float>::infinity());
    for (const glm::vec3& node : nodes) {
        low = glm::vec2(std::fmin(low.x, node.x), std::fmin(low.y, node.y));
        high = glm::vec2(std::fmax(high.x, node.x), std::fmax(high.y, node.y));
    }
    glm::vec2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float size = std::fabs(high[axis] - low[axis]);
        // Cells on one line (or none) have no extent to take a fraction of.
        if (!(size > 0.0f) || !std::isfinite(size)) continue;
        const float value = (low[axis] + size * 0.5f) / size;
        offset[axis] = std::isfinite(value) ? value : 0.0f;
    }
    return offset;
}

bool StepHUDShapeMovementShow::Play(Entities::NodeHUD& world)
{
    if (!StepHUDShapeShow::Play(world)) return false;
    Shapes::IShapeRenderer* shape = UI::HUDShape::Get(id);
    Brasswick::Engine::MeshRenderer* mesh = shape ? shape->GetMeshRenderer() : nullptr;
    // The shape is already drawn, so a missing mesh only drops the effects and still counts as
    // played.
    if (!mesh) return true;
    Brasswick::Engine::GameObject* object = mesh->GetGameObject();
    // Zeroed before the tween is made, so the shape stays invisible through GROW_DELAY.
    object->GetTransform().SetLocalScale(glm::vec3(0.0f));
    auto grow = UI::HUDTween::Scale(*object, glm::vec3(1.0f), GROW_SECONDS);
    grow->SetDelay(GROW_DELAY).SetEase(Brasswick::Engine::Ease::OutExpo);

    const auto* grid = dynamic_cast<const Shapes::IShapeGrid*>(shapeData.get());
    // Shapes that are not grids grow too, but keep their material's offset.
    if (!grid) return true;
    const Shapes::ShapeVectors nodes = grid->GetNodes();
    const glm::vec2 offset = CircleOffset(nodes ? *nodes : std::vector<glm::vec3>());
    if (const auto material = mesh->GetMaterial()) material->SetVector("_CircleOffset", glm::vec4(offset.x, offset.y, 0.0f, 0.0f));
    return true;
}

} // namespace Cindral::Dungeon::Timelines
