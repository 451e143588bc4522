#pragma once

#include "grid/AreaRange.h"

namespace Cindral::Dungeon::Grids {

// The ring narrowed to points at most 1 degree off the direction of the look-at point.
class AreaRangeLine : public AreaRange {
public:
    static constexpr double kHalfWidthDegrees = 1.0;

    // Levels the look-at point with the origin, so a target above or below does not tilt it.
    bool snapLookAtYWithOrigin = false;

    bool InArea(const glm::vec3& origin, const glm::vec3& lookAt, const glm::vec3& point,
                const ValueRangeFloat* effectiveRange = nullptr) const override;
    // The base fields, then "snapLookAtYWithOrigin".
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    glm::vec3 NodesLookAt(const glm::vec3& origin, const glm::vec3& lookAt) const override
    {
        return Snapped(origin, lookAt, snapLookAtYWithOrigin);
    }
};

} // namespace Cindral::Dungeon::Grids
