/*
 * Leaves the choice of entry to the holder's container and checks only that holder and container
 * exist.
 */
#include "gameeffects/GameEffectINodeBuffableRemove.h"

#include "data/Buff.h"
#include "data/BuffContainer.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeBuffableRemove::GameEffectINodeBuffableRemove(Entities::INodeBuffable* nodeBuffable,
                                                             std::shared_ptr<Data::Buff> buff,
                                                             std::optional<int> instanceNumber)
    : GameEffectINodeBuffable(nodeBuffable),
      buff(std::move(buff)),
      instanceNumber(instanceNumber)
{
}

void GameEffectINodeBuffableRemove::Apply()
{
    // The number travels as an optional, so "no number" stays distinct from the number 0; turning
    // it into a plain int would lose the choice between the two kinds of search.
    RequireBuffs().Remove(buff, instanceNumber);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
