/*
 * Hands the buff to the holder's container and keeps what the container returns for the caller to
 * read.
 */
#include "gameeffects/GameEffectINodeBuffableAdd.h"

#include "data/Buff.h"
#include "data/BuffContainer.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeBuffableAdd::GameEffectINodeBuffableAdd(Entities::INodeBuffable* nodeBuffable,
                                                       std::shared_ptr<Data::Buff> buff)
    : GameEffectINodeBuffable(nodeBuffable),
      buff(std::move(buff))
{
}

void GameEffectINodeBuffableAdd::Apply()
{
    // The buff itself is not required here, only holder and container. A second Apply replaces
    // generatedBuff with the result of its own Add.
    generatedBuff = RequireBuffs().Add(buff);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
