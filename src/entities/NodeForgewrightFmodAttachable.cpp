/*
 * Reads the owner's transform afresh on each call, so a sound that asks again follows the moving
 * body.
 */
#include "entities/NodeForgewrightFmodAttachable.h"

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Entities {

glm::vec3 NodeForgewrightFmodAttachable::GetPosition() const
{
    // A null owner gives zero too.
    const Brasswick::Engine::Transform* transform = owner ? owner->GetTransform() : nullptr;
    return transform ? transform->Position() : glm::vec3(0.0f);
}

} // namespace Cindral::Dungeon::Entities
