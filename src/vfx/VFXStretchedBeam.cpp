/*
 * Turns the distance from the beam's position to its destination into a local scale on one axis,
 * at each call.
 */
#include "vfx/VFXStretchedBeam.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Cindral::Dungeon::Effects {

void VFXStretchedBeam::SetDestination(glm::vec3 value)
{
    VFXProjectile::SetDestination(value);
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    // With an authored length of 10, a target 20 away gives 2. A length of 0 gives infinity or
    // NaN, which the check below stops.
    const float along = glm::distance(transform.Position(), value) / length;
    // A target that is not a number leaves the beam as it was.
    if (!std::isfinite(along)) {
        if (!warned) {
            warned = true;
            Brasswick::Engine::Log::Warning("[VFXStretchedBeam] '" + GetGameObject()->Name() +
                                            "': no usable distance to stretch to; the beam keeps its length");
        }
        return;
    }
    glm::vec3 scale(1.0f);
    scale[axis] = along;
    transform.SetLocalScale(scale);
}

} // namespace Cindral::Dungeon::Effects
