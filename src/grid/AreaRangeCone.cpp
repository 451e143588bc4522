#include "grid/AreaRangeCone.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Grids {

bool AreaRangeCone::InArea(const glm::vec3& origin, const glm::vec3& lookAt, const glm::vec3& point,
                           const ValueRangeFloat* effectiveRange) const
{
    return InSector(origin, lookAt, point, effectiveRange, snapLookAtYWithOrigin, angle * 0.5);
}

std::vector<GridNode*> AreaRangeCone::GetNodes(const Grid& grid, const glm::vec3& origin, const glm::vec3& lookAt,
                                               std::span<const NodeExclusion> exclusions,
                                               const ValueRangeFloat* effectiveRange) const
{
    return CollectNodes(grid, origin, Snapped(origin, lookAt, snapLookAtYWithOrigin), exclusions, effectiveRange);
}

void AreaRangeCone::Serialize(Brasswick::Engine::Archive& archive)
{
    AreaRange::Serialize(archive);
    archive.Field("angle", angle);
    archive.Field("snapLookAtYWithOrigin", snapLookAtYWithOrigin);
}

} // namespace Cindral::Dungeon::Grids
