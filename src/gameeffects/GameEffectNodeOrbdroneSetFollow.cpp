/*
 * Updates the drone's record in two parts: the followed node goes through the Follow call, the
 * follow point index is written directly.
 */
#include "gameeffects/GameEffectNodeOrbdroneSetFollow.h"

#include "entities/Node.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeOrbdroneSetFollow::Apply()
{
    auto& record = Require(Require(item, "drone").GetNodeOrbdroneData(), "drone's data");
    record.Follow(nodeFollow);
    record.indexFollowPoint = index;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
