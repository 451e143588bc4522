/*
 * Turns on automatic switching for a barrier by handing two fields of its data to the helper that
 * barrier walls also use.
 */
#include "gameeffects/GameEffectNodeBarrierAutoExecute.h"

#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "gameeffects/BarrierAutoExecution.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeBarrierAutoExecute::Apply()
{
    Entities::NodeBarrierData& data = Require(Require(item, "barrier").GetNodeBarrierData(), "barrier's data");
    BarrierAutoExecution::Apply(data.autoExecute, data.nbTurnWhenLastEnable, "GameEffectNodeBarrierAutoExecute");
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
