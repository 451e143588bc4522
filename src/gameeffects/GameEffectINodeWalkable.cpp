/*
 * Gives the cells under a node one walkability.
 */
#include "gameeffects/GameEffectINodeWalkable.h"

#include "entities/INode.h"
#include "grid/GridNode.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeWalkable::GameEffectINodeWalkable(Entities::INode* item, bool walkable, bool scan)
    : GameEffectItem(item), walkable(walkable), scan(scan)
{
}

void GameEffectINodeWalkable::Apply()
{
    Entities::INode& node = Require(item, "node");
    // A node without a main cell is left alone, so its cell list is not even read.
    if (!node.GetGridNode()) return;
    for (Grids::GridNode* cell : node.GetGridNodes()) {
        // Null entries in the list are skipped.
        if (cell) cell->SetWalkable(walkable, scan);
    }
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
