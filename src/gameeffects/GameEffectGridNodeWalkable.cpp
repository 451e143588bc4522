/*
 * Forwards a walkability flag and a re-scan choice to one GridNode in a single call.
 */
#include "gameeffects/GameEffectGridNodeWalkable.h"

#include "grid/GridNode.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectGridNodeWalkable::GameEffectGridNodeWalkable(Grids::GridNode* item, bool walkable, bool scan)
    : GameEffectItem(item), walkable(walkable), scan(scan)
{
}

void GameEffectGridNodeWalkable::Apply()
{
    // Both public fields are read here, so changes made to them before Apply count.
    Require(item, "cell").SetWalkable(walkable, scan);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
