/*
 * Turns isWeaponLoaded on in the ravager's record; the cast shares ownership of that record, so it
 * stays alive during the write.
 */
#include "gameeffects/GameEffectNodeVexilRavagerWeaponLoad.h"

#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerData.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeVexilRavagerWeaponLoad::Apply()
{
    auto record = std::dynamic_pointer_cast<Entities::NodeVexilRavagerData>(Require(item, "ravager").Data());
    Require(record, "ravager's data").isWeaponLoaded = true;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
