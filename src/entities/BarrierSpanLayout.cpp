/*
 * Turns a span in cells into local x positions and scales for the preview parts, and puts them on
 * scene objects. ForBarrier and ForWall share one scheme with different margins: the fences stand
 * 1 unit beyond the laser's ends for the barrier and 0.5 for the wall. Both depend on space alone;
 * ApplyTo is the step that touches the scene.
 */
#include "entities/BarrierSpanLayout.h"

#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <vector>

namespace Cindral::Dungeon::Entities {

namespace {

void SetLocalX(Brasswick::Engine::GameObject* object, float x)
{
    if (!object) return;
    glm::vec3 position = object->GetTransform().LocalPosition();
    position.x = x;
    object->GetTransform().SetLocalPosition(position);
}

void SetScaleX(Brasswick::Engine::GameObject* object, float x)
{
    if (!object) return;
    glm::vec3 scale = object->GetTransform().LocalScale();
    scale.x = x;
    object->GetTransform().SetLocalScale(scale);
}

} // namespace

BarrierSpanLayout BarrierSpanLayout::ForBarrier(int space)
{
    const float s = static_cast<float>(space);
    const bool even = space % 2 == 0;
    BarrierSpanLayout layout;
    // An even span has one more cell on the +x side than on the other, so its centre lies half a
    // unit from the root.
    layout.colliderX = even ? 0.5f : 0.0f;
    // Here e is the right fence and d the laser's start. For space 4, e = 3.5 and d = -1.5: the
    // fences stand at 3.5 and -2.5, and the laser runs 4 units from -1.5 to 2.5. For space 3 the
    // fences stand at 2.5 and -2.5.
    const float e = even ? s * 0.5f + 1.5f : s * 0.5f + 1.0f;
    const float d = even ? (s - 1.0f) * -0.5f : -s * 0.5f;
    layout.rightFenceX = e;
    layout.leftFenceX = d - 1.0f;
    layout.colliderScaleX = s + 3.0f;
    layout.laserX = layout.leftFenceX + 1.0f;
    layout.laserEndX = (e - 1.0f) - d;
    return layout;
}

BarrierSpanLayout BarrierSpanLayout::ForWall(int space)
{
    const float s = static_cast<float>(space);
    const bool even = space % 2 == 0;
    BarrierSpanLayout layout;
    layout.colliderX = layout.obstacleX = even ? 0.5f : 0.0f;
    // For space 4, e = 3 and d = -1.5: the fences stand at 3 and -2, the laser again runs from
    // -1.5 to 2.5, and the obstacle is scaled to 4 against 6 for the collider.
    const float e = even ? s * 0.5f + 1.0f : s * 0.5f + 0.5f;
    const float d = even ? (s - 1.0f) * -0.5f : -s * 0.5f;
    layout.rightFenceX = e;
    layout.leftFenceX = d - 0.5f;
    layout.obstacleScaleX = s;
    layout.colliderScaleX = s + 2.0f;
    layout.laserX = layout.leftFenceX + 0.5f;
    layout.laserEndX = (e - 0.5f) - d;
    return layout;
}

void BarrierSpanLayout::ApplyTo(Brasswick::Engine::GameObject* collider, Brasswick::Engine::GameObject* obstacle,
                                Brasswick::Engine::GameObject* rightFence, Brasswick::Engine::GameObject* leftFence,
                                Brasswick::Engine::GameObject* laser) const
{
    SetLocalX(collider, colliderX);
    SetLocalX(obstacle, obstacleX);
    SetScaleX(obstacle, obstacleScaleX);
    if (rightFence) rightFence->GetTransform().SetLocalPosition({rightFenceX, 0.0f, 0.0f});
    if (leftFence) leftFence->GetTransform().SetLocalPosition({leftFenceX, 0.0f, 0.0f});
    SetScaleX(collider, colliderScaleX);
    // The laser is handled last, so leaving here skips no other part.
    if (!laser) return;
    laser->GetTransform().SetLocalPosition({laserX, 0.0f, 0.0f});
    for (auto* line : laser->GetComponentsInChildren<Brasswick::Engine::LineRenderer>(true)) {
        std::vector<glm::vec3> points = line->Positions();
        for (std::size_t i = 0; i < points.size(); ++i) points[i].x = i == 0 ? 0.0f : laserEndX;
        line->SetPositions(std::move(points));
    }
}

} // namespace Cindral::Dungeon::Entities
