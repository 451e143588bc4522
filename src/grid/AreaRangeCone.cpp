/*
 * Accepts points that pass both the ring and the angle test, and archives the cone's own fields
 * after the base ones.
 */
#include "grid/AreaRangeCone.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Grids {

bool AreaRangeCone::InArea(const glm::vec3& origin, const glm::vec3& lookAt, const glm::vec3& point,
                           const ValueRangeFloat* effectiveRange) const
{
    // The sector test takes a half angle: an opening of 90 admits points up to 45 degrees off.
    return InSector(origin, lookAt, point, effectiveRange, snapLookAtYWithOrigin, angle * 0.5);
}

void AreaRangeCone::Serialize(Brasswick::Engine::Archive& archive)
{
    AreaRange::Serialize(archive);
    archive.Field("angle", angle);
    archive.Field("snapLookAtYWithOrigin", snapLookAtYWithOrigin);
}

} // namespace Cindral::Dungeon::Grids
