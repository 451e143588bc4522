#include "grid/AreaRangeCircle.h"

namespace Cindral::Dungeon::Grids {

bool AreaRangeCircle::InArea(const glm::vec3& origin, const glm::vec3& /*lookAt*/, const glm::vec3& point,
                             const ValueRangeFloat* effectiveRange) const
{
    return InRing(origin, point, effectiveRange);
}

std::vector<GridNode*> AreaRangeCircle::GetNodes(const Grid& grid, const glm::vec3& origin, const glm::vec3& lookAt,
                                                 std::span<const NodeExclusion> exclusions,
                                                 const ValueRangeFloat* effectiveRange) const
{
    return CollectNodes(grid, origin, lookAt, exclusions, effectiveRange);
}

} // namespace Cindral::Dungeon::Grids
