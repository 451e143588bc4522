/*
 * Sets the enable flag in the barrier's data, after checking first the barrier and then its data.
 */
#include "gameeffects/GameEffectNodeBarrierEnable.h"

#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeBarrierEnable::Apply()
{
    Require(Require(item, "barrier").GetNodeBarrierData(), "barrier's data").isEnable = true;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
