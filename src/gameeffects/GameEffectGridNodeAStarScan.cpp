/*
 * Asks one grid cell to scan itself when applied, not when the effect is built.
 */
#include "gameeffects/GameEffectGridNodeAStarScan.h"

#include "grid/GridNode.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectGridNodeAStarScan::GameEffectGridNodeAStarScan(Grids::GridNode* item) : GameEffectItem(item) {}

void GameEffectGridNodeAStarScan::Apply()
{
    Require(item, "cell").Scan();
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
