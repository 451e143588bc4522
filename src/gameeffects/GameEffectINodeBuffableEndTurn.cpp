/*
 * Lowers the turn count on the very buff object it was given, without looking that buff up in the
 * holder's container.
 */
#include "gameeffects/GameEffectINodeBuffableEndTurn.h"

#include "blackbox/BlackboxText.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "platform/core/Log.h"

#include <string>
#include <typeinfo>
#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeBuffableEndTurn::GameEffectINodeBuffableEndTurn(Entities::INodeBuffable* nodeBuffable,
                                                               std::shared_ptr<Data::Buff> buff)
    : GameEffectINodeBuffable(nodeBuffable),
      buff(std::move(buff))
{
}

void GameEffectINodeBuffableEndTurn::Apply()
{
    // Called for its checks alone: a missing holder or container raises an error before the count
    // or the log is touched.
    RequireBuffs();
    Data::Buff& held = Require(buff, "buff");
    // Written before the decrement, so the line appears ahead of the change it announces.
    Brasswick::Engine::Log::Warning("Decrease turn buff " + BlackboxText::TypeName(typeid(held)) + " " +
                                    std::to_string(held.instanceNumber));
    // A count of 1 becomes 0, and one more Apply makes it -1; taking the buff off is the work of
    // GameEffectINodeBuffableRemove.
    held.nbTurn -= 1;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
