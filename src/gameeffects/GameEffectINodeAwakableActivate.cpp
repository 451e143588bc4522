/*
 * Calls SetAwake(true) on the held object; a null pointer raises a GameEffectError at Apply, not
 * at construction.
 */
#include "gameeffects/GameEffectINodeAwakableActivate.h"

#include "entities/INodeAwakable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectINodeAwakableActivate::Apply()
{
    Require(nodeAwakable, "awakable").SetAwake(true);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
