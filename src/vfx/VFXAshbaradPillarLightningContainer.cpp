/*
 * Caches the bolt's length when the destination is set, so the value does not follow a container
 * that moves afterwards.
 */
#include "vfx/VFXAshbaradPillarLightningContainer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Cindral::Dungeon::Effects {

void VFXAshbaradPillarLightningContainer::SetDestination(glm::vec3 value)
{
    VFXLightningContainer::SetDestination(value);
    const float distance = glm::distance(GetGameObject()->GetTransform().Position(), value);
    // A NaN or infinite distance keeps the previous length, which is 0 before the first valid
    // destination.
    if (std::isfinite(distance)) length = distance;
}

} // namespace Cindral::Dungeon::Effects
