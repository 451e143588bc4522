/*
 * Adds an Euler offset to a transform by applying only the difference since the last evaluation,
 * so rotation from elsewhere is kept.
 */
#include "platform/tweens/AddRotationTween.h"

#include "platform/tweens/TweenValues.h"

#include <cmath>

namespace Brasswick::Engine {

AddRotationTween::AddRotationTween(Transform& transform, glm::vec3 offset, float duration, bool localAxes)
    : transform(&transform), offset(offset), local(localAxes)
{
    SetDurationValue(duration);
    SetTarget(&transform);
}

bool AddRotationTween::Begin()
{
    applied = glm::vec3(0.0f);
    return TweenValues::IsFinite(offset);
}

float AddRotationTween::Distance() const
{
    return TweenValues::Distance(glm::vec3(0.0f), offset);
}

void AddRotationTween::Evaluate(float eased, float, int loop)
{
    // Restart loops build on each other: with an offset of 90, loop 1 at eased 0.5 wants 135.
    const float turns = GetLoopType() == LoopType::Restart ? static_cast<float>(loop) : 0.0f;
    const glm::vec3 wanted = offset * (turns + eased);
    const glm::quat step = Transform::EulerToQuat(wanted - applied);
    applied = wanted;
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (local) {
        transform->SetLocalRotation(transform->LocalRotation() * step);
    } else {
        transform->SetRotation(step * transform->Rotation());
    }
}

} // namespace Brasswick::Engine
