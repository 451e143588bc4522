#pragma once

#include <glm/vec3.hpp>

namespace Brasswick::Engine {

// Moves a value toward a target like a critically damped spring that settles in about
// `smoothTime` seconds, without overshoot from rest. It is the exact solution of
// x'' = -w^2 x - 2 w x' with w = 2 / smoothTime over the step:
//   x(t) = (x0 + (v0 + w x0) t) e^(-w t),   v(t) = (v0 - w (v0 + w x0) t) e^(-w t)
// for x measured from the target. `velocity` is carried between calls. smoothTime <= 0
// lands on the target (velocity 0); a step of 0 or less changes nothing.
class SmoothDamp {
public:
    static float Step(float current, float target, float& velocity, float smoothTime, float deltaTime);
    static glm::vec3 Step(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                          float deltaTime);
};

} // namespace Brasswick::Engine
