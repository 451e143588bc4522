/*
 * Brings a spawn zone's cell list in line with its current position through the shared
 * GridNodeListRefresh helper.
 */
#include "gameeffects/GameEffectIAreaSpawnRefreshGridNode.h"

#include "entities/IAreaSpawn.h"
#include "gameeffects/GridNodeListRefresh.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectIAreaSpawnRefreshGridNode::Apply()
{
    Entities::IAreaSpawn& area = Require(item, "spawn zone");
    // Offset from the set-up position: base (2, 0, 1) and current (5, 0, 1) give (3, 0, 0).
    const glm::vec3 shift = area.GetPosition() - area.BasePosition();
    // The true limits the list to walkable cells.
    GridNodeListRefresh::Refresh(area.GetGridNodes(), area.GetCoordinates(), shift, true,
                                 "GameEffectIAreaSpawnRefreshGridNode");
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
