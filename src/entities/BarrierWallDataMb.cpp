/*
 * Previews a placed barrier wall and reads its authored fields. LoadEntity stores the span on the
 * entity, and OnInspectorGUI passes it through BarrierSpanLayout::ForWall to the parts found under
 * the node's game object.
 */
#include "entities/BarrierWallDataMb.h"

#include "entities/BarrierSpanLayout.h"

namespace Cindral::Dungeon::Entities {

namespace {

// Gives null for an empty path, which ApplyTo accepts as a part to leave alone.
Brasswick::Engine::GameObject* Part(NodeBarrierWall& node, const std::string& path)
{
    return path.empty() ? nullptr : node.GetGameObject()->FindChild(path);
}

} // namespace

void BarrierWallDataMb::OnInspectorGUI()
{
    EntityDataMb::OnInspectorGUI();
    NodeBarrierWall* placed = GetNode();
    // The part paths come from the node and the span from the entity, so the preview needs both.
    if (!placed || !entity) return;
    BarrierSpanLayout::ForWall(entity->space)
        .ApplyTo(Part(*placed, placed->objectColliderPath), Part(*placed, placed->wallObstaclePath), Part(*placed, placed->rightFencePath),
                 Part(*placed, placed->leftFencePath), Part(*placed, placed->containerLaserPath));
}

void BarrierWallDataMb::LoadEntity(const Brasswick::Engine::FieldReader& authored)
{
    EntityDataMb::LoadEntity(authored);
    entity->autoExecute = authored.GetBool("autoExecute", entity->autoExecute);
    entity->activatedAtFirst = authored.GetBool("activatedAtFirst", entity->activatedAtFirst);
    entity->nbTurnActive = authored.GetInt("nbTurnActive", entity->nbTurnActive);
    entity->nbTurnDeactive = authored.GetInt("nbTurnDeactive", entity->nbTurnDeactive);
    const int space = authored.GetInt("space", entity->space);
    // The span is checked in a local first, so a negative value is reported before the entity's
    // space is written; zero passes.
    if (space < 0) authored.Fail("space", "must not be negative");
    entity->space = space;
}

} // namespace Cindral::Dungeon::Entities
