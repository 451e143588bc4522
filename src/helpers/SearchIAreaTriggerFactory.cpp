/*
 * Finds the zones a step sets off by comparing two footprints of the unit with each zone's cells:
 * the one it covers now and the one it would cover anchored on the target cell.
 */
#include "helpers/SearchIAreaTriggerFactory.h"

#include "entities/IAreaTrigger.h"
#include "entities/INode.h"
#include "helpers/Search.h"
#include "helpers/SearchIAreaTriggerConstraints.h"

#include <algorithm>

namespace Cindral::Config {

namespace {

// Null cells in the footprint are skipped and never count as contact, so an empty footprint gives
// false.
bool Touches(Dungeon::Entities::IAreaTrigger* trigger, const std::vector<Dungeon::Grids::GridNode*>& footprint)
{
    const auto& cells = trigger->GetGridNodes();
    return std::any_of(footprint.begin(), footprint.end(), [&cells](Dungeon::Grids::GridNode* cell) {
        return cell && std::find(cells.begin(), cells.end(), cell) != cells.end();
    });
}

} // namespace

SearchIAreaTriggerFactory::Triggers SearchIAreaTriggerFactory::GetAll() { return Search::IAreaTriggers.GetAll(); }

SearchIAreaTriggerFactory::Triggers SearchIAreaTriggerFactory::GetAreaTriggers(
    Dungeon::Grids::GridNode* cell, Dungeon::Entities::INode* unit, const std::shared_ptr<Dungeon::Entities::Player>& side)
{
    Triggers found;
    if (!cell || !unit || !side) return found;
    const std::vector<Dungeon::Grids::GridNode*> current = unit->GetGridNodes();
    const std::vector<Dungeon::Grids::GridNode*> entering = unit->GetGridNodes(cell);
    for (Dungeon::Entities::IAreaTrigger* trigger : GetAll()) {
        if (!SearchIAreaTriggerConstraints::CanBeTriggered(trigger, side)) continue;
        // For a unit on A and B moving to B and C, a zone on B is dropped here if it ignores units
        // already on it; otherwise B, also in the entering footprint, makes it fire.
        if (!trigger->TriggeredWhenAldreadyOnArea() && Touches(trigger, current)) continue;
        if (Touches(trigger, entering)) found.push_back(trigger);
    }
    return found;
}

} // namespace Cindral::Config
