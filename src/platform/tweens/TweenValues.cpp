/*
 * Interpolates rotations and measures colour and rotation distances for the tweens; the quaternion
 * functions expect unit input.
 */
#include "platform/tweens/TweenValues.h"

#include <algorithm>

namespace Brasswick::Engine {

glm::quat TweenValues::Lerp(const glm::quat& a, const glm::quat& b, float t)
{
    glm::quat to = b;
    float cosine = glm::dot(a, b);
    // q and -q are the same rotation; flipping one end picks the shorter arc.
    if (cosine < 0.0f) {
        to = -b;
        cosine = -cosine;
    }
    // Near-equal rotations (under about 3.6 degrees apart) would divide by a tiny sine below, so
    // they blend linearly and renormalize.
    if (cosine > 0.9995f) {
        return glm::normalize(glm::quat(a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t,
                                        a.z + (to.z - a.z) * t));
    }
    const float angle = std::acos(std::clamp(cosine, -1.0f, 1.0f));
    const float s = std::sin(angle);
    const float wa = std::sin((1.0f - t) * angle) / s;
    const float wb = std::sin(t * angle) / s;
    return glm::quat(a.w * wa + to.w * wb, a.x * wa + to.x * wb, a.y * wa + to.y * wb, a.z * wa + to.z * wb);
}

float TweenValues::Distance(const Color& a, const Color& b)
{
    const float dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b, da = b.a - a.a;
    return std::sqrt(dr * dr + dg * dg + db * db + da * da);
}

float TweenValues::Distance(const glm::quat& a, const glm::quat& b)
{
    // Rounding can push the dot above 1, where acos gives NaN. The dot is the cosine of half the
    // turn: 0.7071 gives 45, doubled to 90 degrees.
    const float cosine = std::min(1.0f, std::fabs(glm::dot(a, b)));
    return glm::degrees(2.0f * std::acos(cosine));
}

} // namespace Brasswick::Engine
