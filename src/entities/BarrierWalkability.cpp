/*
 * Opens or closes a list of cells by running one walkability action per non-null cell, then
 * flushes the path finder when a rescan is asked for. The living units are gathered once before
 * the opening loop, so all cells are tested against the same list.
 */
#include "entities/BarrierWalkability.h"

#include "actions/ActionGridNodeWalkable.h"
#include "entities/INodeControllable.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "platform/pathfinding/Pathfinder.h"

#include <algorithm>

namespace Cindral::Dungeon::Entities {

namespace {

// A unit can cover several cells, so its whole footprint is searched, not a single position.
bool StoodOn(const Grids::GridNode* cell, const Config::SearchINodeControllableFactory::Units& units)
{
    for (INodeControllable* unit : units) {
        if (!unit) continue;
        const std::vector<Grids::GridNode*> footprint = unit->GetGridNodes();
        if (std::find(footprint.begin(), footprint.end(), cell) != footprint.end()) return true;
    }
    return false;
}

} // namespace

void BarrierWalkability::Set(const std::vector<Grids::GridNode*>& cells, bool walkable, bool isEnable, bool rescan)
{
    if (walkable) {
        const auto units = Config::SearchINodeControllableFactory::GetAllActiveAlive();
        for (Grids::GridNode* cell : cells) {
            if (!cell || StoodOn(cell, units)) continue;
            Actions::ActionGridNodeWalkable(cell, true, rescan).ManageGameEffects();
        }
    } else {
        // Leaving here also skips the flush below: closing with the laser off changes nothing.
        if (!isEnable) return;
        for (Grids::GridNode* cell : cells) {
            if (cell) Actions::ActionGridNodeWalkable(cell, false, false).ManageGameEffects();
        }
    }
    // The flush follows the loops so that one call covers the updates of all the cells.
    if (!rescan) return;
    if (Brasswick::Engine::Pathfinder* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
}

} // namespace Cindral::Dungeon::Entities
