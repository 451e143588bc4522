#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Brasswick::Engine {
struct Ray;
}

namespace Cindral::Shapes::ShapeMath {

// Degrees to radians, as the shapes convert them.
inline constexpr float kDegToRad = 0.017453292f;

// The unit vector of an angle in degrees on the ground plane, from +x towards +z.
glm::vec3 Direction(float degrees);
// The unsigned angle in degrees between two vectors; 0 when either is (nearly) zero.
float AngleBetween(const glm::vec3& a, const glm::vec3& b);
bool IsFinite(const glm::vec3& value);
// `count` rays from one origin, at angles from `start` in steps of `step` degrees, turned by
// the rotation.
std::vector<Brasswick::Engine::Ray> FanRays(const glm::vec3& origin, const glm::quat& rotation, float start, float step,
                                            int count);
// Truncates towards zero into the int range; 0 for a value that is not finite.
int TruncateToInt(float value);

} // namespace Cindral::Shapes::ShapeMath
