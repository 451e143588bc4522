/*
 * Makes the same call as GameEffectINodeAwakableActivate with false, after the same null check on
 * the object.
 */
#include "gameeffects/GameEffectINodeAwakableDeactivate.h"

#include "entities/INodeAwakable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeAwakableDeactivate::Apply()
{
    Require(nodeAwakable, "awakable").SetAwake(false);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
