/*
 * Clears the enable flag in the barrier's data, after checking first the barrier and then its
 * data.
 */
#include "gameeffects/GameEffectNodeBarrierDisable.h"

#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeBarrierDisable::Apply()
{
    Require(Require(item, "barrier").GetNodeBarrierData(), "barrier's data").isEnable = false;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
