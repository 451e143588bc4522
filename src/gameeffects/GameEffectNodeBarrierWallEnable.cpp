/*
 * Sets isEnable in the wall's data record, the same flag that GameEffectNodeBarrierWallDisable
 * clears, so the last of the two applied decides.
 */
#include "gameeffects/GameEffectNodeBarrierWallEnable.h"

#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeBarrierWallEnable::Apply()
{
    Require(Require(item, "barrier wall").GetNodeBarrierWallData(), "barrier wall's data").isEnable = true;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
