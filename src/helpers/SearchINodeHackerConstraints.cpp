/*
 * Runs a target search for a collector's range and compares its collect count with its per-turn
 * cap.
 */
#include "helpers/SearchINodeHackerConstraints.h"

#include "entities/INode.h"
#include "entities/INodeHacker.h"
#include "grid/ITargetResearcher.h"
#include "grid/TargetDestroyableSearch.h"

namespace Cindral::Config {

SearchINodeHackerConstraints::GridNodeSet SearchINodeHackerConstraints::GetLumivellRange(
    Dungeon::Entities::INodeHacker* collector)
{
    if (!collector) return {};
    Dungeon::Grids::TargetDestroyableSearch search(collector, collector->GetTargetResearcher());
    if (const auto* node = dynamic_cast<const Dungeon::Entities::INode*>(collector)) search.SetOrigin(node);
    search.SearchTarget(true);
    const auto& cells = search.GetNodes();
    // Copied into a set before the local search goes away; a cell listed twice is kept once.
    return GridNodeSet(cells.begin(), cells.end());
}

bool SearchINodeHackerConstraints::CanCollect(Dungeon::Entities::INodeHacker* collector)
{
    // With a cap of 2, a count of 1 still passes and a count of 2 does not.
    return collector && collector->CanCollect() && collector->GetNbCollect() < collector->GetMaxCollectPerTurn();
}

} // namespace Cindral::Config
