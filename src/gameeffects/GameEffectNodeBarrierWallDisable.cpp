/*
 * Clears isEnable in the wall's data record; both the wall pointer and the record pass through
 * Require before the write.
 */
#include "gameeffects/GameEffectNodeBarrierWallDisable.h"

#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeBarrierWallDisable::Apply()
{
    Require(Require(item, "barrier wall").GetNodeBarrierWallData(), "barrier wall's data").isEnable = false;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
