/*
 * Stretches a lightning bolt along its local Z so that it spans the gap between its own position
 * and the destination it is given.
 */
#include "vfx/VFXLightningArc.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Cindral::Dungeon::Effects {

VFXLightningArc::VFXLightningArc(float length) : length(length)
{
    // Never used: a bolt does not fly.
    speed = 1.0f;
}

void VFXLightningArc::SetDestination(glm::vec3 value)
{
    VFXProjectile::SetDestination(value);
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    const float distance = glm::distance(transform.Position(), value);
    const float along = distance / length;
    // Catches a NaN or infinite destination as well as a zero distance over a zero length. For a
    // bolt 9.751 long, a target 19.502 away gives a Z scale of 2.
    if (!std::isfinite(along)) {
        if (!warned) {
            Brasswick::Engine::Log::Warning("[VFXLightningArc] '" + GetGameObject()->Name() +
                                            "': no finite distance to its destination; the bolt keeps its length");
        }
        warned = true;
        return;
    }
    transform.SetLocalScale(glm::vec3(1.0f, 1.0f, along));
}

} // namespace Cindral::Dungeon::Effects
