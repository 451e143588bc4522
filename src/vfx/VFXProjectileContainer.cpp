/*
 * Aims the container at its destination and aims it again after each start transform update,
 * through the virtual SetDestination so that subclasses carry their parts along. The arrival event
 * lives in the shared block.
 */
#include "vfx/VFXProjectileContainer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::Effects {

VFXProjectileContainer::VFXProjectileContainer() : OnDestinationReached(GetShared()->onDestinationReached) {}

void VFXProjectileContainer::SetDestination(glm::vec3 value)
{
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    if (glm::distance(transform.Position(), value) > 0.0f) transform.LookAt(value);
}

void VFXProjectileContainer::UpdateStartTransform()
{
    VFXContainer::UpdateStartTransform();
    if (destination) SetDestination(*destination);
}

void VFXProjectileContainer::TriggerOnDestinationReached()
{
    // Holds the block while listeners run, since one may destroy the container.
    const std::shared_ptr<Shared> keep = GetShared();
    if (keep->onDestinationReached.Count() > 0) keep->onDestinationReached.Invoke();
}

} // namespace Cindral::Dungeon::Effects
