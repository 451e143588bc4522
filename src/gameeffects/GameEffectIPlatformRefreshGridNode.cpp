/*
 * Rebuilds a platform's cell list by passing its list, coordinates and offset to a shared refresh
 * helper, along with this effect's name.
 */
#include "gameeffects/GameEffectIPlatformRefreshGridNode.h"

#include "entities/IPlatform.h"
#include "gameeffects/GridNodeListRefresh.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectIPlatformRefreshGridNode::Apply()
{
    Entities::IPlatform& platform = Require(item, "platform");
    GridNodeListRefresh::Refresh(platform.GetGridNodes(), platform.GetCoordinates(), offset, false,
                                 "GameEffectIPlatformRefreshGridNode");
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
