/*
 * Brings an area trigger's cell list in line with its current position, using the same helper as
 * the spawn zone effect.
 */
#include "gameeffects/GameEffectIAreaTriggerRefreshGridNode.h"

#include "entities/IAreaTrigger.h"
#include "gameeffects/GridNodeListRefresh.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectIAreaTriggerRefreshGridNode::Apply()
{
    Entities::IAreaTrigger& area = Require(item, "area trigger");
    // Measured from the base position each time, so repeated refreshes do not add up their shifts.
    const glm::vec3 shift = area.GetPosition() - area.BasePosition();
    // The false keeps cells that are not walkable in the list.
    GridNodeListRefresh::Refresh(area.GetGridNodes(), area.GetCoordinates(), shift, false,
                                 "GameEffectIAreaTriggerRefreshGridNode");
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
