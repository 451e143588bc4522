/*
 * Fills a circle rule with one target relation, a sight level and an unlimited range.
 */
#include "grid/TargetResearcherFov.h"

#include "grid/AreaRange.h"

#include <limits>

namespace Cindral::Dungeon::Grids {

TargetResearcherFov::TargetResearcherFov()
{
    targetRelations = {RELATION_TYPE::HOSTILE};
    fovLevel = ENVIRONMENT::Obstacle2;
    ignoreNodeControllableRelations = {RELATION_TYPE::SAME};
    allowMovementWhenCover = false;
    // The range passed in is ignored: zero up to the largest float replaces it.
    Initialize([](const Brasswick::Utils::ValueRangeFloat&) {
        return Brasswick::Utils::ValueRangeFloat{0.0f, std::numeric_limits<float>::max()};
    });
}

} // namespace Cindral::Dungeon::Grids
