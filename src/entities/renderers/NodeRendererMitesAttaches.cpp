/*
 * Gathers the transforms of the owner's direct children as attachment points; grandchildren are
 * not visited.
 */
#include "entities/renderers/NodeRendererMitesAttaches.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Entities {

void NodeRendererMitesAttaches::Initialize(Brasswick::Rendering::NodeRenderer3D* renderer)
{
    NodeRenderer3DType::Initialize(renderer);
    const Brasswick::Engine::GameObject* owner = GetGameObject();
    for (std::size_t index = 0; index < owner->ChildCount(); ++index) {
        // Null children are skipped, so a position in attachPoints can differ from the child
        // index.
        if (Brasswick::Engine::GameObject* child = owner->GetChild(index)) attachPoints.emplace_back(&child->GetTransform());
    }
}

} // namespace Cindral::Dungeon::Entities
