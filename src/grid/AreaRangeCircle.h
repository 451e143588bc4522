#pragma once

#include "grid/AreaRange.h"

namespace Cindral::Dungeon::Grids {

// A ring of distances around the origin; the look-at point plays no part.
class AreaRangeCircle : public AreaRange {
public:
    bool InArea(const glm::vec3& origin, const glm::vec3& lookAt, const glm::vec3& point,
                const ValueRangeFloat* effectiveRange = nullptr) const override;
};

} // namespace Cindral::Dungeon::Grids
