/*
 * Passes the commander to the Owner call of the drone's record; the drone and its record go
 * through Require, the commander does not.
 */
#include "gameeffects/GameEffectNodeOrbdroneSetOwner.h"

#include "entities/NodeForgewright.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeOrbdroneSetOwner::Apply()
{
    Require(Require(item, "drone").GetNodeOrbdroneData(), "drone's data").Owner(forgewright);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
