/*
 * Checks the holder first and its container second, so the error tells a missing holder from a
 * holder without buffs to work on.
 */
#include "gameeffects/GameEffectINodeBuffable.h"

#include "entities/INodeBuffable.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

Data::BuffContainer& GameEffectINodeBuffable::RequireBuffs() const
{
    return Require(Require(nodeBuffable, "buffable node").FindBuffs(), "buff container");
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
