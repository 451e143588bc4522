/*
 * Lays out a placed barrier's parts for the preview and reads the barrier's authored fields.
 * LoadEntity fills the entity, and OnInspectorGUI later turns its space into positions through
 * BarrierSpanLayout and writes them to the parts found under the node's game object. In both
 * methods the base class runs first.
 */
#include "entities/BarrierDataMb.h"

#include "entities/BarrierSpanLayout.h"
#include "platform/render/LineRenderer.h"

namespace Cindral::Dungeon::Entities {

namespace {

// An empty path stands for a part that was not authored; it gives null, which the code below takes
// as nothing to place.
Brasswick::Engine::GameObject* Part(NodeBarrier& node, const std::string& path)
{
    return path.empty() ? nullptr : node.GetGameObject()->FindChild(path);
}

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

void BarrierDataMb::OnInspectorGUI()
{
    EntityDataMb::OnInspectorGUI();
    NodeBarrier* placed = GetNode();
    // The node supplies the part paths and the entity the span, so both are needed.
    if (!placed || !entity) return;
    const BarrierSpanLayout layout = BarrierSpanLayout::ForBarrier(entity->space);
    Brasswick::Engine::GameObject* collider = Part(*placed, placed->objectCollider);
    SetLocalX(collider, layout.colliderX);
    if (auto* right = Part(*placed, placed->rightFence)) right->GetTransform().SetLocalPosition({layout.rightFenceX, 0.0f, 0.0f});
    if (auto* left = Part(*placed, placed->leftFence)) left->GetTransform().SetLocalPosition({layout.leftFenceX, 0.0f, 0.0f});
    SetScaleX(collider, layout.colliderScaleX);
    Brasswick::Engine::GameObject* laser = Part(*placed, placed->containerLaser);
    if (!laser) return;
    laser->GetTransform().SetLocalPosition({layout.laserX, 0.0f, 0.0f});
    for (auto* line : laser->GetComponentsInChildren<Brasswick::Engine::LineRenderer>(true)) {
        // The points are edited in a local list and set back together, which keeps their y and z.
        // For space 3 the container sits at x -1.5 and laserEndX is 3, so the laser ends at 1.5 on
        // the barrier's own axis.
        std::vector<glm::vec3> points = line->Positions();
        for (std::size_t i = 0; i < points.size(); ++i) points[i].x = i == 0 ? 0.0f : layout.laserEndX;
        line->SetPositions(std::move(points));
    }
}

void BarrierDataMb::LoadEntity(const Brasswick::Engine::FieldReader& authored)
{
    EntityDataMb::LoadEntity(authored);
    // The entity's present value is passed as the fallback for each field read here.
    entity->autoExecute = authored.GetBool("autoExecute", entity->autoExecute);
    entity->activatedAtFirst = authored.GetBool("activatedAtFirst", entity->activatedAtFirst);
    entity->nbTurnActive = authored.GetInt("nbTurnActive", entity->nbTurnActive);
    entity->nbTurnDeactive = authored.GetInt("nbTurnDeactive", entity->nbTurnDeactive);
    const int space = authored.GetInt("space", entity->space);
    // Zero is accepted; a negative span is reported before the entity's space is written.
    if (space < 0) authored.Fail("space", "must not be negative");
    entity->space = space;
}

} // namespace Cindral::Dungeon::Entities
