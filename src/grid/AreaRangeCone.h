#pragma once

#include "grid/AreaRange.h"

namespace Cindral::Dungeon::Grids {

// The ring opened by `angle` degrees (the full opening) around the direction of the look-at
// point.
class AreaRangeCone : public AreaRange {
public:
    float angle = 0.0f;
    // Levels the look-at point with the origin, so a target above or below does not tilt it.
    bool snapLookAtYWithOrigin = false;

    float GetAngle() const { return angle; }

    bool InArea(const glm::vec3& origin, const glm::vec3& lookAt, const glm::vec3& point,
                const ValueRangeFloat* effectiveRange = nullptr) const override;
    // The base fields, then "angle", "snapLookAtYWithOrigin".
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    glm::vec3 NodesLookAt(const glm::vec3& origin, const glm::vec3& lookAt) const override
    {
        return Snapped(origin, lookAt, snapLookAtYWithOrigin);
    }
};

} // namespace Cindral::Dungeon::Grids
