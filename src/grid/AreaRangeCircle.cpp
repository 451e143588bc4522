/*
 * A point belongs to the circle when the shared ring test passes; which way the origin faces is
 * ignored.
 */
#include "grid/AreaRangeCircle.h"

namespace Cindral::Dungeon::Grids {

bool AreaRangeCircle::InArea(const glm::vec3& origin, const glm::vec3& /*lookAt*/, const glm::vec3& point,
                             const ValueRangeFloat* effectiveRange) const
{
    return InRing(origin, point, effectiveRange);
}

} // namespace Cindral::Dungeon::Grids
