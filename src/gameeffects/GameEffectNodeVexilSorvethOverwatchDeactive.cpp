/*
 * Clears the overwatch flag in the sniper's record, then has the sniper drop its area; lookAtDir
 * keeps its last value.
 */
#include "gameeffects/GameEffectNodeVexilSorvethOverwatchDeactive.h"

#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeVexilSorvethOverwatchDeactive::Apply()
{
    auto& sniper = Require(item, "sniper");
    auto record = std::dynamic_pointer_cast<Entities::NodeVexilSorvethData>(sniper.Data());
    // A wrong record stops here, before the area is touched.
    Require(record, "sniper's data").overwatch = false;
    sniper.DeactiveOverwatchArea();
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
