/*
 * Turns isWeaponLoaded on in the heavy ravager's record, reached by a checked cast that gives null
 * for any other kind of record.
 */
#include "gameeffects/GameEffectNodeVexilRavagerHeavyWeaponLoad.h"

#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/NodeVexilRavagerHeavyData.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeVexilRavagerHeavyWeaponLoad::Apply()
{
    auto record = std::dynamic_pointer_cast<Entities::NodeVexilRavagerHeavyData>(Require(item, "heavy ravager").Data());
    Require(record, "heavy ravager's data").isWeaponLoaded = true;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
