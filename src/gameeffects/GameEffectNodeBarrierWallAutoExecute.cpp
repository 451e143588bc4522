/*
 * Turns on automatic switching for a barrier wall, with the same helper as the plain barrier but
 * on the wall's own data type.
 */
#include "gameeffects/GameEffectNodeBarrierWallAutoExecute.h"

#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "gameeffects/BarrierAutoExecution.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeBarrierWallAutoExecute::Apply()
{
    Entities::NodeBarrierWallData& data =
        Require(Require(item, "barrier wall").GetNodeBarrierWallData(), "barrier wall's data");
    BarrierAutoExecution::Apply(data.autoExecute, data.nbTurnWhenLastEnable, "GameEffectNodeBarrierWallAutoExecute");
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
