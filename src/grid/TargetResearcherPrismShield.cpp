/*
 * Fills a circle rule with one relation and hands the range function to its area.
 */
#include "grid/TargetResearcherPrismShield.h"

namespace Cindral::Dungeon::Grids {

TargetResearcherPrismShield::TargetResearcherPrismShield(RangeFunc rangeFunc)
{
    targetRelations = {RELATION_TYPE::SAME};
    Initialize(std::move(rangeFunc));
}

} // namespace Cindral::Dungeon::Grids
