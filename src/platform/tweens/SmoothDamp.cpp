/*
 * Evaluates the closed-form spring solution, so dividing a step into smaller ones gives the same
 * motion apart from rounding. The caller owns the velocity and passes it back each time.
 */
#include "platform/tweens/SmoothDamp.h"

#include <cmath>

namespace Brasswick::Engine {

float SmoothDamp::Step(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime)) {
        return current;
    }
    // A non-finite state is dropped by landing on the target, so it can't carry into later steps.
    if (!(smoothTime > 0.0f) || !std::isfinite(current) || !std::isfinite(velocity)) {
        velocity = 0.0f;
        return target;
    }
    const float w = 2.0f / smoothTime;
    const float x0 = current - target;
    // Uses the incoming velocity, so it must precede the update below.
    const float carry = velocity + w * x0;
    const float decay = std::exp(-w * deltaTime);
    velocity = (velocity - w * carry * deltaTime) * decay;
    return target + (x0 + carry * deltaTime) * decay;
}

glm::vec3 SmoothDamp::Step(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                           float deltaTime)
{
    glm::vec3 result;
    for (int axis = 0; axis < 3; ++axis) {
        result[axis] = Step(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    }
    return result;
}

} // namespace Brasswick::Engine
