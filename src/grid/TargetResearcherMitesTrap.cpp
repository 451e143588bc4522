/*
 * Fills a circle rule for traps with a sight level, a fixed range and a height band.
 */
#include "grid/TargetResearcherMitesTrap.h"

#include "grid/AreaRange.h"

namespace Cindral::Dungeon::Grids {

TargetResearcherMitesTrap::TargetResearcherMitesTrap(float rangeMax) : rangeMax(rangeMax)
{
    targetRelations = {RELATION_TYPE::FRIEND, RELATION_TYPE::HOSTILE, RELATION_TYPE::NEUTRAL, RELATION_TYPE::SAME};
    fovLevel = ENVIRONMENT::Obstacle2;
    // Captures the parameter, not the field of the same name, so changing the field later does not
    // move the range.
    Initialize([rangeMax](const Brasswick::Utils::ValueRangeFloat&) {
        return Brasswick::Utils::ValueRangeFloat{0.0f, rangeMax};
    });
    areaRange->SetYConstraint({-0.5f, 0.5f});
}

} // namespace Cindral::Dungeon::Grids
