/*
 * Writes the overwatch flag and the watch direction into the sniper's record together, once both
 * the sniper and its record have passed their checks.
 */
#include "gameeffects/GameEffectNodeVexilSorvethOverwatchActive.h"

#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeVexilSorvethOverwatchActive::Apply()
{
    auto record = std::dynamic_pointer_cast<Entities::NodeVexilSorvethData>(Require(item, "sniper").Data());
    auto& data = Require(record, "sniper's data");
    data.overwatch = true;
    data.lookAtDir = direction;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
