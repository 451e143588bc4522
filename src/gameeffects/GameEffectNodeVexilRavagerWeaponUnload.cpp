/*
 * Turns isWeaponLoaded off in the ravager's record, the same flag the load effect turns on, so the
 * one applied last wins.
 */
#include "gameeffects/GameEffectNodeVexilRavagerWeaponUnload.h"

#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerData.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeVexilRavagerWeaponUnload::Apply()
{
    auto record = std::dynamic_pointer_cast<Entities::NodeVexilRavagerData>(Require(item, "ravager").Data());
    Require(record, "ravager's data").isWeaponLoaded = false;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
