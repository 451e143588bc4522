/*
 * Applies the same sector test as a cone but with a fixed half angle, so no angle is archived.
 */
#include "grid/AreaRangeLine.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Grids {

bool AreaRangeLine::InArea(const glm::vec3& origin, const glm::vec3& lookAt, const glm::vec3& point,
                           const ValueRangeFloat* effectiveRange) const
{
    // Being an angle, the limit widens with distance: about 0.17 units to each side at 10 units.
    return InSector(origin, lookAt, point, effectiveRange, snapLookAtYWithOrigin, kHalfWidthDegrees);
}

void AreaRangeLine::Serialize(Brasswick::Engine::Archive& archive)
{
    AreaRange::Serialize(archive);
    archive.Field("snapLookAtYWithOrigin", snapLookAtYWithOrigin);
}

} // namespace Cindral::Dungeon::Grids
