/*
 * Lowers the use count on the given buff object itself, not on an entry looked up in the
 * container.
 */
#include "gameeffects/GameEffectINodeBuffableUse.h"

#include "data/Buff.h"
#include "data/BuffContainer.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeBuffableUse::GameEffectINodeBuffableUse(Entities::INodeBuffable* nodeBuffable,
                                                       std::shared_ptr<Data::Buff> buff)
    : GameEffectINodeBuffable(nodeBuffable),
      buff(std::move(buff))
{
}

void GameEffectINodeBuffableUse::Apply()
{
    // The result is dropped on purpose: the call makes a missing holder or container fail before
    // the count changes.
    RequireBuffs();
    // A count of 1 becomes 0, and a further use makes it -1.
    Require(buff, "buff").nbUse -= 1;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
