/*
 * Moves a transform under another parent at start, resolving both references first so that a
 * missing one leaves the hierarchy as it was.
 */
#include "blackbox/StepTransformReparent.h"

#include "blackbox/StepWarnings.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace Cindral::Dungeon::Blackbox::Steps {

StepTransformReparent::StepTransformReparent(Brasswick::Engine::Transform* transform,
                                             Brasswick::Engine::Transform* newParent, bool resetRotationToZero)
    : transform(transform), newParent(newParent), hasParent(newParent != nullptr),
      resetRotationToZero(resetRotationToZero)
{
}

void StepTransformReparent::Start()
{
    Brasswick::Engine::Transform* live = transform.Get();
    if (!live) {
        StepWarnings::Missing(*this, "transform");
        return;
    }
    Brasswick::Engine::Transform* parent = newParent.Get();
    // Both a destroyed parent and one never given read as null here; hasParent tells them apart,
    // so only the second goes on to the scene's root.
    if (hasParent && !parent) {
        StepWarnings::Missing(*this, "new parent");
        return;
    }
    live->SetParent(parent, true);
    // This must follow SetParent, which sets the local rotation anew to keep the world placement.
    // The quaternion takes w first, so this is the identity.
    if (resetRotationToZero) live->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

} // namespace Cindral::Dungeon::Blackbox::Steps
