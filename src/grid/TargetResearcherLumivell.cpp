/*
 * Fills a circle rule with four relations and the caller's range function, leaving the sight level
 * at NONE.
 */
#include "grid/TargetResearcherLumivell.h"

namespace Cindral::Dungeon::Grids {

TargetResearcherLumivell::TargetResearcherLumivell(RangeFunc rangeFunc)
{
    targetRelations = {RELATION_TYPE::FRIEND, RELATION_TYPE::HOSTILE, RELATION_TYPE::NEUTRAL, RELATION_TYPE::SAME};
    Initialize(std::move(rangeFunc));
}

} // namespace Cindral::Dungeon::Grids
